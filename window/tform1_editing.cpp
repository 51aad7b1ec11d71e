// SPDX-License-Identifier: MIT
// Presses on markers, cells and the swatch.
#include "tform1.h"

#include "platformservices.h"
#include "tshape.h"

void TForm1::RecolorFromMarker(int threadNumber)
{
    state_.RecolorThread(threadNumber, state_.CurrentColor());
}

void TForm1::thread1MouseDown(QObject*) { RecolorFromMarker(1); }
void TForm1::thread2MouseDown(QObject*) { RecolorFromMarker(2); }
void TForm1::thread3MouseDown(QObject*) { RecolorFromMarker(3); }
void TForm1::thread4MouseDown(QObject*) { RecolorFromMarker(4); }
void TForm1::thread5MouseDown(QObject*) { RecolorFromMarker(5); }
void TForm1::thread6MouseDown(QObject*) { RecolorFromMarker(6); }
void TForm1::thread7MouseDown(QObject*) { RecolorFromMarker(7); }
void TForm1::thread8MouseDown(QObject*) { RecolorFromMarker(8); }
void TForm1::thread9MouseDown(QObject*) { RecolorFromMarker(9); }
void TForm1::thread10MouseDown(QObject*) { RecolorFromMarker(10); }
void TForm1::thread11MouseDown(QObject*) { RecolorFromMarker(11); }
void TForm1::thread12MouseDown(QObject*) { RecolorFromMarker(12); }
void TForm1::thread13MouseDown(QObject*) { RecolorFromMarker(13); }
void TForm1::thread14MouseDown(QObject*) { RecolorFromMarker(14); }
void TForm1::thread15MouseDown(QObject*) { RecolorFromMarker(15); }
void TForm1::thread16MouseDown(QObject*) { RecolorFromMarker(16); }

// All cells: the thread is the pressed cell's Tag.
void TForm1::Shaphe1MouseDown(QObject* Sender)
{
    if (auto* cell = qobject_cast<TShape*>(Sender))
        state_.RecolorThread(cell->Tag, state_.CurrentColor());
}

void TForm1::ActiveColorMouseDown(QObject*)
{
    if (platform_.ExecuteColorDialog(this, ColorDialog1))
        state_.SetCurrentColor(ColorDialog1.Color);
}
