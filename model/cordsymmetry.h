// SPDX-License-Identifier: MIT
#pragma once

#include "braidsimulation.h"
#include "threadmap.h"

#include <array>
#include <vector>

// The ways two cords of the same braid can look alike, read from the simulated
// stitches rather than written down. A map of the threads is a symmetry of the
// cord when some motion of the cord lays every stitch on a stitch whose thread
// is the mapped one; colourings that differ by such a map make the same cord.
//
// The motions tried are those of a stitch grid that repeats along and round the
// cord: moving it along its length by some steps together with turning it about
// its axis by some columns, and turning it end for end, which reads the stitches
// in reverse time and mirrored round the cord (seen from the other end, the
// columns run the other way).
//
// The search reads the stitches' columns: the cord in the frame that creeps
// with the pairs (braidsimulation.h), where the stitch grid is exactly regular.
// The real cord is that grid turned by the creep, one slot every four moves and
// the same for every design, so each motion found is a motion of the real cord
// too, to within that one slot: designs counted as one look alike in the hand.

// ThreadPermutation[t - 1]: the thread that thread t is laid on.
using ThreadPermutation = std::array<int, ThreadCount>;

struct CordSymmetries {
    std::vector<ThreadPermutation> alongAndRound;  // motions along and round the cord
    std::vector<ThreadPermutation> endForEnd;      // the cord turned end for end
    std::vector<ThreadPermutation> group;          // everything they make together
};

// Every symmetry of the braid, found by trying each motion within a repeat;
// none when the braid repeats not at all within its steps. The braid needs
// three repeats of steps (SymmetrySearchSteps is enough for the round braid).
CordSymmetries FindCordSymmetries(const BraidSimulation& braid);
inline constexpr int SymmetrySearchSteps = 96;
