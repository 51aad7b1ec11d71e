// SPDX-License-Identifier: MIT
#pragma once

#include "nativepath.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The largest existing file a save changes. A pattern file takes about 2 KB;
// an existing file above this is refused untouched, so that a save never
// holds more than a few megabytes however large the file at the path is.
inline constexpr std::int64_t MaxFileSizeToChange = 256 * 1024;

// Makes a file's new content from its old one (empty for a new file).
using ContentChange = std::function<std::string(std::string_view oldContent)>;

// Gives the file at 'path' (no symbolic link: see FinalLinkTarget) the content
// 'change' makes of its old one, creating the file when there is none. The
// old content stays whole until the new one is complete and synced, and the
// file keeps its owner, group, mode, links and attributes. False when the
// save cannot be made; the file is then as it was. A file this process may
// not both read and write is refused, and so is a file above
// MaxFileSizeToChange and anything that is not a regular file.
bool SaveFile(const NativePath& path, const ContentChange& change);
