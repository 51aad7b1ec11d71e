// SPDX-License-Identifier: MIT
#include "twocolourcatalogue.h"

#include "a4pages.h"
#include "cataloguepages.h"

#include <QPainter>

// Turns a mask of threads into a coloured design, and separately writes the whole catalogue to a
// device as a PDF.
PatternState TwoColourDesignState(ThreadMask secondColour, const CatalogueColours& colours)
{
    PatternState state;
    for (int thread = 1; thread <= ThreadCount; ++thread)
        state.SetThreadColor(thread,
                             secondColour & ThreadBit(thread) ? colours.second : colours.first);
    // Runs after the threads are coloured, since each cell copies its thread's colour.
    for (int cell = 1; cell <= CellCount; ++cell)
        state.SetCellColor(cell, state.ThreadColor(ThreadMap[cell]));
    return state;
}

bool WriteTwoColourCatalogue(QIODevice& device, const CatalogueColours& colours)
{
    // Laid out beforehand: the page count is needed up front, and the callback indexes this list.
    const std::vector<CataloguePage> pages = CataloguePages(colours);
    return WriteA4Pdf(device, CatalogueTitle(), int(pages.size()),
                      [&](QPainter& painter, int page) {
                          for (const CatalogueItem& item : pages[std::size_t(page)])
                              PaintCatalogueItem(painter, item, colours);
                      });
}
