// SPDX-License-Identifier: MIT
// Letters for colours: in black-and-white print the legend's letters tell the
// colours of the markers and cells apart where their greys cannot.
#include "colourlegend.h"
#include "cordstrip.h"
#include "cordsurface.h"
#include "cordunrolled.h"
#include "designpicture.h"
#include "patternstate.h"
#include "screencolor.h"
#include "sheetlayout.h"
#include "sheetparts.h"
#include "sheettext.h"

#include <QPainter>

namespace {

// Light colours take black letters, dark ones white; judged by how light the
// colour prints in grey.
QColor LetterColourOn(const QColor& colour)
{
    constexpr int LightGrey = 150;
    const int grey = qGray(colour.rgb());
    return grey > LightGrey ? Qt::black : Qt::white;
}

void PaintLetterOfColour(QPainter& painter, const std::vector<LegendEntry>& legend,
                         const QRectF& box, const QColor& colour)
{
    if (const QChar letter = LetterOf(legend, colour); !letter.isNull())
        PaintLetterOn(painter, box, letter, colour);
}

// A star under the letter of a stitch whose cell is not in its thread's colour.
void PaintUnlikeMark(QPainter& painter, const QRectF& box, const QColor& colour)
{
    const QRectF lower = box.translated(0, box.height() * 0.55);
    DrawTextInBox(painter, lower, Qt::AlignCenter, UnlikeCellMark,
                  {Sheet::LetterPoints, true, false, LetterColourOn(colour)});
}

// A letter's box round a stitch's middle on the strip.
QRectF StitchLetterBox(QPointF centre)
{
    constexpr double Side = 3.2;
    return QRectF(centre - QPointF(Side / 2, Side / 2), QSizeF(Side, Side));
}

void PaintStripLetter(QPainter& painter, const std::vector<LegendEntry>& legend, const QRectF& box,
                      const QColor& colour)
{
    if (const QChar letter = LetterOf(legend, colour); !letter.isNull())
        DrawTextInBox(painter, box, Qt::AlignCenter, QString(letter),
                      {Sheet::StripLetterPoints, true, false, LetterColourOn(colour)});
}

}  // namespace

void PaintLetterOn(QPainter& painter, const QRectF& box, QChar letter, const QColor& colour)
{
    DrawTextInBox(painter, box, Qt::AlignCenter, QString(letter),
                  {Sheet::LetterPoints, true, false, LetterColourOn(colour)});
}

// Each stitch of the strip whose letter fits inside the strip, and a star on
// the stitches the window's diagram paints in a colour other than their thread's.
void PaintSheetColourLetters(QPainter& painter, const PatternState& state, Twist twist)
{
    const std::vector<LegendEntry> legend = ThreadColourLegend(state);
    for (int thread = 1; thread <= ThreadCount; ++thread)
        PaintLetterOfColour(painter, legend,
                            SheetDiskTransform().mapRect(QRectF(ThreadMarkerFigure(thread))),
                            ScreenColor(state.ThreadColor(thread)));
    const QTransform toSheet = SheetStripTransform(twist);
    for (const Stitch& stitch : CordSurface::Repeat(twist).Stitches()) {
        const QRectF box = StitchLetterBox(toSheet.map(UnrolledStitchCentre(stitch, twist)));
        if (Sheet::StripBox.contains(box))
            PaintStripLetter(painter, legend, box, ScreenColor(state.ThreadColor(stitch.thread)));
    }
    for (const int cell : CellsUnlikeTheirThread(state)) {
        const QRectF box = StitchLetterBox(toSheet.map(UnrolledCellCentre(cell, twist)));
        PaintUnlikeMark(painter, box, ScreenColor(state.ThreadColor(ThreadMap[cell])));
    }
}
