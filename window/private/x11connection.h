// SPDX-License-Identifier: MIT
#pragma once

#include <xcb/xcb.h>

// The application's connection to the X server, or nullptr when it runs on another platform.
xcb_connection_t* X11Connection();

// The atom of the given name, XCB_ATOM_NONE if the server gives none.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name);
