#include "timage.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

TImage::TImage(const QString& picturePath, QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // The banner's frames are identical, so its first frame is the whole picture.
    QImageReader reader(picturePath, "gif");
    picture_ = QPixmap::fromImage(reader.read());
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    click_.Press(event);
    event->accept();
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (click_.Release(event, rect()))
        emit Click();
}

// The second press of a double click does not start another click.
void TImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}
