// SPDX-License-Identifier: MIT
#include "cordround.h"
#include "cordsymmetry.h"
#include "cordsymmetrysearch.h"
#include "twocolourdesigns.h"

#include <QTest>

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
// each one found end for end some half turn of it.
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
    const CordSymmetries symmetries =
        FindCordSymmetries(BraidSimulation(Twist::Z, SymmetrySearchSteps));
    const auto& found = endForEnd ? symmetries.endForEnd : symmetries.alongAndRound;
    QVERIFY(!found.empty());
    for (const ThreadPermutation& map : found)
        QVERIFY(SomeMotionMaps(cord, map, endForEnd));
    for (const ThreadPermutation& map : symmetries.group)
        QVERIFY(SomeMotionMaps(cord, map, false) || SomeMotionMaps(cord, map, true));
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
