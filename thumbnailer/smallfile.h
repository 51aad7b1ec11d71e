// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The whole content of a regular file of at most 'largest' bytes; nothing for
// anything else. The path is opened once, without waiting (a FIFO without a
// writer is refused at once), and what was opened is checked, not what the
// path named a moment before. At most largest + 1 bytes are read, so a file
// that reports a wrong size (files in /proc report 0) or grows while it is
// read is refused without being read to its end.
std::optional<std::string> ReadSmallRegularFile(const char* path, std::size_t largest);
