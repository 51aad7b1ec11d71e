// SPDX-License-Identifier: MIT
#include "filesizelimitsetting.h"

#include <csignal>

void TakeFileSizeLimitAsWriteError() { std::signal(SIGXFSZ, SIG_IGN); }
