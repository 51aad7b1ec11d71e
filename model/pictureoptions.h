// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

// How the command line asks an export to draw the design.
struct PictureOptions {
    std::optional<int> size;        // --size N: a picture's longer side in pixels
    bool transparent = false;       // --transparent: no white behind a picture
    bool repeat = false;            // --repeat: the cord over one repeat, not the window's picture
    bool cord = false;              // --cord: the round cord from the front and the back
    std::optional<int> cordLength;  // --length CM: the sheet gives the threads' lengths
};
