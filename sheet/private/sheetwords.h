// SPDX-License-Identifier: MIT
#pragma once

#include "braidsimulation.h"
#include "patternfile.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The words of the set-up sheet that teach the braid, cut the threads and
// warn about the file: every such text in one place, for the translator.
namespace SheetWords {

// The braiding moves, under their heading: one paragraph each.
QString BraidingHeading(Twist twist);
QStringList BraidingSteps(Twist twist);

// What the strip is, which end lies at the disk and what its marks are, under
// the strip; the words on the disk over it; the line over it.
QString StripEnds();
// At the foot of the first page: what the second holds.
QString Overleaf();
QString StripDiskEnd();
QString StripRepeat();

// Cutting the threads: folded threads per colour and, given the cord's
// finished length, the lengths to cut.
struct ColourThreads {
    QChar letter;
    int threads;  // of this colour on the disk
};
QString CuttingHeading();
QString FoldedThreads(const std::vector<ColourThreads>& colours, std::optional<int> cordLengthCm);
QString LengthRule(std::optional<int> cordLengthCm);

// Notes about the file: cells whose colour is not their thread's (marked as
// 'mark' on the strip), and values that could not be read.
QString UnlikeCellsNote(int count, const QString& mark);
QString UnreadableValuesNote(const UnreadableValues& values);

}  // namespace SheetWords
