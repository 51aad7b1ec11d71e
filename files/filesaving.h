// SPDX-License-Identifier: MIT
#pragma once

#include "nativepath.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The largest file a save reads or writes. A pattern file takes about 2 KB
// (4 KB in UTF-16); a file above this is plainly no design file, and a save
// holds a few megabytes at most (about 40 bytes a line in memory) however
// large the file at the path is. A save never makes a file it would refuse
// later: see ContentChange.
inline constexpr std::int64_t MaxFileSizeToChange = 256 * 1024;

// Makes a file's new content from its old one (empty for a new file), or
// nothing to refuse the save: also when later saves of the same kind could
// take the file beyond MaxFileSizeToChange, so that every file a save writes
// can be saved into again.
using ContentChange = std::function<std::optional<std::string>(std::string_view oldContent)>;

// Gives the file at 'path' (no symbolic link: see FinalLinkTarget) the content
// 'change' makes of its old one, creating the file when there is none. The
// old content stays whole until the new one is complete and synced, and the
// file keeps its owner, group, mode, links and attributes. False when the
// save cannot be made; the file is then as it was. A file this process may
// not both read and write is refused, and so is a file above
// MaxFileSizeToChange and anything that is not a regular file.
bool SaveFile(const NativePath& path, const ContentChange& change);
