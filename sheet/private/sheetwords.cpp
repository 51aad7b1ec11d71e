// SPDX-License-Identifier: MIT
#include "sheetwords.h"

#include "colournames.h"
#include "cordsurface.h"
#include "language.h"
#include "numberlist.h"
#include "shownvalue.h"
#include "threadlength.h"

#include <algorithm>
#include <utility>

namespace SheetWords {

namespace {

// Centimetres in tenths of a metre, rounded up so that it suffices.
int TenthsOfMetre(int cm) { return (cm + 9) / 10; }

// "6,8 м"
QString Metres(int tenths) { return Tr("Sheet", "%1.%2 m").arg(tenths / 10).arg(tenths % 10); }

// "2 сложенные", "1 сложенная и 1 одинарная", "1 одинарная".
QString FoldedAndSingle(int threads)
{
    // A folded thread fills two slots, so the count is halved and an odd one leaves a single: 5
    // threads give 2 folded and 1 single.
    const int folded = threads / 2;
    const QString foldedText = Tr("Sheet", "%n folded thread(s)", nullptr, folded);
    // The count goes in as %n so that the translation can pick its plural form, which Russian
    // needs for 1, 2 and 5.
    if (threads % 2 == 0)
        return foldedText;
    // With one thread nothing is folded, and the joined wording would begin with a count of zero,
    // so the single thread is named alone.
    return folded == 0 ? Tr("Sheet", "1 single thread")
                       : Tr("Sheet", "%1 and 1 single thread").arg(foldedText);
}

// Caps the list in UnreadableCellsNote; values past it are only counted, so the note stays short
// however many the file holds.
constexpr int ValuesNamedOnTheSheet = 3;

// Whole rounds in one repeat, by integer division. The Z cord is measured whatever twist the sheet
// teaches, since StripEnds and StripRepeat take no twist and print the same figure.
int RepeatRounds()
{
    return CordSurface::Repeat(Twist::Z).StepCount() / CordSurface::MovesPerRound;
}

}  // namespace

QString SlotList(const std::vector<int>& slotNumbers)
{
    // The wording hangs on there being exactly one slot. An empty list would get the plural with
    // nothing after it, so FoldedThreads checks for that before calling.
    return (slotNumbers.size() == 1 ? Tr("Sheet", "slot %1") : Tr("Sheet", "slots %1"))
        .arg(NumberList(slotNumbers));
}

QString BraidingHeading(Twist twist)
{
    return twist == Twist::Z ? Tr("Sheet", "How to braid (Z twist)")
                             : Tr("Sheet", "How to braid (S twist)");
}

// The turns are read from the simulated braid: the pairs creep, so they are
// not all an eighth.
QStringList BraidingSteps(Twist twist)
{
    // One round of moves is simulated, which is as far as the turns below are read.
    const BraidSimulation braid(twist, CordSurface::MovesPerRound);
    QStringList turns;
    // Steps 1 and 2 make one move each and step 3 is the turn after them, so a round has half as
    // many turns as moves.
    for (int step = 0; step < CordSurface::MovesPerRound / 2; ++step)
        turns << QString::number(braid.TurnAfter(step));
    // The S steps mirror the Z steps: right and left change places and the disk turns the other
    // way. A change to one set has to be mirrored in the other.
    if (twist == Twist::Z)
        return {
            Tr("Sheet", "1. Take the right thread of the top pair down, to the right of the "
                        "bottom pair."),
            Tr("Sheet",
               "2. Take the left thread of the bottom pair up, to the left of the top pair."),
            Tr("Sheet", "3. Turn the disk counter-clockwise until the next pair is at the top. "
                        "Each move shifts the two pairs it works one slot counter-clockwise, so "
                        "the turns are %1 slots (about 1/8 of a turn). Repeat from step 1.")
                .arg(turns.join(", ")),
        };
    return {
        Tr("Sheet",
           "1. Take the left thread of the top pair down, to the left of the bottom pair."),
        Tr("Sheet",
           "2. Take the right thread of the bottom pair up, to the right of the top pair."),
        Tr("Sheet", "3. Turn the disk clockwise until the next pair is at the top. Each move "
                    "shifts the two pairs it works one slot clockwise, so the turns are %1 slots "
                    "(about 1/8 of a turn). Repeat from step 1.")
            .arg(turns.join(", ")),
    };
}

QString StripEnds()
{
    return Tr("Sheet", "↑ The strip is the cord over one repeat, cut along its back and laid "
                       "flat: its top is the end at the disk, braided last. The marks on its right "
                       "are the %1 rounds of %2 moves of the repeat, numbered from the disk end. "
                       "Then the cord goes on as from the top.")
        .arg(RepeatRounds())
        .arg(CordSurface::MovesPerRound);
}

QString Overleaf()
{
    return Tr("Sheet", "Overleaf: starting, the check at every round, finishing →");
}

QString StripDiskEnd() { return Tr("Sheet", "at the disk"); }

QString StripRepeat()
{
    return Tr("Sheet", "one repeat: %1 rounds of %2 moves")
        .arg(RepeatRounds())
        .arg(CordSurface::MovesPerRound);
}

QString CuttingHeading() { return Tr("Sheet", "Cutting the threads"); }

QString LengthRule(std::optional<int> cordLengthCm)
{
    // Built first, because both wordings below put it in brackets. Its own numbers are already
    // filled in, so no place marker is left in it for the later arg calls.
    const QString guides = Tr("Sheet", "braiding guides advise %1–%2 times the cord's length and "
                                       "an allowance for the ends")
                               .arg(ThreadLength::GuidesLeastFactor)
                               .arg(ThreadLength::GuidesMostFactor);
    // This fragment brings its own full stop; the sentences below go straight on after it with a
    // capital letter.
    const QString folded = Tr("Sheet", "a thread of twice the length, folded in half at the centre "
                                       "knot, serves two slots of its colour.");
    // Without a length only the rule can be given, with the factor and allowance but no result.
    if (!cordLengthCm)
        return Tr("Sheet",
                  "For each slot, %1 times the finished cord's length and %2 cm for the "
                  "ends (%3); %4 Given the cord's length, the sheet works out the lengths.")
            .arg(ThreadLength::Factor)
            .arg(ThreadLength::EndsCm)
            .arg(guides, folded);
    // The sentence prints the sum and its result side by side, so PerSlotCm has to stay equal to
    // Factor times the length plus EndsCm. The length fills both places marked %1, and a folded
    // thread, serving two slots, is printed as twice the result.
    const int perSlot = ThreadLength::PerSlotCm(*cordLengthCm);
    return Tr("Sheet", "A cord of %1 cm: for each slot, %2 × %1 + %3 = %4 cm (%5); %6 A folded "
                       "thread: %7 cm.")
        .arg(*cordLengthCm)
        .arg(ThreadLength::Factor)
        .arg(ThreadLength::EndsCm)
        .arg(perSlot)
        .arg(guides, folded)
        .arg(2 * perSlot);
}

QString FoldedThreads(const std::vector<ColourThreads>& colours, std::optional<int> cordLengthCm,
                      const std::vector<int>& unknownSlots)
{
    // Colours with as many threads take the same: "А, В — на каждый цвет 2 сложенные".
    std::vector<std::pair<int, QStringList>> groups;  // thread count, letters
    // Groups keep the order in which their thread counts first appear: A with 4, B with 8 and C
    // with 4 give "A, C" and then "B".
    for (const ColourThreads& colour : colours) {
        const auto same = std::find_if(groups.begin(), groups.end(), [&](const auto& group) {
            return group.first == colour.threads;
        });
        if (same != groups.end())
            same->second << colour.letter;
        else
            groups.push_back({colour.threads, {colour.letter}});
    }
    // The whole is the sum of the amounts printed, so that the sums agree.
    QStringList perGroup;
    // Kept in tenths of a metre, already rounded. Three colours of 301 cm each print as 3.1 m, so
    // the total is 9.3 m, where rounding the 903 cm once would give 9.1 m.
    int allTenths = 0;
    for (const auto& [threads, letters] : groups) {
        // "For each colour" is added only where several letters share the phrase; otherwise the
        // amount could be taken for the whole group's.
        const bool several = letters.size() > 1;
        const QString threadsText = FoldedAndSingle(threads);
        QString text =
            several ? Tr("Sheet", "%1 — %2 for each colour").arg(letters.join(", "), threadsText)
                    : QString("%1 — %2").arg(letters.join(", "), threadsText);
        if (cordLengthCm) {
            // The amount for one colour: each of its threads takes one slot's length. It is
            // multiplied by the number of letters only for the total.
            const int tenths = TenthsOfMetre(threads * ThreadLength::PerSlotCm(*cordLengthCm));
            allTenths += tenths * int(letters.size());
            text += (several ? Tr("Sheet", ", %1 of yarn for each colour")
                             : Tr("Sheet", ", %1 of yarn"))
                        .arg(Metres(tenths));
        }
        perGroup << text;
    }
    QString text = Tr("Sheet", "By colour: %1.").arg(perGroup.join("; "));
    if (cordLengthCm)
        text += ' ' + Tr("Sheet", "%1 of yarn in all.").arg(Metres(allTenths));
    // These threads are in neither the groups nor the total, so the reader is told which slots
    // still need yarn.
    if (!unknownSlots.empty())
        text += ' ' + Tr("Sheet", "Not counted: %1.").arg(SlotList(unknownSlots));
    return text;
}

QString UnlikeCellsNote(int count, const QString& mark)
{
    // The count selects the plural form and fills %n; the mark then fills %1.
    return Tr("Sheet",
              "%n cell(s) (%1) painted in the file in a colour other than their thread's: the "
              "cord will have the thread's colour there.",
              nullptr, count)
        .arg(mark);
}

QString UnreadableCellsNote(const UnreadableValues& cells)
{
    QStringList named;
    // Key and text go into one arg call, which fills both markers in a single pass. A value from
    // the file that itself contains "%2" is therefore printed as it stands.
    for (std::size_t i = 0; i < cells.size() && i < ValuesNamedOnTheSheet; ++i)
        named << Tr("Sheet", "%1=“%2”")
                     .arg(QString::fromStdString(cells[i].key), ShownValueText(cells[i].text));
    QString list = named.join(", ");
    // Five cells name three and end in "and 2 more". The test keeps the unsigned subtraction from
    // wrapping, and the number is made a string so that it shares one arg call with the file's
    // text.
    if (cells.size() > ValuesNamedOnTheSheet)
        list = Tr("Sheet", "%1 and %2 more")
                   .arg(list, QString::number(cells.size() - ValuesNamedOnTheSheet));
    // Singular or plural follows the number of cells in the file, not how many were named.
    return (cells.size() == 1
                ? Tr("Sheet", "Could not read the value %1: the cell is shown in its thread's "
                              "colour.")
                : Tr("Sheet", "Could not read the values %1: the cells are shown in their "
                              "threads' colours."))
        .arg(list);
}

QString UnknownThreadsNote(const std::vector<int>& slotNumbers, QChar mark)
{
    // Uses the same test as SlotList, so that "thread" and "slot" agree in number within the note.
    return (slotNumbers.size() == 1
                ? Tr("Sheet", "Colour not known, %1: the file has no readable line for the "
                              "thread. Hatched, marked %2, not counted in the yarn.")
                : Tr("Sheet", "Colour not known, %1: the file has no readable lines for the "
                              "threads. Hatched, marked %2, not counted in the yarn."))
        .arg(SlotList(slotNumbers), QString(mark));
}

}  // namespace SheetWords
