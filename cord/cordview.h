// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>

class CordRound;
class PatternState;
class QPainter;

// The round cord over one whole repeat, from the simulated braid (cordround.h),
// as a shaded cylinder seen from the front and from the back, side by side,
// each stitch in its thread's colour with light from the upper left.
//
// The front faces the viewer with the diagram's nine half-columns (0..8), the
// back the other nine (9..17), seen from behind, so that the cord goes on
// round from the front's right edge to the back's left one. The rows go round
// as a helix, two rows down in a whole turn, because nine cells right along a
// row is the place two rows down; the cord's end at the disk is at the top.
// Units are the picture's own, about a window pixel each.

enum class CordSide { Front, Back };

// The whole picture: both views and their names above them.
QRect CordViewArea();

// The centre of the stitch at a place (row, halfColumn) of CordRound in one
// view, where the view shows it: in the painted rows and on its side of the cord.
QPointF CordViewStitchCentre(CordSide side, int row, int halfColumn);

// The box of one view's cord, without its name.
QRectF CordViewBox(CordSide side);

// The name a view has over it.
QString CordViewName(CordSide side);

// Both views; with 'named', each with its name over it.
void PaintCordViews(QPainter& painter, const PatternState& state, bool named = true);
