// SPDX-License-Identifier: MIT
#include "designwarnings.h"

#include "cordstrip.h"
#include "diskslots.h"
#include "language.h"
#include "numberlist.h"
#include "shownvalue.h"
#include "threadmap.h"

#include <algorithm>
#include <string>

namespace {

QString UnlikeCellsLine(const std::vector<int>& cells)
{
    if (cells.size() == 1)
        return Tr("Export", "cell %1 is not in the colour of its thread; the cord shows the "
                            "thread's colour there")
            .arg(cells.front());
    return Tr("Export", "cells %1 are not in the colour of their threads; the cord shows the "
                        "threads' colours there")
        .arg(NumberList(cells));
}

QString ShownValue(const UnreadableValue& value)
{
    return Tr("Export", "%1=\"%2\"")
        .arg(QString::fromStdString(value.key), ShownValueText(value.text));
}

// "no Thread-7 line: ..." or "cannot read Thread-5="#000000" as a colour: ...",
// with the thread's slot.
QString UnknownThreadLine(int thread, const UnreadableValues& unreadable)
{
    const std::string key = "Thread-" + std::to_string(thread);
    const auto value = std::find_if(unreadable.begin(), unreadable.end(),
                                    [&](const UnreadableValue& v) { return v.key == key; });
    const int slot = DiskSlotOfThread(thread);
    if (value == unreadable.end())
        return Tr("Export", "no %1 line: the colour of the thread in slot %2 is not known")
            .arg(QString::fromStdString(key))
            .arg(slot);
    return Tr("Export", "cannot read %1 as a colour: the colour of the thread in slot %2 is not "
                        "known")
        .arg(ShownValue(*value))
        .arg(slot);
}

}  // namespace

QStringList DesignWarnings(const PatternState& state, const UnreadableValues& unreadable,
                           ThreadMask unknownThreads)
{
    QStringList lines;
    for (const UnreadableValue& value : unreadable)
        if (value.key.starts_with("Cell-"))
            lines << Tr("Export", "cannot read %1 as a colour; the cell takes its thread's colour")
                         .arg(ShownValue(value));
    for (int thread = 1; thread <= ThreadCount; ++thread)
        if (unknownThreads & ThreadBit(thread))
            lines << UnknownThreadLine(thread, unreadable);
    if (const std::vector<int> cells = CellsUnlikeTheirThread(state); !cells.empty())
        lines << UnlikeCellsLine(cells);
    return lines;
}
