// SPDX-License-Identifier: MIT
// The cord over one repeat on the set-up sheet, unrolled, under the disk it
// hangs from, with its rounds marked and numbered beside it.
#include "cordunrolled.h"
#include "language.h"
#include "sheetlayout.h"
#include "sheetmoves.h"
#include "sheetparts.h"
#include "sheettext.h"
#include "sheetwords.h"

#include <QPainter>

namespace {

// The disk's underside across the strip's top, named.
void PaintStripDisk(QPainter& painter)
{
    const QRectF& strip = Sheet::StripBox;
    const QRectF disk(strip.left() - 1, Sheet::DiagramTopLeft.y(), strip.width() + 2,
                      Sheet::StripDiskHeight);
    painter.setPen(QPen(QColor(90, 90, 90), Sheet::OutlineWidth));
    painter.setBrush(QColor(226, 232, 240));
    painter.drawRoundedRect(disk, 1, 1);
    DrawTextInBox(painter, disk, Qt::AlignCenter, SheetWords::StripDiskEnd(), {Sheet::SmallPoints});
}

// A tick right of the strip at every round's end and the round's number
// between two ticks.
void PaintRoundMarks(QPainter& painter, Twist twist)
{
    const double right = Sheet::StripBox.right();
    painter.setPen(QPen(Qt::black, Sheet::OutlineWidth));
    for (const double y : RoundLinesOnSheet(twist))
        painter.drawLine(QLineF(right + 0.3, y, right + Sheet::RoundTick, y));
    for (const RoundMark& mark : RoundMarks(twist))
        DrawTextInBox(painter, QRectF(right + 0.8, mark.middle - 2, 7, 4), Qt::AlignCenter,
                      QString::number(mark.number), {Sheet::RoundNumberPoints});
}

}  // namespace

void PaintSheetStrip(QPainter& painter, const PatternState& state, Twist twist)
{
    const double left = Sheet::DiagramTopLeft.x();
    DrawTextLine(painter, {left, Sheet::SectionBaseline}, Tr("Sheet", "Cord pattern"),
                 {Sheet::SectionPoints, true});
    DrawTextLine(painter, {left, Sheet::StripNoteBaseline}, SheetWords::StripRepeat(),
                 {Sheet::SmallPoints});
    painter.save();
    painter.setTransform(SheetStripTransform(twist), true);
    PaintUnrolledCord(painter, state, twist);
    painter.restore();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    PaintStripDisk(painter);
    PaintRoundMarks(painter, twist);
    painter.restore();
}
