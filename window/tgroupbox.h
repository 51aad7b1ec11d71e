#pragma once

#include <QFont>
#include <QGroupBox>
#include <QImage>

// A panel: the desktop's group box with its caption in the panel's font,
// over the button-face colour. Its controls are placed from its box corner.
class TGroupBox : public QGroupBox {
    Q_OBJECT

public:
    TGroupBox(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The panel as it paints itself. Every control repainted inside the panel
    // repaints the panel behind it, and the style scales its frame picture
    // each time, so the panel keeps a picture of itself and copies from it.
    // A paint that finds the picture out of date paints as usual and has a
    // new picture made once it is over.
    struct Look {
        QImage picture;
        QSize size;
        QString title;
        QFont font;
        QRgb face = 0;
        qreal ratio = 0;
        bool enabled = false;
    };
    bool LookIsCurrent(QRgb face) const;
    void TakeLook();

    Look look_;
    bool takingLook_ = false;
    bool lookAsked_ = false;
};
