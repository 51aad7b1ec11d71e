// SPDX-License-Identifier: MIT
#include "smallfile.h"

#include "filedescriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace {

// Files in /proc report a size of 0; reading one starts with this much room.
constexpr std::size_t LeastRoom = 4096;

// Why the open file is no small regular file, or 0 when it is one; -1 for
// one that is no regular file and no folder.
int Refusal(const struct stat& info, std::size_t largest)
{
    if (S_ISDIR(info.st_mode))
        return EISDIR;
    if (!S_ISREG(info.st_mode) || info.st_size < 0)
        return -1;
    return std::size_t(info.st_size) <= largest ? 0 : EFBIG;
}

// Up to 'count' bytes into 'bytes', in room for the size the file reports and
// one byte more to meet its end, more room only when the file holds more. The
// error of a failed read, else 0.
int ReadUpTo(int fd, std::size_t count, std::size_t reported, std::string& bytes)
{
    std::size_t have = 0;
    bytes.resize(std::min(count, std::max(reported, LeastRoom) + 1));
    for (;;) {
        if (have == bytes.size()) {
            if (have == count)
                break;
            bytes.resize(std::min(count, 2 * have));
        }
        const ssize_t got = ::read(fd, bytes.data() + have, bytes.size() - have);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            break;
        have += std::size_t(got);
    }
    bytes.resize(have);
    return 0;
}

}  // namespace

SmallFile ReadSmallOpenFile(int fd, std::size_t largest)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return {std::nullopt, errno};
    if (const int refusal = Refusal(info, largest); refusal != 0)
        return {std::nullopt, refusal < 0 ? 0 : refusal};
    std::string bytes;
    if (const int error = ReadUpTo(fd, largest + 1, std::size_t(info.st_size), bytes); error != 0)
        return {std::nullopt, error};
    if (bytes.size() > largest)
        return {std::nullopt, EFBIG};
    return {std::move(bytes), 0};
}

SmallFile ReadSmallRegularFile(const char* path, std::size_t largest)
{
    const FileDescriptor file(::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.Valid())
        return {std::nullopt, errno};
    return ReadSmallOpenFile(file.Get(), largest);
}
