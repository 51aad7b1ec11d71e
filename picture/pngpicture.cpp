// SPDX-License-Identifier: MIT
// The design as a PNG picture on a transparent background.
#include "designpicture.h"
#include "designwriters.h"
#include "picturesize.h"

#include <QImage>
#include <QPainter>

namespace {

QImage DesignImage(const DesignToExport& design)
{
    QImage image(ExportedPictureSize(design.longerSide), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    FitDesignPicture(painter, image.size());
    PaintDesignPicture(painter, design.state);
    return image;
}

}  // namespace

bool WritePngPicture(QIODevice& device, const DesignToExport& design)
{
    const QImage image = DesignImage(design);
    return !image.isNull() && image.save(&device, "PNG");
}
