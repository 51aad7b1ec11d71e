// SPDX-License-Identifier: MIT
#include "pixelart.h"

#include <algorithm>
#include <cmath>

namespace {

// Leaves room for a scale such as 2 that arrives as 2.0000001.
constexpr qreal ScaleTolerance = 1e-6;

int WholeScaleAtLeast(QSize from, QSize to)
{
    const qreal scale =
        std::max(qreal(to.width()) / from.width(), qreal(to.height()) / from.height());
    // Scaling 16 by 16 to 24 by 20 gives ratios of 1.5 and 1.25; the larger, rounded up, makes the
    // factor 2.
    return std::max(1, int(std::ceil(scale - ScaleTolerance)));
}

}  // namespace

QImage ScalePixelArt(const QImage& picture, QSize target)
{
    // A null picture has size 0 by 0, which would make WholeScaleAtLeast divide by zero, so it
    // goes back as it came.
    if (picture.isNull() || target.isEmpty() || picture.size() == target)
        return picture;
    const int factor = WholeScaleAtLeast(picture.size(), target);
    const QImage squares =
        picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (squares.size() == target)
        return squares;
    return squares.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
