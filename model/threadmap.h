// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

// The fixed braid diagram: which of the 16 threads each of the 63 cells
// belongs to. Numbers are 1-based; index 0 of every table is unused.

inline constexpr int CellCount = 63;
inline constexpr int ThreadCount = 16;
inline constexpr int MaxCellsPerThread = 5;

constexpr bool IsCellNumber(std::int64_t n) { return n >= 1 && n <= CellCount; }
constexpr bool IsThreadNumber(std::int64_t t) { return t >= 1 && t <= ThreadCount; }

// ThreadMap[n]: the thread of cell n, row by row from the top of the diagram.
// clang-format off
inline constexpr std::array<int, CellCount + 1> ThreadMap{
    0,
    7, 5, 3, 1, 16,      // row 1: cells 1..5
    6, 4, 2, 7,          // row 2: cells 6..9
    13, 11, 9, 8, 6,     // row 3: cells 10..14
    12, 10, 15, 13,      // row 4: cells 15..18
    3, 1, 16, 14, 12,    // row 5: cells 19..23
    2, 7, 5, 3,          // row 6: cells 24..27
    9, 8, 6, 4, 2,       // row 7: cells 28..32
    15, 13, 11, 9,       // row 8: cells 33..36
    16, 14, 12, 10, 15,  // row 9: cells 37..41
    5, 3, 1, 16,         // row 10: cells 42..45
    6, 4, 2, 7, 5,       // row 11: cells 46..50
    11, 9, 8, 6,         // row 12: cells 51..54
    12, 10, 15, 13, 11,  // row 13: cells 55..59
    1, 16, 14, 12,       // row 14: cells 60..63
};
// clang-format on

// The cells of one thread, in ascending order.
struct CellList {
    std::array<int, MaxCellsPerThread> cells{};
    int count = 0;

    constexpr const int* begin() const { return cells.data(); }
    constexpr const int* end() const { return cells.data() + count; }
    constexpr int front() const { return cells[0]; }
};

namespace threadmap_detail {
constexpr std::array<CellList, ThreadCount + 1> DeriveCellsOfThread()
{
    std::array<CellList, ThreadCount + 1> lists{};
    for (int n = 1; n <= CellCount; ++n) {
        CellList& list = lists[ThreadMap[n]];
        list.cells[list.count++] = n;  // a thread with too many cells fails to compile
    }
    return lists;
}

constexpr std::array<int, ThreadCount + 1> DeriveFirstCellOfThread()
{
    std::array<int, ThreadCount + 1> first{};
    for (int t = 1; t <= ThreadCount; ++t)
        first[t] = DeriveCellsOfThread()[t].front();
    return first;
}
}  // namespace threadmap_detail

// CellsOfThread[t]: the cells of thread t, ascending.
inline constexpr std::array<CellList, ThreadCount + 1> CellsOfThread =
    threadmap_detail::DeriveCellsOfThread();

// FirstCellOfThread[t]: the lowest-numbered (and topmost) cell of thread t.
inline constexpr std::array<int, ThreadCount + 1> FirstCellOfThread =
    threadmap_detail::DeriveFirstCellOfThread();

static_assert(
    [] {
        int total = 0;
        for (int t = 1; t <= ThreadCount; ++t) {
            if (CellsOfThread[t].count < 3)
                return false;
            total += CellsOfThread[t].count;
        }
        return total == CellCount;
    }(),
    "every thread has 3 to 5 cells and every cell one thread");
