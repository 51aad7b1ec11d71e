// SPDX-License-Identifier: MIT
#pragma once

#include "patternfile.h"
#include "patternstate.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A design file read for an export, which must hold a design: unlike Open,
// which reads whatever it is given, an export of a misspelt name or of some
// other file fails instead of drawing a design of nothing.
struct DesignFile {
    std::optional<PatternState> state;  // none: the file holds no design
    QString fault;                      // why not, where known; else empty
    UnreadableValues unreadable;        // values that took MissingValueColor
};

// Reads the file at the exact bytes of 'path' as the previews read it: once,
// as a regular file of at most LargestDesignFile bytes, by the reader Open
// uses. It holds no design when it cannot be read so, or when not one of its
// colours can be read. A design saved in dark red alone (MissingValueColor, as
// a new name is saved) is a design.
DesignFile ReadDesignFile(const QByteArray& path);
