// SPDX-License-Identifier: MIT
#include "designwarnings.h"

#include "colournames.h"
#include "cordstrip.h"
#include "language.h"
#include "numberlist.h"
#include "screencolor.h"
#include "shownvalue.h"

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

}  // namespace

QStringList DesignWarnings(const PatternState& state, const UnreadableValues& unreadable)
{
    QStringList lines;
    const QString instead = ColourCode(ScreenColor(MissingValueColor));
    for (const UnreadableValue& value : unreadable)
        lines << Tr("Export", "cannot read %1=\"%2\" as a colour; dark red %3 is used instead")
                     .arg(QString::fromStdString(value.key), ShownValueText(value.text), instead);
    if (const std::vector<int> cells = CellsUnlikeTheirThread(state); !cells.empty())
        lines << UnlikeCellsLine(cells);
    return lines;
}
