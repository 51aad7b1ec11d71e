// SPDX-License-Identifier: MIT
#include "designfile.h"

#include "language.h"
#include "threadmap.h"

#include <algorithm>
#include <cstring>

namespace {

bool HasUnreadableThreadLine(const DesignRead& read)
{
    return std::any_of(
        read.unreadable.begin(), read.unreadable.end(),
        [](const UnreadableValue& value) { return value.key.starts_with("Thread-"); });
}

}  // namespace

QString NoDesignReason(const DesignRead& read)
{
    switch (read.fault) {
    case DesignFault::TooLarge:
        return Tr("Export", "larger than %1 KiB, which no design file is")
            .arg(LargestDesignFile / 1024);
    case DesignFault::NotRegularFile:
        return Tr("Export", "not a regular file");
    case DesignFault::Unreadable:
        return QString::fromLocal8Bit(std::strerror(read.error));
    case DesignFault::None:
    case DesignFault::NoColour:
        break;
    }
    if (!read.hasThreadSection)
        return Tr("Export", "no [Stencil] section");
    if (read.threadsRead.none())
        return HasUnreadableThreadLine(read)
                   ? Tr("Export", "no Thread-1 … Thread-16 line that can be read")
                   : Tr("Export", "no Thread-1 … Thread-16 lines");
    return {};
}

ThreadMask UnknownThreads(const DesignRead& read)
{
    ThreadMask unknown = 0;
    for (int thread = 1; thread <= ThreadCount; ++thread)
        if (!read.threadsRead[thread])
            unknown |= ThreadBit(thread);
    return unknown;
}

PatternState DesignToDraw(const DesignRead& read)
{
    PatternState state = read.design;
    const ThreadMask unknown = UnknownThreads(read);
    for (int cell = 1; cell <= CellCount; ++cell) {
        const int thread = ThreadMap[std::size_t(cell)];
        if (!read.cellsRead[cell] || (unknown & ThreadBit(thread)))
            state.SetCellColor(cell, state.ThreadColor(thread));
    }
    return state;
}
