// SPDX-License-Identifier: MIT
#include "guidewords.h"

#include "cordsurface.h"
#include "language.h"

namespace GuideWords {

namespace {

// Used both in the printed words and to look up the thread for the table, so that the two speak of
// the same slot.
constexpr int FollowedSlot = 1;

// How far every thread goes round in one round, in slots, and which way.
struct RoundShift {
    // The shorter way round, so at most half a turn; the direction is kept apart in 'clockwise'.
    int count;
    bool clockwise;
};

// The simulation gives the shift clockwise only. More than half a turn is told as the rest of the
// turn the other way: with 32 slots, 20 clockwise becomes 12 counter-clockwise, while exactly 16
// stays clockwise. Without a first round the shift counts as 0.
RoundShift ShiftOfOneRound(Twist twist)
{
    const std::optional<LayoutTurn> round = CordSurface::Repeat(twist).FirstRound();
    const int clockwise = round ? round->slotsClockwise : 0;
    return clockwise <= SlotsPerTurn / 2 ? RoundShift{clockwise, true}
                                         : RoundShift{SlotsPerTurn - clockwise, false};
}

// Whole rounds in one repeat. SlotOfFirstSlotsThreadAfterEachRound steps through the same rounds,
// so the number in the text and the columns of the table agree.
int Rounds(Twist twist)
{
    return CordSurface::Repeat(twist).StepCount() / CordSurface::MovesPerRound;
}

// A phrase for the middle of a sentence: BeforeTheCheck puts it in after "each thread sits", so it
// has neither a capital nor a full stop. Its own %1 is filled here, before it goes into the longer
// text, where a later arg() would otherwise take it for a place of its own.
QString ShiftWords(const RoundShift& shift)
{
    return shift.clockwise ? Tr("Sheet", "%1 slots further clockwise").arg(shift.count)
                           : Tr("Sheet", "%1 slots further counter-clockwise").arg(shift.count);
}

}  // namespace

QString Subtitle(Twist twist)
{
    return twist == Twist::Z ? Tr("Sheet", "At the disk, from start to finish (Z twist)")
                             : Tr("Sheet", "At the disk, from start to finish (S twist)");
}

// The counts and the shift are worked out from the simulated braid, but left and right in "Keeping
// your place" are written out for each twist and must be changed by hand if the moves change. The
// last paragraph leads into the table, which PaintSheetGuide paints straight after these sections,
// so it has to stay last.
std::vector<Section> BeforeTheCheck(Twist twist)
{
    const RoundShift shift = ShiftOfOneRound(twist);
    return {
        {Tr("Sheet", "Starting"),
         {Tr("Sheet", "1. Cut the threads as the first page says. Tie them all together at one "
                      "end in a firm knot; a folded thread is tied at its fold, and its two "
                      "halves go to the two slots of its colour."),
          Tr("Sheet", "2. Pass the knot down through the centre hole, so that it hangs under "
                      "the disk, hold the disk with its top mark at the top and put each thread "
                      "in its slot as the first page shows."),
          Tr("Sheet", "3. Hang a weight from the knot, so that the cord is pulled gently down "
                      "through the middle of the hole as it grows."),
          Tr("Sheet", "4. Wind long threads on bobbins so that they do not tangle, and let out "
                      "more thread as the cord grows.")}},
        {Tr("Sheet", "Keeping your place"),
         {Tr("Sheet", "Finish both moves of a step, and the turn, before you put the disk down "
                      "or let go of it."),
          twist == Twist::Z
              ? Tr("Sheet", "The next pair to work is the one that the turn brings to the top. "
                            "The thread you just took up lies to the left of the pair you worked; "
                            "the next pair is the first one to the right of it.")
              : Tr("Sheet", "The next pair to work is the one that the turn brings to the top. "
                            "The thread you just took up lies to the right of the pair you "
                            "worked; the next pair is the first one to the left of it."),
          Tr("Sheet", "A round is %1 steps. Count them, or mark the thread set up in slot %2 "
                      "with a small clip and follow it with the table below.")
              .arg(CordSurface::MovesPerRound)
              .arg(FollowedSlot)}},
        {Tr("Sheet", "The check at every round"),
         {Tr("Sheet", "After every round of %1 steps each thread sits %2 than it did before the "
                      "round, and the disk's top mark is back near the top. After %3 rounds "
                      "every thread is in its own slot again, exactly as set up: that is one "
                      "repeat of the cord, the strip on the first page.")
              .arg(CordSurface::MovesPerRound)
              .arg(ShiftWords(shift))
              .arg(Rounds(twist)),
          Tr("Sheet", "Where the thread set up in slot %1 is after each round:")
              .arg(FollowedSlot)}},
    };
}

QString RoundRowName() { return Tr("Sheet", "round"); }

QString SlotRowName() { return Tr("Sheet", "slot"); }

// Follows one thread through the simulation: it notes which thread sits in the followed slot at
// set-up, then searches all the slots for it after each full round. Element 0 belongs to round 1,
// and PaintRoundTable numbers its columns by that.
std::vector<int> SlotOfFirstSlotsThreadAfterEachRound(Twist twist)
{
    const BraidSimulation& braid = CordSurface::Repeat(twist);
    // The slots are indexed by their number from 1, not from 0.
    const int thread = braid.SlotsAfter(0)[FollowedSlot];
    std::vector<int> found;
    // Starts at the end of the first round, as the set-up itself has no column, and includes the
    // last move of the repeat, after which the text says that every thread is back in its own
    // slot.
    for (int moves = CordSurface::MovesPerRound; moves <= braid.StepCount();
         moves += CordSurface::MovesPerRound)
        for (int slot = 1; slot <= DiskSlotCount; ++slot)
            if (braid.SlotsAfter(moves)[slot] == thread)
                found.push_back(slot);
    return found;
}

// Stitches and stripes lean opposite ways: in the Z twist each stitch rises to the left while the
// lines of one colour climb to the right, and in the S twist the reverse. DrawingCaption says the
// same beside the drawing, so the two must be changed together. "As drawn here" counts on the
// drawing that PaintSheetGuide puts below these sections.
std::vector<Section> AfterTheCheck(Twist twist)
{
    return {
        {Tr("Sheet", "Finish"),
         {Tr("Sheet", "1. Finish the step you are in. Tie a strong thread tightly round the "
                      "cord just under the disk, or put glue round it there, and let the glue "
                      "dry."),
          Tr("Sheet", "2. Only then take the threads out of their slots and cut them off "
                      "beyond the binding: bound or glued, the last stitches cannot come "
                      "undone. Bind or glue the start the same way before you cut off the "
                      "knot.")}},
        {twist == Twist::Z ? Tr("Sheet", "The Z twist") : Tr("Sheet", "The S twist"),
         {twist == Twist::Z
              ? Tr("Sheet", "Braided with these moves, every thread is carried clockwise round "
                            "the cord (seen from above), so each stitch rises to the left, as "
                            "drawn here and in the cord's pictures. The lines of one colour, "
                            "such as the stripes of a spiral, climb to the right, like the "
                            "middle stroke of a Z.")
              : Tr("Sheet", "Braided with these moves, every thread is carried counter-clockwise "
                            "round the cord (seen from above), so each stitch rises to the "
                            "right, as drawn here and in the cord's pictures. The lines of one "
                            "colour, such as the stripes of a spiral, climb to the left, like "
                            "the middle stroke of an S."),
          Tr("Sheet", "The mirror moves give the mirror image of the cord: the other twist.")}},
    };
}

// The caller passes the number of rounds it draws, so the caption follows the picture. The colours
// named here are those that Spiral() in sheetguide.cpp gives the threads.
QString DrawingCaption(Twist twist, int rounds)
{
    return (twist == Twist::Z
                ? Tr("Sheet", "The spiral (the top and the bottom pairs in one colour) braided "
                              "with the Z moves: %1 rounds under the disk, the cord cut along "
                              "its back and laid flat. Each stitch rises to the left; the "
                              "stripes climb to the right.")
                : Tr("Sheet", "The spiral (the top and the bottom pairs in one colour) braided "
                              "with the S moves: %1 rounds under the disk, the cord cut along "
                              "its back and laid flat. Each stitch rises to the right; the "
                              "stripes climb to the left."))
        .arg(rounds);
}

}  // namespace GuideWords
