// SPDX-License-Identifier: MIT
#pragma once

#include <QLineF>

#include <vector>

class QPainter;

// The first step of the braid drawn on the sheet's disk, and the strip's
// marks at every whole turn of the disk, both from the braid simulation.
// Positions in the sheet's millimetres.

// The two moves of the first step, from the thread's slot to its new one:
// down first, then up.
std::vector<QLineF> FirstStepArrows();

// The strip's places (row, half-column) holding the stitch made a whole
// number of disk turns (8 steps each) before the one at the top left, from the
// top down: the first is one turn back.
struct StripPlace {
    int row;
    int column;
};
std::vector<StripPlace> WholeTurnPlaces();

void PaintSheetFirstStep(QPainter& painter);
void PaintSheetTurnMarks(QPainter& painter);
