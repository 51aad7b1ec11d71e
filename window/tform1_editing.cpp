// SPDX-License-Identifier: MIT
// Presses on markers, cells and the swatch.
#include "tform1.h"

#include "platformservices.h"
#include "tshape.h"

void TForm1::RecolorThreadInCurrentColor(int thread)
{
    state_.RecolorThread(thread, state_.CurrentColor());
}

// The pressed cell's Tag is its thread.
void TForm1::RecolorThreadOfPressedCell(QObject* cell)
{
    if (auto* shape = qobject_cast<TShape*>(cell))
        RecolorThreadInCurrentColor(shape->Tag);
}

// A confirmed colour becomes the current one; a cancelled dialog changes nothing.
void TForm1::PickCurrentColor()
{
    if (platform_.ExecuteColorDialog(this, ColorDialog1))
        state_.SetCurrentColor(ColorDialog1.Color);
}
