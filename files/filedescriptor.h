// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <string_view>

// An open file of the system, closed when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileDescriptor& operator=(FileDescriptor&&) = delete;

    bool Valid() const { return fd_ >= 0; }
    int Get() const { return fd_; }

private:
    int fd_;
};

// For WriteAllAt: at the descriptor's own position, as a pipe has no other.
inline constexpr off_t AtPosition = -1;

// Writes all of 'bytes' at 'offset', going on after a short write or a
// signal; false on an error (a full disk, say). The one loop that writes
// everything it is given, for files and pipes alike.
bool WriteAllAt(int fd, std::string_view bytes, off_t offset);
