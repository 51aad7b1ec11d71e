// SPDX-License-Identifier: MIT
#include "cordunrolled.h"

#include "cordlattice.h"
#include "cordround.h"
#include "cordsurface.h"
#include "patternstate.h"
#include "screencolor.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The front (angle 16) faces the viewer in the middle of the strip.
constexpr double Facing = SlotsPerTurn / 2.0;

QColor Darker(const QColor& colour, double light)
{
    return QColor(int(colour.red() * light), int(colour.green() * light),
                  int(colour.blue() * light));
}

void PaintStitch(QPainter& painter, QPointF centre, Lean lean, const QColor& colour)
{
    painter.setPen(QPen(Darker(colour, 0.45), 0.8));
    painter.setBrush(colour);
    painter.drawPath(CordSurface::StitchOutline(centre, lean));
}

}  // namespace

QRectF UnrolledCordArea(Twist twist)
{
    return QRectF(0, 0, CordSurface::Circumference, CordSurface::Length(twist));
}

QPointF UnrolledStitchCentre(const Stitch& stitch, Twist twist)
{
    return CordSurface::StitchCentre(CordSurface::Repeat(twist), stitch, Facing)
           + QPointF(CordSurface::Circumference / 2, 0);
}

// The diagram's braid goes on past one repeat; its stitches are the repeat's,
// move for move, a whole number of repeats on.
QPointF UnrolledCellCentre(int cell, Twist twist)
{
    static const CordRound z(Twist::Z);
    static const CordRound s(Twist::S);
    const LatticePlace place = LatticePlaceOfCell(cell);
    const Stitch shown = (twist == Twist::Z ? z : s).StitchAt(place.row, place.column);
    const BraidSimulation& repeat = CordSurface::Repeat(twist);
    const int step = shown.step % repeat.StepCount();
    for (const Stitch& stitch : {repeat.Stitches()[2 * step], repeat.Stitches()[2 * step + 1]})
        if (stitch.down == shown.down)
            return UnrolledStitchCentre(stitch, twist);
    return {};
}

// A stitch across the cut shows at both edges.
void PaintUnrolledCord(QPainter& painter, const PatternState& state, Twist twist)
{
    const QRectF area = UnrolledCordArea(twist);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillRect(area, QColor(40, 40, 40));
    const std::vector<Stitch>& stitches = CordSurface::Repeat(twist).Stitches();
    for (auto stitch = stitches.rbegin(); stitch != stitches.rend(); ++stitch) {
        const QPointF centre = UnrolledStitchCentre(*stitch, twist);
        const QColor colour = ScreenColor(state.ThreadColor(stitch->thread));
        for (const double shift : {-area.width(), 0.0, area.width()})
            PaintStitch(painter, centre + QPointF(shift, 0), stitch->lean, colour);
    }
    painter.restore();
}
