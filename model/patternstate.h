// SPDX-License-Identifier: MIT
#pragma once

#include "patternlistener.h"
#include "tcolor.h"
#include "threadmap.h"

#include <array>
#include <cstdint>

// The design being edited: a colour per cell and per thread, and the colour
// the next recolour applies. Any 32-bit colour is stored unchanged.
// A cell or thread number out of range reads as clBlack and changes nothing.
class PatternState {
public:
    TColor CellColor(std::int32_t cell) const;
    void SetCellColor(std::int32_t cell, TColor color);

    TColor ThreadColor(std::int32_t thread) const;
    void SetThreadColor(std::int32_t thread, TColor color);

    TColor CurrentColor() const { return currentColor_; }
    void SetCurrentColor(TColor color);

    // Thread t takes colour c: its marker first, then its cells in ascending order.
    void RecolorThread(std::int32_t thread, TColor color);
    // The same for the thread that cell n belongs to.
    void RecolorThreadOfCell(std::int32_t cell, TColor color);
    // Each thread takes the colour of its first cell; no cell changes.
    void SyncMarkersFromCells();
    // Every cell and thread takes its colour in 'design': cells 1..63, then
    // threads 1..16, each through its setter, so a listener hears of each
    // change in that order. The current colour stays.
    void TakeColoursOf(const PatternState& design);

    // The same colours everywhere, the current colour included; the listener
    // is no part of the state.
    bool operator==(const PatternState& other) const
    {
        return cellColor_ == other.cellColor_ && threadColor_ == other.threadColor_
               && currentColor_ == other.currentColor_;
    }

    // At most one listener; nullptr detaches it. The state does not own it.
    void SetListener(PatternListener* listener) { listener_ = listener; }

private:
    std::array<TColor, CellCount + 1> cellColor_ = FilledWith<CellCount + 1>(clWhite);
    std::array<TColor, ThreadCount + 1> threadColor_ = FilledWith<ThreadCount + 1>(clWhite);
    TColor currentColor_ = clGradientInactiveCaption;
    PatternListener* listener_ = nullptr;

    template <std::size_t N>
    static constexpr std::array<TColor, N> FilledWith(TColor color)
    {
        std::array<TColor, N> values{};
        values.fill(color);
        return values;
    }
};
