// SPDX-License-Identifier: MIT
#include "patternfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

class TestPatternFile : public QObject {
    Q_OBJECT

private slots:
    void readsEntries_data();
    void readsEntries();
    void unreadablePathsGiveTheMissingColour_data();
    void unreadablePathsGiveTheMissingColour();
    void readerTellsOfEachEntryInKeyOrder();

    void writesANewFileExactly_data();
    void writesANewFileExactly();
    void roundTripsExtremeValues();
    void updatesAnExistingFileInPlace_data();
    void updatesAnExistingFileInPlace();
    void savesThroughALinkKeepingPermissions();
    void writesInPlaceWhereTheFolderTakesNoNewFile();
    void failedWritesChangeNothing_data();
    void failedWritesChangeNothing();
};

namespace {

const TColor Untouched = 0x123456;
const TColor Current = 0x654321;

bool RunsAsRoot()
{
    return ::geteuid() == 0;
}

QByteArray Fixture(const char* name)
{
    QFile file(QStringLiteral(KUMI16_FIXTURES "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing fixture");
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
}

QByteArray Utf16BE(const QString& text)
{
    QByteArray bytes("\xFE\xFF");
    for (QChar c : text)
        bytes += char(c.unicode() >> 8), bytes += char(c.unicode() & 0xFF);
    return bytes;
}

// "Cell-1=5 ... Thread-16=7" in key order; with skipMissing only the entries
// that do not hold MissingValueColor.
QString Entries(const PatternState& state, bool skipMissing = false)
{
    QStringList entries;
    const auto add = [&](const char* word, int number, TColor color) {
        if (!skipMissing || color != MissingValueColor)
            entries << QStringLiteral("%1-%2=%3").arg(QLatin1String(word)).arg(number).arg(color);
    };
    for (int cell = 1; cell <= CellCount; ++cell)
        add("Cell", cell, state.CellColor(cell));
    for (int thread = 1; thread <= ThreadCount; ++thread)
        add("Thread", thread, state.ThreadColor(thread));
    return entries.join(' ');
}

// A state in which no entry holds MissingValueColor, so each one a reader
// sets shows.
PatternState StateBeforeReading()
{
    PatternState state;
    for (int thread = 1; thread <= ThreadCount; ++thread)
        state.RecolorThread(thread, Untouched);
    state.SetCurrentColor(Current);
    return state;
}

// What the writer tests store; fixtures new-file.kumi and *-updated.kumi hold it.
PatternState StateToWrite()
{
    PatternState state;
    state.RecolorThread(7, clGradientInactiveCaption);
    state.SetCellColor(2, 0);
    state.SetCellColor(63, INT_MIN);
    state.SetThreadColor(1, -1);
    state.SetThreadColor(16, INT_MAX);
    return state;
}

class RecordingListener : public PatternListener {
public:
    QStringList changes;
    void CellColorChanged(int cell) override { changes << QStringLiteral("c%1").arg(cell); }
    void ThreadColorChanged(int thread) override { changes << QStringLiteral("t%1").arg(thread); }
    void CurrentColorChanged() override { changes << QStringLiteral("current"); }
};

// Every entry under a folder with its mode, size, time and content, to show
// that a failed write left the disk as it was and no temporary file behind.
QString Snapshot(const QString& root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat info {};
        ::lstat(QFile::encodeName(path).constData(), &info);
        QString entry = QStringLiteral("%1 mode %2 size %3 mtime %4.%5")
                            .arg(QDir(root).relativeFilePath(path))
                            .arg(info.st_mode, 0, 8)
                            .arg(info.st_size)
                            .arg(info.st_mtim.tv_sec)
                            .arg(info.st_mtim.tv_nsec);
        if (S_ISREG(info.st_mode)) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                entry += " " + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
        }
        entries << entry;
    }
    entries.sort();
    return entries.join('\n');
}

