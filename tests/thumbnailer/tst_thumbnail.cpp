// SPDX-License-Identifier: MIT
#include "patternfile.h"
#include "screencolor.h"
#include "thumbnail.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Thread t's cells in one colour of their own, its marker in another, as a
// loaded file may have them.
PatternState EveryThreadApart()
{
    PatternState state;
    for (int t = 1; t <= ThreadCount; ++t) {
        // For t up to 16 each byte of the product is at most 0xE0, so no byte carries into the
        // next and the threads stay distinct. Thread 1 gets 0x0E0E0E ^ 0x2050F0 = 0x2E5EFE.
        state.RecolorThread(t, TColor(0x0E0E0E * t) ^ 0x2050F0);
        // RecolorThread sets the marker along with the cells, so the marker's own colour has to be
        // set after it. Thread 1's marker becomes 0x8DAD0D.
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
        // The half moves from the pixel's corner to its middle before scaling. In a part drawn at
        // half size, a point 10 pixels in gives 10.5 * 0.5 = 5.25, which rounds to pixel 5.
        const QPointF share = QPointF(client - part.from.topLeft()) + QPointF(0.5, 0.5);
        return (part.to.topLeft()
                + QPointF(share.x() * part.to.width() / part.from.width(),
                          share.y() * part.to.height() / part.from.height()))
            .toPoint();
    }
    // Neither part shows the point. No image has a pixel at (-1, -1), so the result cannot pass
    // for a real position.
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
    void holdsADesignWithAColourItCanRead_data();
    void holdsADesignWithAColourItCanRead();
};

void TestThumbnail::partsFillTheSquareWithoutOverlapping()
{
    QFETCH(int, size);
    // The order of the parts matters here: the diagram comes first and the disk second.
    const auto [diagram, disk] = ThumbnailLayout(size);
    const QRect square(0, 0, size, size);
    QVERIFY(square.contains(diagram.to) && square.contains(disk.to));
    QVERIFY(!diagram.to.intersects(disk.to));
    QCOMPARE(diagram.to.height(), size);   // the diagram's full height
    // QRect::right() is left + width - 1, so for 128 px the disk has to reach column 127, the last
    // one.
    QVERIFY(disk.to.right() >= size - 1);  // the disk takes the rest
    // Integer division rounds down: 128 * 45 / 100 is 57, so the disk must be at least 58 pixels
    // wide there.
    QVERIFY(disk.to.width() > size * 45 / 100);
    for (const ThumbnailPart& part : {diagram, disk}) {  // neither is stretched
        const double from = double(part.from.width()) / part.from.height();
        const double to = double(part.to.width()) / part.to.height();
        // The target rectangles have whole-pixel sides, so the proportions can only match closely;
        // 3 % leaves room for that rounding.
        QVERIFY2(qAbs(from / to - 1) < 0.03, qPrintable(QString::number(from / to)));
    }
}

void TestThumbnail::showsEveryCellAndMarkerInItsColour()
{
    QFETCH(int, size);
    const PatternState state = EveryThreadApart();
    const QImage thumbnail = DrawThumbnail(state, size);
    QCOMPARE(thumbnail.size(), QSize(size, size));
    QCOMPARE(thumbnail.pixel(size - 1, 0), qRgb(255, 255, 255));  // beside the disk: white

    // The middles of cells 20 (thread 1) and 34 (thread 13), and of the
    // markers of threads 1 and 9 (the disk's top and bottom).
    const struct {
        // Given in client-area coordinates, so one list serves all sizes; InThumbnail converts it.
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

void TestThumbnail::holdsADesignWithAColourItCanRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("design");

    // 100 is also the colour an absent entry reads as, so this row can only count as a design if
    // the reader notes which entries were present, not which colours differ from 100.
    QByteArray everyEntry100 = "[Pattern]\r\n";
    for (int n = 1; n <= CellCount; ++n)
        everyEntry100 += "Cell-" + QByteArray::number(n) + "=100\r\n";
    everyEntry100 += "[Stencil]\r\n";
    for (int t = 1; t <= ThreadCount; ++t)
        everyEntry100 += "Thread-" + QByteArray::number(t) + "=100\r\n";

    // clang-format off
    // What the program saves for a new name: every colour 100, a design like any other.
    QTest::newRow("every entry 100")  << everyEntry100 << true;
    QTest::newRow("one cell")         << QByteArray("[Pattern]\nCell-63=255\n") << true;
    // Section and key match in any letter case, spaces around the equals sign are allowed, and a
    // negative number is a readable colour.
    QTest::newRow("one thread")       << QByteArray("[stencil]\nthread-16 = -16777201\n") << true;
    QTest::newRow("a bad value")      << QByteArray("[Pattern]\nCell-1=red\nCell-2=\n") << false;
    QTest::newRow("another section")  << QByteArray("[Other]\nCell-1=5\n") << false;
    QTest::newRow("empty")            << QByteArray() << false;
    // The length is given because the literal holds zero bytes, at the first of which a plain
    // conversion from a C string would stop.
    QTest::newRow("binary")           << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << false;
    // Little-endian text after a byte order mark: 2 + 20 + 18 = 40 bytes. The literal is split
    // before the digits because "\0" followed directly by 1 or 7 would be read as one octal
    // escape.
    QTest::newRow("UTF-16")           << QByteArray("\xff\xfe[\0P\0a\0t\0t\0e\0r\0n\0]\0\n\0"
                                                    "C\0e\0l\0l\0-\0" "1\0=\0" "7\0\n\0", 40) << true;
    // clang-format on
}

void TestThumbnail::holdsADesignWithAColourItCanRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, design);
    QTemporaryDir folder;
    QFile file(folder.filePath("design.kumi"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    // QFile buffers its writes; closing puts the bytes on disk before ReadDesign opens the file by
    // name.
    file.close();

    const DesignRead read = ReadDesign(file.fileName());

    QCOMPARE(read.HoldsDesign(), design);
    // Empty and binary files report NoColour as well: they could be read, but gave no usable
    // entry.
    QCOMPARE(read.fault, design ? DesignFault::None : DesignFault::NoColour);
}

QTEST_MAIN(TestThumbnail)
#include "tst_thumbnail.moc"
