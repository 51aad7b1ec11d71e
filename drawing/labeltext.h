// SPDX-License-Identifier: MIT
#pragma once

#include "tcolor.h"

#include <QSize>

class QFont;
class QPainter;
class QString;

// A label is one line of text in a box that fits it exactly.
QSize LabelSize(const QFont& font, const QString& text);

// Draws a label's text at the painter's origin in the painter's font.
void PaintLabelText(QPainter& painter, const QString& text, TColor color);