bool SetMode(const QString& path, int mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// Gives a folder back its write permission however the test ends, so the
// temporary folder can be removed.
struct WritableAgainOnExit {
    QString folder;
    ~WritableAgainOnExit() { SetMode(folder, 0755); }
};

// Returns to the starting folder however the test ends.
struct CurrentFolderRestorer {
    QString folder = QDir::currentPath();
    ~CurrentFolderRestorer() { QDir::setCurrent(folder); }
};

int Mode(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

} // namespace

void TestPatternFile::readsEntries_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("entries");  // all others must read MissingValueColor

    QTest::newRow("edited by hand on Windows: CRLF, LF, CR, case, blanks, quotes, comments, duplicates")
        << Fixture("hand-edited.kumi")
        << "Cell-1=1 Cell-2=2 Cell-3=3 Cell-6=6 Cell-8=8 Cell-14=14 Cell-16=16 Thread-1=-16777188";
    QTest::newRow("UTF-16LE with its mark, saved by Notepad")
        << Fixture("utf16le.kumi")
        << "Cell-1=255 Cell-2=65280 Cell-3=16711680 Thread-1=-16777201 Thread-2=255";
    QTest::newRow("UTF-16BE with its mark")
        << Utf16BE("[Pattern]\r\nCell-7=7\r\n") << "Cell-7=7";
    QTest::newRow("UTF-8 mark skipped")
        << QByteArray("\xEF\xBB\xBF[Pattern]\nCell-7=7\n") << "Cell-7=7";
    QTest::newRow("only [Pattern]")
        << QByteArray("[Pattern]\r\nCell-1=1\r\nCell-63=63\r\n") << "Cell-1=1 Cell-63=63";
    QTest::newRow("thread 1 differs from its cells and stays so")
        << QByteArray("[Pattern]\nCell-4=4\nCell-20=20\nCell-44=44\nCell-60=60\n[Stencil]\nThread-1=1\n")
        << "Cell-4=4 Cell-20=20 Cell-44=44 Cell-60=60 Thread-1=1";
    QTest::newRow("keys that name no entry of their section")
        << QByteArray("[Pattern]\nCell-05=5\nCell-0=1\nCell-64=1\nThread-1=1\n"
                      "[Stencil]\nCell-5=5\nThread-17=1\nThread-0=1\nThread-01=1\n")
        << "";
    QTest::newRow("the first key wins even with a bad value")
        << QByteArray("[Pattern]\nCell-1=bad\nCell-1=1\n") << "";
    QTest::newRow("no line end after the last value")
        << QByteArray("[Stencil]\nThread-16=16") << "Thread-16=16";
    QTest::newRow("values cut to 2047 units")
        << "[Pattern]\nCell-1=" + QByteArray(2047, '0') + "5\nCell-2=" + QByteArray(2046, '0') + "5\n"
        << "Cell-1=0 Cell-2=5";
    QTest::newRow("another program's INI file")
        << QByteArray("[Settings]\nCell-1=1\nWidth=3\n") << "";
    QTest::newRow("empty file") << QByteArray() << "";

    const QByteArray fourMB(4 << 20, ' ');
    QTest::newRow("4 MB of junk without a line end")
        << "[Pattern]\r\nCell-1=1\r\nCell-2=" + QByteArray(4 << 20, 'x') << "Cell-1=1";
    QTest::newRow("4 MB runs of blanks and tabs inside lines")
        << "[" + fourMB + "Pattern" + fourMB + "]\r\nCell-1" + fourMB + "=" + fourMB + "'7'"
               + QByteArray(4 << 20, '\t') + "\r\nCell-2=2"
        << "Cell-1=7 Cell-2=2";
    QByteArray garbage(1 << 20, '\0');
    quint32 seed = 12345;
    for (char& byte : garbage)
        byte = char((seed = seed * 1103515245u + 12345u) >> 24);
    QTest::newRow("binary garbage") << garbage << "";
}

void TestPatternFile::readsEntries()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, entries);

    QTemporaryDir dir;
    const QString path = dir.filePath("design.kumi");
    QVERIFY(WriteBytes(path, content));
    PatternState state = StateBeforeReading();

    ReadPatternFile(path, state);

    QCOMPARE(Entries(state, true), entries);
    QCOMPARE(state.CurrentColor(), Current);
}

void TestPatternFile::unreadablePathsGiveTheMissingColour_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("no file") << "missing";
    QTest::newRow("no folder") << "no folder";
    QTest::newRow("a directory") << "directory";
    QTest::newRow("a FIFO without a writer") << "fifo";
    QTest::newRow("the folder is a regular file") << "folder is a file";
    QTest::newRow("a file without read permission") << "no read permission";
}

