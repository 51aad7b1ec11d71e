// SPDX-License-Identifier: MIT
#include "tlabel.h"

#include "screencolor.h"

#include <QFontMetrics>
#include <QPainter>

TLabel::TLabel(QWidget* parent) : ClickableControl(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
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

void TLabel::enterEvent(QEnterEvent*) { emit MouseEnter(); }

void TLabel::leaveEvent(QEvent*) { emit MouseLeave(); }
