// SPDX-License-Identifier: MIT
#include "pixelartpicture.h"

#include "devicepixels.h"
#include "pixelart.h"

#include <QImageReader>
#include <QPainter>

PixelArtPicture::PixelArtPicture(const QString& picturePath, QWidget* parent)
    : ClickableControl(parent)
{
    // The banner's frames are identical, so its first frame is the whole picture.
    QImageReader reader(picturePath, "gif");
    picture_ = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void PixelArtPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const DevicePixels device(painter);
    const QRect box = device.Map(QRect(QPoint(0, 0), picture_.size()));
    painter.drawImage(box.topLeft(), PictureOnDevice(box.size()));
}

const QImage& PixelArtPicture::PictureOnDevice(QSize deviceSize)
{
    if (onDevice_.size() != deviceSize)
        onDevice_ = ScalePixelArt(picture_, deviceSize);
    return onDevice_;
}
