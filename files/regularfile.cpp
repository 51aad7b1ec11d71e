// SPDX-License-Identifier: MIT
#include "regularfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

RegularFileReader::RegularFileReader(const NativePath& path)
{
    // O_NONBLOCK keeps open() from waiting for a FIFO's writer; for a
    // regular file it changes nothing.
    fd_ = ::open(path.CString(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = errno;
        state_ = error_ == ENOENT ? State::Missing : State::Refused;
        return;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        error_ = S_ISDIR(info.st_mode) ? EISDIR : 0;
        ::close(fd_);
        fd_ = -1;
        state_ = State::Refused;
        return;
    }
    state_ = State::Open;
}

RegularFileReader::~RegularFileReader()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::int64_t RegularFileReader::Read(char* buffer, std::size_t capacity)
{
    if (fd_ < 0)
        return -1;
    for (;;) {
        const ssize_t count = ::read(fd_, buffer, capacity);
        if (count >= 0 || errno != EINTR)
            return count;
    }
}
