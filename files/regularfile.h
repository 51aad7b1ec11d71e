// SPDX-License-Identifier: MIT
#pragma once

#include "nativepath.h"

#include <cstddef>
#include <cstdint>

// A file opened for reading only when it is a regular file. Opening never
// waits: a FIFO without a writer, a device or a directory is refused rather
// than blocking the one thread the program has.
class RegularFileReader {
public:
    enum class State {
        Open,
        Missing,  // nothing at all at the path
        Refused,  // something is there (or the way to it fails) that cannot be read as a file
    };

    explicit RegularFileReader(const NativePath& path);
    ~RegularFileReader();
    RegularFileReader(const RegularFileReader&) = delete;
    RegularFileReader& operator=(const RegularFileReader&) = delete;

    State state() const { return state_; }
    // Why it is not open: the error of opening, EISDIR for a folder; 0 for an
    // open file and for something else that is not a regular file (a FIFO, a device).
    int error() const { return error_; }

    // Reads up to 'capacity' bytes: their count, 0 at the end, -1 on a read error.
    std::int64_t Read(char* buffer, std::size_t capacity);

private:
    int fd_ = -1;
    State state_ = State::Refused;
    int error_ = 0;
};
