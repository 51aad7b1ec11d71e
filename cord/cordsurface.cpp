// SPDX-License-Identifier: MIT
#include "cordsurface.h"

#include <cmath>
#include <numbers>

namespace CordSurface {

namespace {

// A stitch covers an eighth of the way round and the four moves until the next
// one in its column, and a little more, so that neighbours close up.
constexpr double HalfAcross = 2 * SlotWidth * 1.05;
constexpr double HalfDown = 2 * MovePitch * 1.1;
constexpr double HalfThickness = 8;
constexpr double Roundness = 1.6;  // 1 is a lozenge, 2 an ellipse
constexpr int OutlinePoints = 36;

double Wrapped(double angle)
{
    const double turns = std::floor((angle + SlotsPerTurn / 2.0) / SlotsPerTurn);
    return angle - turns * SlotsPerTurn;
}

double Rounded(double value)
{
    return std::copysign(std::pow(std::abs(value), 2 / Roundness), value);
}

}  // namespace

const BraidSimulation& Repeat(Twist twist)
{
    static const BraidSimulation z = BraidSimulation::UntilSetUpReturns(Twist::Z);
    static const BraidSimulation s = BraidSimulation::UntilSetUpReturns(Twist::S);
    return twist == Twist::Z ? z : s;
}

double Length(Twist twist) { return Repeat(twist).StepCount() * MovePitch; }

// Clockwise seen from above is to the viewer's left, so x grows as the angle
// falls.
QPointF StitchCentre(const BraidSimulation& braid, const Stitch& stitch, double facing)
{
    const double x = -Wrapped(stitch.angle - facing) * SlotWidth;
    const double y = (braid.StepCount() - 1 - stitch.step + 0.5) * MovePitch;
    return {x, y};
}

// The grain's long axis runs from its lower end up to the side it rises to.
QPainterPath StitchOutline(QPointF centre, Lean lean)
{
    const double toLeft = lean == Lean::UpToTheLeft ? -1 : 1;
    const QPointF along(toLeft * HalfAcross, -HalfDown);
    const double length = std::hypot(along.x(), along.y());
    const QPointF across = QPointF(-along.y(), along.x()) * (HalfThickness / length);
    QPainterPath outline;
    for (int i = 0; i <= OutlinePoints; ++i) {
        const double t = 2 * std::numbers::pi * i / OutlinePoints;
        const QPointF point = centre + along * Rounded(std::cos(t)) + across * Rounded(std::sin(t));
        i == 0 ? outline.moveTo(point) : outline.lineTo(point);
    }
    outline.closeSubpath();
    return outline;
}

std::vector<double> RoundLines(Twist twist)
{
    std::vector<double> lines;
    for (int moves = 0; moves <= Repeat(twist).StepCount(); moves += MovesPerRound)
        lines.push_back(moves * MovePitch);
    return lines;
}

}  // namespace CordSurface
