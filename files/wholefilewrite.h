// SPDX-License-Identifier: MIT
#pragma once

#include "nativepath.h"

#include <string_view>

// Why an output cannot be written, or nothing.
struct WriteFault {
    int error = 0;            // the system's error (errno), or 0
    bool notRegular = false;  // a device, a FIFO or a socket stands at the path
    explicit operator bool() const { return error != 0 || notRegular; }
};

// What can be told of 'path' as the place of an output before anything is
// drawn for it: its folder must exist and take new files (a missing or
// read-only folder is refused at once, not after a long drawing), and
// whatever stands at the path, at the end of its links, must be a regular
// file or nothing. An output never replaces, nor writes into, a device, a FIFO
// or a socket.
WriteFault CheckOutput(const NativePath& path);

// Puts 'bytes' at 'path' as a whole new file, as an export writes its output:
// into a new file beside the old one, synced, and then put in its place (see
// "How saving keeps a file" in docs/DEVELOPING.md), so that a failure at any
// step leaves the old file untouched and nothing else behind, and a file
// another program puts at the path meanwhile is left as it is. The path is
// taken byte for byte, a symbolic link is followed as a save follows it (the
// rule for shared folders included), and the new file keeps the old one's
// permission bits. Only a regular file is replaced (CheckOutput).
WriteFault ReplaceWholeFile(const NativePath& path, std::string_view bytes);
