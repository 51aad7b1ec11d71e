// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

// A font as the form describes it. A negative height is the pixel height of
// the characters; a positive one is the whole cell height, internal leading
// included.
struct FontDef {
    const char* face;
    int height;
    bool bold = false;
};

// The Qt font for a description: the named face first, then a metric-compatible face
// that set-up installs where the named one is missing.
QFont MakeFont(const FontDef& def);
