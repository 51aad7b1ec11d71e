// SPDX-License-Identifier: MIT
#pragma once

#include "braidsimulation.h"
#include "twocolourdesigns.h"

class PatternState;
class QColor;
class QPainter;
class QRectF;

// The parts of the set-up sheet, each drawn with the painter in the sheet's
// millimetres (see sheetlayout.h).

// The disk as the window shows it, drawn large, each slot's number in a circle
// of its own just outside the rim.
void PaintSheetDisk(QPainter& painter, const PatternState& state);

// The cord over one repeat unrolled beside the disk, its rounds numbered.
void PaintSheetStrip(QPainter& painter, const PatternState& state, Twist twist);

// The round cord from the front and the back, between the disk and the strip.
void PaintSheetCord(QPainter& painter, const PatternState& state, Twist twist);

// Each marker of the disk and each stitch of the strip marked with the letter
// of its colour in the legend, so that the sheet reads without colour. The
// 'unknown' threads and their stitches are hatched instead, with a question mark.
void PaintSheetColourLetters(QPainter& painter, const PatternState& state, Twist twist,
                             ThreadMask unknown);

// The threads' colours: a swatch, the colour's code, how many threads and which;
// then the unknown threads, hatched, by their slots alone.
// Returns the y where the legend ends.
double PaintSheetLegend(QPainter& painter, const PatternState& state, ThreadMask unknown);

// A box hatched for a thread whose colour is not known.
void PaintUnknownSwatch(QPainter& painter, const QRectF& box);

// A colour's letter centred in a box filled with it, in black or white,
// whichever stands out from the colour.
void PaintLetterOn(QPainter& painter, const QRectF& box, QChar letter, const QColor& colour);
