// SPDX-License-Identifier: MIT
#pragma once

#include <csignal>

// The thumbnailer ends within a deadline whatever happens. At the deadline the
// steps registered here run, the newest first, and the process ends with
// status 1. A step runs in a signal handler: it may use only
// async-signal-safe calls, and must be right at any point of the work it
// cleans up after, which is why that work changes what a step sees only
// while the deadline is held back (HoldingTheDeadline).

using DeadlineStep = void (*)();

void AtDeadline(DeadlineStep step);

// From now on, the process ends after 'seconds' seconds.
void EndAfter(unsigned seconds);

// Runs 'step' with the deadline held back until it is done.
template <typename Step>
void HoldingTheDeadline(Step step)
{
    sigset_t alarmOnly;
    sigset_t before;
    sigemptyset(&alarmOnly);
    sigaddset(&alarmOnly, SIGALRM);
    sigprocmask(SIG_BLOCK, &alarmOnly, &before);
    step();
    sigprocmask(SIG_SETMASK, &before, nullptr);
}
