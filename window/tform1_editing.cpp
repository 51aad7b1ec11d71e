// SPDX-License-Identifier: MIT
// Presses on markers, cells and the swatch.
#include "tform1.h"

#include "platformservices.h"
#include "tshape.h"

#include <algorithm>

void TForm1::RecolorThreadInCurrentColor(int t) { state_.RecolorThread(t, state_.CurrentColor()); }

// The pressed cell's number is its place in Shape, as the form's table numbers it;
// the model knows the cell's thread (the cell's Tag holds the same).
void TForm1::RecolorThreadOfPressedCell(QObject* pressed)
{
    const auto cell = std::find(Shape.begin() + 1, Shape.end(), pressed);
    if (cell != Shape.end())
        state_.RecolorThreadOfCell(int(cell - Shape.begin()), state_.CurrentColor());
}

// A confirmed colour becomes the current one; a cancelled dialog changes nothing.
void TForm1::PickCurrentColor()
{
    if (platform_.ExecuteColorDialog(this, ColorDialog1))
        state_.SetCurrentColor(ColorDialog1.Color);
}
