// SPDX-License-Identifier: MIT
#include "filesizelimit.h"

#include <csignal>
#include <sys/resource.h>

void TakeFileSizeLimitAsWriteError() { std::signal(SIGXFSZ, SIG_IGN); }

bool FitsFileSizeLimit(std::int64_t size)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return false;
    return limit.rlim_cur == RLIM_INFINITY || static_cast<std::uint64_t>(size) <= limit.rlim_cur;
}
