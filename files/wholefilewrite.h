// SPDX-License-Identifier: MIT
#pragma once

#include "nativepath.h"

#include <string_view>

// Puts 'bytes' at 'path' as a whole new file, as an export writes its output:
// into a new file beside the old one, synced, and then put in its place, so
// that a failure at any step leaves the old file untouched and nothing else
// behind. The path is taken byte for byte, a symbolic link is followed as a
// save follows it (FinalLinkTarget, the rule for shared folders included),
// and the new file keeps the old one's permission bits. Returns 0, or the
// errno that says why it failed.
int ReplaceWholeFile(const NativePath& path, std::string_view bytes);
