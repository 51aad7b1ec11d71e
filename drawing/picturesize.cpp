// SPDX-License-Identifier: MIT
#include "picturesize.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Pixels of the picture per pixel of the window, for a picture of 'area' whose
// longer side is 'side'.
double ScaleForLongerSide(QRect area, int side)
{
    return double(side) / std::max(area.width(), area.height());
}

}  // namespace

QSize ExportedPictureSize(QRect area, std::optional<int> longerSide)
{
    if (!longerSide)
        return area.size();
    const double scale = ScaleForLongerSide(area, *longerSide);
    return {std::max(1, int(std::lround(area.width() * scale))),
            std::max(1, int(std::lround(area.height() * scale)))};
}

void FitPicture(QPainter& painter, QRect area, QSize pictureSize)
{
    const double scale =
        ScaleForLongerSide(area, std::max(pictureSize.width(), pictureSize.height()));
    if (scale != 1.0) {
        // Off the window's own pixel grid: smooth edges, and a hatch that grows
        // with the disk instead of staying eight device pixels apart.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::NonCosmeticBrushPatterns);
    }
    painter.scale(scale, scale);
    painter.translate(-area.topLeft());
}
