// SPDX-License-Identifier: MIT
#include "thumbnailfile.h"

#include "deadline.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file being written, for the deadline's step.
char outputPath[4096];
volatile std::sig_atomic_t outputFd = -1;
volatile std::sig_atomic_t outputMadeHere = 0;

void LeaveNoPicture()
{
    if (outputFd < 0)
        return;
    // Nothing more can be tried where these fail.
    [[maybe_unused]] const int ignored = outputMadeHere ? ::unlink(outputPath)
                                                        : ::ftruncate(outputFd, 0);
}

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

bool Open(const QByteArray& path)
{
    if (path.isEmpty() || path.size() >= qsizetype(sizeof outputPath))
        return false;
    bool opened = false;
    HoldingTheDeadline([&] {
        std::memcpy(outputPath, path.constData(), path.size() + 1);
        bool madeHere = false;
        const int fd = OpenOrMake(outputPath, madeHere);
        if (fd < 0)
            return;
        if (!madeHere && !IsRegularFile(fd)) {
            ::close(fd);
            return;
        }
        outputMadeHere = madeHere;
        outputFd = fd;
        opened = true;
    });
    return opened;
}

// All of 'bytes' from the start of the file, in writes that each write all
// they are given, then nothing after them.
bool WriteWhole(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t count =
            ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count != ssize_t(bytes.size() - done))
            return false;
        done += count;
    }
    return ::ftruncate(fd, off_t(bytes.size())) == 0;
}

}  // namespace

bool WriteThumbnailFile(const QByteArray& path, const QByteArray& png)
{
    static const bool registered = (AtDeadline(LeaveNoPicture), true);
    (void)registered;
    if (!Open(path))
        return false;
    bool written = WriteWhole(outputFd, png);
    HoldingTheDeadline([&] {
        if (!written)
            LeaveNoPicture();
        const bool closed = ::close(outputFd) == 0;
        outputFd = -1;
        if (written && !closed) {  // a write a network file system refused at the end
            written = false;
            [[maybe_unused]] const int ignored = outputMadeHere ? ::unlink(outputPath)
                                                                : ::truncate(outputPath, 0);
        }
    });
    return written;
}
