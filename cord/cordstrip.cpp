// SPDX-License-Identifier: MIT
#include "cordstrip.h"

#include "cordlattice.h"
#include "designpicture.h"
#include "patternstate.h"
#include "screencolor.h"
#include "threadmap.h"

#include <QColor>

namespace {

// The cord is braided by the threads: every place shows its thread's colour,
// whatever colour the window gives the cell there.
TColor StripValue(const PatternState& state, int row, int column)
{
    return state.ThreadColor(ThreadAtLatticePlace(row, column));
}

void PaintStripCell(QPainter& painter, const PatternState& state, int row, int column)
{
    PaintDiagramCell(painter, CordStripCellBox(row, column), StripValue(state, row, column));
}

}  // namespace

QRect CordStripCellBox(int row, int column)
{
    if (const int cell = CellAtLatticePlace(row, column))
        return CellFigure(cell);
    const QRect above = CordStripCellBox(row - 2, column);
    return above.translated(0, above.height() - 1);
}

QRect CordStripArea()
{
    QRect area;
    for (int row = 0; row < CordRepeatRows; ++row)
        for (int column = row % 2; column < LatticeColumns; column += 2)
            area |= CordStripCellBox(row, column);
    return area;
}

QColor CordStripColour(const PatternState& state, int row, int column)
{
    return ScreenColor(StripValue(state, row, column));
}

// The rows after the diagram's first, then the diagram's own cells in the
// window's order (cell by cell), over the line they share.
void PaintCordStrip(QPainter& painter, const PatternState& state)
{
    for (int row = DiagramRows; row < CordRepeatRows; ++row)
        for (int column = row % 2; column < LatticeColumns; column += 2)
            PaintStripCell(painter, state, row, column);
    for (int cell = 1; cell <= CellCount; ++cell) {
        const LatticePlace place = LatticePlaceOfCell(cell);
        PaintStripCell(painter, state, place.row, place.column);
    }
}

std::vector<int> CellsUnlikeTheirThread(const PatternState& state)
{
    std::vector<int> cells;
    for (int cell = 1; cell <= CellCount; ++cell)
        if (IsCellUnlikeItsThread(state, cell))
            cells.push_back(cell);
    return cells;
}

bool IsCellUnlikeItsThread(const PatternState& state, int cell)
{
    return IsCellNumber(cell)
           && ScreenColor(state.CellColor(cell)) != ScreenColor(state.ThreadColor(ThreadMap[cell]));
}
