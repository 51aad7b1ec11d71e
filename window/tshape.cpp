// SPDX-License-Identifier: MIT
#include "tshape.h"

#include "screencolor.h"

#include <QMouseEvent>
#include <QPainter>

TShape::TShape(ShapeKind kind, QWidget* parent)
    : QWidget(parent), kind_(kind)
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
    const ShapeFigure figure = FigureOf(size(), kind_);
    // Qt strokes a 1-pixel outline on the rectangle's edges plus one: shrink by
    // one so the outline lies inside the figure, as the right/bottom are excluded.
    const QRect outline = figure.rect.adjusted(0, 0, -1, -1);

    QPainter painter(this);
    painter.setPen(QPen(ScreenColor(clBlack), 1));
    QBrush brush(ScreenColor(brushColor_), brushStyle_);
    painter.setBrush(brush);
    // Hatches line up with the client area, not with this control.
    painter.setBrushOrigin(-pos());

    if (kind_ == ShapeKind::Circle) {
        painter.drawEllipse(outline);
    } else {
        const qreal radius = figure.cornerEllipse / 2.0;
        painter.drawRoundedRect(outline, radius, radius);
    }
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
