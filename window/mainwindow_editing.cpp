// SPDX-License-Identifier: MIT
// Presses on markers, cells and the swatch.
#include "mainwindow.h"

#include "platformservices.h"
#include "shapewidget.h"

void MainWindow::RecolorThreadInCurrentColor(int t)
{
    state_.RecolorThread(t, state_.CurrentColor());
}

// The model knows the cell's thread.
void MainWindow::RecolorThreadOfCell(int cell)
{
    state_.RecolorThreadOfCell(cell, state_.CurrentColor());
}

// A confirmed colour becomes the current one; a cancelled dialog changes nothing.
void MainWindow::PickCurrentColor()
{
    if (platform_.ExecuteColorDialog(this, colorDialog_))
        state_.SetCurrentColor(colorDialog_.color);
}
