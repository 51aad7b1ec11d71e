// SPDX-License-Identifier: MIT
#include "patternstate.h"

TColor PatternState::CellColor(std::int32_t cell) const
{
    return IsCellNumber(cell) ? cellColor_[cell] : clBlack;
}

void PatternState::SetCellColor(std::int32_t cell, TColor color)
{
    if (!IsCellNumber(cell) || cellColor_[cell] == color)
        return;
    cellColor_[cell] = color;
    if (listener_)
        listener_->CellColorChanged(cell);
}

TColor PatternState::ThreadColor(std::int32_t thread) const
{
    return IsThreadNumber(thread) ? threadColor_[thread] : clBlack;
}

void PatternState::SetThreadColor(std::int32_t thread, TColor color)
{
    if (!IsThreadNumber(thread) || threadColor_[thread] == color)
        return;
    threadColor_[thread] = color;
    if (listener_)
        listener_->ThreadColorChanged(thread);
}

void PatternState::SetCurrentColor(TColor color)
{
    if (currentColor_ == color)
        return;
    currentColor_ = color;
    if (listener_)
        listener_->CurrentColorChanged();
}

void PatternState::RecolorThread(std::int32_t thread, TColor color)
{
    if (!IsThreadNumber(thread))
        return;
    SetThreadColor(thread, color);
    for (int cell : CellsOfThread[thread])
        SetCellColor(cell, color);
}

void PatternState::RecolorThreadOfCell(std::int32_t cell, TColor color)
{
    if (IsCellNumber(cell))
        RecolorThread(ThreadMap[cell], color);
}

void PatternState::SyncMarkersFromCells()
{
    for (int thread = 1; thread <= ThreadCount; ++thread)
        SetThreadColor(thread, cellColor_[FirstCellOfThread[thread]]);
}

void PatternState::TakeColoursOf(const PatternState& design)
{
    for (int cell = 1; cell <= CellCount; ++cell)
        SetCellColor(cell, design.cellColor_[cell]);
    for (int thread = 1; thread <= ThreadCount; ++thread)
        SetThreadColor(thread, design.threadColor_[thread]);
}
