// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// A panel: a frame with a caption, in the button-face colour. The caption
// stands at the top, 8 pixels from the left edge, in the panel's font; the
// frame's top edge runs through the middle of the caption's height and stays
// open behind it. Its controls are placed from its box corner.
class CaptionedPanel : public QWidget {
    Q_OBJECT

public:
    CaptionedPanel(const QString& caption, QWidget* parent);

    // Where the caption is drawn, in the panel's coordinates.
    QRect CaptionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};
