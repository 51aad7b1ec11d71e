// SPDX-License-Identifier: MIT
#include "diskslots.h"
#include "sheetlayout.h"
#include "sheetmoves.h"

#include <QTest>

#include <cmath>
#include <numbers>

Q_DECLARE_METATYPE(Twist)

namespace {

// The slot whose direction from the disk's centre, on the sheet, is nearest.
int SlotTowards(QPointF point)
{
    const QPointF from = point - Sheet::DiskCentre;
    const double clockwiseFromTop = std::atan2(from.x(), -from.y());
    const double slotsRound = clockwiseFromTop * DiskSlotCount / (2 * std::numbers::pi) + 0.5;
    const int slot = int(std::lround(slotsRound)) % DiskSlotCount;
    return slot <= 0 ? slot + DiskSlotCount : slot;
}

}  // namespace

class TestSheetMoves : public QObject {
    Q_OBJECT

private slots:
    void firstStepArrowsRunBetweenTheirSlots_data();
    void firstStepArrowsRunBetweenTheirSlots();
    void roundsAreMarkedEvenlyFromTheDiskEnd_data();
    void roundsAreMarkedEvenlyFromTheDiskEnd();
};

// Worked out by hand on a disk: the first Z step takes the thread in slot 1
// down to slot 15 and the one in slot 17 up to slot 31; the first S step, its
// mirror, 32 to 18 and 16 to 2.
void TestSheetMoves::firstStepArrowsRunBetweenTheirSlots_data()
{
    QTest::addColumn<Twist>("twist");
    QTest::addColumn<QList<int>>("moves");  // down from, to; up from, to
    QTest::newRow("Z") << Twist::Z << QList{1, 15, 17, 31};
    QTest::newRow("S") << Twist::S << QList{32, 18, 16, 2};
}

void TestSheetMoves::firstStepArrowsRunBetweenTheirSlots()
{
    QFETCH(Twist, twist);
    QFETCH(QList<int>, moves);
    const std::vector<QLineF> arrows = FirstStepArrows(twist);
    QCOMPARE(arrows.size(), std::size_t(2));
    QCOMPARE((QList{SlotTowards(arrows[0].p1()), SlotTowards(arrows[0].p2()),
                    SlotTowards(arrows[1].p1()), SlotTowards(arrows[1].p2())}),
             moves);
}

void TestSheetMoves::roundsAreMarkedEvenlyFromTheDiskEnd_data()
{
    QTest::addColumn<Twist>("twist");
    QTest::newRow("Z") << Twist::Z;
    QTest::newRow("S") << Twist::S;
}

// The repeat (the set-up back after 128 moves) is 16 rounds of 8 moves: the
// strip's marks number them 1 to 16 down from the disk end, evenly, from the
// strip's top to its bottom.
void TestSheetMoves::roundsAreMarkedEvenlyFromTheDiskEnd()
{
    QFETCH(Twist, twist);
    const std::vector<double> lines = RoundLinesOnSheet(twist);
    const std::vector<RoundMark> marks = RoundMarks(twist);
    QCOMPARE(marks.size(), std::size_t(16));
    QCOMPARE(lines.size(), marks.size() + 1);
    QVERIFY(std::abs(lines.front() - Sheet::StripBox.top()) < 1e-9);
    QVERIFY(std::abs(lines.back() - Sheet::StripBox.bottom()) < 1e-9);
    const double round = Sheet::StripBox.height() / 16;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        QCOMPARE(marks[i].number, int(i + 1));
        QVERIFY(std::abs(lines[i + 1] - lines[i] - round) < 1e-9);
        QVERIFY(marks[i].middle > lines[i] && marks[i].middle < lines[i + 1]);
    }
}

QTEST_MAIN(TestSheetMoves)
#include "tst_sheetmoves.moc"
