// SPDX-License-Identifier: MIT
#include "tshape.h"

#include "shapepainter.h"

#include <QMouseEvent>
#include <QPainter>

TShape::TShape(ShapeKind kind, QWidget* parent) : QWidget(parent), kind_(kind)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void TShape::SetBrushColor(TColor color)
{
    if (brushColor_ == color)
        return;
    brushColor_ = color;
    update();
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Hatches line up with the client area, not with this control.
    PaintShape(painter, size(), kind_, {brushColor_, brushStyle_}, -pos());
}

void TShape::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit MouseDown(this);
}

// The second press of a double click is a press too.
void TShape::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    emit MouseDown(this);
}
