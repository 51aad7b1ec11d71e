// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <chrono>
#include <functional>

// Work that may break down run in a process of its own, the child: short of
// memory Qt cannot be unwound safely (an exception passes through its
// destructors and ends the process), and a read of a file on a dead network
// share or FUSE server can wait in the kernel where no signal reaches it. The
// child ends with the caller's process (SIGTERM; it never acts after it), and without
// tearing Qt down (OffscreenApplication::End). It writes its result into a
// pipe, on which the caller waits with poll() until the child is done, writes
// too much, the deadline passes or an ending signal comes; then the child is
// killed, and the caller cleans up after it in its own code, with no signal
// handler, before it ends by that signal. The caller has one thread while the
// child runs, as the programs here have: a signal waits only for a descriptor
// where no thread takes it.

struct ChildLimits {
    using Clock = std::chrono::steady_clock;
    // Killed when it passes. Time spent waiting for a core (at the lowest priority on
    // busy cores) does not count: the caller's so far moves it on, and a child still
    // runnable when it passes is killed once it has spent as long on a core.
    Clock::time_point deadline = Clock::time_point::max();
    qsizetype largestResult = 0;  // killed when it writes more into the pipe
    // Standard streams to /dev/null, so that a caller who reads the process's
    // output to its end is not held by a child that outlives it.
    bool quiet = false;
};

struct ChildResult {
    enum class End {
        Exited,        // 'status' is its exit status
        Signalled,     // 'status' is the signal that ended it
        PastDeadline,  // killed, at the deadline
        TooMuch,       // killed, for writing more than it may
        NotStarted,    // no process could be made
        // Killed, for SIGTERM, SIGINT or SIGHUP to the caller ('status'), which
        // the caller takes after cleaning up (EndBySignal).
        CallerSignalled,
    };
    End end = End::NotStarted;
    int status = 0;
    QByteArray bytes;  // what it wrote into the pipe
};

// Runs 'work' in the child; 'work' gets the descriptor to write its result to
// and returns the child's exit status. Returns once the child has ended, or,
// a child the kernel holds past its kill, a moment after the kill.
ChildResult RunInChild(const std::function<int(int resultFd)>& work, const ChildLimits& limits);
