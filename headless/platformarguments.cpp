// SPDX-License-Identifier: MIT
#include "platformarguments.h"

#include <cstring>

PlatformArguments::PlatformArguments(char* program, const char* platform)
{
    values_[0] = program;
    if (!platform || std::strlen(platform) >= sizeof platform_)
        return;
    std::strcpy(platform_, platform);
    values_[1] = option_;
    values_[2] = platform_;
    count_ = 3;
}