void TestPatternFile::unreadablePathsGiveTheMissingColour()
{
    QFETCH(QString, situation);
    if (situation == "no read permission" && RunsAsRoot())
        QSKIP("Runs as root, whom a missing read permission does not stop");

    QTemporaryDir dir;
    QString path = dir.filePath("design.kumi");
    if (situation == "no folder") {
        path = dir.filePath("none/design.kumi");
    } else if (situation == "directory") {
        QVERIFY(QDir(dir.path()).mkdir("design.kumi"));
    } else if (situation == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (situation == "folder is a file") {
        QVERIFY(WriteBytes(dir.filePath("plain"), "[Pattern]\nCell-1=1\n"));
        path = dir.filePath("plain/design.kumi");
    } else if (situation == "no read permission") {
        QVERIFY(WriteBytes(path, "[Pattern]\nCell-1=1\n"));
        QVERIFY(SetMode(path, 0200));
    }
    PatternState state = StateBeforeReading();

    ReadPatternFile(path, state);

    QCOMPARE(Entries(state, true), QString());
    QCOMPARE(state.CurrentColor(), Current);
}

void TestPatternFile::readerTellsOfEachEntryInKeyOrder()
{
    QTemporaryDir dir;
    QVERIFY(WriteBytes(dir.filePath("design.kumi"), "[Stencil]\nThread-2=2\n[Pattern]\nCell-9=9\n"));
    PatternState state;
    RecordingListener listener;
    state.SetListener(&listener);

    ReadPatternFile(dir.filePath("design.kumi"), state);

    QStringList expected;
    for (int cell = 1; cell <= CellCount; ++cell)
        expected << QStringLiteral("c%1").arg(cell);
    for (int thread = 1; thread <= ThreadCount; ++thread)
        expected << QStringLiteral("t%1").arg(thread);
    QCOMPARE(listener.changes.join(' '), expected.join(' '));
}

void TestPatternFile::writesANewFileExactly_data()
{
    QTest::addColumn<bool>("emptyFileFirst");
    QTest::newRow("no file yet") << false;
    QTest::newRow("an empty file") << true;
}

void TestPatternFile::writesANewFileExactly()
{
    QFETCH(bool, emptyFileFirst);
    QTemporaryDir dir;
    const QString path = dir.filePath("design.kumi");
    if (emptyFileFirst)
        QVERIFY(WriteBytes(path, {}));

    WritePatternFile(path, StateToWrite());

    QCOMPARE(ReadBytes(path), Fixture("new-file.kumi"));
}

void TestPatternFile::roundTripsExtremeValues()
{
    const QList<TColor> values{INT_MIN, -1, 0, INT_MAX, 100, -16777188};
    PatternState written;
    for (int cell = 1; cell <= CellCount; ++cell)
        written.SetCellColor(cell, values[cell % values.size()]);
    for (int thread = 1; thread <= ThreadCount; ++thread)
        written.SetThreadColor(thread, values[(thread + 3) % values.size()]);
    QTemporaryDir dir;
    const QString path = dir.filePath("design.kumi");

    WritePatternFile(path, written);
    PatternState read = StateBeforeReading();
    ReadPatternFile(path, read);

    QCOMPARE(Entries(read), Entries(written));
}

void TestPatternFile::updatesAnExistingFileInPlace_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("another program's sections, comments, odd case, no last line end")
        << Fixture("foreign.kumi") << Fixture("foreign-updated.kumi");
    QTest::newRow("UTF-16LE stays UTF-16LE with its mark")
        << Fixture("utf16le.kumi") << Fixture("utf16le-updated.kumi");
    QTest::newRow("the same design again") << Fixture("new-file.kumi") << Fixture("new-file.kumi");
    QTest::newRow("the last line gets a line end") << Fixture("new-file.kumi").chopped(2) << Fixture("new-file.kumi");
    const QByteArray blanks = Fixture("new-file.kumi")
                                  .replace("[Pattern]", "\v[Pattern]]\f")
                                  .replace("Cell-7=", "\fCell-7\v=")
                                  .replace("[Stencil]", "[\vStencil\f] old");
    QTest::newRow("vertical tabs and form feeds, [Pattern]]: no key added") << blanks << blanks;
}

void TestPatternFile::updatesAnExistingFileInPlace()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = dir.filePath("design.kumi");
    QVERIFY(WriteBytes(path, before));

    WritePatternFile(path, StateToWrite());

    QCOMPARE(ReadBytes(path), after);
    // The reader finds the entries the writer changed, not their duplicates.
    PatternState read = StateBeforeReading();
    ReadPatternFile(path, read);
    QCOMPARE(Entries(read), Entries(StateToWrite()));
}

