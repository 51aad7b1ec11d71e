// SPDX-License-Identifier: MIT
#pragma once

#include "cordsymmetry.h"

#include <cstdint>
#include <optional>
#include <vector>

// Every design of the 16-thread round braid in two colours, each thread taking
// one of them and both used. Two colourings are the same design when their
// cords look alike: one is the other moved along its length, turned about its
// axis or turned end for end (the symmetries found in the simulated cord,
// cordsymmetry.h), or the other with its two colours swapped.
//
// Counted by hand as 1,157 designs in "Kongō Gumi: A Cacophony of Spots,
// Coils, Zags and Lines", and as 1,161 by J. Holden, "Changing Spots: Using
// Combinatorics to Count Japanese Braiding Patterns", Bridges 2022,
// pp. 327-330, which found the four the hand count missed.

// How many designs the round braid's catalogue holds, so that a design's number can be
// checked without deriving the catalogue; the derived catalogue is tested to hold as many.
inline constexpr int TwoColourDesignCount = 1161;

constexpr bool IsTwoColourDesignNumber(int number)
{
    return number >= 1 && number <= TwoColourDesignCount;
}

// The threads of the second colour: bit t - 1 for thread t.
using ThreadMask = std::uint16_t;

inline constexpr ThreadMask ThreadBit(int thread) { return ThreadMask(1u << (thread - 1)); }
inline constexpr ThreadMask AllThreads = 0xFFFF;

int SecondColourCount(ThreadMask mask);

// Where the threads of the second colour go under a map of the threads.
ThreadMask Permuted(const ThreadPermutation& map, ThreadMask mask);

class TwoColourCatalogue {
public:
    // The designs under a group of thread maps (with the colours swapped as well).
    explicit TwoColourCatalogue(std::vector<ThreadPermutation> group);

    // The round braid's own catalogue, from its simulated cord.
    static const TwoColourCatalogue& OfRoundBraid();

    // One colouring for each design, in the catalogue's order: fewest threads of
    // the second colour first, then by the lowest mask.
    const std::vector<ThreadMask>& Designs() const { return designs_; }
    int Count() const { return int(designs_.size()); }

    // Of all colourings of a design, the one with the fewest threads of the
    // second colour and of those the lowest mask.
    ThreadMask Canonical(ThreadMask mask) const;

    // The design's number, 1..Count(), or none for a colouring with one colour.
    std::optional<int> NumberOf(ThreadMask mask) const;
    // The canonical colouring of design n (1..Count()).
    ThreadMask Design(int number) const { return designs_[number - 1]; }

    // How many designs have n threads of the second colour (1..8).
    int CountWithSecondColour(int threads) const;

private:
    std::vector<ThreadPermutation> group_;
    std::vector<ThreadMask> designs_;
};
