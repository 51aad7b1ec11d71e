// SPDX-License-Identifier: MIT
#pragma once

#include "tcolor.h"

#include <optional>
#include <string>
#include <string_view>

// The text form of a colour in a pattern file.

// Reads a value text: leading blanks (not tabs), an optional "-" or "+", then
// either decimal digits or one of the prefixes "$", "x", "X", "0x", "0X" and
// hexadecimal digits, and nothing after the last digit. A decimal number must
// fit a signed 32-bit value; a hexadecimal one may have at most 8 significant
// digits and is taken as a 32-bit pattern. Empty when the text breaks a rule,
// which includes any character outside ASCII.
std::optional<TColor> ParseColorValue(std::string_view text);
std::optional<TColor> ParseColorValue(std::u16string_view text);

// The form the writer stores: signed decimal, "-" only for negatives, no
// leading zeros, so that it always reads back as the same colour.
std::string FormatColorValue(TColor color);
