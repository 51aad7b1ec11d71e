// SPDX-License-Identifier: MIT
#include "designpicture.h"
#include "sheetlayout.h"
#include "sheetparts.h"
#include "sheettext.h"
#include "threadmap.h"

#include <QLineF>
#include <QPainter>

namespace {

// The centre of a slot number's circle, in window pixels: on the line from the
// disk's centre through the thread's marker, just outside the rim, so that the
// numbers of a pair stand apart as their markers do.
QPointF SlotNumberCentre(int thread)
{
    const QRectF disk = DiskFigure();
    QLineF ray(disk.center(), QRectF(ThreadMarkerFigure(thread)).center());
    ray.setLength(disk.width() / 2 + Sheet::SlotNumberGap);
    return ray.p2();
}

// A white circle with a black outline and the number in black: readable in any
// print, whatever the thread's colour.
void PaintSlotNumber(QPainter& painter, int thread)
{
    const QPointF centre = SheetDiskTransform().map(SlotNumberCentre(thread));
    const double radius = Sheet::SlotCircleRadius * Sheet::MmPerPixel;
    painter.setPen(QPen(Qt::black, Sheet::OutlineWidth));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius, radius);
    const QRectF box(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    DrawTextInBox(painter, box, Qt::AlignCenter, QString::number(thread),
                  {Sheet::SlotNumberPoints, true});
}

}  // namespace

void PaintSheetDisk(QPainter& painter, const PatternState& state)
{
    DrawTextLine(painter, {Sheet::Margin, Sheet::SectionBaseline}, "Станок: номера нитей",
                 {Sheet::SectionPoints, true});
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::NonCosmeticBrushPatterns);
    painter.setTransform(SheetDiskTransform(), true);
    PaintDesignPart(painter, state, DesignPart::Disk);
    painter.restore();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (int thread = 1; thread <= ThreadCount; ++thread)
        PaintSlotNumber(painter, thread);
    painter.restore();
}

void PaintSheetDiagram(QPainter& painter, const PatternState& state)
{
    DrawTextLine(painter, {Sheet::DiagramTopLeft.x(), Sheet::SectionBaseline}, "Рисунок плетения",
                 {Sheet::SectionPoints, true});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(SheetDiagramTransform(), true);
    PaintDesignPart(painter, state, DesignPart::Diagram);
    painter.restore();
}
