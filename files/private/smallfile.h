// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>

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
// read is refused without being read to its end. ReadDesign reads design
// files through it, and saving the old content of the file it changes.
SmallFile ReadSmallRegularFile(const char* path, std::size_t largest);

// The same for a file already open, read from where it stands.
SmallFile ReadSmallOpenFile(int fd, std::size_t largest);
