// SPDX-License-Identifier: MIT
#include "picturesize.h"

#include "designpicture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

double ScaleFor(QSize pictureSize)
{
    const QSize area = DesignPictureArea().size();
    return double(std::max(pictureSize.width(), pictureSize.height()))
           / std::max(area.width(), area.height());
}

} // namespace

bool IsPictureSide(int longerSide)
{
    return longerSide >= MinPictureSide && longerSide <= MaxPictureSide;
}

QSize ExportedPictureSize(std::optional<int> longerSide)
{
    const QSize area = DesignPictureArea().size();
    if (!longerSide)
        return area;
    const double scale = double(*longerSide) / std::max(area.width(), area.height());
    return {std::max(1, int(std::lround(area.width() * scale))),
            std::max(1, int(std::lround(area.height() * scale)))};
}

void FitDesignPicture(QPainter& painter, QSize pictureSize)
{
    const double scale = ScaleFor(pictureSize);
    if (scale != 1.0) {
        // Off the window's own pixel grid: smooth edges, and a hatch that grows
        // with the disk instead of staying eight device pixels apart.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::NonCosmeticBrushPatterns);
    }
    painter.scale(scale, scale);
    painter.translate(-DesignPictureArea().topLeft());
}
