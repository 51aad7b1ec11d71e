// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Tells the window manager that a top-level window of fixed size offers neither resizing nor
// maximising: no resize handles, no resize or maximise function, so no maximise button either.
// Qt's X11 plugin writes the window's Motif hints from its flags and always offers resizing;
// this writes them again, keeping the title bar, the border and what the flags ask for (system
// menu, minimise, close). Call it once the native window exists, before it is mapped; off X11
// it does nothing.
void OfferNoResize(QWidget& window);