void TestPatternFile::savesThroughALinkKeepingPermissions()
{
    QTemporaryDir dir;
    const QString target = dir.filePath("real.kumi");
    const QString link = dir.filePath("link.kumi");
    QVERIFY(WriteBytes(target, Fixture("foreign.kumi")));
    QVERIFY(SetMode(target, 0640));
    QVERIFY(QFile::link("real.kumi", link));

    WritePatternFile(link, StateToWrite());

    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(ReadBytes(target), Fixture("foreign-updated.kumi"));
    QCOMPARE(Mode(target), 0640);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList({"link.kumi", "real.kumi"}));
}

void TestPatternFile::writesInPlaceWhereTheFolderTakesNoNewFile()
{
    if (RunsAsRoot())
        QSKIP("Runs as root, who can add files to a read-only folder");
    QTemporaryDir dir;
    const QString folder = dir.filePath("read-only");
    const QString path = folder + "/design.kumi";
    QVERIFY(QDir(dir.path()).mkdir("read-only"));
    QVERIFY(WriteBytes(path, Fixture("foreign.kumi")));
    const WritableAgainOnExit restore{folder};
    QVERIFY(SetMode(folder, 0555));

    WritePatternFile(path, StateToWrite());

    QCOMPARE(ReadBytes(path), Fixture("foreign-updated.kumi"));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"design.kumi"});
}

void TestPatternFile::failedWritesChangeNothing_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("rootIgnoresIt");
    QTest::newRow("the path is a directory") << "directory" << false;
    QTest::newRow("the folder does not exist") << "no folder" << false;
    QTest::newRow("relative path into a folder that does not exist") << "relative" << false;
    QTest::newRow("the folder is a regular file") << "folder is a file" << false;
    QTest::newRow("a new file under /proc") << "/proc/kumi16-design.kumi" << false;
    QTest::newRow("an existing file under /proc") << "/proc/version" << false;
    QTest::newRow("a FIFO") << "fifo" << false;
    QTest::newRow("a new file in a read-only folder") << "read-only folder" << true;
    QTest::newRow("a file without write permission") << "no write permission" << true;
    QTest::newRow("a file that cannot be read is not overwritten") << "no read permission" << true;
}

void TestPatternFile::failedWritesChangeNothing()
{
    QFETCH(QString, situation);
    QFETCH(bool, rootIgnoresIt);
    if (rootIgnoresIt && RunsAsRoot())
        QSKIP("Runs as root, whom file permissions do not stop (as in CI); run as a user to test this");

    const CurrentFolderRestorer restoreFolder;
    QTemporaryDir dir;
    const WritableAgainOnExit restoreMode{dir.filePath("read-only")};
    const QByteArray content = Fixture("foreign.kumi");
    QString path = dir.filePath("design.kumi");
    if (situation.startsWith('/')) {
        path = situation;
    } else if (situation == "directory") {
        QVERIFY(QDir(dir.path()).mkdir("design.kumi"));
    } else if (situation == "no folder") {
        path = dir.filePath(QString::fromUtf16(u"\u043D\u0435\u0442/\u0443\u0437\u043E\u0440.kumi"));
    } else if (situation == "relative") {
        QVERIFY(QDir::setCurrent(dir.path()));
        path = "no-folder/design.kumi";
    } else if (situation == "folder is a file") {
        QVERIFY(WriteBytes(dir.filePath("plain"), content));
        path = dir.filePath("plain/design.kumi");
    } else if (situation == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (situation == "read-only folder") {
        QVERIFY(QDir(dir.path()).mkdir("read-only"));
        QVERIFY(SetMode(dir.filePath("read-only"), 0555));
        path = dir.filePath("read-only/design.kumi");
    } else if (situation == "no write permission") {
        QVERIFY(WriteBytes(path, content));
        QVERIFY(SetMode(path, 0444));
    } else if (situation == "no read permission") {
        QVERIFY(WriteBytes(path, content));
        QVERIFY(SetMode(path, 0200));
    }
    const QString before = Snapshot(dir.path());
    const QString expected = "Unable to write to " + path;

    bool thrown = false;
    try {
        WritePatternFile(path, StateToWrite());
    } catch (const EIniFileException& error) {
        thrown = true;
        QCOMPARE(error.message(), expected);
        QCOMPARE(QByteArray(error.what()), expected.toUtf8());
    }

    QVERIFY2(thrown, "no EIniFileException");
    QCOMPARE(Snapshot(dir.path()), before);
}

QTEST_GUILESS_MAIN(TestPatternFile)
#include "tst_patternfile.moc"
