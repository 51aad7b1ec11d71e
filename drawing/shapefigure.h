// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

enum class ShapeKind { RoundRect, RoundSquare, Circle };

// Where a shape draws its figure inside its box, and how round the corners are.
struct ShapeFigure {
    QRect rect;         // right and bottom edges excluded, in the box's coordinates
    int cornerEllipse;  // width and height of the corner ellipse; 0 for a circle
};

// The figure of a shape of the given kind in a box of the given size:
// squares and circles take the largest square centred in the box, the odd
// pixel of surplus going right or down.
ShapeFigure FigureOf(QSize box, ShapeKind kind, int penWidth = 1);
