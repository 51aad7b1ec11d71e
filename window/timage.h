#pragma once

#include <QPixmap>
#include "clicktracker.h"

#include <QWidget>

// A picture at natural size in the box's top left corner. A left press and
// release inside the box is a click.
class TImage : public QWidget {
    Q_OBJECT

public:
    TImage(const QString& picturePath, QWidget* parent);

    const QPixmap& Picture() const { return picture_; }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    ClickTracker click_;
};
