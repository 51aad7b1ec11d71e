// SPDX-License-Identifier: MIT
#pragma once

#include "nativepath.h"

#include <QString>

// The file a path shown as text stands for. Qt's file dialogs list a name
// that is not UTF-8 with U+FFFD in place of its odd bytes and hand back that
// text, from which the name cannot be spelled again. So a part of the path
// that holds U+FFFD and names nothing as UTF-8 is matched against the names
// in its folder: when exactly one of them shows as that text, it is the one.
// Any other path is the UTF-8 of its text.
NativePath PathShownAs(const QString& text);
