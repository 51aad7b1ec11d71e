// SPDX-License-Identifier: MIT
#pragma once

#include "nativepath.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Makes a file's new content from its old one (none: there is no file yet),
// or nothing to refuse the save: also when later saves of the same kind could
// take the file beyond LargestDesignFile, so that every file a save writes can
// be saved into again.
using ContentChange =
    std::function<std::optional<std::string>(std::optional<std::string_view> oldContent)>;

// Gives the file at 'path' (no symbolic link: see FinalLinkTarget) the content
// 'change' makes of its old one, creating the file when there is none. The
// old content stays whole until the new one is complete and synced, and the
// file keeps its owner, group, mode, links and attributes. False when the
// save cannot be made; the file is then as it was. A file this process may
// not both read and write is refused, and so is a file above
// LargestDesignFile and anything that is not a regular file, which is not
// even opened. A file that another program removes or puts in its place
// while the save runs is left as that program left it, and the save fails.
bool SaveFile(const NativePath& path, const ContentChange& change);
