// SPDX-License-Identifier: MIT
// The design as a PNG picture on a transparent background.
#include "designpicture.h"
#include "designwriters.h"
#include "picturesize.h"

#include <QImage>
#include <QPainter>

namespace {

// A null image where there is no memory for the pixels (or for the painter):
// painting on it would crash.
QImage DesignImage(const DesignToExport& design)
{
    QImage image(ExportedPictureSize(design.longerSide), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    QPainter painter;
    if (!painter.begin(&image))
        return {};
    FitDesignPicture(painter, image.size());
    PaintDesignPicture(painter, design.state);
    return painter.end() ? image : QImage();
}

}  // namespace

bool WritePngPicture(QIODevice& device, const DesignToExport& design)
{
    const QImage image = DesignImage(design);
    return !image.isNull() && image.save(&device, "PNG");
}
