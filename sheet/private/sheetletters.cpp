// SPDX-License-Identifier: MIT
// Letters for colours: in black-and-white print the legend's letters tell the
// colours of the markers and cells apart where their greys cannot.
#include "colourlegend.h"
#include "cordlattice.h"
#include "cordstrip.h"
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

// A star in the lower part of a cell whose colour is not its thread's.
void PaintUnlikeMark(QPainter& painter, const QRectF& box, const QColor& colour)
{
    const QRectF lower(box.left(), box.center().y(), box.width(), box.height() / 2);
    DrawTextInBox(painter, lower, Qt::AlignCenter, UnlikeCellMark,
                  {Sheet::LetterPoints, true, false, LetterColourOn(colour)});
}

}  // namespace

void PaintLetterOn(QPainter& painter, const QRectF& box, QChar letter, const QColor& colour)
{
    DrawTextInBox(painter, box, Qt::AlignCenter, QString(letter),
                  {Sheet::LetterPoints, true, false, LetterColourOn(colour)});
}

// A cell in a colour that no thread carries has no letter.
void PaintSheetColourLetters(QPainter& painter, const PatternState& state)
{
    const std::vector<LegendEntry> legend = ThreadColourLegend(state);
    for (int thread = 1; thread <= ThreadCount; ++thread)
        PaintLetterOfColour(painter, legend,
                            SheetDiskTransform().mapRect(QRectF(ThreadMarkerFigure(thread))),
                            ScreenColor(state.ThreadColor(thread)));
    for (int row = 0; row < CordRepeatRows; ++row)
        for (int column = row % 2; column < LatticeColumns; column += 2) {
            const QRectF box =
                SheetDiagramTransform().mapRect(QRectF(CordStripCellBox(row, column)));
            const QColor colour = CordStripColour(state, row, column);
            PaintLetterOfColour(painter, legend, box, colour);
            if (const int cell = CellAtLatticePlace(row, column);
                IsCellUnlikeItsThread(state, cell))
                PaintUnlikeMark(painter, box, colour);
        }
}
