// SPDX-License-Identifier: MIT
#include "tgroupbox.h"

#include "screencolor.h"
#include "tcolor.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int CaptionIndent = 8;
constexpr int ButtonShadow = 16;     // system colour of the frame's dark line
constexpr int ButtonHighlight = 20;  // and of its light line
} // namespace

TGroupBox::TGroupBox(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect TGroupBox::CaptionRect() const
{
    const QFontMetrics metrics(font());
    return QRect(CaptionIndent, 0, metrics.horizontalAdvance(caption_), metrics.height());
}

void TGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ScreenColor(clBtnFace));

    // An etched frame: a dark line with a light one a pixel below and right of it.
    const int top = CaptionRect().height() / 2;
    const QRect frame(0, top, width() - 1, height() - top - 1);
    painter.setPen(SystemColor(ButtonHighlight));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));
    painter.setPen(SystemColor(ButtonShadow));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));

    const QRect caption = CaptionRect();
    painter.fillRect(caption, ScreenColor(clBtnFace));
    painter.setFont(font());
    painter.setPen(ScreenColor(clWindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
}
