// SPDX-License-Identifier: MIT
#include "roundedrows.h"

#include <algorithm>
#include <cmath>

namespace {

// Keeps a pixel centre that lies exactly on the curve inside it despite rounding errors.
constexpr qreal OnTheCurve = 1e-9;

// How many pixels of the row `distance` rows in from a horizontal edge lie outside the corner.
int CornerInset(QSizeF radii, int distance)
{
    const qreal fromCentre = radii.height() - (distance + 0.5);
    if (radii.width() <= 0 || fromCentre <= 0)
        return 0;
    const qreal ratio = fromCentre / radii.height();
    const qreal halfChord = radii.width() * std::sqrt(1 - ratio * ratio);
    // Pixel x is in when its centre x + 0.5 lies at least radius - halfChord from the edge.
    return std::max(0, int(std::ceil(radii.width() - halfChord - 0.5 - OnTheCurve)));
}

}  // namespace

RowSpan RowOf(const RoundedBox& rounded, int y)
{
    const QRect& box = rounded.box;
    if (y < box.top() || y > box.bottom())
        return {};
    const int distance = std::min(y - box.top(), box.bottom() - y);
    const int inset = CornerInset(rounded.radii, distance);
    return {box.left() + inset, box.right() + 1 - inset};
}
