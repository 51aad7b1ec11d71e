// SPDX-License-Identifier: MIT
#pragma once

#include "shapefigure.h"
#include "tcolor.h"

#include <QPoint>
#include <Qt>

class QPainter;

// How a shape fills its figure: a solid colour, or a hatch whose pattern lines
// take the colour and whose gaps show what lies beneath.
struct ShapeBrush {
    TColor color = clWhite;
    Qt::BrushStyle style = Qt::SolidPattern;
};

// Draws a shape's figure in a box of the given size at the painter's origin:
// the one-pixel black outline inside the figure and the brush inside it.
// hatchOrigin is where the hatch pattern starts, in the painter's coordinates,
// so that hatches line up across shapes (the client area's top left corner).
// At any scale the figure covers the device pixels between its edges rounded
// to the nearest, its outline is the scale rounded down (at least one pixel)
// thick on every side, and its four corners are mirror images.
void PaintShape(QPainter& painter, QSize box, ShapeKind kind, ShapeBrush brush,
                QPoint hatchOrigin = {});
