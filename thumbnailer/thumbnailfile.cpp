// SPDX-License-Identifier: MIT
#include "thumbnailfile.h"

#include "filedescriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsRegularFile(int fd)
{
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// The caller's file, else a new one; O_NONBLOCK keeps open() from waiting for
// the reader of a FIFO, which is then refused as no regular file.
int OpenOrMake(const char* path, bool& madeHere)
{
    constexpr int Flags = O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int existing = ::open(path, Flags | O_NONBLOCK);
        if (existing >= 0 || errno != ENOENT) {
            madeHere = false;
            return existing;
        }
        const int made = ::open(path, Flags | O_CREAT | O_EXCL, 0600);
        if (made >= 0 || errno != EEXIST) {
            madeHere = true;
            return made;
        }
    }
    return -1;
}

// All of 'bytes' from the start of the file, then nothing after them.
bool WriteWhole(int fd, const QByteArray& bytes)
{
    return WriteAllAt(fd, std::string_view(bytes.constData(), std::size_t(bytes.size())), 0)
           && ::ftruncate(fd, off_t(bytes.size())) == 0;
}

// No picture at 'path': a file made here goes, the caller's is emptied
// (through 'fd' while it is open, else by its name).
void LeaveNoPicture(const char* path, bool madeHere, int fd)
{
    // Nothing more can be tried where these fail.
    [[maybe_unused]] const int ignored = madeHere  ? ::unlink(path)
                                         : fd >= 0 ? ::ftruncate(fd, 0)
                                                   : ::truncate(path, 0);
}

}  // namespace

bool WriteThumbnailFile(const QByteArray& path, const QByteArray& png)
{
    if (path.isEmpty())
        return false;
    bool madeHere = false;
    const int fd = OpenOrMake(path.constData(), madeHere);
    if (fd < 0)
        return false;
    if (!madeHere && !IsRegularFile(fd)) {
        ::close(fd);
        return false;
    }
    const bool written = WriteWhole(fd, png);
    if (!written)
        LeaveNoPicture(path.constData(), madeHere, fd);
    // A write a network file system refused shows only at the close.
    const bool closed = ::close(fd) == 0;
    if (written && !closed)
        LeaveNoPicture(path.constData(), madeHere, -1);
    return written && closed;
}
