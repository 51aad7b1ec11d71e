// SPDX-License-Identifier: MIT
// The braid's moves on the set-up sheet: the first step as arrows across the
// disk with the disk's turn, and the rounds of the repeat beside the strip.
#include "sheetmoves.h"

#include "braidsimulation.h"
#include "cordsurface.h"
#include "designlayout.h"
#include "designpicture.h"
#include "language.h"
#include "sheetlayout.h"
#include "sheettext.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace {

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
// turns after each step: until the next pair is at the top, about an eighth.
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
                  Tr("Sheet", "about 1/8 turn"), {MarkPoints});
}

}  // namespace

std::vector<QLineF> FirstStepArrows(Twist twist)
{
    const BraidSimulation braid(twist, 1);
    return {MoveLine(braid.Step(0).down), MoveLine(braid.Step(0).up)};
}

std::vector<double> RoundLinesOnSheet(Twist twist)
{
    const QTransform toSheet = SheetStripTransform(twist);
    std::vector<double> lines;
    for (const double height : CordSurface::RoundLines(twist))
        lines.push_back(toSheet.map(QPointF(0, height)).y());
    return lines;
}

std::vector<RoundMark> RoundMarks(Twist twist)
{
    const std::vector<double> lines = RoundLinesOnSheet(twist);
    std::vector<RoundMark> marks;
    for (std::size_t round = 1; round < lines.size(); ++round)
        marks.push_back({int(round), (lines[round - 1] + lines[round]) / 2});
    return marks;
}

void PaintSheetFirstStep(QPainter& painter, Twist twist)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // An arrow that crosses the word "Start" (the S moves' does) breaks off
    // round it, so that the word stays readable.
    const QRectF start = SheetDiskTransform().mapRect(QRectF(StartLabel().box));
    QPainterPath everywhere;
    everywhere.addRect(QRectF(-1000, -1000, 3000, 3000));
    QPainterPath word;
    word.addRect(start.adjusted(0, -2, 0, 0));  // and the short way up to its marker
    painter.setClipPath(everywhere.subtracted(word), Qt::IntersectClip);
    for (const QLineF& move : FirstStepArrows(twist))
        PaintMoveArrow(painter, move);
    PaintTurnArrow(painter, twist);
    painter.restore();
}
