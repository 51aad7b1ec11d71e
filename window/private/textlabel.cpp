// SPDX-License-Identifier: MIT
#include "textlabel.h"

#include "labeltext.h"

#include <QPainter>

TextLabel::TextLabel(QWidget* parent) : ClickableControl(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
}

void TextLabel::SetCaption(const QString& caption)
{
    caption_ = caption;
    setAccessibleName(caption);
    FitToText();
}

void TextLabel::SetLabelFont(const QFont& font)
{
    setFont(font);
    FitToText();
}

void TextLabel::SetFontColor(TColor color)
{
    if (fontColor_ == color)
        return;
    fontColor_ = color;
    update();
}

void TextLabel::FitToText()
{
    resize(LabelSize(font(), caption_));
    update();
}

void TextLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    PaintLabelText(painter, caption_, fontColor_);
}

void TextLabel::enterEvent(QEnterEvent*) { emit pointerEntered(); }

void TextLabel::leaveEvent(QEvent*) { emit pointerLeft(); }
