// SPDX-License-Identifier: MIT
#include "exportprocess.h"

#include "childprocess.h"
#include "endingsignals.h"
#include "language.h"
#include "privateruntimefolder.h"
#include "quotedname.h"

#include <QString>

#include <cstdio>
#include <cstring>

int RunExportProcess(const QByteArray& output, const std::function<int()>& work)
{
    ChildResult child;
    {
        const PrivateRuntimeFolder runtime;  // for the child's Qt
        child = RunInChild([&](int) { return work(); }, {});
        if (child.end == ChildResult::End::NotStarted)
            return work();
    }
    if (child.end == ChildResult::End::CallerSignalled)
        EndBySignal(child.status);
    if (child.end == ChildResult::End::Exited)
        return child.status;
    // Without a deadline or a result to read, a child that did not exit was ended by a signal.
    std::fprintf(stderr, "%s%s: %s\n", qPrintable(Tr("Export", "kumi16: cannot export to ")),
                 qPrintable(QuotedName(output)),
                 qPrintable(Tr("Export", "drawing it broke down (%1)")
                                .arg(QString::fromLocal8Bit(::strsignal(child.status)))));
    return 1;
}
