// SPDX-License-Identifier: MIT
#include "shapepainter.h"

#include "devicepixels.h"
#include "hatchbrush.h"
#include "roundedrows.h"
#include "screencolor.h"

#include <QPainter>

#include <algorithm>

namespace {

// The corner ellipse's radii on the device: a circle's is the whole figure.
QSizeF CornerRadii(ShapeKind kind, const ShapeFigure& figure, QRect device, qreal scale)
{
    const QSizeF half(device.width() / 2.0, device.height() / 2.0);
    if (kind == ShapeKind::Circle)
        return half;
    const qreal radius = figure.cornerEllipse / 2.0 * scale;
    return {std::min(radius, half.width()), std::min(radius, half.height())};
}

// The same shape drawn `line` pixels further in: the edge of the outline's inside.
RoundedBox Inset(const RoundedBox& outer, int line)
{
    return {outer.box.adjusted(line, line, -line, -line),
            outer.radii - QSizeF(line, line)};
}

void PaintRow(QPainter& painter, const RoundedBox& outer, const RoundedBox& inner, int y,
              const QColor& outline, const QBrush& fill)
{
    const RowSpan whole = RowOf(outer, y);
    const RowSpan inside = RowOf(inner, y);
    if (inside.IsEmpty()) {
        painter.fillRect(whole.left, y, whole.right - whole.left, 1, outline);
        return;
    }
    painter.fillRect(whole.left, y, inside.left - whole.left, 1, outline);
    painter.fillRect(inside.left, y, inside.right - inside.left, 1, fill);
    painter.fillRect(inside.right, y, whole.right - inside.right, 1, outline);
}

} // namespace

void PaintShape(QPainter& painter, QSize box, ShapeKind kind, ShapeBrush brush,
                QPoint hatchOrigin)
{
    const ShapeFigure figure = FigureOf(box, kind);
    const DevicePixels device(painter);
    const QRect deviceFigure = device.Map(figure.rect);
    const int line = device.LineWidth();
    const RoundedBox outer{deviceFigure, CornerRadii(kind, figure, deviceFigure, device.Scale())};
    const RoundedBox inner = Inset(outer, line);

    const QColor outline = ScreenColor(clBlack);
    const QBrush fill = DeviceBrush(ScreenColor(brush.color), brush.style, device.Scale(), line);
    // Hatches line up with whatever hatchOrigin is, in device pixels too.
    painter.setBrushOrigin(device.Map(hatchOrigin));
    // Only the rows a partial repaint exposes: a marker's recolouring repaints the disk too.
    const QRect rows = device.Exposed(deviceFigure);
    for (int y = rows.top(); y <= rows.bottom(); ++y)
        PaintRow(painter, outer, inner, y, outline, fill);
}
