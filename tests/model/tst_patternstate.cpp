// SPDX-License-Identifier: MIT
#include "patternstate.h"
#include "recordinglistener.h"

#include <QTest>

#include <algorithm>
#include <climits>
#include <functional>
#include <numeric>
#include <vector>

namespace {

// Exercises the colours that PatternState holds for 63 cells, 16 thread markers and one current
// colour. Most tests write through the state's methods, then check both the values read back and
// the log of a RecordingListener, where "t4" stands for marker 4, "c7" for cell 7 and "current"
// for the current colour. The listener is attached after any setup writes, so that the log holds
// only what the tested call reports. The rows with numbers lean on the fixed thread map, so a
// changed map means changed rows here.
const TColor Red = 0x0000FF;
const TColor Green = 0x00FF00;
const TColor Blue = 0xFF0000;

// A write with a number, and the read of the same kind of number.
using Operation = std::function<void(PatternState&, int number)>;
using Reading = std::function<TColor(const PatternState&, int number)>;

}  // namespace

// Qt Test carries column values in QVariant, so both function types need a metatype before
// addColumn and QFETCH can use them. The macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Reading)

class TestPatternState : public QObject {
    Q_OBJECT

private slots:
    void startsWhiteWithTheInactiveCaptionColour();
    void cellListsAgreeWithTheThreadMap();
    // Qt Test pairs a slot with its _data slot by name and runs the test once for each row;
    // renaming one without the other breaks the pair.
    void recolorChangesTheMarkerThenItsCells_data();
    void recolorChangesTheMarkerThenItsCells();
    void recolorThroughAnyCellOfTheThread_data();
    void recolorThroughAnyCellOfTheThread();
    void outOfRangeNumbersChangeNothing_data();
    void outOfRangeNumbersChangeNothing();
    void syncTakesTheFirstCellAndLeavesCells();
    void syncOnANewModelReportsNothing();
    void writingTheHeldValueIsNoChange();
    void anyValueIsStoredUnchanged_data();
    void anyValueIsStoredUnchanged();
    void currentColourTouchesNoThread();
    void recolorReconcilesAThreadThatDiffersFromItsCells();
    void takingADesignsColoursTellsEachChangeInOrder();
    void statesAreEqualOnlyWithEveryColourEqual_data();
    void statesAreEqualOnlyWithEveryColourEqual();
};

void TestPatternState::startsWhiteWithTheInactiveCaptionColour()
{
    // Nothing is written first, so these are the constructor's values. The literals pin the
    // numbers themselves: a changed colour constant would show up here.
    const PatternState state;
    for (int n = 1; n <= CellCount; ++n)
        QCOMPARE(state.CellColor(n), 16777215);
    for (int t = 1; t <= ThreadCount; ++t)
        QCOMPARE(state.ThreadColor(t), 16777215);
    QCOMPARE(state.CurrentColor(), -16777188);
}

// The thread map itself is checked against the lattice rule (tst_cordlattice)
// and the braid on the disk (tst_braidsimulation); the lists made from it must
// hold every cell once, under its own thread, ascending.
void TestPatternState::cellListsAgreeWithTheThreadMap()
{
    std::vector<int> listed;
    for (int thread = 1; thread <= ThreadCount; ++thread) {
        const CellList& cells = CellsOfThread[thread];
        QVERIFY(cells.count >= 1);
        // With greater_equal the search stops at the first neighbour that is not larger than the
        // one before, so reaching the end proves strictly ascending order. 4 20 44 60 passes; 4 20
        // 20 would stop at the repeated 20.
        QVERIFY(std::adjacent_find(cells.begin(), cells.end(), std::greater_equal<int>())
                == cells.end());
        for (int cell : cells)
            QCOMPARE(ThreadMap[cell], thread);
        // SyncMarkersFromCells is expected to take a marker's colour from the first cell, so this
        // table must agree with the head of each list.
        QCOMPARE(FirstCellOfThread[thread], cells.front());
        listed.insert(listed.end(), cells.begin(), cells.end());
    }
    // The lists were appended thread by thread, so the numbers are out of order until sorted.
    // Compared with 1..63, a missing cell, a repeated one or a stray number each makes the vectors
    // differ.
    std::sort(listed.begin(), listed.end());
    std::vector<int> everyCell(CellCount);
    std::iota(everyCell.begin(), everyCell.end(), 1);
    QCOMPARE(listed, everyCell);
}

