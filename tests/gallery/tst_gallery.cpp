// SPDX-License-Identifier: MIT
#include "gallerydesigns.h"
#include "patternfile.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <stdexcept>

// Checks the example pattern files in the KUMI16_EXAMPLES folder against the table that
// GalleryDesigns() gives. Two tests run once per design: OneRowPerDesign hands them a table index,
// and they read that design's file with ReadDesign, one to see that each thread has a readable
// colour shared by its cells, the other to compare the file with what GalleryPattern builds. A
// third compares the folder's file names with the table's, and the last gives GalleryPattern
// malformed thread strings.
class TestGallery : public QObject {
    Q_OBJECT

private slots:
    void readsBackAsWholeThreads_data() { OneRowPerDesign(); }
    void readsBackAsWholeThreads();
    void holdsTheTablesDesign_data() { OneRowPerDesign(); }
    void holdsTheTablesDesign();
    void folderHoldsTheTablesFilesAndNoOthers();
    void designWithoutSixteenKnownYarnsIsRefused_data();
    void designWithoutSixteenKnownYarnsIsRefused();

private:
    static void OneRowPerDesign();
};

namespace {

QString CommittedPath(const GalleryDesign& design)
{
    return QDir(QStringLiteral(KUMI16_EXAMPLES)).filePath(QString::fromLatin1(design.fileName));
}

}  // namespace

void TestGallery::OneRowPerDesign()
{
    QTest::addColumn<int>("index");
    const auto designs = GalleryDesigns();
    // A row carries just the index and the test looks the design up again, so GalleryDesigns()
    // must keep its order between calls.
    for (int i = 0; i < int(designs.size()); ++i)
        QTest::newRow(designs[i].fileName) << i;
}

// Every entry was readable, and each thread is one colour, marker and cells alike.
void TestGallery::readsBackAsWholeThreads()
{
    QFETCH(int, index);
    const PatternState state = ReadDesign(CommittedPath(GalleryDesigns()[index])).design;
    for (int thread = 1; thread <= ThreadCount; ++thread) {
        const TColor color = state.ThreadColor(thread);
        // The cells are compared with this colour below, so this one check rules out a missing
        // value for them too.
        QVERIFY2(color != MissingValueColor, qPrintable(QString("thread %1").arg(thread)));
        for (int cell : CellsOfThread[thread])
            QCOMPARE(state.CellColor(cell), color);
    }
}

// A changed table shows here until scripts/make-examples is run again.
void TestGallery::holdsTheTablesDesign()
{
    QFETCH(int, index);
    const GalleryDesign& design = GalleryDesigns()[index];
    QVERIFY(ReadDesign(CommittedPath(design)).design == GalleryPattern(design));
}

// Plain ASCII names, and no file left over from a design the table no longer has.
void TestGallery::folderHoldsTheTablesFilesAndNoOthers()
{
    QStringList inTable;
    for (const GalleryDesign& design : GalleryDesigns())
        inTable << QString::fromLatin1(design.fileName);
    const QRegularExpression plainName("^[a-z0-9-]+\\.kumi$");
    for (const QString& name : inTable)
        QVERIFY2(plainName.match(name).hasMatch(), qPrintable(name));
    QStringList committed = QDir(QStringLiteral(KUMI16_EXAMPLES)).entryList(QDir::Files);
    committed.removeAll(".gitattributes");
    // QCOMPARE on lists is sensitive to order, and entryList sorts by name while the table has its
    // own order.
    inTable.sort();
    QCOMPARE(committed, inTable);
}

void TestGallery::designWithoutSixteenKnownYarnsIsRefused_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("threads");
    // Letters count and blanks only group them: seven pairs and a single w make 15.
    QTest::newRow("15 threads") << QByteArray("rr ww ww ww rr ww ww w");
    QTest::newRow("17 threads") << QByteArray("rr ww ww ww rr ww ww www");
    // Sixteen marks, so the count is right and only the "?" is left to refuse.
    QTest::newRow("unknown yarn") << QByteArray("rr ww ww ww rr ww ww w?");
    // clang-format on
}

void TestGallery::designWithoutSixteenKnownYarnsIsRefused()
{
    QFETCH(QByteArray, threads);
    const GalleryDesign design{"bad.kumi", "", "", threads.constData()};
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, GalleryPattern(design));
}

QTEST_GUILESS_MAIN(TestGallery)
#include "tst_gallery.moc"
