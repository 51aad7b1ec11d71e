// SPDX-License-Identifier: MIT
#include "cordstrip.h"
#include "patternstate.h"

#include <QTest>

class TestCordStrip : public QObject {
    Q_OBJECT

private slots:
    void findsTheCellsUnlikeTheirThread();
};

// A cell drawn in another colour than its thread is one the cord will not
// show as drawn; a system colour and the RGB value it draws in are one colour.
void TestCordStrip::findsTheCellsUnlikeTheirThread()
{
    constexpr TColor Red = 0x0000C8;
    constexpr TColor Navy = 0x782814;
    PatternState state;
    QCOMPARE(CellsUnlikeTheirThread(state), std::vector<int>());
    state.SetThreadColor(6, Red);  // its cells 6, 14, 30, 46 and 54 stay white
    state.SetCellColor(4, Navy);   // a cell of thread 1
    QCOMPARE(CellsUnlikeTheirThread(state), (std::vector<int>{4, 6, 14, 30, 46, 54}));
    QVERIFY(IsCellUnlikeItsThread(state, 4));
    QVERIFY(!IsCellUnlikeItsThread(state, 5));
    QVERIFY(!IsCellUnlikeItsThread(state, 0));
    state.RecolorThread(6, clGradientInactiveCaption);
    state.SetThreadColor(6, 0xF2E4D7);  // draws as its cells do
    QCOMPARE(CellsUnlikeTheirThread(state), std::vector<int>{4});
}

QTEST_MAIN(TestCordStrip)
#include "tst_cordstrip.moc"
