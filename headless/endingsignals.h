// SPDX-License-Identifier: MIT
#pragma once

#include <csignal>

// The signals that end a command when its user or a file manager stops it.
inline constexpr int EndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Ends the process by 'signal', as it would have ended had nothing caught it,
// from a signal handler too (it is async-signal-safe): the signal's default
// action, unblocked.
[[noreturn]] void EndBySignal(int signal);
