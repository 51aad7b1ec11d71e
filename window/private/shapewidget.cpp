// SPDX-License-Identifier: MIT
#include "shapewidget.h"

#include "shapepainter.h"

#include <QMouseEvent>
#include <QPainter>

ShapeWidget::ShapeWidget(ShapeKind kind, QWidget* parent) : QWidget(parent), kind_(kind)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void ShapeWidget::SetBrushColor(TColor color)
{
    if (brushColor_ == color)
        return;
    brushColor_ = color;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Hatches line up with the client area, not with this control.
    PaintShape(painter, size(), kind_, {brushColor_, brushStyle_}, -pos());
}

void ShapeWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit pressed(this);
}

// The second press of a double click is a press too.
void ShapeWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    emit pressed(this);
}
