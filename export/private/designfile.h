// SPDX-License-Identifier: MIT
#pragma once

#include "patternfile.h"
#include "patternstate.h"
#include "twocolourdesigns.h"

#include <QString>

// What the export takes from a FILE read as a design (ReadDesign). Unlike
// Open, which shows a file as it reads it, the export takes the design as its
// writer meant it, and refuses a file without one.

// Why the export takes no design from a FILE, for "kumi16: no design in FILE:
// ...": a file that could not be read, or one without a [Stencil] section or
// without a Thread-N line that can be read; empty for a file it takes.
QString NoDesignReason(const DesignRead& read);

// The threads whose colour the file does not give: their line is missing or
// cannot be read.
ThreadMask UnknownThreads(const DesignRead& read);

// The design to draw: the file's colours, each cell the file leaves out or
// cannot read in its thread's colour (cell lines are optional: the threads
// are the design), and each cell of an unknown thread in that thread's
// colour, as no cell can be told to differ from it.
PatternState DesignToDraw(const DesignRead& read);
