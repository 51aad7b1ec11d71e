// SPDX-License-Identifier: MIT
#include "clickablecontrol.h"

#include <QMouseEvent>

// Pairs a press with its release through leftPressed_, which the press sets and the release reads
// and clears.
ClickableControl::ClickableControl(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ClickableControl::mousePressEvent(QMouseEvent* event)
{
    leftPressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableControl::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = leftPressed_ && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    leftPressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

// Qt sends this in place of the second press, so leftPressed_ stays false for the release that
// follows.
void ClickableControl::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
