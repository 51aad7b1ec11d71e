// SPDX-License-Identifier: MIT
#pragma once

#include "braidsimulation.h"

#include <QPointF>
#include <QRectF>

#include <vector>

class PatternState;
class QPainter;

// The cord over one whole repeat cut along its back and unrolled flat
// (cordsurface.h): seen from outside with the disk above, the front in the
// middle, the disk end at the top. Each stitch lies at its simulated place in
// its thread's colour, leaning as it lies. Units are those of CordSurface.

// The unrolled repeat: its width is the cord's circumference.
QRectF UnrolledCordArea(Twist twist);

// Where the middle of a stitch of CordSurface::Repeat(twist) lies.
QPointF UnrolledStitchCentre(const Stitch& stitch, Twist twist);

// Where the middle of the stitch lies that the window's diagram shows as cell
// n (1..63): the diagram is a part of the same cord (cordround.h).
QPointF UnrolledCellCentre(int cell, Twist twist);

// Paints the stitches in the painter's current transformation, clipped to the area.
void PaintUnrolledCord(QPainter& painter, const PatternState& state, Twist twist);
