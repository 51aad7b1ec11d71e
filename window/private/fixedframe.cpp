// SPDX-License-Identifier: MIT
#include "fixedframe.h"

#include "x11connection.h"

#include <QWidget>

#include <cstdint>

namespace {

// The Motif window manager hints, as five 32-bit values on the window.
struct MotifHints {
    uint32_t flags;
    uint32_t functions;
    uint32_t decorations;
    int32_t inputMode;
    uint32_t status;
};

enum : uint32_t {
    HasFunctions = 1 << 0,
    HasDecorations = 1 << 1,

    FunctionMove = 1 << 2,
    FunctionMinimize = 1 << 3,
    FunctionClose = 1 << 5,

    DecorationBorder = 1 << 1,
    DecorationTitle = 1 << 3,
    DecorationMenu = 1 << 4,
    DecorationMinimize = 1 << 5,
};

MotifHints FixedFrameHints(Qt::WindowFlags flags)
{
    MotifHints hints{HasFunctions | HasDecorations, FunctionMove,
                     DecorationBorder | DecorationTitle, 0, 0};
    if (flags & Qt::WindowSystemMenuHint)
        hints.decorations |= DecorationMenu;
    if (flags & Qt::WindowMinimizeButtonHint) {
        hints.functions |= FunctionMinimize;
        hints.decorations |= DecorationMinimize;
    }
    if (flags & Qt::WindowCloseButtonHint)
        hints.functions |= FunctionClose;
    return hints;
}

}  // namespace

void OfferNoResize(QWidget& window)
{
    // Qt offers resizing in steps of one logical pixel, two device pixels at 1.5 from a base
    // of 0, so a window manager that keeps to the steps would cut an odd fixed size by one.
    window.setBaseSize(window.size());
    xcb_connection_t* connection = X11Connection();
    if (!connection || !window.isWindow())
        return;
    const xcb_atom_t atom = Atom(connection, "_MOTIF_WM_HINTS");
    if (atom == XCB_ATOM_NONE)
        return;
    const MotifHints hints = FixedFrameHints(window.windowFlags());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), atom, atom,
                        32, sizeof hints / sizeof(uint32_t), &hints);
    xcb_flush(connection);
}
