// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// "kumi16 --export OUT FILE [--size N]": the design in FILE, read as Open reads
// it, written to OUT as a picture or a set-up sheet chosen by OUT's suffix.
struct ExportRequest {
    QByteArray output;        // OUT, the exact bytes given on the command line
    QByteArray designPath;    // FILE, the exact bytes given on the command line
    std::optional<int> size;  // --size N, for pictures made of pixels
};

// Runs the export without a window; needs a QGuiApplication (any platform,
// offscreen included). Returns the exit status: 0 done, 1 failed, after one
// line on stderr that says why.
int ExportDesign(const ExportRequest& request);
