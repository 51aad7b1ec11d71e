// SPDX-License-Identifier: MIT
#include "timage.h"

#include <QImageReader>
#include <QPainter>

TImage::TImage(const QString& picturePath, QWidget* parent)
    : ClickableControl(parent)
{
    // The banner's frames are identical, so its first frame is the whole picture.
    QImageReader reader(picturePath, "gif");
    picture_ = QPixmap::fromImage(reader.read());
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}
