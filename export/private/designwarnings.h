// SPDX-License-Identifier: MIT
#pragma once

#include "patternfile.h"

#include <QStringList>

class PatternState;

// What an export says about a design it wrote, one line each, to follow
// "kumi16: FILE: ": each value that could not be read with the colour used
// instead, then the cells whose colour is not their thread's. Empty for a
// design without either.
QStringList DesignWarnings(const PatternState& state, const UnreadableValues& unreadable);
