// SPDX-License-Identifier: MIT
#include "cordlattice.h"
#include "cordstrip.h"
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
// in any print, whatever the thread's colour.
void PaintSlotNumber(QPainter& painter, int thread)
{
    const int slot = DiskSlotOfThread(thread);
    const QPointF centre =
        SheetDiskTransform().map(DiskSlotPoint(slot, RimRadius() + Sheet::SlotNumberGap));
    const double radius = Sheet::SlotCircleRadius;
    painter.setPen(QPen(Qt::black, Sheet::OutlineWidth));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius, radius);
    const QRectF box(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    DrawTextInBox(painter, box, Qt::AlignCenter, QString::number(slot),
                  {Sheet::SlotNumberPoints, true});
}

// A bracket beside the strip's first 14 rows, named as the window's picture.
void PaintWindowBracket(QPainter& painter)
{
    const QTransform toSheet = SheetDiagramTransform();
    QRectF rows;
    for (int row : {0, DiagramRows - 1})
        for (int column = row % 2; column < LatticeColumns; column += 2)
            rows |= toSheet.mapRect(QRectF(CordStripCellBox(row, column)));
    const double x = rows.left() - Sheet::BracketGap;
    painter.setPen(QPen(Qt::black, Sheet::OutlineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF{{x + Sheet::BracketTick, rows.top()},
                                   {x, rows.top()},
                                   {x, rows.bottom()},
                                   {x + Sheet::BracketTick, rows.bottom()}});
    painter.save();
    painter.translate(x - 1, rows.center().y());
    painter.rotate(-90);
    DrawTextInBox(painter, QRectF(-rows.height() / 2, -3, rows.height(), 2), Qt::AlignCenter,
                  Tr("Sheet", "as in the program's window"), {Sheet::SmallPoints});
    painter.restore();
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
    for (int thread = 1; thread <= ThreadCount; ++thread)
        PaintSlotNumber(painter, thread);
    painter.restore();
}

void PaintSheetDiagram(QPainter& painter, const PatternState& state)
{
    const double left = Sheet::DiagramTopLeft.x();
    DrawTextLine(painter, {left, Sheet::SectionBaseline}, Tr("Sheet", "Cord pattern"),
                 {Sheet::SectionPoints, true});
    DrawTextLine(painter, {left, Sheet::StripNoteBaseline},
                 Tr("Sheet", "one repeat: %1 rows").arg(CordRepeatRows), {Sheet::SmallPoints});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(SheetDiagramTransform(), true);
    PaintCordStrip(painter, state);
    painter.restore();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    PaintWindowBracket(painter);
    painter.restore();
}
