#pragma once

#include "tcolor.h"

#include "clicktracker.h"

#include <QWidget>

// One line of text with no background, sized to its text and keeping its left
// edge. A left press and release inside the box is a click.
class TLabel : public QWidget {
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    void SetLabelFont(const QFont& font);
    void SetFontColor(TColor color);
    TColor FontColor() const { return fontColor_; }

signals:
    void Click();
    void MouseEnter();
    void MouseLeave();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void FitToText();

    QString caption_;
    TColor fontColor_ = clWindowText;
    ClickTracker click_;
};
