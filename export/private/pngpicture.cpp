// SPDX-License-Identifier: MIT
// The design as a PNG picture, on white or, with --transparent, on nothing.
#include "designwriters.h"
#include "picturesize.h"

#include <QImage>
#include <QPainter>

namespace {

// A null image where there is no memory for the pixels (or for the painter):
// painting on it would crash.
QImage DesignImage(const DesignToExport& design)
{
    QImage image(ExportedPictureSize(PictureArea(design), design.picture.size),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(design.picture.transparent ? Qt::transparent : Qt::white);
    QPainter painter;
    if (!painter.begin(&image))
        return {};
    FitPicture(painter, PictureArea(design), image.size());
    PaintPicture(painter, design);
    return painter.end() ? image : QImage();
}

}  // namespace

bool WritePngPicture(QIODevice& device, const DesignToExport& design)
{
    const QImage image = DesignImage(design);
    return !image.isNull() && image.save(&device, "PNG");
}
