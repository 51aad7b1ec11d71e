// SPDX-License-Identifier: MIT
#include "savelock.h"

#include <cerrno>
#include <ctime>
#include <sys/file.h>

namespace {

// A save takes milliseconds; one that holds the lock longer than this is stuck.
constexpr int MostWaitMilliseconds = 10'000;
constexpr int PollMilliseconds = 10;

}  // namespace

// Polled rather than waited for in the kernel, so that the one thread of the
// program is never held for good by a stuck save elsewhere.
bool LockForSaving(int fd)
{
    const timespec poll{0, PollMilliseconds * 1'000'000L};
    for (int waited = 0; waited <= MostWaitMilliseconds; waited += PollMilliseconds) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        ::nanosleep(&poll, nullptr);
    }
    return false;
}
