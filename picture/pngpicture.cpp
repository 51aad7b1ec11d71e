// SPDX-License-Identifier: MIT
// The design as a PNG picture, on white or, with --transparent, on nothing.
#include "designwriters.h"
#include "picturesize.h"

#include <QImage>
#include <QPainter>

namespace {

QImage DesignImage(const DesignToExport& design)
{
    QImage image(ExportedPictureSize(PictureArea(design), design.longerSide),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(design.transparent ? Qt::transparent : Qt::white);
    QPainter painter(&image);
    FitPicture(painter, PictureArea(design), image.size());
    PaintPicture(painter, design);
    return image;
}

}  // namespace

bool WritePngPicture(QIODevice& device, const DesignToExport& design)
{
    const QImage image = DesignImage(design);
    return !image.isNull() && image.save(&device, "PNG");
}
