// SPDX-License-Identifier: MIT
#pragma once

#include "filesaving.h"

#include <cstddef>
#include <optional>
#include <string>

// A design file holds 79 short lines, about 1.6 KB (3.2 KB in UTF-16). A file
// larger than this is no design file: the window opens it as a file it cannot
// read, the export and the previews refuse it unread, and a save does not
// write into it.
inline constexpr std::size_t LargestDesignFile = MaxFileSizeToChange;

// What reading a small file gave.
struct SmallFile {
    std::optional<std::string> bytes;  // the whole content; none when refused
    // Why not: the error of opening or reading, EISDIR for a folder, EFBIG for
    // a file larger than asked for; 0 for a FIFO, a device or a socket.
    int error = 0;
};

// The whole content of a regular file of at most 'largest' bytes; nothing for
// anything else. The path is opened once, without waiting (a FIFO without a
// writer is refused at once), and what was opened is checked, not what the
// path named a moment before. At most largest + 1 bytes are read, so a file
// that reports a wrong size (files in /proc report 0) or grows while it is
// read is refused without being read to its end.
// The one reader of design files: the window, the export, the previews and
// saving (which reads the old content whole) all read through it.
SmallFile ReadSmallRegularFile(const char* path, std::size_t largest);

// The same for a file already open, read from where it stands.
SmallFile ReadSmallOpenFile(int fd, std::size_t largest);
