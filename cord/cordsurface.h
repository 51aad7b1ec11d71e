// SPDX-License-Identifier: MIT
#pragma once

#include "braidsimulation.h"

#include <QPainterPath>
#include <QPointF>

#include <vector>

// The cord's surface over one whole repeat, as the simulated braid lays its
// stitches (braidsimulation.h), unrolled flat: seen from outside with the disk
// above, x runs to the viewer's right (counter-clockwise seen from above) and
// y down the cord, away from the disk. Units are the pictures' own, about a
// window pixel each. The round views wrap this plane round a cylinder of the
// same circumference; the sheet's strip shows it flat.
namespace CordSurface {

inline constexpr double Radius = 44;
inline constexpr double Circumference = 2 * 3.14159265358979323846 * Radius;
inline constexpr double SlotWidth = Circumference / SlotsPerTurn;
inline constexpr double MovePitch = 6;  // the cord grows this much at each move
inline constexpr int MovesPerRound = 8;

// The braid over one repeat: from the set-up until the disk is as set up again.
const BraidSimulation& Repeat(Twist twist);

// The length of one repeat down the cord.
double Length(Twist twist);

// Where a stitch's middle lies: x from the angle 'facing' (0..31, in slots,
// the disk's frame) that faces the viewer, in (-Circumference/2, Circumference/2];
// y from the disk end, the newest stitch nearest it.
QPointF StitchCentre(const BraidSimulation& braid, const Stitch& stitch, double facing);

// The stitch's outline round its middle: a grain of thread as long as a
// stitch's share of the cord, leaning as it lies.
QPainterPath StitchOutline(QPointF centre, Lean lean);

// The heights, from the disk end, of the lines between the repeat's rounds of
// eight moves: 0 at the disk, Length at the far end.
std::vector<double> RoundLines(Twist twist);

}  // namespace CordSurface
