// SPDX-License-Identifier: MIT
#include "fixedframe.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>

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

xcb_atom_t MotifHintsAtom(xcb_connection_t* connection)
{
    static constexpr char name[] = "_MOTIF_WM_HINTS";
    const auto cookie = xcb_intern_atom(connection, false, sizeof name - 1, name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

} // namespace

void OfferNoResize(QWidget& window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window.isWindow())
        return;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t atom = MotifHintsAtom(connection);
    if (atom == XCB_ATOM_NONE)
        return;
    const MotifHints hints = FixedFrameHints(window.windowFlags());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), atom,
                        atom, 32, sizeof hints / sizeof(uint32_t), &hints);
    xcb_flush(connection);
}
