#include "tgroupbox.h"

#include "screencolor.h"
#include "tcolor.h"

#include <QPainter>

TGroupBox::TGroupBox(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGroupBox::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(rect(), ScreenColor(clBtnFace));
    }
    QGroupBox::paintEvent(event);
}
