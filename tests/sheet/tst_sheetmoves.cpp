// SPDX-License-Identifier: MIT
#include "cordround.h"
#include "diskslots.h"
#include "sheetlayout.h"
#include "sheetmoves.h"

#include <QTest>

#include <cmath>
#include <numbers>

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
    void firstStepArrowsRunBetweenTheirSlots();
    void turnMarksAreEightStepsApart();
};

// Worked out by hand on a disk: the first step takes the thread in slot 1 down
// to slot 15 and the one in slot 17 up to slot 31.
void TestSheetMoves::firstStepArrowsRunBetweenTheirSlots()
{
    const std::vector<QLineF> arrows = FirstStepArrows();
    QCOMPARE(arrows.size(), std::size_t(2));
    QCOMPARE(SlotTowards(arrows[0].p1()), 1);
    QCOMPARE(SlotTowards(arrows[0].p2()), 15);
    QCOMPARE(SlotTowards(arrows[1].p1()), 17);
    QCOMPARE(SlotTowards(arrows[1].p2()), 31);
}

// Down the strip, each mark is one more turn of the disk (eight steps) back
// from the braid's last stitch, none left out, and lower than the one before.
void TestSheetMoves::turnMarksAreEightStepsApart()
{
    const CordRound cord;
    const std::vector<StripPlace> places = WholeTurnPlaces();
    QVERIFY(places.size() >= std::size_t(CordRepeatRows * 4 / 8 - 1));
    for (std::size_t turn = 0; turn < places.size(); ++turn) {
        const StripPlace place = places[turn];
        QVERIFY(place.column >= 0 && place.column < LatticeColumns);
        QCOMPARE(cord.TopLeft().step - cord.StitchAt(place.row, place.column).step,
                 8 * int(turn + 1));
        if (turn > 0)
            QVERIFY(place.row > places[turn - 1].row);
    }
}

QTEST_MAIN(TestSheetMoves)
#include "tst_sheetmoves.moc"
