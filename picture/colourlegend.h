// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QString>

#include <vector>

class PatternState;

// One colour the threads of a design carry, as it prints, and the threads
// (slot numbers on the disk) that carry it, ascending.
struct LegendEntry {
    QColor colour;
    std::vector<int> threads;
};

// The threads' colours in the order of their first thread. Two colour values
// that draw alike (a system colour and its RGB value) are one colour.
std::vector<LegendEntry> ThreadColourLegend(const PatternState& state);

// "#C81E28"
QString ColourCode(const QColor& colour);

// "1, 2, 9, 10"; runs of three or more as "3–8".
QString SlotList(const std::vector<int>& threads);

// "1 нить", "3 нити", "12 нитей".
QString ThreadCountText(int count);

// How many cells of the diagram are not drawn in the colour of their thread.
int CellsUnlikeTheirThread(const PatternState& state);
