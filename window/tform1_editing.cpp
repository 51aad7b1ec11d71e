// SPDX-License-Identifier: MIT
// Presses on markers, cells and the swatch.
#include "tform1.h"

#include "platformservices.h"
#include "tshape.h"

void TForm1::RecolorThreadInCurrentColor(int t) { state_.RecolorThread(t, state_.CurrentColor()); }

// The model knows the cell's thread (the cell's Tag holds the same).
void TForm1::RecolorThreadOfCell(int cell)
{
    state_.RecolorThreadOfCell(cell, state_.CurrentColor());
}

// A confirmed colour becomes the current one; a cancelled dialog changes nothing.
void TForm1::PickCurrentColor()
{
    if (platform_.ExecuteColorDialog(this, ColorDialog1))
        state_.SetCurrentColor(ColorDialog1.Color);
}
