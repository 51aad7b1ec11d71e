// SPDX-License-Identifier: MIT
#pragma once

#include "cordsymmetry.h"

#include <optional>
#include <vector>

// The steps of the symmetry search (cordsymmetry.cpp): the motions it tries,
// where they take a stitch, and the maps of the threads they make.

struct CordMotion {
    int steps = 0;    // along the cord, in steps of the braid
    int columns = 0;  // round the cord, in eighths
    bool endForEnd = false;
};

// Where a motion takes the stitch place (step, column).
struct StitchPlace {
    int step;
    int column;
};
StitchPlace MovedPlace(const CordMotion& motion, int step, int column);

// The map of threads the motion makes of the braid, when it lays every stitch
// of one whole repeat on a stitch and the threads follow a one-to-one map.
std::optional<ThreadPermutation> ThreadMapOfMotion(const BraidSimulation& braid,
                                                   const CordMotion& motion);

// The stitches of one whole repeat, all round, that the search reads: steps
// repeat..2·repeat - 1, with the repeat read from the braid.
std::vector<Stitch> RepeatStitches(const BraidSimulation& braid);

// The motions the search tries: every step and column within a repeat, both ways up.
std::vector<CordMotion> MotionsWithinRepeat(const BraidSimulation& braid);

// p after q: thread t goes to p(q(t)).
ThreadPermutation Composed(const ThreadPermutation& p, const ThreadPermutation& q);
ThreadPermutation IdentityPermutation();
