// SPDX-License-Identifier: MIT
#include "shapepainter.h"

#include "devicepixels.h"
#include "hatchbrush.h"
#include "roundedrows.h"
#include "screencolor.h"
#include "vectorshape.h"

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
    return {outer.box.adjusted(line, line, -line, -line), outer.radii - QSizeF(line, line)};
}

// What one row shows: the outline over the whole span, the brush over the inside (if any).
struct RowLook {
    RowSpan whole;
    RowSpan inside;
    bool operator==(const RowLook&) const = default;
};

RowLook LookOfRow(const RoundedBox& outer, const RoundedBox& inner, int y)
{
    return {RowOf(outer, y), RowOf(inner, y)};
}

// Paints `height` rows that look alike, from row `top` down.
void PaintRows(QPainter& painter, const RowLook& look, int top, int height, const QColor& outline,
               const QBrush& fill)
{
    const auto paint = [&](int left, int right, const auto& how) {
        painter.fillRect(left, top, right - left, height, how);
    };
    if (look.inside.IsEmpty()) {
        paint(look.whole.left, look.whole.right, outline);
        return;
    }
    paint(look.whole.left, look.inside.left, outline);
    paint(look.inside.left, look.inside.right, fill);
    paint(look.inside.right, look.whole.right, outline);
}

// Paints the given rows of a rounded figure and its outline; rows that look alike, such as all
// those between the corners, at once.
void PaintFigureRows(QPainter& painter, const RoundedBox& outer, int line, const QRect& rows,
                     const QColor& outline, const QBrush& fill)
{
    const RoundedBox inner = Inset(outer, line);
    for (int y = rows.top(); y <= rows.bottom();) {
        const RowLook look = LookOfRow(outer, inner, y);
        int next = y + 1;
        while (next <= rows.bottom() && LookOfRow(outer, inner, next) == look)
            ++next;
        PaintRows(painter, look, y, next - y, outline, fill);
        y = next;
    }
}

}  // namespace

void PaintShape(QPainter& painter, QSize box, ShapeKind kind, ShapeBrush brush, QPoint hatchOrigin)
{
    if (!painter.isActive())
        return;  // a painter on an image that got no memory: nothing to paint on
    const ShapeFigure figure = FigureOf(box, kind);
    if (DrawsVectors(painter)) {
        PaintVectorShape(painter, figure, kind, brush, hatchOrigin);
        return;
    }
    const DevicePixels device(painter);
    const QRect deviceFigure = device.Map(figure.rect);
    const int line = device.LineWidth();
    const RoundedBox outer{deviceFigure, CornerRadii(kind, figure, deviceFigure, device.Scale())};

    const QColor outline = ScreenColor(clBlack);
    const QBrush fill = DeviceBrush(ScreenColor(brush.color), brush.style, device.Scale(), line);
    // Hatches line up with whatever hatchOrigin is, in device pixels too.
    painter.setBrushOrigin(device.Map(hatchOrigin));
    // Only the rows a partial repaint exposes: a marker's recolouring repaints the disk too.
    PaintFigureRows(painter, outer, line, device.Exposed(deviceFigure), outline, fill);
}
