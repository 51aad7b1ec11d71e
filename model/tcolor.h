// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// A colour as the design stores it: zero or more is RGB laid out 0x00BBGGRR
// (red in the low byte); a negative value 0xFF0000nn names the desktop's
// system colour nn and becomes RGB only when it is drawn.
using TColor = std::int32_t;

// The colour of these red, green and blue levels (each 0..255).
constexpr TColor RgbColor(int red, int green, int blue) { return red | green << 8 | blue << 16; }

inline constexpr TColor clWhite = 16777215;
inline constexpr TColor clBlack = 0;
inline constexpr TColor clBlue = 16711680;
inline constexpr TColor clSkyBlue = 15780518;
inline constexpr TColor clButtonFace = -16777201;               // system colour 15
inline constexpr TColor clWindowText = -16777208;               // system colour 8
inline constexpr TColor clGradientInactiveCaption = -16777188;  // system colour 28
