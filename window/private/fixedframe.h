// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Tells the window manager that a top-level window of fixed size offers neither resizing nor
// maximising: no resize handles, no resize or maximise function, so no maximise button either.
// Qt's X11 plugin writes the window's Motif hints from its flags and always offers resizing;
// this writes them again, keeping the title bar, the border and what the flags ask for (system
// menu, minimise, close). It also makes the window's size the base of the resize steps that Qt
// offers, which a window manager would otherwise round an odd size down to. Call it once the
// native window exists, before it is mapped; off X11 only the base size is set.
void OfferNoResize(QWidget& window);
