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

// Each stitch of the strip whose letter fits inside the strip, a star on the
// stitches the window's diagram paints in a colour other than their thread's,
// and the threads whose colour is not known hatched, on the disk and the strip.
void PaintSheetColourLetters(QPainter& painter, const PatternState& state, Twist twist,
                             ThreadMask unknown)
{
    const std::vector<LegendEntry> legend = ThreadColourLegend(state, unknown);
    for (int thread = 1; thread <= ThreadCount; ++thread) {
        const QRectF box = SheetDiskTransform().mapRect(QRectF(ThreadMarkerFigure(thread)));
        if (unknown & ThreadBit(thread))
            PaintUnknown(painter, box, true);
        else
            PaintLetterOfColour(painter, legend, box, ScreenColor(state.ThreadColor(thread)));
    }
    const QTransform toSheet = SheetStripTransform(twist);
    for (const Stitch& stitch : CordSurface::Repeat(twist).Stitches()) {
        const QRectF box = StitchLetterBox(toSheet.map(UnrolledStitchCentre(stitch, twist)));
        if (!Sheet::StripBox.contains(box))
            continue;
        if (unknown & ThreadBit(stitch.thread))
            PaintUnknown(painter, box, false);
        else
            PaintStripLetter(painter, legend, box, ScreenColor(state.ThreadColor(stitch.thread)));
    }
    for (const int cell : CellsUnlikeTheirThread(state)) {
        if (unknown & ThreadBit(ThreadMap[cell]))
            continue;  // a thread of unknown colour has no colour to be unlike
        const QRectF box = StitchLetterBox(toSheet.map(UnrolledCellCentre(cell, twist)));
        PaintUnlikeMark(painter, box, ScreenColor(state.ThreadColor(ThreadMap[cell])));
    }
}
