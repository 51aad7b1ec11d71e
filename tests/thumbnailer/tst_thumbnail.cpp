// SPDX-License-Identifier: MIT
#include "patternfile.h"
#include "screencolor.h"
#include "thumbnail.h"

#include <QTest>

namespace {

// Thread t's cells in one colour of their own, its marker in another, as a
// loaded file may have them.
PatternState EveryThreadApart()
{
    PatternState state;
    for (int t = 1; t <= ThreadCount; ++t) {
        state.RecolorThread(t, TColor(0x0E0E0E * t) ^ 0x2050F0);
        state.SetThreadColor(t, TColor(0x0D0D0D * t) ^ 0x80A000);
    }
    return state;
}

// Where a client-area point lands in the thumbnail.
QPoint InThumbnail(QPoint client, int size)
{
    for (const ThumbnailPart& part : ThumbnailLayout(size)) {
        if (!part.from.contains(client))
            continue;
        const QPointF share = QPointF(client - part.from.topLeft()) + QPointF(0.5, 0.5);
        return (part.to.topLeft()
                + QPointF(share.x() * part.to.width() / part.from.width(),
                          share.y() * part.to.height() / part.from.height()))
            .toPoint();
    }
    return {-1, -1};
}

void AddSizes()
{
    QTest::addColumn<int>("size");
    for (int size : {128, 256, 512})
        QTest::addRow("%d px", size) << size;
}

}  // namespace

class TestThumbnail : public QObject {
    Q_OBJECT

private slots:
    void partsFillTheSquareWithoutOverlapping_data() { AddSizes(); }
    void partsFillTheSquareWithoutOverlapping();
    void showsEveryCellAndMarkerInItsColour_data() { AddSizes(); }
    void showsEveryCellAndMarkerInItsColour();
    void onlyAFileWithNoEntryReadsAsNoDesign_data();
    void onlyAFileWithNoEntryReadsAsNoDesign();
};

void TestThumbnail::partsFillTheSquareWithoutOverlapping()
{
    QFETCH(int, size);
    const auto [diagram, disk] = ThumbnailLayout(size);
    const QRect square(0, 0, size, size);
    QVERIFY(square.contains(diagram.to) && square.contains(disk.to));
    QVERIFY(!diagram.to.intersects(disk.to));
    QCOMPARE(diagram.to.height(), size);   // the diagram's full height
    QVERIFY(disk.to.right() >= size - 1);  // the disk takes the rest
    QVERIFY(disk.to.width() > size * 45 / 100);
    for (const ThumbnailPart& part : {diagram, disk}) {  // neither is stretched
        const double from = double(part.from.width()) / part.from.height();
        const double to = double(part.to.width()) / part.to.height();
        QVERIFY2(qAbs(from / to - 1) < 0.03, qPrintable(QString::number(from / to)));
    }
}

void TestThumbnail::showsEveryCellAndMarkerInItsColour()
{
    QFETCH(int, size);
    const PatternState state = EveryThreadApart();
    const QImage thumbnail = DrawThumbnail(state, size);
    QCOMPARE(thumbnail.size(), QSize(size, size));
    QCOMPARE(qAlpha(thumbnail.pixel(size - 1, 0)), 0);  // beside the disk: transparent

    // The middles of cells 20 (thread 1) and 34 (thread 13), and of the
    // markers of threads 1 and 9 (the disk's top and bottom).
    const struct {
        QPoint at;
        TColor colour;
    } seen[] = {{{77, 203}, state.CellColor(20)},
                {{98, 292}, state.CellColor(34)},
                {{438, 74}, state.ThreadColor(1)},
                {{474, 449}, state.ThreadColor(9)}};
    for (const auto& [at, colour] : seen) {
        const QPoint point = InThumbnail(at, size);
        QCOMPARE(QColor(thumbnail.pixel(point)), ScreenColor(colour));
    }
}

void TestThumbnail::onlyAFileWithNoEntryReadsAsNoDesign_data()
{
    // clang-format off
    QTest::addColumn<int>("cell");    // set to 99 unless 0
    QTest::addColumn<int>("thread");  // set to 99 unless 0
    QTest::addColumn<bool>("noDesign");

    QTest::newRow("all 100") << 0 << 0 << true;
    QTest::newRow("cell 1 read") << 1 << 0 << false;
    QTest::newRow("cell 63 read") << 63 << 0 << false;
    QTest::newRow("thread 16 read") << 0 << 16 << false;
    // clang-format on
}

void TestThumbnail::onlyAFileWithNoEntryReadsAsNoDesign()
{
    QFETCH(int, cell);
    QFETCH(int, thread);
    QFETCH(bool, noDesign);
    PatternState state;
    for (int t = 1; t <= ThreadCount; ++t) {
        state.RecolorThread(t, MissingValueColor);
        state.SetThreadColor(t, MissingValueColor);
    }
    if (cell)
        state.SetCellColor(cell, 99);
    if (thread)
        state.SetThreadColor(thread, 99);
    QCOMPARE(ReadsAsNoDesign(state), noDesign);
    QCOMPARE(ReadsAsNoDesign(PatternState()), false);  // a new, white design
}

QTEST_MAIN(TestThumbnail)
#include "tst_thumbnail.moc"
