// SPDX-License-Identifier: MIT
#include "tlabel.h"

#include "labeltext.h"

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
    resize(LabelSize(font(), caption_));
    update();
}

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    PaintLabelText(painter, caption_, fontColor_);
}

void TLabel::enterEvent(QEnterEvent*) { emit MouseEnter(); }

void TLabel::leaveEvent(QEvent*) { emit MouseLeave(); }
