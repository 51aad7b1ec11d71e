// SPDX-License-Identifier: MIT
#include "cataloguereference.h"

#include "language.h"
#include "patternstate.h"

#include <set>

namespace {

// The threads of 'mask' moved round the disk by whole pairs, clockwise: a
// pair sits every fourth slot.
ThreadMask MovedByPairs(ThreadMask mask, int pairs)
{
    ThreadMask moved = 0;
    // Threads are numbered from 1, so the remainder is taken on numbers from 0 and one is added
    // back. Each pair is two threads: with 16 threads and one pair, thread 15 goes to (14 + 2) %
    // 16 + 1 = 1.
    for (int thread = 1; thread <= ThreadCount; ++thread)
        if (mask & ThreadBit(thread))
            moved |= ThreadBit((thread - 1 + 2 * pairs) % ThreadCount + 1);
    return moved;
}

constexpr int SlotsPerPair = 4;
constexpr int Pairs = ThreadCount / 2;

}  // namespace

std::optional<CatalogueReference> CatalogueReferenceOf(const PatternState& state)
{
    std::set<TColor> colours;
    ThreadMask second = 0;  // the threads not in thread 1's colour
    for (int thread = 1; thread <= ThreadCount; ++thread) {
        colours.insert(state.ThreadColor(thread));
        if (state.ThreadColor(thread) != state.ThreadColor(1))
            second |= ThreadBit(thread);
    }
    // Past this point the mask holds at least one thread and leaves out at least thread 1.
    if (colours.size() != 2)
        return std::nullopt;
    const TwoColourCatalogue& catalogue = TwoColourCatalogue::OfRoundBraid();
    const std::optional<int> number = catalogue.NumberOf(second);
    if (!number)
        return std::nullopt;
    const ThreadMask entry = catalogue.Design(*number);
    using SetUp = CatalogueReference::SetUp;
    // Either colour may fill the entry's second-colour slots, so each position tries the mask and
    // its complement. The unturned position comes first, so a design that already matches is told
    // as Same. Threads 3 and 4 against an entry of threads 1 and 2 match at 7 pairs, or 28 slots.
    for (int pairs = 0; pairs < Pairs; ++pairs)
        for (const ThreadMask colour : {second, ThreadMask(~second)})
            if (MovedByPairs(colour, pairs) == entry)
                return CatalogueReference{*number, pairs == 0 ? SetUp::Same : SetUp::Turned,
                                          pairs * SlotsPerPair};
    // The catalogue numbers this cord, but no turn by whole pairs gives the entry's slots.
    // CatalogueNote does not use the 0.
    return CatalogueReference{*number, SetUp::Other, 0};
}

QString CatalogueNumberText(int number)
{
    return Tr("Sheet", "two-colour design no. %1 of %2")
        .arg(number)
        .arg(TwoColourCatalogue::OfRoundBraid().Count());
}

QString CatalogueNote(const CatalogueReference& reference)
{
    using SetUp = CatalogueReference::SetUp;
    switch (reference.setUp) {
    case SetUp::Same:
        return Tr("Sheet", "Catalogue of two-colour designs: entry %1, in the same slots.")
            .arg(reference.number);
    case SetUp::Turned:
        return Tr("Sheet", "Catalogue of two-colour designs: the same cord as entry %1, turned: "
                           "its slots are these moved %2 slots clockwise.")
            .arg(reference.number)
            .arg(reference.slotsTurned);
    case SetUp::Other:
        break;
    }
    return Tr("Sheet", "Catalogue of two-colour designs: the same cord as entry %1, set up from "
                       "other slots; both set-ups braid this cord.")
        .arg(reference.number);
}
