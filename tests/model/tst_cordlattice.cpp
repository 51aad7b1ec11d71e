// SPDX-License-Identifier: MIT
#include "cordlattice.h"

#include <QTest>

#include <set>

class TestCordLattice : public QObject {
    Q_OBJECT

private slots:
    void cellsFillTheDiagramsRowsOnce();
    void roundIsDerivedFromTheThreadMap();
    void coloursRepeatOnlyEvery32Rows();
};

// 14 rows of five and four cells in turn, each cell at its own place.
void TestCordLattice::cellsFillTheDiagramsRowsOnce()
{
    std::set<std::pair<int, int>> places;
    for (int cell = 1; cell <= CellCount; ++cell) {
        const LatticePlace place = LatticePlaceOfCell(cell);
        // A cell stands where row + column is even, in columns 0..8.
        QVERIFY2((place.row + place.column) % 2 == 0, qPrintable(QString::number(cell)));
        QVERIFY(place.column >= 0 && place.column < LatticeColumns);
        QVERIFY(place.row >= 0 && place.row < DiagramRows);
        QCOMPARE(CellAtLatticePlace(place.row, place.column), cell);
        places.insert({place.row, place.column});
    }
    QCOMPARE(int(places.size()), CellCount);
    QCOMPARE(LatticePlaceOfCell(5), (LatticePlace{0, 8}));
    QCOMPARE(LatticePlaceOfCell(6), (LatticePlace{1, 1}));
    QCOMPARE(LatticePlaceOfCell(63), (LatticePlace{13, 7}));
    QCOMPARE(CellAtLatticePlace(0, 1), 0);
    QCOMPARE(CellAtLatticePlace(14, 0), 0);
}

// Reading the thread map cell by cell into the round at (c - 7r) / 2 fills each
// of its 16 places with one thread, without a contradiction, and gives the
// round the lattice uses: every one of the 63 cells follows the rule.
void TestCordLattice::roundIsDerivedFromTheThreadMap()
{
    std::array<int, ThreadCount> derived{};
    for (int cell = 1; cell <= CellCount; ++cell) {
        const LatticePlace place = LatticePlaceOfCell(cell);
        const int step = (place.column - 7 * place.row) / 2;
        int& thread = derived[((step % ThreadCount) + ThreadCount) % ThreadCount];
        QVERIFY2(thread == 0 || thread == ThreadMap[cell], qPrintable(QString::number(cell)));
        thread = ThreadMap[cell];
        QCOMPARE(ThreadAtLatticePlace(place.row, place.column), ThreadMap[cell]);
    }
    QCOMPARE(derived, LatticeRound);
    QCOMPARE(std::set<int>(derived.begin(), derived.end()).size(), std::size_t(ThreadCount));
}

// Each row of the strip is a row of the cord 32 rows further on, and no
// shorter stretch repeats: with 16 colours a red thread is one colour in 32 rows.
void TestCordLattice::coloursRepeatOnlyEvery32Rows()
{
    const auto rowsAgree = [](int row, int other) {
        for (int column = row % 2; column < LatticeColumns; column += 2)
            if (ThreadAtLatticePlace(row, column) != ThreadAtLatticePlace(other, column))
                return false;
        return true;
    };
    for (int row = 0; row < CordRepeatRows; ++row)
        QVERIFY(rowsAgree(row, row + CordRepeatRows));
    for (int shift = 2; shift < CordRepeatRows; shift += 2)
        QVERIFY2(!rowsAgree(0, shift), qPrintable(QString::number(shift)));

    // A thread comes back to a row's first cell only after its whole round.
    int cells = 0;
    for (int row = 0; row < CordRepeatRows; ++row)
        for (int column = row % 2; column < LatticeColumns; column += 2)
            cells += ThreadAtLatticePlace(row, column) == 1;
    QCOMPARE(cells, (5 + 4) * CordRepeatRows / 2 / ThreadCount);
}

QTEST_GUILESS_MAIN(TestCordLattice)
#include "tst_cordlattice.moc"
