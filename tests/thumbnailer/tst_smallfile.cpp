// SPDX-License-Identifier: MIT
#include "smallfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Feeds ReadSmallRegularFile one kind of input per row and checks whether it returns bytes, and
// how many. A row carries a function that creates its input at a given path; the test makes a
// fresh folder, calls that function and reads the path with Largest as the limit. The expected
// size doubles as a code: -1 for a refusal, -2 for content whose length cannot be known
// beforehand.
constexpr std::size_t Largest = 1 << 20;

// Makes the input of one row at 'path'.
using Maker = void (*)(const QString& path);

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

// QTest keeps row values in QVariant-like storage, so the function pointer type has to be declared
// before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(Maker)

class TestSmallFile : public QObject {
    Q_OBJECT

private slots:
    void readsOnlyASmallRegularFile_data();
    void readsOnlyASmallRegularFile();
};

void TestSmallFile::readsOnlyASmallRegularFile_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<int>("expectedSize");  // -1: refused

    // clang-format off
    QTest::newRow("a design")       << Maker([](const QString& p) { WriteFile(p, "[Pattern]\r\nCell-1=5\r\n"); }) << 21;
    QTest::newRow("empty")          << Maker([](const QString& p) { WriteFile(p, ""); }) << 0;
    // The limit is inclusive: exactly 1048576 bytes are returned, and the next row's single extra
    // byte is refused.
    QTest::newRow("1 MiB")          << Maker([](const QString& p) { WriteFile(p, QByteArray(1 << 20, 'x')); }) << (1 << 20);
    QTest::newRow("1 MiB + 1")      << Maker([](const QString& p) { WriteFile(p, QByteArray((1 << 20) + 1, 'x')); }) << -1;
    // resize() sets the length without writing data, so the row costs almost no disk space or
    // time.
    QTest::newRow("sparse 1 GiB")   << Maker([](const QString& p) { QFile f(p); f.open(QIODevice::WriteOnly); f.resize(1 << 30); }) << -1;
    QTest::newRow("missing")        << Maker([](const QString&) {}) << -1;
    QTest::newRow("a folder")       << Maker([](const QString& p) { QVERIFY(::mkdir(QFile::encodeName(p), 0700) == 0); }) << -1;
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here; a
    // reader that waited would hang the test.
    QTest::newRow("a FIFO")         << Maker([](const QString& p) { QVERIFY(::mkfifo(QFile::encodeName(p), 0600) == 0); }) << -1;
    QTest::newRow("/dev/zero")      << Maker([](const QString& p) { QVERIFY(QFile::link("/dev/zero", p)); }) << -1;
    // Size 0 in stat(), its content far beyond 1 MiB: only the bytes read tell.
    QTest::newRow("/proc pagemap")  << Maker([](const QString& p) { QVERIFY(QFile::link("/proc/self/pagemap", p)); }) << -1;
    QTest::newRow("/proc, small")   << Maker([](const QString& p) { QVERIFY(QFile::link("/proc/self/stat", p)); }) << -2;
    // clang-format on
}

void TestSmallFile::readsOnlyASmallRegularFile()
{
    QFETCH(Maker, make);
    QFETCH(int, expectedSize);
    QTemporaryDir dir;
    const QString path = dir.filePath("input.kumi");
    make(path);
    // An empty file gives an empty string and a refusal gives no value, so 0 and -1 stay different
    // results below.
    const std::optional<std::string> bytes =
        ReadSmallRegularFile(QFile::encodeName(path).constData(), Largest);
    if (expectedSize == -1)
        QVERIFY(!bytes);
    else if (expectedSize == -2)  // whatever /proc says now, but not nothing
        QVERIFY(bytes && !bytes->empty() && bytes->size() < Largest);
    else
        QCOMPARE(bytes ? int(bytes->size()) : -1, expectedSize);
}

QTEST_APPLESS_MAIN(TestSmallFile)
#include "tst_smallfile.moc"
