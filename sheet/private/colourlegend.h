// SPDX-License-Identifier: MIT
#pragma once

#include "twocolourdesigns.h"

#include <QColor>
#include <QString>

#include <vector>

class PatternState;

// One colour the threads of a design carry, as it prints, the threads that
// carry it (their numbers 1..16 in the program, ascending; DiskSlotsOfThreads
// gives the slots they sit in on the disk), and the letter that stands for it
// where the sheet is printed without colour.
struct LegendEntry {
    QColor colour;
    std::vector<int> threads;
    QChar letter;
};

// The threads' colours in the order of their first thread, lettered А, Б, В, ...
// (A, B, C, ... in English)
// Two colour values that draw alike (a system colour and its RGB value) are one.
// The 'unknown' threads, whose colour the file did not give, carry none.
std::vector<LegendEntry> ThreadColourLegend(const PatternState& state, ThreadMask unknown = 0);

// The letter of a colour in the legend; none for a colour no thread carries.
QChar LetterOf(const std::vector<LegendEntry>& legend, const QColor& colour);

// What the sheet writes on a cell whose colour is not its thread's
// (CellsUnlikeTheirThread, cordstrip.h).
inline const QString UnlikeCellMark = QStringLiteral("*");

// What the sheet writes on a thread, and its cells, whose colour is not known.
inline constexpr QChar UnknownColourMark = u'?';
