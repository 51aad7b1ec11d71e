// SPDX-License-Identifier: MIT
#include "formfixture.h"
#include "shapewidget.h"

#include <QSignalSpy>

namespace {

// TColor keeps red in its lowest byte and blue in the third, so 0x0000FF is red and not blue.
const TColor Red = 0x0000FF;

// True when thread t, its marker and every cell of it hold colour c, and no other thread does.
bool OnlyThreadHas(const PatternState& state, int t, TColor c)
{
    // Each thread is held to both directions: thread t must have c throughout, and a single marker
    // or cell of another thread with c fails the check. The answer means something only when c is
    // absent from the pattern before the press.
    for (int thread = 1; thread <= ThreadCount; ++thread) {
        const bool expected = thread == t;
        if ((state.ThreadColor(thread) == c) != expected)
            return false;
        for (int cell : CellsOfThread[thread])
            if ((state.CellColor(cell) == c) != expected)
                return false;
    }
    return true;
}

// Threads are numbered from 1, so thread 0 matches none and c is expected nowhere.
bool NothingHas(const PatternState& state, TColor c) { return OnlyThreadHas(state, 0, c); }

}  // namespace

// Presses are aimed at window coordinates, and their outcome is read from the form's State() and
// from what the fixture's platform recorded. Each test function builds a fresh FormFixture, so no
// colour carries over between tests or rows.
class TestPresses : public QObject {
    Q_OBJECT

private slots:
    void pressRecoloursTheThreadUnderThePoint_data();
    void pressRecoloursTheThreadUnderThePoint();
    void eachCellRecoloursItsOwnThread();
    void anyButtonAndModifierActs_data();
    void anyButtonAndModifierActs();
    void pressesElsewhereDoNothing_data();
    void pressesElsewhereDoNothing();
    void draggingReachesNoOtherCell();
    void secondPressOfADoubleClickActsAgain();
    void firstPressAppliesTheStartColour();
    void colourDialogSetsTheCurrentColourOnlyWhenConfirmed();
};

void TestPresses::pressRecoloursTheThreadUnderThePoint_data()
{
    QTest::addColumn<QPoint>("point");  // client-area coordinates
    QTest::addColumn<int>("thread");

    QTest::newRow("cell 20, middle") << QPoint(77, 203) << 1;
    QTest::newRow("cell 25 equals marker 7") << QPoint(98, 232) << 7;
    QTest::newRow("marker 7, middle") << QPoint(604, 378) << 7;
    // The press counts for the whole box of the cell, even where the rounded figure leaves the
    // corner unpainted.
    QTest::newRow("cell 1, corner outside its rounding") << QPoint(22, 64) << 7;
    // Marker 16 takes presses beyond the square drawn in it: x = 316 and x = 359 are the ends of a
    // span of 44 pixels, with the square's centre at 338.
    QTest::newRow("marker 16, left of its square") << QPoint(316, 118) << 16;
    QTest::newRow("marker 16, right of its square") << QPoint(359, 118) << 16;
    // Two markers overlap here. x = 452 to 460 goes to thread 2, while 451, one pixel to the left,
    // is still thread 1.
    QTest::newRow("strip of thread1/thread2, left end") << QPoint(452, 70) << 2;
    QTest::newRow("strip of thread1/thread2, right end") << QPoint(460, 70) << 2;
    QTest::newRow("thread1 just left of the strip") << QPoint(451, 70) << 1;
    QTest::newRow("strip of thread10/thread9") << QPoint(456, 445) << 9;
    QTest::newRow("thread10 just left of the strip") << QPoint(451, 445) << 10;
    // Lines shared by neighbouring cells belong to the later-created one.
    QTest::newRow("Shape1|Shape6 column: Shape6") << QPoint(44, 100) << 6;
    // Shape10 was created after Shape1, so the shared line at y = 121 is its own and the press
    // reaches thread 13.
    QTest::newRow("Shape1|Shape10 row: Shape10") << QPoint(30, 121) << 13;
    QTest::newRow("Shape10|Shape19 row: Shape19") << QPoint(30, 177) << 3;
    QTest::newRow("Shape2|Shape6 column: Shape6") << QPoint(66, 100) << 6;
    QTest::newRow("Shape5|Shape9 column: Shape9") << QPoint(195, 100) << 7;
    QTest::newRow("Shape63, its last pixel") << QPoint(195, 490) << 12;
    // Every other marker at the centre of its drawn square, so that each marker's
    // own handler and binding is pressed once.
    // clang-format off
    QTest::newRow("marker 3")  << QPoint(583, 118) << 3;
    QTest::newRow("marker 4")  << QPoint(604, 146) << 4;
    QTest::newRow("marker 5")  << QPoint(649, 245) << 5;
    QTest::newRow("marker 6")  << QPoint(649, 273) << 6;
    QTest::newRow("marker 8")  << QPoint(583, 406) << 8;
    QTest::newRow("marker 11") << QPoint(338, 406) << 11;
    QTest::newRow("marker 12") << QPoint(317, 378) << 12;
    QTest::newRow("marker 13") << QPoint(274, 273) << 13;
    QTest::newRow("marker 14") << QPoint(274, 245) << 14;
    QTest::newRow("marker 15") << QPoint(317, 146) << 15;
    QTest::newRow("marker 16") << QPoint(338, 118) << 16;
    // clang-format on
}

