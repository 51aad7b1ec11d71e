// SPDX-License-Identifier: MIT
#pragma once

#include "braidsimulation.h"

#include <QByteArray>

#include <optional>
#include <vector>

// What an export is asked to write, as the command line gives it: plain data, Qt Core
// and the model's plain types only, so that the command line fills it without the
// drawing code.

// The sides an exported picture may be asked to have (--size N): N pixels along the
// longer side, from a thumbnail to a poster that still fits in memory. The command
// line lets no other through.
inline constexpr int MinPictureSide = 16;
inline constexpr int MaxPictureSide = 8192;

constexpr bool IsPictureSide(int longerSide)
{
    return longerSide >= MinPictureSide && longerSide <= MaxPictureSide;
}

// How the export draws the design.
struct PictureOptions {
    std::optional<int> size;        // --size N: a picture's longer side, IsPictureSide
    bool transparent = false;       // --transparent: no white behind a picture
    bool repeat = false;            // --repeat: the cord over one repeat, not the window's picture
    bool cord = false;              // --cord: the round cord from the front and the back
    std::optional<int> cordLength;  // --length CM, ThreadLength::IsCordLength: the sheet gives
                                    // the threads' lengths
    std::optional<Twist> twist;     // --twist z|s: the moves the sheet teaches and the round
                                    // cord they make; Z unless given
};

// "kumi16 --export OUT FILE... [--size N] [--transparent] [--repeat | --cord] [--length CM]
// [--twist z|s]":
// the designs in the FILEs, to OUT as a picture or a set-up sheet chosen by OUT's suffix.
struct ExportRequest {
    QByteArray output;                    // OUT, the exact bytes given on the command line
    std::vector<QByteArray> designPaths;  // the FILEs, the exact bytes given on the command line
    PictureOptions picture;
};
