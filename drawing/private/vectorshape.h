// SPDX-License-Identifier: MIT
#pragma once

#include "shapepainter.h"

// Vector files and print (SVG, PDF) have no pixels to land on: there a shape is the
// figure itself, a rounded rectangle or an ellipse, with its outline a band one logical
// pixel wide just inside the edge, so that it scales without steps.
bool DrawsVectors(const QPainter& painter);
void PaintVectorShape(QPainter& painter, const ShapeFigure& figure, ShapeKind kind,
                      ShapeBrush brush, QPoint hatchOrigin);
