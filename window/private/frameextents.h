// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>

class QWidget;

// How wide the frame is that the window manager will put around a top-level window that is
// not mapped yet, in the window's logical pixels. X11 tells a frame's size only once the frame
// exists, and Qt does not learn it even then, so a window placed by its outer size at its
// first showing would be placed by its inner size: off centre, and with its title bar above
// the screen when it is taller than the screen. A window manager that follows the desktop
// conventions answers a request for the frame extents before mapping; this asks and waits
// briefly for the answer. Empty margins without such a window manager, or off X11.
QMargins ExpectedFrameMargins(QWidget& window);
