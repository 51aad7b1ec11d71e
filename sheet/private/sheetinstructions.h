// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

class QPainter;
struct SheetDesign;

// The notes about the design's file: cells whose colour is not their thread's
// and values that could not be read. Empty for a file without either.
QStringList SheetFileNotes(const SheetDesign& design);

// Whether how to braid and how to cut the threads fit above the foot from 'top'
// down, in the smallest type they may take.
bool SheetInstructionsFit(const SheetDesign& design, double top);

// How to braid and how to cut the threads, in the sheet's left column from
// 'top' (millimetres) down. Returns where it ends.
double PaintSheetInstructions(QPainter& painter, const SheetDesign& design, double top);
