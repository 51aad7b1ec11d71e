// SPDX-License-Identifier: MIT
#pragma once
// A design in QCOMPARE's messages: its 79 colours in key order.

#include "patternstate.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <optional>

// "Cell-1=5 ... Thread-16=7" in key order; with skipColour, only the entries
// that hold another colour.
inline QString Entries(const PatternState& state, std::optional<TColor> skipColour = {})
{
    QStringList entries;
    const auto add = [&](const char* word, int number, TColor color) {
        if (color != skipColour)
            entries << QStringLiteral("%1-%2=%3").arg(QLatin1String(word)).arg(number).arg(color);
    };
    for (int cell = 1; cell <= CellCount; ++cell)
        add("Cell", cell, state.CellColor(cell));
    for (int thread = 1; thread <= ThreadCount; ++thread)
        add("Thread", thread, state.ThreadColor(thread));
    return entries.join(' ');
}

inline char* toString(const PatternState& state)
{
    return QTest::toString(Entries(state)
                           + QStringLiteral(" current=%1").arg(state.CurrentColor()));
}
