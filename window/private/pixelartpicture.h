// SPDX-License-Identifier: MIT
#pragma once

#include "clickablecontrol.h"

#include <QImage>

// A picture at natural size in the box's top left corner. At other screen scales it is
// scaled as pixel art, to the device pixels its box covers.
class PixelArtPicture : public ClickableControl {
    Q_OBJECT

public:
    PixelArtPicture(const QString& picturePath, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& PictureOnDevice(QSize deviceSize);

    QImage picture_;
    QImage onDevice_;  // picture_ scaled for the last paint, kept while the scale holds
};
