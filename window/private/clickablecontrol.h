// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// A control that reports a click as a link does: a left press, then a left
// release with the pointer still inside its box. The second press of a double
// click does not start another click, so a double click counts once.
class ClickableControl : public QWidget {
    Q_OBJECT

public:
    explicit ClickableControl(QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool leftPressed_ = false;
};
