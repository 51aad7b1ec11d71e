// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <functional>

// The export runs in a process of its own. Qt cannot recover from running out of
// memory part-way through painting or writing a PDF: the exception passes through
// its destructors, and the process ends with a signal. Ended in a child, that is
// one line of error and status 1 here, and OUT, which is written only once the
// whole output is drawn, stays as it was.
//
// Runs 'work' in the child, with a runtime folder of its own for Qt, and
// returns its exit status; 'output' names OUT in the error. Where no process
// can be made, runs 'work' here. SIGTERM, SIGINT or SIGHUP end the child, then
// this process, once the folder is gone.
int RunExportProcess(const QByteArray& output, const std::function<int()>& work);
