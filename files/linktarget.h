// SPDX-License-Identifier: MIT
#pragma once

#include "nativepath.h"

// The path a chain of symbolic links at 'path' ends in, so that a save
// replaces the file a link names and the link stays a link. A path that is no
// link, or whose links cannot be read, is itself; a link to a missing file
// gives the missing file's path, where the save creates it.
NativePath FinalLinkTarget(const NativePath& path);
