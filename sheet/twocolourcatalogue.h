// SPDX-License-Identifier: MIT
#pragma once

#include "patternstate.h"
#include "tcolor.h"
#include "twocolourdesigns.h"

class QIODevice;

// The catalogue of every two-colour design (twocolourdesigns.h) as A4 pages in
// the language in use: a first page on how to read it, with the starter
// designs' numbers; then the designs grouped by how many threads take the
// second colour, each group under a header with its count, each design with
// its number, the cord all round from the front and the back, a small disk
// with its 16 slots in use in their colours, and the slots of each colour.

struct CatalogueColours {
    TColor first = RgbColor(0x1f, 0x2a, 0x44);   // dark blue: near black in grey
    TColor second = RgbColor(0xf2, 0xe8, 0xcf);  // cream: near white in grey
};

// A design with its threads, markers and cells in the two colours: the threads
// of the mask take the second.
PatternState TwoColourDesignState(ThreadMask secondColour, const CatalogueColours& colours);

// The whole catalogue as a PDF; false when it could not be written.
bool WriteTwoColourCatalogue(QIODevice& device, const CatalogueColours& colours);
