// SPDX-License-Identifier: MIT
// Links the model and nothing else, so a Qt dependency in it fails the build.
#include "patternstate.h"

#include <cstdio>

int main()
{
    PatternState state;
    state.RecolorThreadOfCell(20, clBlack);
    const bool ok = state.ThreadColor(1) == clBlack && state.CellColor(60) == clBlack
                    && state.CellColor(1) == clWhite;
    std::puts(ok ? "model runs without Qt" : "model gave a wrong result");
    return ok ? 0 : 1;
}
