// SPDX-License-Identifier: MIT
#include "colourlegend.h"

#include "language.h"
#include "patternstate.h"
#include "screencolor.h"

#include <algorithm>

namespace {

// Sixteen capitals, one per possible colour, of the sheet's language; Ё, З, Й,
// О, Ч, I, O, Q and others that pass for a digit or for another letter in small
// print are left out.
QString Letters()
{
    return LanguageInUse() == Language::English ? QStringLiteral("ABCDEFGHJKLMNPRS")
                                                : QStringLiteral("АБВГДЕЖИКЛМНПРСТ");
}

}  // namespace

std::vector<LegendEntry> ThreadColourLegend(const PatternState& state, ThreadMask unknown)
{
    std::vector<LegendEntry> legend;
    const QString letters = Letters();
    for (int thread = 1; thread <= ThreadCount; ++thread) {
        if (unknown & ThreadBit(thread))
            continue;
        const QColor colour = ScreenColor(state.ThreadColor(thread));
        const auto same = std::find_if(legend.begin(), legend.end(),
                                       [&](const LegendEntry& e) { return e.colour == colour; });
        if (same != legend.end())
            same->threads.push_back(thread);
        else
            legend.push_back({colour, {thread}, letters.at(qsizetype(legend.size()))});
    }
    return legend;
}

QChar LetterOf(const std::vector<LegendEntry>& legend, const QColor& colour)
{
    for (const LegendEntry& entry : legend)
        if (entry.colour == colour)
            return entry.letter;
    return {};
}
