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
    // The button face is resolved at every paint: a changed desktop colour
    // makes the kept picture out of date.
    const QRgb face = ScreenColor(clBtnFace).rgba();
    if (!takingLook_ && LookIsCurrent(face)) {
        QPainter painter(this);
        painter.drawImage(0, 0, look_.picture);
        return;
    }
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor::fromRgba(face));
    }
    QGroupBox::paintEvent(event);
    // A widget cannot render itself while it paints: after this paint.
    if (!takingLook_ && !lookAsked_) {
        lookAsked_ = true;
        QMetaObject::invokeMethod(this, &TGroupBox::TakeLook, Qt::QueuedConnection);
    }
}

bool TGroupBox::LookIsCurrent(QRgb face) const
{
    return !look_.picture.isNull() && look_.size == size() && look_.title == title()
           && look_.font == font() && look_.face == face && look_.ratio == devicePixelRatioF()
           && look_.enabled == isEnabled();
}

// This panel alone, painted through paintEvent as usual, onto the picture.
void TGroupBox::TakeLook()
{
    lookAsked_ = false;
    const qreal ratio = devicePixelRatioF();
    look_ = {.picture = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied), .size = size(),
             .title = title(), .font = font(), .face = ScreenColor(clBtnFace).rgba(), .ratio = ratio,
             .enabled = isEnabled()};
    look_.picture.setDevicePixelRatio(ratio);
    takingLook_ = true;
    render(&look_.picture, QPoint(), QRegion(), RenderFlags());
    takingLook_ = false;
}
