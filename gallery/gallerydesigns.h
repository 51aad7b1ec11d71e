// SPDX-License-Identifier: MIT
#pragma once

#include "patternstate.h"

#include <span>

// One of the starter designs shipped in share/kumi16/examples/.
struct GalleryDesign {
    const char* fileName;     // plain ASCII, as committed in assets/examples/
    const char* russianName;  // UTF-8
    const char* englishName;
    // The yarn letter of each thread, threads 1..16 in order; spaces are for reading only.
    const char* threads;
};

// The starter designs, in the order the gallery shows them.
std::span<const GalleryDesign> GalleryDesigns();

// The design as Kumi16 holds it: every thread recoloured as a whole, marker and cells.
// The current colour stays at its initial value; files do not hold it.
PatternState GalleryPattern(const GalleryDesign& design);
