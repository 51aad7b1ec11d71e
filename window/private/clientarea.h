// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// The window's client area below the menu bar, in the button-face colour,
// which follows the desktop's scheme at every paint.
class ClientArea : public QWidget {
    Q_OBJECT

public:
    explicit ClientArea(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
