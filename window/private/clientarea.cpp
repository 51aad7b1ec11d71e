// SPDX-License-Identifier: MIT
#include "clientarea.h"

#include "formcontrols.h"
#include "screencolor.h"

#include <QPaintEvent>
#include <QPainter>

// Paints its own background: the opaque attribute stops Qt from erasing first, so paintEvent has
// to fill the whole exposed rectangle.
ClientArea::ClientArea(QWidget* parent) : QWidget(parent)
{
    setFixedSize(Form::ClientWidth, Form::ClientHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), ScreenColor(clButtonFace));
}
