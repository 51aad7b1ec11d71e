// SPDX-License-Identifier: MIT
#pragma once

// How large an exported picture may be asked to be (--size N): N pixels along
// the longer side, from a thumbnail to a poster that still fits in memory. The
// command line and the export take this one range.
inline constexpr int MinPictureSide = 16;
inline constexpr int MaxPictureSide = 8192;

constexpr bool IsPictureSide(int longerSide)
{
    return longerSide >= MinPictureSide && longerSide <= MaxPictureSide;
}
