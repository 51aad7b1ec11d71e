// SPDX-License-Identifier: MIT
#include "cordround.h"
#include "cordsymmetry.h"
#include "cordsymmetrysearch.h"
#include "twocolourdesigns.h"

#include <QTest>

#include <algorithm>
#include <functional>

namespace {

// A place of the cord's surface (cordround.h) brought into the rows and
// half-columns CordRound reads: round the cord 18 half-columns on is two rows
// down, and the rows repeat after CordRepeatRows.
int ThreadAtSurface(const CordRound& cord, int row, int halfColumn)
{
    const int turns = (halfColumn >= 0 ? halfColumn : halfColumn - (CordHalfColumns - 1))
                      / CordHalfColumns;
    const int wrappedRow = row + 2 * turns;
    return cord.ThreadAt(((wrappedRow % CordRepeatRows) + CordRepeatRows) % CordRepeatRows,
                         halfColumn - turns * CordHalfColumns);
}

using SurfaceMotion = std::function<std::pair<int, int>(int row, int halfColumn)>;

// Whether the motion lays every stitch of one repeat, all round, on a stitch
// of the mapped thread.
bool MapsCordOntoItself(const CordRound& cord, const ThreadPermutation& map,
                        const SurfaceMotion& motion)
{
    for (int row = 0; row < CordRepeatRows; ++row)
        for (int halfColumn = row % 2; halfColumn < CordHalfColumns; halfColumn += 2) {
            const auto [toRow, toHalfColumn] = motion(row, halfColumn);
            if (ThreadAtSurface(cord, toRow, toHalfColumn)
                != map[cord.ThreadAt(row, halfColumn) - 1])
                return false;
        }
    return true;
}

// Some motion of the cord's picture that lays it on itself with the map: the
// picture shifted, or turned by half a turn in its plane, as the cord looks
// when it is turned end for end.
bool SomeMotionMaps(const CordRound& cord, const ThreadPermutation& map, bool endForEnd)
{
    const int sign = endForEnd ? -1 : 1;
    for (int rows = 0; rows < CordRepeatRows; ++rows)
        for (int halfColumns = rows % 2; halfColumns < CordHalfColumns; halfColumns += 2) {
            const SurfaceMotion motion = [&](int row, int halfColumn) {
                return std::pair{sign * row + rows, sign * halfColumn + halfColumns};
            };
            if (MapsCordOntoItself(cord, map, motion))
                return true;
        }
    return false;
}

// Whether some motion of the real cord, the stitches at their heights and
// angles, lays the stitches of one column repeat (16 moves) on stitches of the
// mapped threads: moved along the cord by some moves and round it by some
// slots, or turned end for end, which turns both height and angle round. The
// creep turns the real cord one slot every four moves, so a motion by a number
// of moves that is no multiple of four meets those steps out of phase: a stitch
// lands within one slot of its image.
bool SomeRealMotionMaps(const BraidSimulation& braid, const ThreadPermutation& map, bool endForEnd)
{
    constexpr int Repeat = 16;
    const int sign = endForEnd ? -1 : 1;
    const int firstMoves = endForEnd ? braid.StepCount() / 2 + Repeat : 0;
    const auto liesOn = [&](const Stitch& stitch, int moves, int turn) {
        const int step = sign * stitch.step + moves;
        if (step < 0 || step >= braid.StepCount())
            return false;
        for (const int index : {2 * step, 2 * step + 1}) {
            const Stitch& onto = braid.Stitches()[index];
            const int off =
                ((sign * stitch.angle + turn - onto.angle) % SlotsPerTurn + SlotsPerTurn + 1)
                % SlotsPerTurn;
            if (off <= 2 && onto.thread == map[stitch.thread - 1])
                return true;
        }
        return false;
    };
    for (int moves = firstMoves; moves < firstMoves + Repeat; ++moves)
        for (int turn = 0; turn < SlotsPerTurn; ++turn) {
            bool all = true;
            for (const Stitch& stitch : braid.Stitches())
                if (all && stitch.step >= Repeat && stitch.step < 2 * Repeat)
                    all = liesOn(stitch, moves, turn);
            if (all)
                return true;
        }
    return false;
}

std::vector<ThreadMask> SomeColourings()
{
    std::vector<ThreadMask> masks;
    for (unsigned mask = 1; mask < AllThreads; mask += 257)
        masks.push_back(ThreadMask(mask));
    return masks;
}

}  // namespace

class TestTwoColourDesigns : public QObject {
    Q_OBJECT

private slots:
    void symmetriesMapTheSimulatedCordOntoItself_data();
    void symmetriesMapTheSimulatedCordOntoItself();
    void motionsOffTheGridGiveNoMap();
    void countIsThePublishedOne();
    void numbersFollowTheCatalogueOrder();
    void colouringsOfOneDesignShareItsNumber();
    void swappingColoursAloneHalvesTheColourings();
};

// Read from the cord's picture (CordRound), not from the steps the search
// used: each map found moving along and round is some shift of the picture,
// each one found end for end some half turn of it. The search reads the
// stitches' columns, the cord in the frame that creeps with the pairs; each map
// is a motion of the real cord as well (to within the creep's one slot), so the
// designs it counts as one look alike on the cord in hand.
void TestTwoColourDesigns::symmetriesMapTheSimulatedCordOntoItself_data()
{
    QTest::addColumn<bool>("endForEnd");
    QTest::newRow("along and round") << false;
    QTest::newRow("end for end") << true;
}

