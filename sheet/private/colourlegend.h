// SPDX-License-Identifier: MIT
#pragma once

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
std::vector<LegendEntry> ThreadColourLegend(const PatternState& state);

// The letter of a colour in the legend; none for a colour no thread carries.
QChar LetterOf(const std::vector<LegendEntry>& legend, const QColor& colour);

// "#C81E28"
QString ColourCode(const QColor& colour);

// Ascending numbers (slots, cells) as "1, 2, 9, 10"; runs of three or more as "3–8".
QString NumberList(const std::vector<int>& numbers);

// "1 нить", "3 нити", "12 нитей"; in English "1 thread", "12 threads".
QString ThreadCountText(int count);

// Whether cell n (1..63) of the diagram is not drawn in the colour of its
// thread: the braid will show the thread's colour there. False for 0.
bool IsCellUnlikeItsThread(const PatternState& state, int cell);

// How many cells of the diagram are not drawn in the colour of their thread.
int CellsUnlikeTheirThread(const PatternState& state);

// What the sheet writes on such a cell.
inline const QString UnlikeCellMark = QStringLiteral("*");
