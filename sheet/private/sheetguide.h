// SPDX-License-Identifier: MIT
#pragma once

class QPainter;
struct SheetDesign;

// The second page of a design's sheet: how to braid it at the disk from start
// to finish, with the check at every round and a drawing of the cord's twist.
void PaintSheetGuide(QPainter& painter, const SheetDesign& design);
