// SPDX-License-Identifier: MIT
#pragma once

#include "clickablecontrol.h"
#include "tcolor.h"

// One line of text with no background, sized to its text and keeping its left
// edge. Screen readers read the text as the label's accessible name.
class TextLabel : public ClickableControl {
    Q_OBJECT

public:
    explicit TextLabel(QWidget* parent);

    void SetCaption(const QString& caption);
    void SetLabelFont(const QFont& font);
    void SetFontColor(TColor color);

signals:
    void pointerEntered();
    void pointerLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void FitToText();

    QString caption_;
    TColor fontColor_ = clWindowText;
};
