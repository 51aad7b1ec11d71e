// SPDX-License-Identifier: MIT
#pragma once

#include "language.h"
#include "pictureoptions.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// "kumi16 --export OUT FILE... [--size N] [--transparent] [--repeat | --cord] [--length CM]": the
// designs in the FILEs written to OUT as a picture or a set-up sheet chosen by
// OUT's suffix: one design in a picture, one page per design in a sheet.
struct ExportRequest {
    QByteArray output;                      // OUT, the exact bytes given on the command line
    std::vector<QByteArray> designPaths;    // the FILEs, the exact bytes given on the command line
    PictureOptions picture;                 // --size, --transparent, --repeat, --cord, --length
    Language language = Language::Russian;  // --lang: of the sheet and of the messages
};

// Runs the export without a window; needs a QGuiApplication (any platform,
// offscreen included). Returns the exit status: 0 done, 1 failed, after one
// line on stderr that says why. A FILE that holds no design fails the whole
// export ("kumi16: no design in FILE") and nothing is written. Once OUT is
// written, a line on stderr names each value of a FILE that could not be
// read, and the cells whose colour is not their thread's.
int ExportDesign(const ExportRequest& request);
