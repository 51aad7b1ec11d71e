// SPDX-License-Identifier: MIT
#pragma once

#include "patternstate.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A design file read for an export, which must hold a design: unlike Open,
// which reads whatever it is given, an export of a misspelt name or of some
// other file fails instead of drawing a design of nothing.
struct DesignFile {
    std::optional<PatternState> state;  // none: the file holds no design
    QString fault;                      // why not, for a file that cannot be read; else empty
};

// Reads the file at the exact bytes of 'path' as Open reads it. It holds no
// design when it cannot be opened as a regular file, or when not one of its
// colours can be read, as the thumbnailer judges. A design saved in dark red
// alone (MissingValueColor, as a new name is saved) is a design.
DesignFile ReadDesignFile(const QByteArray& path);
