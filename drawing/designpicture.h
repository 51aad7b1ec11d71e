// SPDX-License-Identifier: MIT
#pragma once

#include "tcolor.h"

#include <QRect>

class PatternState;
class QPainter;

// The design as the window shows it, without the window around it: the braiding
// disk with its 16 thread markers and the word "Старт", and the braid diagram of
// 63 cells. Drawn from the layout the window builds its shapes from
// (designlayout.h) by the window's shape painter, in the window's client-area
// coordinates, so every picture of a design matches the window.

// The two halves of the picture, which a sheet may place and scale apart.
enum class DesignPart { Disk, Diagram };

// The part of the client area the picture covers: the diagram's cells and the disk.
QRect DesignPictureArea();
// Its two parts, which do not overlap: the 63 cells of the braid diagram, and the
// disk with its markers and "Старт".
QRect DesignDiagramArea();
QRect DesignDiskArea();

// Paints the picture with the painter's current transformation; what lies
// outside the shapes is left untouched (transparent on a cleared image).
void PaintDesignPicture(QPainter& painter, const PatternState& state);
void PaintDesignPart(QPainter& painter, const PatternState& state, DesignPart part);
// The same with another word in the place of "Старт" (the disk's only word):
// for a sheet in another language.
void PaintDesignPart(QPainter& painter, const PatternState& state, DesignPart part,
                     const QString& startWord);

// The same without the word "Старт": for pictures so small that it would be a
// smudge, and which then need no fonts (loading them costs more than the rest).
void PaintDesignShapes(QPainter& painter, const PatternState& state);

// Where the window draws the disk's circle and the square of thread t's marker
// (1..16), in client-area coordinates.
QRect DiskFigure();
QRect ThreadMarkerFigure(int thread);
// The same for cell n (1..63) of the diagram.
QRect CellFigure(int cell);

// Paints one cell as the window paints its cells, in a box given in client-area
// coordinates: for the diagram continued beyond the window's 14 rows.
void PaintDiagramCell(QPainter& painter, const QRect& box, TColor colour);
