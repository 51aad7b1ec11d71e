// SPDX-License-Identifier: MIT
#pragma once

#include "braidsimulation.h"
#include "patternfile.h"
#include "patternstate.h"
#include "twocolourdesigns.h"

#include <QString>

#include <optional>
#include <vector>

class QIODevice;

// A design as its set-up sheet shows it.
struct SheetDesign {
    PatternState state;
    QString fileName;                 // the title: the design file's name, without its folder
    std::optional<int> cordLengthCm;  // the finished cord's length, for the lengths to cut
    UnreadableValues unreadable;      // values of the file that could not be read
    Twist twist = Twist::Z;           // the moves the sheet teaches and the cord they make
    ThreadMask unknownThreads = 0;    // threads whose colour the file did not give: hatched
};

// The set-up sheets as a PDF, two A4 pages per design in the order given, in
// the language in use: on the first the disk to set up, the cord, the threads'
// colours, how to braid and how to cut the threads; on the second how to
// braid it at the disk from start to finish. False when the PDF could not be
// written.
bool WriteSetupSheets(QIODevice& device, const std::vector<SheetDesign>& designs);
