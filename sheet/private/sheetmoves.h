// SPDX-License-Identifier: MIT
#pragma once

#include "braidsimulation.h"

#include <QLineF>

#include <vector>

class QPainter;

// The first step of the braid drawn on the sheet's disk, and the rounds of the
// repeat marked beside the strip, both from the braid simulation. Positions in
// the sheet's millimetres.

// The two moves of the first step, from the thread's slot to its new one:
// down first, then up.
std::vector<QLineF> FirstStepArrows(Twist twist);

// The lines between the strip's rounds of eight moves, from the disk end down:
// the first at the strip's top, the last at its bottom.
std::vector<double> RoundLinesOnSheet(Twist twist);

// Each round of the repeat with its number, 1 at the disk end, and the height
// of its middle beside the strip.
struct RoundMark {
    int number;
    double middle;
};
std::vector<RoundMark> RoundMarks(Twist twist);

void PaintSheetFirstStep(QPainter& painter, Twist twist);
