// SPDX-License-Identifier: MIT
#pragma once

#include "a4pages.h"
#include "braidsimulation.h"

#include <QPointF>
#include <QRectF>
#include <QTransform>

// Where the set-up sheet puts things on its A4 page, in millimetres from the
// page's top left corner. Text baselines are given as y; sizes of type in points.
namespace Sheet {

inline constexpr QSizeF PageSize = A4::PageSize;
inline constexpr double Margin = 15;
inline constexpr double Right = PageSize.width() - Margin;

// The disk and the cord share one scale, 0.22 millimetre per window pixel.
inline constexpr double MmPerPixel = 0.22;

// Title (the design file's name) and the line under it.
inline constexpr double TitleBaseline = 24;
inline constexpr double TitlePoints = 20;
inline constexpr double SubtitleBaseline = 31;
inline constexpr double BodyPoints = 10;

// The disk on the left, its slot numbers in circles just outside its rim.
inline constexpr double SectionBaseline = 41;
inline constexpr double SectionPoints = 11;
inline constexpr QPointF DiskCentre{Margin + 52, 101};
inline constexpr double SlotNumberGap = 16;  // window pixels from the rim to a circle's centre
inline constexpr double SlotCircleRadius = 2.6;
inline constexpr double EmptySlotCircleRadius = 2.2;
inline constexpr double EmptySlotNumberPoints = 7.5;
inline constexpr double SlotTickLength = 6;  // window pixels, outward from the rim
inline constexpr double TopMarkSize = 2.2;   // the triangle between slots 32 and 1
inline constexpr double SlotNumberPoints = 9;
inline constexpr double LetterPoints = 8;  // colour letters on markers, cells, swatches

// The cord over one repeat unrolled on the right, under the disk it hangs
// from; the numbers of its rounds stand in the room between it and the margin.
inline constexpr double StripNoteBaseline = 45.5;
inline constexpr double StripEndGap = 4;  // from the round cord's end to the line under it
inline constexpr double SmallPoints = 8;
inline constexpr QPointF DiagramTopLeft{Right - 48, 49};
inline constexpr double StripDiskHeight = 4;
inline constexpr QRectF StripBox{DiagramTopLeft.x(), DiagramTopLeft.y() + StripDiskHeight + 0.5, 40,
                                 182};
inline constexpr double RoundTick = 1.4;
inline constexpr double RoundNumberPoints = 6.5;
inline constexpr double StripLetterPoints = 6;

// The legend of the threads' colours under the disk: a column of rows (two
// columns for more than three colours), each row a swatch beside two lines, the
// colour's name and code above, the count and the slots below. More than four
// rows to a column take a line each.
inline constexpr double LegendRight = DiagramTopLeft.x() - 9;
inline constexpr double LegendTitleBaseline = 163;
inline constexpr double LegendTop = 166;
inline constexpr double LegendRowHeight = 8.5;
inline constexpr int LegendRowsInOneColumn = 3;
inline constexpr int LegendRowsInFull = 4;
inline constexpr QSizeF SwatchSize{11, 7.5};
inline constexpr double LegendTextIndent = 14;
inline constexpr double LegendCodeGap = 3;      // from the name to the code
inline constexpr double LegendFirstLine = 3.4;  // baselines below the row's top
inline constexpr double LegendSecondLine = 7.4;
inline constexpr double LegendSmallestPoints = 6.5;  // a long list of slots shrinks to fit
inline constexpr double CompactLegendRowHeight = 4.5;
inline constexpr QSizeF CompactSwatchSize{7, 4};
inline constexpr double CompactLegendTextIndent = 9;
inline constexpr double CompactLegendBaseline = 3.1;

// The notes under the legend and the small print at the foot of the page.
inline constexpr double NotesGap = 4;  // from the legend's last row to the first note's top
inline constexpr double NotePoints = 9;
inline constexpr double NoteGap = 1.2;  // between notes
// How to braid and to cut the threads, under the notes: a heading over paragraphs.
inline constexpr double StripNoteGap = 1.5;  // from the strip to the note under it
inline constexpr double InstructionPoints = 8.5;
inline constexpr double InstructionSmallestPoints = 6.5;
inline constexpr double InstructionPointsStep = 0.25;
inline constexpr double InstructionsGap = 1.5;  // above each heading's top
inline constexpr double InstructionHeadingPoints = 10;
inline constexpr double InstructionHeadingBaseline = 3.6;  // below the heading's top
inline constexpr double InstructionHeadingHeight = 5;      // to the first paragraph's top
inline constexpr double FootBaseline = PageSize.height() - 10;
inline constexpr double TextBottom = FootBaseline - 4;  // where text above the foot must end

// Outlines drawn by the sheet itself: swatches, slot circles, the bracket.
inline constexpr double OutlineWidth = 0.3;

}  // namespace Sheet

// Window client-area coordinates to the sheet's millimetres, for the disk drawn
// by the window's own painter.
QTransform SheetDiskTransform();

// The unrolled cord's units (cordunrolled.h) to the sheet's millimetres: the
// whole repeat fills the strip's box.
QTransform SheetStripTransform(Twist twist);

// The point of a real disk's slot (1..32, or between two: 0.5 is the mark
// between slots 32 and 1) at 'distance' window pixels from the centre of the
// window's disk: slots are 360/32 degrees apart, slot 1 the first right of the
// top. In window client-area coordinates.
QPointF DiskSlotPoint(double slot, double distance);
