// SPDX-License-Identifier: MIT
#include "shapepainter.h"

#include "screencolor.h"

#include <QPainter>

void PaintShape(QPainter& painter, QSize box, ShapeKind kind, ShapeBrush brush,
                QPoint hatchOrigin)
{
    const ShapeFigure figure = FigureOf(box, kind);
    // Qt strokes a 1-pixel outline on the rectangle's edges plus one: shrink by
    // one so the outline lies inside the figure, as the right/bottom are excluded.
    const QRect outline = figure.rect.adjusted(0, 0, -1, -1);

    painter.save();
    painter.setPen(QPen(ScreenColor(clBlack), 1));
    painter.setBrush(QBrush(ScreenColor(brush.color), brush.style));
    painter.setBrushOrigin(hatchOrigin);

    if (kind == ShapeKind::Circle) {
        painter.drawEllipse(outline);
    } else {
        const qreal radius = figure.cornerEllipse / 2.0;
        painter.drawRoundedRect(outline, radius, radius);
    }
    painter.restore();
}
