// SPDX-License-Identifier: MIT
// The form's event handlers, bound by its event table (formevents.cpp). Each
// one only says what the press, click, hover or drop does; the document commands
// (Open, Save, Save As, dropped files) live in tform1_document.cpp.
#include "tform1.h"

void TForm1::FormCreate() { ShowDesignAndAcceptDroppedFiles(); }

// Each marker has its own handler, which knows its thread.
void TForm1::thread1MouseDown(QObject*) { RecolorThreadInCurrentColor(1); }
void TForm1::thread2MouseDown(QObject*) { RecolorThreadInCurrentColor(2); }
void TForm1::thread3MouseDown(QObject*) { RecolorThreadInCurrentColor(3); }
void TForm1::thread4MouseDown(QObject*) { RecolorThreadInCurrentColor(4); }
void TForm1::thread5MouseDown(QObject*) { RecolorThreadInCurrentColor(5); }
void TForm1::thread6MouseDown(QObject*) { RecolorThreadInCurrentColor(6); }
void TForm1::thread7MouseDown(QObject*) { RecolorThreadInCurrentColor(7); }
void TForm1::thread8MouseDown(QObject*) { RecolorThreadInCurrentColor(8); }
void TForm1::thread9MouseDown(QObject*) { RecolorThreadInCurrentColor(9); }
void TForm1::thread10MouseDown(QObject*) { RecolorThreadInCurrentColor(10); }
void TForm1::thread11MouseDown(QObject*) { RecolorThreadInCurrentColor(11); }
void TForm1::thread12MouseDown(QObject*) { RecolorThreadInCurrentColor(12); }
void TForm1::thread13MouseDown(QObject*) { RecolorThreadInCurrentColor(13); }
void TForm1::thread14MouseDown(QObject*) { RecolorThreadInCurrentColor(14); }
void TForm1::thread15MouseDown(QObject*) { RecolorThreadInCurrentColor(15); }
void TForm1::thread16MouseDown(QObject*) { RecolorThreadInCurrentColor(16); }

// One handler for all 63 cells.
void TForm1::Shaphe1MouseDown(QObject* Sender) { RecolorThreadOfPressedCell(Sender); }

void TForm1::ActiveColorMouseDown(QObject*) { PickCurrentColor(); }

void TForm1::Label1Click(QObject*) { OpenWebPage(WebLink::HomePage); }
void TForm1::Label5Click(QObject*) { OpenWebPage(WebLink::Forum); }
void TForm1::Image1Click(QObject*) { OpenWebPage(WebLink::Shop); }
void TForm1::N6Click(QObject*) { OpenWebPage(WebLink::HowToBraid); }
void TForm1::N9Click(QObject*) { OpenWebPage(WebLink::VideoLesson); }

void TForm1::Label1MouseEnter(QObject*) { ShowLinkAsHovered(Label1); }
void TForm1::Label1MouseLeave(QObject*) { ShowLinkAsNormal(Label1); }
void TForm1::Label5MouseEnter(QObject*) { ShowLinkAsHovered(Label5); }
void TForm1::Label5MouseLeave(QObject*) { ShowLinkAsNormal(Label5); }

void TForm1::N3Click(QObject*) { Open(); }
void TForm1::N10Click(QObject*) { Save(); }
void TForm1::N2Click(QObject*) { SaveAs(); }

// Only the first of the dropped files is opened, whatever its name.
void TForm1::WMDropFiles(const QList<NativePath>& droppedFiles)
{
    if (!droppedFiles.isEmpty())
        OpenPatternFile(droppedFiles.constFirst());
}

// Closes as the close box does: nothing is asked and nothing saved.
void TForm1::N7Click(QObject*) { close(); }
