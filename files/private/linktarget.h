// SPDX-License-Identifier: MIT
#pragma once

#include "nativepath.h"

#include <optional>

// The path a chain of symbolic links at 'path' ends in, so that a save
// replaces the file a link names and the link stays a link. A path that is no
// link, or whose links cannot be read, is itself; a link to a missing file
// gives the missing file's path, where the save creates it.
//
// The links are followed here, not by the kernel, so its guard for shared
// folders (fs.protected_symlinks) is applied here too: a link in a sticky
// folder that anyone may write (/tmp) is followed only when it belongs to the
// user or to the folder's owner. Otherwise another user could plant
// "/tmp/braid.kumi -> ~/notes.txt" and have a save write into the victim's
// own file. Such a link gives nothing, and the save fails.
std::optional<NativePath> FinalLinkTarget(const NativePath& path);
