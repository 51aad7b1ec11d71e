// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// Whether this process may make a file 'size' bytes long under its limit on
// the size of files (ulimit -f, RLIMIT_FSIZE); the programs take passing it as
// a write error (filesizelimitsetting.h).
bool FitsFileSizeLimit(std::int64_t size);
