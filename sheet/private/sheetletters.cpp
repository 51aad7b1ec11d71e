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
#include <QPainterPath>

#include <algorithm>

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

// Where a thread's colour is not known: hatched, with a question mark.
void PaintUnknown(QPainter& painter, const QRectF& box, bool round)
{
    QPainterPath area;
    const double corner = std::min(box.width(), box.height()) / 4;  // as a marker's
    if (round)
        area.addRoundedRect(box, corner, corner);
    else
        area.addRect(box);
    painter.save();
    painter.setClipPath(area, Qt::IntersectClip);
    PaintUnknownSwatch(painter, box);
    painter.restore();
    PaintLetterOn(painter, box, UnknownColourMark, Qt::white);
}

}  // namespace

void PaintUnknownSwatch(QPainter& painter, const QRectF& box)
{
    constexpr double Spacing = 1.2;  // millimetres between the hatch's lines
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setPen(QPen(Qt::darkGray, Sheet::OutlineWidth));
    for (double x = box.left() - box.height(); x < box.right(); x += Spacing)
        painter.drawLine(QPointF(x, box.bottom()), QPointF(x + box.height(), box.top()));
    painter.restore();
    painter.save();
    painter.setPen(QPen(Qt::black, Sheet::OutlineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    painter.restore();
}

void PaintLetterOn(QPainter& painter, const QRectF& box, QChar letter, const QColor& colour)
{
    DrawTextInBox(painter, box, Qt::AlignCenter, QString(letter),
                  {Sheet::LetterPoints, true, false, LetterColourOn(colour)});
}

// A cell in a colour that no thread carries has no letter.
void PaintSheetColourLetters(QPainter& painter, const PatternState& state, ThreadMask unknown)
{
    const std::vector<LegendEntry> legend = ThreadColourLegend(state, unknown);
    for (int thread = 1; thread <= ThreadCount; ++thread) {
        const QRectF box = SheetDiskTransform().mapRect(QRectF(ThreadMarkerFigure(thread)));
        if (unknown & ThreadBit(thread))
            PaintUnknown(painter, box, true);
        else
            PaintLetterOfColour(painter, legend, box, ScreenColor(state.ThreadColor(thread)));
    }
    for (int row = 0; row < CordRepeatRows; ++row)
        for (int column = row % 2; column < LatticeColumns; column += 2) {
            const QRectF box =
                SheetDiagramTransform().mapRect(QRectF(CordStripCellBox(row, column)));
            if (unknown & ThreadBit(ThreadAtLatticePlace(row, column))) {
                PaintUnknown(painter, box, false);
                continue;
            }
            const QColor colour = CordStripColour(state, row, column);
            PaintLetterOfColour(painter, legend, box, colour);
            if (const int cell = CellAtLatticePlace(row, column);
                IsCellUnlikeItsThread(state, cell))
                PaintUnlikeMark(painter, box, colour);
        }
}
