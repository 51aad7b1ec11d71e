// SPDX-License-Identifier: MIT
#include "thumbnail.h"

#include "designpicture.h"
#include "patternstate.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Room between the diagram and the disk, as a share of the thumbnail's side.
constexpr double GapShare = 0.04;

QRect Rounded(double x, double y, double width, double height)
{
    return QRect(int(std::lround(x)), int(std::lround(y)), std::max(1, int(std::lround(width))),
                 std::max(1, int(std::lround(height))));
}

// The design as the window paints it, one pixel per pixel of the window. The
// word "Старт" is left out: a thumbnail shows it a few pixels high at most.
QImage PaintedAsTheWindow(const PatternState& state)
{
    const QRect area = DesignPictureArea();
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())  // out of memory
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(-area.topLeft());
    PaintDesignShapes(painter, state);
    return image;
}

// A part shown smaller than the window shows it: the window's pixels shrunk
// smoothly, so that one-pixel outlines and hatch lines stay as shades.
// False when there is no memory for it.
bool PaintShrunk(QPainter& painter, const QImage& asTheWindow, const ThumbnailPart& part)
{
    const QRect source = part.from.translated(-DesignPictureArea().topLeft());
    const QImage shrunk = asTheWindow.copy(source).scaled(part.to.size(), Qt::IgnoreAspectRatio,
                                                          Qt::SmoothTransformation);
    painter.drawImage(part.to.topLeft(), shrunk);
    return !shrunk.isNull();
}

// A part shown larger: painted at that scale, rather than blurred by enlarging pixels.
void PaintEnlarged(QPainter& painter, const PatternState& state, const ThumbnailPart& part)
{
    painter.save();
    painter.setClipRect(part.to);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(part.to.topLeft());
    painter.scale(double(part.to.width()) / part.from.width(),
                  double(part.to.height()) / part.from.height());
    painter.translate(-part.from.topLeft());
    PaintDesignShapes(painter, state);
    painter.restore();
}

}  // namespace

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
    QImage thumbnail(size, size, QImage::Format_ARGB32_Premultiplied);
    if (thumbnail.isNull())  // out of memory
        return {};
    // White, as a page's preview is: on a dark file manager the black outlines,
    // the disk's hatch and dark yarns would vanish into a transparent tile.
    thumbnail.fill(Qt::white);
    QPainter painter(&thumbnail);
    std::optional<QImage> asTheWindow;  // painted once, for the parts shown smaller
    for (const ThumbnailPart& part : ThumbnailLayout(size)) {
        if (part.to.height() > part.from.height()) {
            PaintEnlarged(painter, state, part);
            continue;
        }
        if (!asTheWindow)
            asTheWindow = PaintedAsTheWindow(state);
        if (asTheWindow->isNull() || !PaintShrunk(painter, *asTheWindow, part))
            return {};
    }
    return thumbnail;
}
