// SPDX-License-Identifier: MIT
#pragma once

#include <QBrush>

// A brush for drawing on device pixels at the given scale. The backward-diagonal hatch is scaled
// with the picture: lines lineWidth pixels wide that rise to the right and repeat every 8
// logical pixels, with transparent gaps. Qt's own hatches and other patterns keep their
// device-pixel size; a solid brush is just its colour.
QBrush DeviceBrush(const QColor& color, Qt::BrushStyle style, qreal scale, int lineWidth);