void TestPresses::pressRecoloursTheThreadUnderThePoint()
{
    QFETCH(QPoint, point);
    QFETCH(int, thread);
    FormFixture f;
    f.form.State().SetCurrentColor(Red);
    QTest::mousePress(f.form.windowHandle(), Qt::LeftButton, {}, f.WindowPoint(point));
    QTest::mouseRelease(f.form.windowHandle(), Qt::LeftButton, {}, f.WindowPoint(point));
    QVERIFY(OnlyThreadHas(f.form.State(), thread, Red));
}

// Every cell, pressed in its middle, recolours the thread the model gives it, in
// a colour of its own so that a press reaching another cell's thread shows.
void TestPresses::eachCellRecoloursItsOwnThread()
{
    FormFixture f;
    for (int n = 1; n <= CellCount; ++n) {
        // n = 20 gives 0x14283C. As one fixture serves all the cells, a repeated colour could be
        // left over from an earlier press and hide a miss.
        const TColor colour = TColor(0x010203 * n);
        f.form.State().SetCurrentColor(colour);
        const QPoint middle = f.Cell(n)->mapTo(f.form.centralWidget(), f.Cell(n)->rect().center());
        QTest::mouseClick(f.form.windowHandle(), Qt::LeftButton, {}, f.WindowPoint(middle));
        // Cells of one thread are pressed at different n, so the check also shows that the newer
        // colour replaced the older one throughout the thread.
        QVERIFY2(OnlyThreadHas(f.form.State(), ThreadMap[n], colour),
                 qPrintable(f.Cell(n)->objectName()));
    }
}

void TestPresses::anyButtonAndModifierActs_data()
{
    // clang-format off
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers{};
    QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers{};
    QTest::newRow("middle") << Qt::MiddleButton << Qt::KeyboardModifiers{};
    // Qt::ShiftModifier alone is a Qt::KeyboardModifier, not the column's flags type, so it is
    // converted explicitly.
    QTest::newRow("shift") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("ctrl") << Qt::RightButton << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("alt") << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::AltModifier);
    // clang-format on
}

void TestPresses::anyButtonAndModifierActs()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    FormFixture f;
    f.form.State().SetCurrentColor(Red);

    QTest::mouseClick(f.form.windowHandle(), button, modifiers, f.WindowPoint({77, 203}));
    QVERIFY(OnlyThreadHas(f.form.State(), 1, Red));

    // A second colour tells the marker's press from the cell's, which left Red behind on thread 1.
    f.form.State().SetCurrentColor(0x00FF00);
    QTest::mouseClick(f.form.windowHandle(), button, modifiers, f.WindowPoint({604, 378}));
    QCOMPARE(f.form.State().ThreadColor(7), 0x00FF00);

    // The swatch opens the colour dialog with any button.
    QTest::mouseClick(f.form.windowHandle(), button, modifiers, f.WindowPoint({120, 30}));
    // The count covers all three clicks, so it also shows that the cell and the marker opened no
    // dialog.
    QCOMPARE(f.platform.colorDialogs, 1);
}

void TestPresses::pressesElsewhereDoNothing_data()
{
    // clang-format off
    QTest::addColumn<QPoint>("point");
    QTest::newRow("disk between markers") << QPoint(462, 200);
    QTest::newRow("disk box outside the circle") << QPoint(255, 60);
    QTest::newRow("Старт") << QPoint(445, 98);
    QTest::newRow("Рекомендуем магазин") << QPoint(600, 55);
    QTest::newRow("panel GroupBox1 between cells") << QPoint(12, 300);
    QTest::newRow("panel GroupBox2 caption") << QPoint(30, 5);
    QTest::newRow("panel GroupBox5 right of the help") << QPoint(650, 30);
    QTest::newRow("panel GroupBox3 left of the version") << QPoint(240, 490);
    QTest::newRow("help text") << QPoint(300, 28);
    QTest::newRow("version line") << QPoint(400, 488);
    QTest::newRow("invitation before the forum link") << QPoint(300, 505);
    QTest::newRow("window background") << QPoint(231, 300);
    // clang-format on
}

