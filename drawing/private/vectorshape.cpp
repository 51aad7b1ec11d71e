// SPDX-License-Identifier: MIT
#include "vectorshape.h"

#include "screencolor.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr qreal OutlineWidth = 1;  // logical pixels

QPainterPath FigurePath(const QRectF& rect, ShapeKind kind, qreal cornerRadius)
{
    QPainterPath path;
    if (kind == ShapeKind::Circle)
        path.addEllipse(rect);
    else
        path.addRoundedRect(rect, cornerRadius, cornerRadius);
    return path;
}

}  // namespace

bool DrawsVectors(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    // A painter that is not active has no engine, hence the null test.
    return engine && (engine->type() == QPaintEngine::SVG || engine->type() == QPaintEngine::Pdf);
}

void PaintVectorShape(QPainter& painter, const ShapeFigure& figure, ShapeKind kind,
                      ShapeBrush brush, QPoint hatchOrigin)
{
    const QRectF outer(figure.rect);
    const QRectF inner = outer.adjusted(OutlineWidth, OutlineWidth, -OutlineWidth, -OutlineWidth);
    const qreal radius = figure.cornerEllipse / 2.0;
    const QPainterPath outside = FigurePath(outer, kind, radius);
    // Taking the outline's width off the radius keeps both corner arcs on one centre, so the band
    // stays equally wide round the bend. A radius of 1 or less leaves the inner corner square.
    const QPainterPath inside = FigurePath(inner, kind, std::max(0.0, radius - OutlineWidth));

    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrushOrigin(hatchOrigin);
    painter.fillPath(inside, QBrush(ScreenColor(brush.color), brush.style));
    // Filled as a ring, since a pen centred on the edge would spill half its width outside. With
    // the inside cut out, no black shows through a hatch's gaps.
    painter.fillPath(outside.subtracted(inside), ScreenColor(clBlack));
    painter.restore();
}
