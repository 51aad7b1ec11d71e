// SPDX-License-Identifier: MIT
#pragma once

#include "braidsimulation.h"

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>

#include <optional>

class PatternState;
class QPainter;

// The round cord over one whole repeat, from the simulated braid
// (cordsurface.h), as a shaded cylinder seen from the front and from the back,
// side by side, each stitch at its place in its thread's colour, leaning as it
// lies, with light from the upper left. The disk is drawn across the top, named
// in words, with the newest stitches under it; the other end fades out, as the
// cord goes on there.
//
// The front faces the viewer with the side under the disk's bottom slots as
// set up (angle 16), the back with the side under its top mark (angle 0), seen
// from behind, so the cord goes on round from the front's right edge to the
// back's left one. Units are the picture's own, about a window pixel each; the
// picture keeps its proportions at any size.

enum class CordSide { Front, Back };

// The whole picture: the disk, both views and, if named, their names above.
QRect CordViewArea();

// Where the middle of a stitch of CordSurface::Repeat(twist) lies in a view,
// or nothing if it is round the back of that view.
std::optional<QPointF> CordViewStitchCentre(CordSide side, const Stitch& stitch, Twist twist);

// The box of one view's cord, without its name.
QRectF CordViewBox(CordSide side);

// The name a view has over it.
QString CordViewName(CordSide side);

// The words on the disk over the cord.
QString CordDiskEndName();

// Both views and the disk above them; with 'named', each view's name too.
void PaintCordViews(QPainter& painter, const PatternState& state, bool named = true,
                    Twist twist = Twist::Z);
