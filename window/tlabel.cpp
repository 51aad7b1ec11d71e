#include "tlabel.h"

#include "screencolor.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

TLabel::TLabel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void TLabel::SetCaption(const QString& caption)
{
    caption_ = caption;
    FitToText();
}

void TLabel::SetLabelFont(const QFont& font)
{
    setFont(font);
    FitToText();
}

void TLabel::SetFontColor(TColor color)
{
    if (fontColor_ == color)
        return;
    fontColor_ = color;
    update();
}

void TLabel::FitToText()
{
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(caption_), metrics.height());
    update();
}

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(ScreenColor(fontColor_));
    painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, caption_);
}

void TLabel::mousePressEvent(QMouseEvent* event)
{
    click_.Press(event);
    event->accept();
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (click_.Release(event, rect()))
        emit Click();
}

void TLabel::enterEvent(QEnterEvent*) { emit MouseEnter(); }

void TLabel::leaveEvent(QEvent*) { emit MouseLeave(); }

// The second press of a double click does not start another click.
void TLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}
