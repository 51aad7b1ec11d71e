// SPDX-License-Identifier: MIT
#pragma once

class PatternState;
class QPainter;

// The parts of the set-up sheet, each drawn with the painter in the sheet's
// millimetres (see sheetlayout.h).

// The disk as the window shows it, drawn large, each slot's number in a circle
// of its own just outside the rim.
void PaintSheetDisk(QPainter& painter, const PatternState& state);

// The braid diagram beside the disk, at the same scale.
void PaintSheetDiagram(QPainter& painter, const PatternState& state);

// The threads' colours: a swatch, the colour's code, how many threads and which.
// Returns the y where the legend ends.
double PaintSheetLegend(QPainter& painter, const PatternState& state);
