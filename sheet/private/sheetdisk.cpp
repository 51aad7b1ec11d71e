// SPDX-License-Identifier: MIT
#include "designpicture.h"
#include "diskslots.h"
#include "language.h"
#include "sheetlayout.h"
#include "sheetparts.h"
#include "sheettext.h"
#include "threadmap.h"

#include <QLineF>
#include <QPainter>
#include <QPolygonF>

namespace {

double RimRadius() { return DiskFigure().width() / 2.0; }

// A short line out from the rim at every slot, as a disk has its 32 cuts.
void PaintSlotTicks(QPainter& painter)
{
    const QTransform toSheet = SheetDiskTransform();
    painter.setPen(QPen(Qt::black, Sheet::OutlineWidth));
    for (int slot = 1; slot <= DiskSlotCount; ++slot)
        painter.drawLine(
            toSheet.map(QLineF(DiskSlotPoint(slot, RimRadius()),
                               DiskSlotPoint(slot, RimRadius() + Sheet::SlotTickLength))));
}

// The disk's top mark, between slots 32 and 1: a small black triangle that
// points at the rim.
void PaintTopMark(QPainter& painter)
{
    const QPointF tip = SheetDiskTransform().map(DiskSlotPoint(0.5, RimRadius()));
    const double size = Sheet::TopMarkSize;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(
        QPolygonF{tip, tip + QPointF(-size / 2, -size), tip + QPointF(size / 2, -size)});
}

// A white circle with a black outline and the slot's number in black: readable
// in any print, whatever the thread's colour. An empty slot's number is grey,
// so that the arrows' ends can be read without taking them for threads.
void PaintSlotNumber(QPainter& painter, int slot, bool holdsThread)
{
    const QColor ink = holdsThread ? QColor(Qt::black) : QColor(150, 150, 150);
    const QPointF centre =
        SheetDiskTransform().map(DiskSlotPoint(slot, RimRadius() + Sheet::SlotNumberGap));
    const double radius = holdsThread ? Sheet::SlotCircleRadius : Sheet::EmptySlotCircleRadius;
    painter.setPen(QPen(ink, Sheet::OutlineWidth));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius, radius);
    const QRectF box(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    DrawTextInBox(painter, box, Qt::AlignCenter, QString::number(slot),
                  holdsThread ? TextStyle{Sheet::SlotNumberPoints, true}
                              : TextStyle{Sheet::EmptySlotNumberPoints, false, false, ink});
}

bool HoldsThread(int slot)
{
    for (int thread = 1; thread <= ThreadCount; ++thread)
        if (DiskSlotOfThread(thread) == slot)
            return true;
    return false;
}

}  // namespace

void PaintSheetDisk(QPainter& painter, const PatternState& state)
{
    DrawTextLine(painter, {Sheet::Margin, Sheet::SectionBaseline},
                 Tr("Sheet", "Disk: slot numbers"), {Sheet::SectionPoints, true});
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::NonCosmeticBrushPatterns);
    painter.setTransform(SheetDiskTransform(), true);
    PaintDesignPart(painter, state, DesignPart::Disk, Tr("Sheet", "Start"));
    painter.restore();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    PaintSlotTicks(painter);
    PaintTopMark(painter);
    for (int slot = 1; slot <= DiskSlotCount; ++slot)
        PaintSlotNumber(painter, slot, HoldsThread(slot));
    painter.restore();
}