void TestPresses::pressesElsewhereDoNothing()
{
    QFETCH(QPoint, point);
    FormFixture f;
    f.form.State().SetCurrentColor(Red);
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        QTest::mouseClick(f.form.windowHandle(), button, {}, f.WindowPoint(point));
    // Three effects are ruled out for each point: a recoloured thread, the colour dialog and an
    // opened page.
    QVERIFY(NothingHas(f.form.State(), Red));
    QCOMPARE(f.platform.colorDialogs, 0);
    QVERIFY(f.platform.openedPages.isEmpty());
}

void TestPresses::draggingReachesNoOtherCell()
{
    FormFixture f;
    f.form.State().SetCurrentColor(Red);
    QWindow* window = f.form.windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, f.WindowPoint({77, 203}));  // cell 20, thread 1
    // The first point lies on cell 25 and the last on marker 7, both of thread 7. The cell that
    // took the press keeps receiving the moves, so the controls passed over must not start a press
    // of their own.
    for (QPoint p : {QPoint(98, 232), QPoint(140, 260), QPoint(604, 378)})
        QTest::mouseMove(window, f.WindowPoint(p));
    QTest::mouseRelease(window, Qt::LeftButton, {}, f.WindowPoint({604, 378}));
    QVERIFY(OnlyThreadHas(f.form.State(), 1, Red));
}

void TestPresses::secondPressOfADoubleClickActsAgain()
{
    FormFixture f;
    // The second press applies the same colour again and leaves the state as it was, so only the
    // signal count can show that it acted.
    QSignalSpy presses(f.Cell(20), &ShapeWidget::pressed);
    f.form.State().SetCurrentColor(Red);
    QTest::mouseDClick(f.form.windowHandle(), Qt::LeftButton, {}, f.WindowPoint({77, 203}));
    // Qt delivers the second press as a double click event, not as a press event, and the cell
    // must emit pressed for both.
    QCOMPARE(presses.count(), 2);
    QVERIFY(OnlyThreadHas(f.form.State(), 1, Red));
}

void TestPresses::firstPressAppliesTheStartColour()
{
    FormFixture f;
    QTest::mouseClick(f.form.windowHandle(), Qt::LeftButton, {}, f.WindowPoint({98, 232}));
    QVERIFY(OnlyThreadHas(f.form.State(), 7, -16777188));
}

void TestPresses::colourDialogSetsTheCurrentColourOnlyWhenConfirmed()
{
    FormFixture f;
    const QPoint swatch = f.WindowPoint({120, 30});

    QTest::mouseClick(f.form.windowHandle(), Qt::LeftButton, {}, swatch);  // cancelled
    // The dialog is offered black although the current colour is a different value, and cancelling
    // leaves both the state and the swatch alone.
    QCOMPARE(f.platform.colorOffered, clBlack);
    QCOMPARE(f.form.State().CurrentColor(), -16777188);
    QCOMPARE(PaintedColour(f.Find("ActiveColor")), ScreenColor(-16777188));

    // Black is what the dialog offered anyway; confirming it unchanged must still replace the
    // start colour.
    f.platform.colorAnswer = clBlack;
    QTest::mouseClick(f.form.windowHandle(), Qt::LeftButton, {}, swatch);
    QCOMPARE(f.form.State().CurrentColor(), clBlack);
    QCOMPARE(PaintedColour(f.Find("ActiveColor")), ScreenColor(clBlack));

    f.platform.colorAnswer = Red;
    QTest::mouseClick(f.form.windowHandle(), Qt::LeftButton, {}, swatch);
    QCOMPARE(f.form.State().CurrentColor(), Red);
    QVERIFY(NothingHas(f.form.State(), Red));  // cells wait for the next press

    f.platform.colorAnswer.reset();
    QTest::mouseClick(f.form.windowHandle(), Qt::LeftButton, {}, swatch);
    QCOMPARE(f.platform.colorOffered, Red);  // the last confirmed colour, not the swatch's
    QCOMPARE(f.form.State().CurrentColor(), Red);
    // One dialog for each click: cancelled, black, red, cancelled.
    QCOMPARE(f.platform.colorDialogs, 4);
}

QTEST_MAIN(TestPresses)
#include "tst_presses.moc"
