// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

// Type on the set-up sheet: sizes in points, positions in the sheet's
// millimetres. Liberation Sans (or DejaVu Sans), both with Cyrillic letters;
// codes of colours in Liberation Mono so that their digits line up.
struct TextStyle {
    double points;
    bool bold = false;
    bool monospace = false;
    QColor colour = Qt::black;
};

// One line of text with the left end of its baseline at 'baseline'.
void DrawTextLine(QPainter& painter, QPointF baseline, const QString& text, TextStyle style);

// The text cut short in the middle with "…" where it is wider than 'widthMm'.
QString ElidedText(const QString& text, TextStyle style, double widthMm);

// The width of one line of text, in millimetres.
double TextWidth(const QString& text, TextStyle style);

// The box one line of text takes, the left end of its baseline at 'baseline':
// from the font's ascent above it to its descent below.
QRectF TextLineBox(QPointF baseline, const QString& text, TextStyle style);

// The style made smaller, down to 'smallestPoints', until the text fits 'widthMm'.
TextStyle FittedStyle(const QString& text, TextStyle style, double widthMm, double smallestPoints);

// Text broken into lines at spaces to fit 'widthMm', its first line's top at
// 'topLeft'. Returns the height it takes, in millimetres.
double DrawWrappedText(QPainter& painter, QPointF topLeft, double widthMm, const QString& text,
                       TextStyle style);

// One line of text placed in a box by the alignment flags.
void DrawTextInBox(QPainter& painter, const QRectF& box, Qt::Alignment alignment,
                   const QString& text, TextStyle style);

// The height DrawWrappedText would take, in millimetres, without drawing.
double WrappedTextHeight(double widthMm, const QString& text, TextStyle style);
