// SPDX-License-Identifier: MIT
#pragma once

// The platform Qt starts the window on: where the desktop offers X11 (DISPLAY
// is set, as GNOME's and KDE's Wayland sessions set it for XWayland) and
// QT_QPA_PLATFORM chooses nothing, the X11 platform ("xcb"); else none (null),
// and Qt chooses. The window manager then keeps the window at its fixed size
// and offers no maximise, as the X11 code of the window asks it to; on
// Wayland, Qt's own title bar offers a maximise button even for a fixed-size
// window. QT_QPA_PLATFORM=wayland still runs it on Wayland.
const char* WindowPlatform();
