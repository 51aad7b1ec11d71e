// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>
#include <QRectF>
#include <QTransform>

// Where the set-up sheet puts things on its A4 page, in millimetres from the
// page's top left corner. Text baselines are given as y; sizes of type in points.
namespace Sheet {

inline constexpr QSizeF PageSize{210, 297};
inline constexpr double Margin = 15;
inline constexpr double Right = PageSize.width() - Margin;
inline constexpr int Resolution = 1200;  // dots per inch of the PDF's coordinates

// The disk and the diagram share one scale, a quarter millimetre per window pixel.
inline constexpr double MmPerPixel = 0.25;

// Title (the design file's name) and the line under it.
inline constexpr double TitleBaseline = 24;
inline constexpr double TitlePoints = 20;
inline constexpr double SubtitleBaseline = 31;
inline constexpr double BodyPoints = 10;

// The disk on the left, its slot numbers in circles just outside its rim.
inline constexpr double SectionBaseline = 42;
inline constexpr double SectionPoints = 11;
inline constexpr QPointF DiskCentre{Margin + 58, 105};
inline constexpr double SlotNumberGap = 16;     // window pixels from the rim to a circle's centre
inline constexpr double SlotCircleRadius = 10;  // window pixels
inline constexpr double SlotNumberPoints = 9;
inline constexpr double LetterPoints = 8;  // colour letters on markers, cells, swatches

// The braid diagram on the right, its top cell level with the disk's top.
inline constexpr QPointF DiagramTopLeft{Right - 49, 50};

// The legend of the threads' colours: two columns of rows, each row a swatch
// beside two lines, the colour's code and count above, the slot numbers below.
inline constexpr double LegendTitleBaseline = 176;
inline constexpr double LegendTop = 180;
inline constexpr double LegendRowHeight = 10;
inline constexpr int LegendRowsPerColumn = 8;
inline constexpr double LegendColumnWidth = (Right - Margin) / 2;
inline constexpr QSizeF SwatchSize{11, 8};
inline constexpr double LegendTextIndent = 14;
inline constexpr double LegendCountIndent = 22;  // from the code to the count
inline constexpr double LegendFirstLine = 3.6;   // baselines below the row's top
inline constexpr double LegendSecondLine = 7.9;

// The notes under the legend and the small print at the foot of the page.
inline constexpr double NotesGap = 8;  // from the legend's last row to the first baseline
inline constexpr double NoteLineHeight = 5;
inline constexpr double FootBaseline = PageSize.height() - 10;
inline constexpr double SmallPrintPoints = 7;

// Outlines drawn by the sheet itself: swatches and slot circles.
inline constexpr double OutlineWidth = 0.3;

}  // namespace Sheet

// Window client-area coordinates to the sheet's millimetres, for the disk and
// the diagram drawn by the window's own painter.
QTransform SheetDiskTransform();
QTransform SheetDiagramTransform();