void TestPatternState::recolorChangesTheMarkerThenItsCells_data()
{
    // clang-format off
    QTest::addColumn<int>("thread");
    // The expected log fixes the order too: the marker comes first, then the thread's cells in
    // ascending order.
    QTest::addColumn<QString>("changes");
    QTest::newRow("3 cells: thread 4") << 4 << "t4 c7 c31 c47";
    QTest::newRow("4 cells: thread 1") << 1 << "t1 c4 c20 c44 c60";
    QTest::newRow("5 cells: thread 6") << 6 << "t6 c6 c14 c30 c46 c54";
    QTest::newRow("5 cells: thread 16") << 16 << "t16 c5 c21 c37 c45 c61";
    // clang-format on
}

void TestPatternState::recolorChangesTheMarkerThenItsCells()
{
    QFETCH(int, thread);
    QFETCH(QString, changes);

    PatternState state;
    RecordingListener listener;
    state.SetListener(&listener);
    state.RecolorThread(thread, Red);

    QCOMPARE(listener.Log(), changes);
    // Exactly the reported items hold the new colour; all others stay white.
    for (int n = 1; n <= CellCount; ++n)
        QCOMPARE(state.CellColor(n), ThreadMap[n] == thread ? Red : clWhite);
    // The state is checked apart from the log, since a write that told the listener nothing would
    // not appear there.
    for (int t = 1; t <= ThreadCount; ++t)
        QCOMPARE(state.ThreadColor(t), t == thread ? Red : clWhite);
}

void TestPatternState::recolorThroughAnyCellOfTheThread_data()
{
    // clang-format off
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("thread");
    QTest::newRow("cell 4") << 4 << 1;
    QTest::newRow("cell 20") << 20 << 1;
    QTest::newRow("cell 44") << 44 << 1;
    QTest::newRow("cell 60") << 60 << 1;
    QTest::newRow("cell 25") << 25 << 7;
    QTest::newRow("cell 63") << 63 << 12;
    // clang-format on
}

void TestPatternState::recolorThroughAnyCellOfTheThread()
{
    QFETCH(int, cell);
    QFETCH(int, thread);

    // Two fresh states get the same colour by the two routes. Equal logs show that the route
    // through a cell reports the marker first as well, whichever cell was named: cell 44 still
    // gives t1 c4 c20 c44 c60.
    PatternState byCell;
    PatternState byMarker;
    RecordingListener cellLog;
    RecordingListener markerLog;
    byCell.SetListener(&cellLog);
    byMarker.SetListener(&markerLog);

    byCell.RecolorThreadOfCell(cell, Blue);
    byMarker.RecolorThread(thread, Blue);

    QVERIFY(byCell == byMarker);
    QCOMPARE(cellLog.Log(), markerLog.Log());
}

void TestPatternState::outOfRangeNumbersChangeNothing_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<Reading>("reading");  // reads the same number back
    QTest::addColumn<int>("number");
    const Operation recolorThread = [](PatternState& s, int n) { s.RecolorThread(n, Red); };
    const Operation recolorCell = [](PatternState& s, int n) { s.RecolorThreadOfCell(n, Red); };
    const Operation setCell = [](PatternState& s, int n) { s.SetCellColor(n, Red); };
    const Operation setThread = [](PatternState& s, int n) { s.SetThreadColor(n, Red); };
    // A pointer to a const member function fits Reading, as std::function passes the first
    // argument as the object.
    const Reading cellColor = &PatternState::CellColor;
    const Reading threadColor = &PatternState::ThreadColor;
    // Threads run from 1 to 16 and cells from 1 to 63, so 0 and 17 or 64 lie just outside each
    // range, while INT_MIN and INT_MAX catch arithmetic on the number before its check.
    for (int bad : {0, 17, -1, INT_MIN, INT_MAX})
        QTest::addRow("RecolorThread(%d)", bad) << recolorThread << threadColor << bad;
    for (int bad : {0, 64, -1, INT_MIN, INT_MAX})
        QTest::addRow("RecolorThreadOfCell(%d)", bad) << recolorCell << cellColor << bad;
    for (int bad : {0, 64, -5})
        QTest::addRow("SetCellColor(%d)", bad) << setCell << cellColor << bad;
    for (int bad : {0, 17, -5})
        QTest::addRow("SetThreadColor(%d)", bad) << setThread << threadColor << bad;
}

