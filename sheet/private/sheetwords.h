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

// "slot 12", "slots 8, 20"
QString SlotList(const std::vector<int>& slotNumbers);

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
// finished length, the yarn for each colour and for the whole cord. The
// threads whose colour is not known are left out, named by their slots.
struct ColourThreads {
    QChar letter;
    int threads;  // of this colour on the disk
};
QString CuttingHeading();
QString FoldedThreads(const std::vector<ColourThreads>& colours, std::optional<int> cordLengthCm,
                      const std::vector<int>& unknownSlots = {});
QString LengthRule(std::optional<int> cordLengthCm);

// Notes about the file: cells whose colour is not their thread's (marked as
// 'mark' on the strip), cells whose value could not be read, and the slots of
// the threads whose colour the file does not give (marked as 'mark').
QString UnlikeCellsNote(int count, const QString& mark);
QString UnreadableCellsNote(const UnreadableValues& cells);
QString UnknownThreadsNote(const std::vector<int>& slotNumbers, QChar mark);

}  // namespace SheetWords
