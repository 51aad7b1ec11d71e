#pragma once

#include <QMouseEvent>
#include <QRect>

// A click as a link control knows it: a left press, then a left release with
// the pointer still inside. The second press of a double click arrives as a
// double-click event, not a press, so a double click counts once.
class ClickTracker {
public:
    void Press(const QMouseEvent* event) { armed_ = event->button() == Qt::LeftButton; }

    bool Release(const QMouseEvent* event, const QRect& box)
    {
        const bool click = armed_ && event->button() == Qt::LeftButton
                           && box.contains(event->position().toPoint());
        armed_ = false;
        return click;
    }

private:
    bool armed_ = false;
};