void TestPatternState::outOfRangeNumbersChangeNothing()
{
    QFETCH(Operation, operation);
    QFETCH(Reading, reading);
    QFETCH(int, number);

    PatternState state;
    RecordingListener listener;
    state.SetListener(&listener);
    const PatternState before = state;

    operation(state, number);

    QVERIFY(state == before);
    QVERIFY(listener.changes.empty());
    // Black is the answer for a number out of range. Every item here is still white, so a read
    // that landed on a real item would fail.
    QCOMPARE(reading(state, number), clBlack);  // reading it is safe too
}

void TestPatternState::syncTakesTheFirstCellAndLeavesCells()
{
    PatternState state;
    // Cells 4 and 20 belong to the same thread but differ, which shows which of them the marker
    // follows: marker 1 must become Red, not Blue. The other 14 markers already match their white
    // first cells and so stay out of the log.
    state.SetCellColor(4, Red);    // first cell of thread 1
    state.SetCellColor(20, Blue);  // a later cell of thread 1
    state.SetCellColor(8, Green);  // first cell of thread 2
    RecordingListener listener;
    state.SetListener(&listener);

    state.SyncMarkersFromCells();

    QCOMPARE(state.ThreadColor(1), Red);
    QCOMPARE(state.ThreadColor(2), Green);
    QCOMPARE(state.CellColor(4), Red);
    QCOMPARE(state.CellColor(20), Blue);
    QCOMPARE(state.CellColor(8), Green);
    QCOMPARE(listener.Log(), QString("t1 t2"));
}

void TestPatternState::syncOnANewModelReportsNothing()
{
    PatternState state;
    RecordingListener listener;
    state.SetListener(&listener);
    const PatternState before = state;
    state.SyncMarkersFromCells();
    QVERIFY(state == before);
    QVERIFY(listener.changes.empty());
}

void TestPatternState::writingTheHeldValueIsNoChange()
{
    PatternState state;
    state.RecolorThread(6, Red);
    RecordingListener listener;
    state.SetListener(&listener);

    state.RecolorThread(6, Red);
    state.SetCurrentColor(state.CurrentColor());
    // Cell 1 is not on thread 6, so it is still white and this write changes nothing.
    state.SetCellColor(1, clWhite);
    QVERIFY(listener.changes.empty());

    // Only the item that really differs is reported.
    state.SetCellColor(30, Blue);
    // Thread 6 is Red except for cell 30, just turned Blue. The recolouring therefore reports
    // neither t6 nor the other four cells, and the log reads c30 for the Blue write and c30 again
    // for the return to Red.
    state.RecolorThread(6, Red);
    QCOMPARE(listener.Log(), QString("c30 c30"));
}

void TestPatternState::anyValueIsStoredUnchanged_data()
{
    QTest::addColumn<int>("color");
    // Negative numbers and ones with the high byte set must survive as they are; masking to 24
    // bits would turn -1 into 16777215.
    for (int value : {INT_MIN, -1, 0, INT_MAX, 100, -16777188, -16777000, 0x7F000000})
        QTest::addRow("%d", value) << value;
}

