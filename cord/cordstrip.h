// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QRect>

#include <vector>

class PatternState;
class QPainter;

// The cord over one whole repeat: the braid diagram continued down the cord
// for 32 rows by the lattice rule (cordlattice.h), drawn with the window's cell
// painter in the colours of the threads, which make the cord. Its first 14 rows
// have the window's diagram's shapes, cell for cell; every later row has the
// shape of the row two above it, moved down so that they share one line, as the
// diagram's rows do.

// The box of the lattice cell at (row, column), rows 0..31, in the window's
// client-area coordinates.
QRect CordStripCellBox(int row, int column);

// The part of the client area the strip covers.
QRect CordStripArea();

// The colour the strip shows at a lattice place: the colour of its thread as
// set up on the disk, in the window's rows as further on.
QColor CordStripColour(const PatternState& state, int row, int column);

// Paints the strip with the painter's current transformation.
void PaintCordStrip(QPainter& painter, const PatternState& state);

// The cells of the diagram (1..63, ascending) drawn in a colour other than
// their thread's: the cord shows the thread's colour there. Two colour values
// that draw alike (a system colour and its RGB value) are one.
std::vector<int> CellsUnlikeTheirThread(const PatternState& state);
// Whether cell n (1..63) is one of them; false for 0.
bool IsCellUnlikeItsThread(const PatternState& state, int cell);
