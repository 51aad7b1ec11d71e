// SPDX-License-Identifier: MIT
#pragma once

#include "braidsimulation.h"

#include <QString>
#include <QStringList>

#include <vector>

// The words of the sheet's second page, braiding at the disk from start to
// finish, for the translator; the counts in them are read from the simulated
// braid.
namespace GuideWords {

struct Section {
    QString heading;
    QStringList paragraphs;
};

// The line under the design's name.
QString Subtitle(Twist twist);

// Start, keeping one's place and the check at every round, in that order.
std::vector<Section> BeforeTheCheck(Twist twist);

// The check's table: its two row names, and for each round of the repeat the
// slot the thread set up in slot 1 has come to after it.
QString RoundRowName();
QString SlotRowName();
std::vector<int> SlotOfFirstSlotsThreadAfterEachRound(Twist twist);

// Finishing, and how the cord's twist shows.
std::vector<Section> AfterTheCheck(Twist twist);

// Beside the drawing of a few rounds of the spiral under the disk.
QString DrawingCaption(Twist twist, int rounds);

}  // namespace GuideWords
