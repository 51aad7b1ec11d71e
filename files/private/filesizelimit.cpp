// SPDX-License-Identifier: MIT
#include "filesizelimit.h"

#include <sys/resource.h>

// Checks a size against the process's soft limit, counting an unreadable limit as exceeded.
bool FitsFileSizeLimit(std::int64_t size)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return false;
    return limit.rlim_cur == RLIM_INFINITY || static_cast<std::uint64_t>(size) <= limit.rlim_cur;
}