void TestTwoColourDesigns::symmetriesMapTheSimulatedCordOntoItself()
{
    QFETCH(bool, endForEnd);
    const CordRound cord(Twist::Z);
    const BraidSimulation braid(Twist::Z, SymmetrySearchSteps);
    const CordSymmetries symmetries = FindCordSymmetries(braid);
    const auto& found = endForEnd ? symmetries.endForEnd : symmetries.alongAndRound;
    QVERIFY(!found.empty());
    for (const ThreadPermutation& map : found) {
        QVERIFY(SomeMotionMaps(cord, map, endForEnd));
        QVERIFY(SomeRealMotionMaps(braid, map, endForEnd));
    }
    for (const ThreadPermutation& map : symmetries.group)
        QVERIFY(SomeMotionMaps(cord, map, false) || SomeMotionMaps(cord, map, true));

    // The slot's leeway lets no other map through: the two threads of the top
    // pair swapped are no symmetry, and no motion of the real cord makes one.
    ThreadPermutation swapped = IdentityPermutation();
    std::swap(swapped[0], swapped[1]);
    QVERIFY(std::find(symmetries.group.begin(), symmetries.group.end(), swapped)
            == symmetries.group.end());
    QVERIFY(!SomeRealMotionMaps(braid, swapped, endForEnd));
}

// A turn by one column alone, with no step along, moves stitches to where no
// stitch is: the search must find no map for it.
void TestTwoColourDesigns::motionsOffTheGridGiveNoMap()
{
    const BraidSimulation braid(Twist::Z, SymmetrySearchSteps);
    QVERIFY(!ThreadMapOfMotion(braid, {0, 1, false}).has_value());
    QVERIFY(ThreadMapOfMotion(braid, {0, 0, false}) == IdentityPermutation());
    QVERIFY(!ThreadMapOfMotion(BraidSimulation(Twist::Z, 8), {0, 0, false}).has_value());
}

// The independent fact: J. Holden, "Changing Spots: Using Combinatorics to
// Count Japanese Braiding Patterns", Bridges 2022, pp. 327-330, counts 1,161
// two-colour designs (four more than the hand count of "Kongō Gumi: A
// Cacophony of Spots, Coils, Zags and Lines").
void TestTwoColourDesigns::countIsThePublishedOne()
{
    QCOMPARE(TwoColourCatalogue::OfRoundBraid().Count(), 1161);
    QCOMPARE(TwoColourDesignCount, TwoColourCatalogue::OfRoundBraid().Count());
}

void TestTwoColourDesigns::numbersFollowTheCatalogueOrder()
{
    const TwoColourCatalogue& catalogue = TwoColourCatalogue::OfRoundBraid();
    int inGroups = 0;
    for (int threads = 1; threads <= ThreadCount / 2; ++threads)
        inGroups += catalogue.CountWithSecondColour(threads);
    QCOMPARE(inGroups, catalogue.Count());
    QCOMPARE(catalogue.CountWithSecondColour(1), 1);  // a row of the cord meets every thread
    for (int number = 1; number <= catalogue.Count(); ++number) {
        const ThreadMask design = catalogue.Design(number);
        QCOMPARE(catalogue.NumberOf(design), std::optional<int>(number));
        QCOMPARE(catalogue.Canonical(design), design);
        if (number > 1) {
            const ThreadMask before = catalogue.Design(number - 1);
            QVERIFY(SecondColourCount(before) < SecondColourCount(design)
                    || (SecondColourCount(before) == SecondColourCount(design) && before < design));
        }
    }
    QCOMPARE(catalogue.NumberOf(0), std::nullopt);
    QCOMPARE(catalogue.NumberOf(AllThreads), std::nullopt);
}

void TestTwoColourDesigns::colouringsOfOneDesignShareItsNumber()
{
    const TwoColourCatalogue& catalogue = TwoColourCatalogue::OfRoundBraid();
    const std::vector<ThreadPermutation> symmetries =
        FindCordSymmetries(BraidSimulation(Twist::Z, SymmetrySearchSteps)).group;
    for (const ThreadMask mask : SomeColourings()) {
        const std::optional<int> number = catalogue.NumberOf(mask);
        QVERIFY(number.has_value());
        QCOMPARE(catalogue.NumberOf(ThreadMask(~mask)), number);
        for (const ThreadPermutation& map : symmetries)
            QCOMPARE(catalogue.NumberOf(Permuted(map, mask)), number);
    }
}

// With no motion at all, each colouring and its swap are one design:
// (2^16 - 2) / 2 of them.
void TestTwoColourDesigns::swappingColoursAloneHalvesTheColourings()
{
    const TwoColourCatalogue catalogue({IdentityPermutation()});
    QCOMPARE(catalogue.Count(), (65536 - 2) / 2);
}

QTEST_APPLESS_MAIN(TestTwoColourDesigns)
#include "tst_twocolourdesigns.moc"
