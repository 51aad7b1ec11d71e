// SPDX-License-Identifier: MIT
#include "thumbnail.h"

#include "designpicture.h"
#include "patternfile.h"
#include "patternstate.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Room between the diagram and the disk, as a share of the thumbnail's side.
constexpr double GapShare = 0.04;

QRect Rounded(double x, double y, double width, double height)
{
    return QRect(int(std::lround(x)), int(std::lround(y)), std::max(1, int(std::lround(width))),
                 std::max(1, int(std::lround(height))));
}

// The window's picture at a whole multiple of its size, at least as large as
// any part is shown, so that every part is made smaller, never blurred larger.
QImage PaintedAtScale(const PatternState& state, int scale)
{
    const QRect area = DesignPictureArea();
    QImage image(area.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.translate(-area.topLeft());
    PaintDesignPicture(painter, state);
    return image;
}

} // namespace

std::array<ThumbnailPart, 2> ThumbnailLayout(int size)
{
    const QRect diagram = DesignDiagramArea();
    const QRect disk = DesignDiskArea();
    const double diagramScale = double(size) / diagram.height();
    const double diagramWidth = diagram.width() * diagramScale;
    const double room = size - diagramWidth - GapShare * size;
    const double diskScale = std::min(room / disk.width(), double(size) / disk.height());
    const double diskWidth = disk.width() * diskScale;
    const double diskHeight = disk.height() * diskScale;
    return {{{diagram, Rounded(0, 0, diagramWidth, size)},
             {disk, Rounded(size - diskWidth, (size - diskHeight) / 2, diskWidth, diskHeight)}}};
}

QImage DrawThumbnail(const PatternState& state, int size)
{
    const std::array<ThumbnailPart, 2> parts = ThumbnailLayout(size);
    double largest = 0;
    for (const ThumbnailPart& part : parts)
        largest = std::max(largest, double(part.to.height()) / part.from.height());
    const int scale = std::max(1, int(std::ceil(largest)));
    const QImage painted = PaintedAtScale(state, scale);
    const QPoint origin = DesignPictureArea().topLeft();

    QImage thumbnail(size, size, QImage::Format_ARGB32_Premultiplied);
    thumbnail.fill(Qt::transparent);
    QPainter painter(&thumbnail);
    for (const ThumbnailPart& part : parts) {
        const QRect source((part.from.topLeft() - origin) * scale, part.from.size() * scale);
        painter.drawImage(part.to.topLeft(), painted.copy(source).scaled(
            part.to.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return thumbnail;
}

bool ReadsAsNoDesign(const PatternState& state)
{
    for (int n = 1; n <= CellCount; ++n)
        if (state.CellColor(n) != MissingValueColor)
            return false;
    for (int t = 1; t <= ThreadCount; ++t)
        if (state.ThreadColor(t) != MissingValueColor)
            return false;
    return true;
}
