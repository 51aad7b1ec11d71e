// SPDX-License-Identifier: MIT
// Letters for colours: in black-and-white print the legend's letters tell the
// colours of the markers and cells apart where their greys cannot.
#include "colourlegend.h"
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
    for (int cell = 1; cell <= CellCount; ++cell)
        PaintLetterOfColour(painter, legend,
                            SheetDiagramTransform().mapRect(QRectF(CellFigure(cell))),
                            ScreenColor(state.CellColor(cell)));
}
