#pragma once

#include <QGroupBox>

// A panel: the desktop's group box with its caption in the panel's font,
// over the button-face colour. Its controls are placed from its box corner.
class TGroupBox : public QGroupBox {
    Q_OBJECT

public:
    TGroupBox(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
