// SPDX-License-Identifier: MIT
#pragma once

#include "clickablecontrol.h"

#include <QPixmap>

// A picture at natural size in the box's top left corner.
class TImage : public ClickableControl {
    Q_OBJECT

public:
    TImage(const QString& picturePath, QWidget* parent);

    const QPixmap& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};
