// SPDX-License-Identifier: MIT
#pragma once

#include "patternfile.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class PatternState;

// The cells (1..63, ascending) whose colour in the file is not their thread's:
// the cord will show the thread's colour there.
std::vector<int> CellsUnlikeTheirThreadList(const PatternState& state);

// A value text from a file as it may be shown: characters that do not print
// (control characters, line and direction marks) as "?", and a long text cut
// short with "…", so that a hostile file cannot drive a terminal or swamp a line.
QString ShownValueText(const std::u16string& text);

// What an export says about a design it wrote, one line each, to follow
// "kumi16: FILE: ": each value that could not be read with the colour used
// instead, then the cells whose colour is not their thread's. Empty for a
// design without either.
QStringList DesignWarnings(const PatternState& state, const UnreadableValues& unreadable);
