// SPDX-License-Identifier: MIT
#include "hatchbrush.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

constexpr int HatchSpacing = 8;  // logical pixels from one line to the next

// One tile of the backward-diagonal hatch. At scale 1 it is Qt's own pattern, a line through
// the tile's lower left and upper right corners: x + y = 7.
QImage BackwardDiagonalTile(const QColor& color, qreal scale, int lineWidth)
{
    const int period = std::max(lineWidth + 1, int(std::lround(HatchSpacing * scale)));
    QImage tile(period, period, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    for (int y = 0; y < period; ++y)
        for (int x = 0; x < period; ++x)
            if ((x + y) % period >= period - lineWidth)
                tile.setPixelColor(x, y, color);
    return tile;
}

}  // namespace

QBrush DeviceBrush(const QColor& color, Qt::BrushStyle style, qreal scale, int lineWidth)
{
    if (style == Qt::BDiagPattern)
        return QBrush(BackwardDiagonalTile(color, scale, lineWidth));
    return QBrush(color, style);
}
