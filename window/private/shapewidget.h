// SPDX-License-Identifier: MIT
#pragma once

#include "shapefigure.h"
#include "tcolor.h"

#include <QWidget>

// A control that draws one figure in its box with a one-pixel black pen and a
// solid or hatched brush. Any press anywhere in the box is reported.
class ShapeWidget : public QWidget {
    Q_OBJECT

public:
    ShapeWidget(ShapeKind kind, QWidget* parent);

    void SetBrushColor(TColor color);
    void SetBrushStyle(Qt::BrushStyle style) { brushStyle_ = style; }

signals:
    void pressed(ShapeWidget* sender);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ShapeKind kind_;
    TColor brushColor_ = clWhite;
    Qt::BrushStyle brushStyle_ = Qt::SolidPattern;
};
