// SPDX-License-Identifier: MIT
#pragma once

#include "tcolor.h"

#include <QColor>

// The RGB colour a TColor draws in right now. Zero or more: the low 24 bits as
// 0x00BBGGRR. Negative: the desktop's system colour numbered by the low byte,
// looked up afresh at every call so that drawing follows the desktop's scheme.
QColor ScreenColor(TColor color);

// The value the design stores for an RGB colour: ScreenColor's inverse for
// every colour of zero or more.
TColor ToTColor(const QColor& color);

// The desktop colour for a Windows system colour number (0..255).
QColor SystemColor(int index);
