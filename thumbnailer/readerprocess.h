// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <functional>

// The work that touches the input runs in a process of its own, the reader:
// a read of a file on a dead network share or FUSE server can wait in the
// kernel where no signal reaches it, and the process the caller started must
// still end at its deadline. The reader's standard streams are /dev/null, so
// that a caller who reads this process's output to its end is not held by a
// reader that outlives it. The reader writes nothing but its result into a
// pipe; it is killed at the deadline (see deadline.h) and when this process
// ends, and so never acts after it.

struct ReaderResult {
    int status = -1;  // the reader's exit status; -1 when it did not exit by itself
    QByteArray bytes;
};

// Runs 'work' in the reader; 'work' gets the descriptor to write its result
// to and returns the reader's exit status. Returns once the reader has ended;
// a reader that writes more than 'largest' bytes is killed.
ReaderResult RunInReader(const std::function<int(int resultFd)>& work, qsizetype largest);
