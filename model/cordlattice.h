// SPDX-License-Identifier: MIT
#pragma once

#include "threadmap.h"

#include <array>

// The braid diagram is a window on a regular lattice that goes on along the
// whole cord. Its rows r are numbered from the top (0 to 13 in the diagram) and
// its half-cell columns c from the left (0 to 8). A cell stands where r + c is
// even: the five cells of an even row at even c, the four of an odd row at odd c.
// Along a row each cell holds the next thread of one fixed round of the 16
// threads, and one row down the round moves on by three and a half cells, so the
// thread at (r, c) is LatticeRound[((c - 7r) / 2) mod 16]. The colours come back
// only after 32 rows.

inline constexpr int DiagramRows = 14;
inline constexpr int LatticeColumns = 9;
inline constexpr int CordRepeatRows = 32;

// The threads in the order a row of the lattice meets them.
// clang-format off
inline constexpr std::array<int, ThreadCount> LatticeRound{
    7, 5, 3, 1, 16, 14, 12, 10, 15, 13, 11, 9, 8, 6, 4, 2,
};
// clang-format on

struct LatticePlace {
    int row;
    int column;
    constexpr bool operator==(const LatticePlace&) const = default;
};

// The thread of the lattice cell at (row, column), for any row from 0 on.
constexpr int ThreadAtLatticePlace(int row, int column)
{
    const int step = (column - 7 * row) / 2;  // exact: row + column is even
    return LatticeRound[((step % ThreadCount) + ThreadCount) % ThreadCount];
}

// Where cell n (1..63) of the diagram lies on the lattice: rows of five and of
// four cells in turn, numbered row by row from the top.
constexpr LatticePlace LatticePlaceOfCell(int cell)
{
    constexpr int CellsInTwoRows = 9;
    const int pair = (cell - 1) / CellsInTwoRows;
    const int inPair = (cell - 1) % CellsInTwoRows;
    return inPair < 5 ? LatticePlace{2 * pair, 2 * inPair}
                      : LatticePlace{2 * pair + 1, 2 * (inPair - 5) + 1};
}

// The diagram's cell at a lattice place in its first 14 rows, or 0 for none.
constexpr int CellAtLatticePlace(int row, int column)
{
    for (int cell = 1; cell <= CellCount; ++cell)
        if (LatticePlaceOfCell(cell) == LatticePlace{row, column})
            return cell;
    return 0;
}
