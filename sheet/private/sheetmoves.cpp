// SPDX-License-Identifier: MIT
// The braid's moves on the set-up sheet: the first step as arrows across the
// disk with the disk's turn, and a mark beside the strip at each whole turn.
#include "sheetmoves.h"

#include "braidsimulation.h"
#include "cordlattice.h"
#include "cordround.h"
#include "cordstrip.h"
#include "designpicture.h"
#include "language.h"
#include "sheetlayout.h"
#include "sheettext.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace {

constexpr int StepsPerTurn = 8;
constexpr double ArrowWidth = 0.45;
constexpr double HeadLength = 2.2;
constexpr double MarkPoints = 6;

// A slot's place on the disk at the markers' distance from its centre, in
// window pixels.
QPointF MarkerPlaceOfSlot(int slot)
{
    const QPointF marker = QRectF(ThreadMarkerFigure(1)).center() - QRectF(DiskFigure()).center();
    return DiskSlotPoint(slot, std::hypot(marker.x(), marker.y()));
}

QLineF MoveLine(const ThreadMove& move)
{
    const QTransform toSheet = SheetDiskTransform();
    return QLineF(toSheet.map(MarkerPlaceOfSlot(move.fromSlot)),
                  toSheet.map(MarkerPlaceOfSlot(move.toSlot)));
}

void PaintArrowHead(QPainter& painter, QPointF tip, QPointF from)
{
    QLineF back(tip, from);
    back.setLength(HeadLength);
    QLineF left = back;
    left.setAngle(back.angle() + 25);
    QLineF right = back;
    right.setAngle(back.angle() - 25);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygonF{tip, left.p2(), right.p2()});
}

// A line from just past the thread's marker to just short of its new slot,
// over a white edge so that it reads on the hatch.
void PaintMoveArrow(QPainter& painter, const QLineF& move)
{
    constexpr double Clear = 3.2;  // a marker's half size and a little
    QLineF line = move;
    line.setP1(line.pointAt(Clear / line.length()));
    line.setP2(line.pointAt(1 - Clear / move.length()));
    painter.setPen(QPen(Qt::white, ArrowWidth * 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(line);
    painter.setPen(QPen(Qt::black, ArrowWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QLineF(line.p1(), line.pointAt(1 - HeadLength / 2 / line.length())));
    painter.setPen(Qt::NoPen);
    PaintArrowHead(painter, line.p2(), line.p1());
}

// A quarter-circle arrow round the disk's middle, in the direction the disk
// turns after each step.
void PaintTurnArrow(QPainter& painter, Twist twist)
{
    constexpr double Radius = 9;
    constexpr double Sweep = 70;  // degrees, counter-clockwise positive as QPainterPath has it
    const QPointF centre = Sheet::DiskCentre + QPointF(0, 6);
    const double sweep = twist == Twist::Z ? Sweep : -Sweep;
    const double start = 90 - sweep / 2;
    const QRectF circle(centre - QPointF(Radius, Radius), QSizeF(2 * Radius, 2 * Radius));
    QPainterPath arc;
    arc.arcMoveTo(circle, start);
    arc.arcTo(circle, start, sweep);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, ArrowWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(arc);
    const QPointF tip = arc.pointAtPercent(1);
    painter.setPen(Qt::NoPen);
    PaintArrowHead(painter, tip, arc.pointAtPercent(0.9));
    DrawTextInBox(painter, QRectF(centre.x() - 15, centre.y() - Radius + 1, 30, 4), Qt::AlignCenter,
                  Tr("Sheet", "1/8 turn"), {MarkPoints});
}

}  // namespace

std::vector<QLineF> FirstStepArrows()
{
    const BraidSimulation braid(Twist::Z, 1);
    return {MoveLine(braid.Step(0).down), MoveLine(braid.Step(0).up)};
}

std::vector<StripPlace> WholeTurnPlaces()
{
    const CordRound cord;
    const int top = cord.TopLeft().step;
    std::vector<StripPlace> places;
    for (int row = 0; row < CordRepeatRows; ++row)
        for (int column = row % 2; column < LatticeColumns; column += 2) {
            const int back = top - cord.StitchAt(row, column).step;
            if (back > 0 && back % StepsPerTurn == 0)
                places.push_back({row, column});
        }
    return places;
}

void PaintSheetFirstStep(QPainter& painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const QLineF& move : FirstStepArrows())
        PaintMoveArrow(painter, move);
    PaintTurnArrow(painter, Twist::Z);
    painter.restore();
}

// A short line right of the strip at the height of each place, with the
// number of turns made since it was braided.
void PaintSheetTurnMarks(QPainter& painter)
{
    const QTransform toSheet = SheetDiagramTransform();
    const double right = toSheet.mapRect(QRectF(CordStripArea())).right();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    int turns = 0;
    for (const StripPlace& place : WholeTurnPlaces()) {
        const double y =
            toSheet.mapRect(QRectF(CordStripCellBox(place.row, place.column))).center().y();
        painter.setPen(QPen(Qt::black, Sheet::OutlineWidth));
        painter.drawLine(QLineF(right + 0.4, y, right + 1.8, y));
        DrawTextLine(painter, {right + 2.2, y + 0.8}, QString::number(++turns), {MarkPoints});
    }
    painter.restore();
}
