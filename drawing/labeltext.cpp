// SPDX-License-Identifier: MIT
#include "labeltext.h"

#include "screencolor.h"

#include <QFontMetrics>
#include <QPainter>

QSize LabelSize(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void PaintLabelText(QPainter& painter, const QString& text, TColor color)
{
    painter.setPen(ScreenColor(color));
    const QRect box({0, 0}, LabelSize(painter.font(), text));
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text);
}
