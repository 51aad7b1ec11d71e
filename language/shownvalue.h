// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <string>

// A value text from a design file as a message or the sheet may show it:
// characters that do not print (control characters, line and direction marks)
// as "?", and a long text cut short with "…", so that a hostile file cannot
// drive a terminal or swamp a line.
QString ShownValueText(const std::u16string& text);
