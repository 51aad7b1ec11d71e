// SPDX-License-Identifier: MIT
#pragma once

#include "exportrequest.h"
#include "patternfile.h"
#include "patternstate.h"
#include "twocolourdesigns.h"

#include <QRect>
#include <QString>

class QIODevice;
class QPainter;

// A design on its way out of the program, as every export format takes it.
struct DesignToExport {
    PatternState state;
    QString fileName;               // the design file's name, without its folder
    PictureOptions picture;         // as the command line asks
    UnreadableValues unreadable;    // values of the file that could not be read
    ThreadMask unknownThreads = 0;  // threads whose colour the file does not give
};

// What a picture of the design shows, in client-area coordinates, and how to paint it.
QRect PictureArea(const DesignToExport& design);
void PaintPicture(QPainter& painter, const DesignToExport& design);

// Each writes its whole output to the device and returns false when it could
// not. One file each: pngpicture.cpp, svgpicture.cpp.
bool WritePngPicture(QIODevice& device, const DesignToExport& design);
bool WriteSvgPicture(QIODevice& device, const DesignToExport& design);
