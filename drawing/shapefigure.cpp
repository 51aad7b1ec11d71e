// SPDX-License-Identifier: MIT
#include "shapefigure.h"

#include <algorithm>

ShapeFigure FigureOf(QSize box, ShapeKind kind, int penWidth)
{
    int x = penWidth / 2;
    int y = penWidth / 2;
    int w = box.width() - penWidth + 1;
    int h = box.height() - penWidth + 1;
    if (penWidth == 0) {
        --w;
        --h;
    }
    const int s = std::min(w, h);
    if (kind != ShapeKind::RoundRect) {
        // In a 10 by 7 box with the default pen, s is 7, x becomes 1 and y stays 0, leaving two
        // spare columns on the right.
        x += (w - s) / 2;
        y += (h - s) / 2;
        w = h = s;
    }
    return {QRect(x, y, w, h), kind == ShapeKind::Circle ? 0 : s / 4};
}
