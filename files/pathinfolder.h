// SPDX-License-Identifier: MIT
#pragma once

#include "filedescriptor.h"
#include "nativepath.h"

#include <QByteArray>

// A path taken apart into its open folder and the name in it. Every step of a
// save then names the file relative to the folder, so a path as long as the
// system allows (PATH_MAX) still leaves room for a temporary name beside it,
// and the folder stays the same one while the save goes on.
struct PathInFolder {
    explicit PathInFolder(const NativePath& path);

    bool Valid() const { return folder.Valid() && !name.isEmpty(); }

    FileDescriptor folder;  // opened for finding names in it only (O_PATH)
    QByteArray name;        // the last part of the path; empty for a path ending in '/'
};
