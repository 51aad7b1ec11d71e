// SPDX-License-Identifier: MIT
#pragma once

#include "patternstate.h"

#include <QString>

#include <optional>

class QIODevice;

// A design on its way out of the program, as every export format takes it.
struct DesignToExport {
    PatternState state;
    QString fileName;               // the design file's name, without its folder
    std::optional<int> longerSide;  // --size N: the PNG's longer side in pixels
};

// Each writes its whole output to the device and returns false when it could
// not. One file each: pngpicture.cpp, svgpicture.cpp, setupsheet.cpp.
bool WritePngPicture(QIODevice& device, const DesignToExport& design);
bool WriteSvgPicture(QIODevice& device, const DesignToExport& design);
bool WriteSetupSheet(QIODevice& device, const DesignToExport& design);
