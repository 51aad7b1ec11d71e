// SPDX-License-Identifier: MIT
#include "captionedpanel.h"

#include "devicepixels.h"
#include "screencolor.h"
#include "tcolor.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int CaptionIndent = 8;
constexpr int ButtonShadow = 16;     // system colour of the frame's dark line
constexpr int ButtonHighlight = 20;  // and of its light line

// A dark line with a light one a line's width below and right of it, on whole device pixels
// so that both stay one line wide at every scale.
void PaintEtchedFrame(QPainter& painter, const QRect& box)
{
    const DevicePixels device(painter);
    const QRect onDevice = device.Map(box);
    const int line = device.LineWidth();
    device.Frame(onDevice.adjusted(line, line, 0, 0), SystemColor(ButtonHighlight));
    device.Frame(onDevice.adjusted(0, 0, -line, -line), SystemColor(ButtonShadow));
}

}  // namespace

CaptionedPanel::CaptionedPanel(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(caption);  // for screen readers, as the caption is painted
}

QRect CaptionedPanel::CaptionRect() const
{
    const QFontMetrics metrics(font());
    return QRect(CaptionIndent, 0, metrics.horizontalAdvance(caption_), metrics.height());
}

void CaptionedPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ScreenColor(clButtonFace));
    const QRect caption = CaptionRect();
    const int top = caption.height() / 2;
    PaintEtchedFrame(painter, QRect(0, top, width(), height() - top));

    painter.fillRect(caption, ScreenColor(clButtonFace));
    painter.setFont(font());
    painter.setPen(ScreenColor(clWindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
}
