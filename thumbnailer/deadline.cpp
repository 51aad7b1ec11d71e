// SPDX-License-Identifier: MIT
#include "deadline.h"

#include <unistd.h>

namespace {

constexpr int MostSteps = 8;
DeadlineStep steps[MostSteps];
volatile std::sig_atomic_t stepCount = 0;

void OnDeadline(int)
{
    // With three steps stored, this calls steps 2, 1 and 0.
    for (int n = stepCount - 1; n >= 0; --n)
        steps[n]();
    ::_exit(1);
}

}  // namespace

void AtDeadline(DeadlineStep step)
{
    HoldingTheDeadline([step] {
        if (stepCount < MostSteps) {
            steps[stepCount] = step;
            stepCount = stepCount + 1;
        }
    });
}

void EndAfter(unsigned seconds)
{
    struct sigaction action {};
    action.sa_handler = OnDeadline;
    sigemptyset(&action.sa_mask);
    // The handler is in place before alarm() starts the clock, since SIGALRM's default action ends
    // the process without running the steps.
    sigaction(SIGALRM, &action, nullptr);
    ::alarm(seconds);
}
