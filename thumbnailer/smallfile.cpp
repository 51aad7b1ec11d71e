// SPDX-License-Identifier: MIT
#include "smallfile.h"

#include "filedescriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsSmallRegularFile(int fd, std::size_t largest)
{
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0
           && std::size_t(info.st_size) <= largest;
}

// Up to 'count' bytes appended to 'bytes'; false on a read error.
bool ReadUpTo(int fd, std::size_t count, std::string& bytes)
{
    std::size_t have = bytes.size();
    bytes.resize(have + count);
    while (count > 0) {
        const ssize_t got = ::read(fd, bytes.data() + have, count);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        have += std::size_t(got);
        count -= std::size_t(got);
    }
    bytes.resize(have);
    return true;
}

}  // namespace

std::optional<std::string> ReadSmallRegularFile(const char* path, std::size_t largest)
{
    const FileDescriptor file(::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.Valid() || !IsSmallRegularFile(file.Get(), largest))
        return std::nullopt;
    std::string bytes;
    if (!ReadUpTo(file.Get(), largest + 1, bytes) || bytes.size() > largest)
        return std::nullopt;
    return bytes;
}