void TestPatternState::anyValueIsStoredUnchanged()
{
    QFETCH(int, color);
    PatternState state;
    state.SetCurrentColor(color);
    // The colour travels as it does in use, from the current colour through cell 63 to marker 12
    // and each of that thread's cells, so a change at any step shows.
    state.RecolorThreadOfCell(63, state.CurrentColor());
    QCOMPARE(state.CurrentColor(), color);
    QCOMPARE(state.ThreadColor(12), color);
    for (int cell : CellsOfThread[12])
        QCOMPARE(state.CellColor(cell), color);
}

void TestPatternState::currentColourTouchesNoThread()
{
    PatternState state;
    RecordingListener listener;
    state.SetListener(&listener);
    state.SetCurrentColor(Red);
    QCOMPARE(listener.Log(), QString("current"));
    for (int n = 1; n <= CellCount; ++n)
        QCOMPARE(state.CellColor(n), clWhite);
}

void TestPatternState::recolorReconcilesAThreadThatDiffersFromItsCells()
{
    PatternState state;
    // As a loaded file may leave it: the marker and each cell disagree.
    state.SetThreadColor(1, Red);
    state.SetCellColor(4, Green);
    state.SetCellColor(44, Blue);

    // Cell 20 is still white, as is cell 60, so the thread holds four different colours before
    // this call. All of them must give way to the new one.
    state.RecolorThreadOfCell(20, 0x123456);

    QCOMPARE(state.ThreadColor(1), 0x123456);
    for (int cell : {4, 20, 44, 60})
        QCOMPARE(state.CellColor(cell), 0x123456);
}

// As a design read from a file takes the window's place: cells, then
// threads, only those that change, and the current colour stays.
void TestPatternState::takingADesignsColoursTellsEachChangeInOrder()
{
    PatternState design;
    // The design is written with higher numbers first, so the ascending log must come from
    // TakeColoursOf and not from the order of these writes.
    design.SetCellColor(63, Red);
    design.SetCellColor(2, Blue);
    design.SetThreadColor(16, Green);
    design.SetThreadColor(1, Red);
    design.SetCurrentColor(Blue);
    PatternState state;
    // Cell 5 is white in the design, so taking its colours must turn this cell back to white and
    // report c5 between c2 and c63.
    state.SetCellColor(5, Green);
    state.SetCurrentColor(Red);
    RecordingListener listener;
    state.SetListener(&listener);

    state.TakeColoursOf(design);

    QCOMPARE(listener.Log(), QString("c2 c5 c63 t1 t16"));
    QCOMPARE(state.CurrentColor(), Red);
    // The current colour was the one difference left; once it matches, full equality proves that
    // every cell and marker was taken over.
    state.SetCurrentColor(Blue);
    QVERIFY(state == design);
}

void TestPatternState::statesAreEqualOnlyWithEveryColourEqual_data()
{
    QTest::addColumn<Operation>("change");
    QTest::addColumn<bool>("equal");
    // clang-format off
    QTest::newRow("cell 63 differs")
        << Operation([](PatternState& s, int) { s.SetCellColor(63, Red); }) << false;
    QTest::newRow("thread 16 differs")
        << Operation([](PatternState& s, int) { s.SetThreadColor(16, Red); }) << false;
    QTest::newRow("the current colour differs")
        << Operation([](PatternState& s, int) { s.SetCurrentColor(Red); }) << false;
    QTest::newRow("only a listener differs")
        << Operation([](PatternState& s, int) {
               // Static because the state keeps being used after the lambda returns; a local
               // listener would leave it with a dangling pointer.
               static RecordingListener listener;
               s.SetListener(&listener);
           }) << true;
    // clang-format on
}

void TestPatternState::statesAreEqualOnlyWithEveryColourEqual()
{
    QFETCH(Operation, change);
    QFETCH(bool, equal);
    PatternState one;
    PatternState other;
    QVERIFY(one == other);

    // The number is there only to fit Operation; these rows ignore it.
    change(other, 0);

    // Compared both ways round, so that an operator that looks at only one side's colours cannot
    // pass.
    QCOMPARE(one == other, equal);
    QCOMPARE(other == one, equal);
}

QTEST_APPLESS_MAIN(TestPatternState)
#include "tst_patternstate.moc"
