// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

// A whole number given on a command line, written plainly, as QString::number
// writes it: digits with no sign, no leading zero and no space around them
// (a minus for a number below zero); and one that 'fits' takes. The sizes and
// lengths of both programs' command lines read so.
std::optional<int> PlainWholeNumber(const QString& text, bool (*fits)(int));
