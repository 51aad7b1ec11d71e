// SPDX-License-Identifier: MIT
#pragma once

#include "patternfile.h"
#include "twocolourdesigns.h"

#include <QStringList>

class PatternState;

// What an export says about a design it wrote, one line each, to follow
// "kumi16: FILE: ": each cell value that could not be read, each thread whose
// colour the file does not give (its key and its slot), then the cells whose
// colour is not their thread's. Empty for a design without any.
QStringList DesignWarnings(const PatternState& state, const UnreadableValues& unreadable,
                           ThreadMask unknownThreads);
