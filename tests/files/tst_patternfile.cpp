// SPDX-License-Identifier: MIT
#include "asuser.h"
#include "designtext.h"
#include "filefixtures.h"
#include "iniline.h"
#include "patternfile.h"
#include "twodesigns.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <climits>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

class TestPatternFile : public QObject {
    Q_OBJECT

private slots:
    void readsEntries_data();
    void readsEntries();
    void readsOnlyAFileWithinTheSizeLimit_data();
    void readsOnlyAFileWithinTheSizeLimit();
    void unreadablePathsHoldNoDesign_data();
    void unreadablePathsHoldNoDesign();

    void writesANewFileExactly_data();
    void writesANewFileExactly();
    void roundTripsExtremeValues();
    void updatesAnExistingFileInPlace_data();
    void updatesAnExistingFileInPlace();
    void savesThroughALinkKeepingPermissions_data();
    void savesThroughALinkKeepingPermissions();
    void failedWritesChangeNothing_data();
    void failedWritesChangeNothing();
    void savesAgainIntoEveryFileItWrote_data();
    void savesAgainIntoEveryFileItWrote();
    void savesAtTheLongestPath_data();
    void savesAtTheLongestPath();
    void savesIntoADesignFileOnlyWhereAsked_data();
    void savesIntoADesignFileOnlyWhereAsked();
};

namespace {

// Where a path for a case comes from: made in the given folder.
using PathSetup = std::function<QString(const QDir& folder)>;

// Makes everything under 'folder' the saver's, as if the saver had made it.
bool GiveToSaver(const QString& folder, const Identities& ids)
{
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    bool given = ::chown(QFile::encodeName(folder).constData(), ids.saver, ids.saverGroup) == 0;
    while (it.hasNext())
        given = ::lchown(QFile::encodeName(it.next()).constData(), ids.saver, ids.saverGroup) == 0
                && given;
    return given;
}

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
                entry +=
                    " "
                    + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
        }
        entries << entry;
    }
    entries.sort();
    return entries.join('\n');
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

}  // namespace

Q_DECLARE_METATYPE(PathSetup)
Q_DECLARE_METATYPE(DesignFault)

void TestPatternFile::readsEntries_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("entries");  // all others must read MissingValueColor
    QTest::addColumn<QStringList>("unreadable");  // key=text of each value that cannot be read

    QTest::newRow("edited by hand on Windows: CRLF, LF, CR, case, blanks, quotes, comments, duplicates")
        << Fixture("hand-edited.kumi")
        << "Cell-1=1 Cell-2=2 Cell-3=3 Cell-6=6 Cell-8=8 Cell-14=14 Cell-16=16 Thread-1=-16777188"
        << QStringList{"Cell-4=\"4'", "Cell-9=9 ", "Cell-10=", "Cell-13=13 ; thirteen", "Cell-15=\t15"};
    QTest::newRow("UTF-16LE with its mark, saved by Notepad")
        << Fixture("utf16le.kumi")
        << "Cell-1=255 Cell-2=65280 Cell-3=16711680 Thread-1=-16777201 Thread-2=255" << QStringList();
    QTest::newRow("UTF-16BE with its mark")
        << Utf16BE("[Pattern]\r\nCell-7=7\r\n") << "Cell-7=7" << QStringList();
    QTest::newRow("UTF-8 mark skipped")
        << QByteArray("\xEF\xBB\xBF[Pattern]\nCell-7=7\n") << "Cell-7=7" << QStringList();
    QTest::newRow("only [Pattern]")
        << QByteArray("[Pattern]\r\nCell-1=1\r\nCell-63=63\r\n") << "Cell-1=1 Cell-63=63"
        << QStringList();
    QTest::newRow("thread 1 differs from its cells and stays so")
        << QByteArray("[Pattern]\nCell-4=4\nCell-20=20\nCell-44=44\nCell-60=60\n[Stencil]\nThread-1=1\n")
        << "Cell-4=4 Cell-20=20 Cell-44=44 Cell-60=60 Thread-1=1" << QStringList();
    QTest::newRow("keys that name no entry of their section")
        << QByteArray("[Pattern]\nCell-05=5\nCell-0=1\nCell-64=1\nThread-1=1\n"
                      "[Stencil]\nCell-5=5\nThread-17=1\nThread-0=1\nThread-01=1\n")
        << "" << QStringList();
    QTest::newRow("the first key wins even with a bad value")
        << QByteArray("[Pattern]\nCell-1=bad\nCell-1=1\n") << "" << QStringList{"Cell-1=bad"};
    QTest::newRow("no line end after the last value")
        << QByteArray("[Stencil]\nThread-16=16") << "Thread-16=16" << QStringList();
    QTest::newRow("a DOS end-of-file mark (Ctrl-Z) after the last value, and round names")
        << QByteArray("[Pattern\x1A]\r\n\x1A" "Cell-9\x1A=\x1A" "9\r\n"
                      "[Stencil]\r\nThread-16=255\x1A")
        << "Cell-9=9 Thread-16=255" << QStringList();
    QTest::newRow("values cut to 2047 units")
        << "[Pattern]\nCell-1=" + QByteArray(2047, '0') + "5\nCell-2=" + QByteArray(2046, '0') + "5\n"
        << "Cell-1=0 Cell-2=5" << QStringList();
    QTest::newRow("another program's INI file")
        << QByteArray("[Settings]\nCell-1=1\nWidth=3\n") << "" << QStringList();
    QTest::newRow("empty file") << QByteArray() << "" << QStringList();

    // Long lines, still within the size limit.
    const QByteArray run(50 << 10, ' ');
    QTest::newRow("200 KiB of junk without a line end")
        << "[Pattern]\r\nCell-1=1\r\nCell-2=" + QByteArray(200 << 10, 'x') << "Cell-1=1"
        << QStringList{"Cell-2=" + QString(MaxIniValueLength, 'x')};
    QTest::newRow("50 KiB runs of blanks and tabs inside lines")
        << "[" + run + "Pattern" + run + "]\r\nCell-1" + run + "=" + run + "'7'"
               + QByteArray(50 << 10, '\t') + "\r\nCell-2=2"
        << "Cell-1=7 Cell-2=2" << QStringList();
    QByteArray garbage(200 << 10, '\0');
    quint32 seed = 12345;
    for (char& byte : garbage)
        byte = char((seed = seed * 1103515245u + 12345u) >> 24);
    QTest::newRow("binary garbage") << garbage << "" << QStringList();
    QTest::newRow("a colour written as on the web, and a thread's name")
        << QByteArray("[Stencil]\nThread-5=#EEB024\nThread-2=red\nThread-3=255\n")
        << "Thread-3=255" << QStringList{"Thread-2=red", "Thread-5=#EEB024"};
    // clang-format on
}

void TestPatternFile::readsEntries()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, entries);
    QFETCH(QStringList, unreadable);

    QTemporaryDir dir;
    const QString path = dir.filePath("design.kumi");
    QVERIFY(WriteBytes(path, content));

    const DesignRead read = ReadDesign(path);

    QCOMPARE(Entries(read.design, MissingValueColor), entries);
    QCOMPARE(read.fault, entries.isEmpty() ? DesignFault::NoColour : DesignFault::None);
    QStringList listed;
    for (const UnreadableValue& value : read.unreadable)
        listed << QString::fromStdString(value.key) + "=" + QString::fromStdU16String(value.text);
    QCOMPARE(listed, unreadable);
}

void TestPatternFile::readsOnlyAFileWithinTheSizeLimit_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("entries");  // all others must read MissingValueColor

    const auto fill = [](const QByteArray& head, char filler, qsizetype size,
                         const QByteArray& tail = {}) {
        return head + QByteArray(size - head.size() - tail.size(), filler) + tail;
    };
    const qsizetype limit = LargestDesignFile;
    const QByteArray design = "[Pattern]\nCell-1=1\n[Stencil]\nThread-16=16\n";
    const QByteArray lastLine = "[Stencil]\nThread-16=16";
    const QByteArray crlfDesign = "[Pattern]\r\nCell-1=10\r\n";  // of an even length
    // clang-format off
    QTest::newRow("line ends after the design, up to the limit")
        << fill(design, '\n', limit) << "Cell-1=1 Thread-16=16";
    QTest::newRow("line ends after the design, one byte over")
        << fill(design, '\n', limit + 1) << "";
    QTest::newRow("a last line without a line end, ending at the limit")
        << fill({}, '\n', limit, lastLine) << "Thread-16=16";
    QTest::newRow("a last line without a line end, one byte over")
        << fill({}, '\n', limit + 1, lastLine) << "";
    QTest::newRow("CRLF line ends up to the limit")
        << crlfDesign + QByteArray("\r\n").repeated((limit - crlfDesign.size()) / 2)
        << "Cell-1=10";
    QTest::newRow("a CRLF whose LF is the byte over the limit")
        << fill(crlfDesign, '\n', limit, "\r") + "\n" << "";
    QTest::newRow("NUL bytes after the design, up to the limit")
        << fill(design, '\0', limit) << "Cell-1=1 Thread-16=16";
    QTest::newRow("NUL bytes after the design, one byte over")
        << fill(design, '\0', limit + 1) << "";
    QTest::newRow("a NUL is no line end: it spoils the value before it")
        << QByteArray("[Pattern]\nCell-1=1") + '\0' + "Cell-2=2\nCell-3=3\n" << "Cell-3=3";
    QTest::newRow("UTF-16LE up to the limit")
        << fill(Utf16LE(QString::fromLatin1(design)), '\0', limit) << "Cell-1=1 Thread-16=16";
    QTest::newRow("UTF-16LE one byte over")
        << fill(Utf16LE(QString::fromLatin1(design)), '\0', limit + 1) << "";
    // clang-format on
}

// A file over the limit is no design file, unread, whatever it holds.
void TestPatternFile::readsOnlyAFileWithinTheSizeLimit()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, entries);
    QVERIFY(std::abs(content.size() - qsizetype(LargestDesignFile)) <= 1 || content.size() < 64);
    QTemporaryDir dir;
    const QString path = dir.filePath("design.kumi");
    QVERIFY(WriteBytes(path, content));

    const DesignRead read = ReadDesign(path);

    QCOMPARE(Entries(read.design, MissingValueColor), entries);
    QCOMPARE(read.fault == DesignFault::TooLarge, content.size() > qsizetype(LargestDesignFile));
}

void TestPatternFile::unreadablePathsHoldNoDesign_data()
{
    // clang-format off
    QTest::addColumn<PathSetup>("setup");
    QTest::addColumn<DesignFault>("fault");
    QTest::addColumn<int>("error");
    QTest::newRow("no file") << PathSetup(
        [](const QDir& dir) { return dir.filePath("design.kumi"); })
        << DesignFault::Unreadable << ENOENT;
    QTest::newRow("no folder") << PathSetup(
        [](const QDir& dir) { return dir.filePath("none/design.kumi"); })
        << DesignFault::Unreadable << ENOENT;
    QTest::newRow("a directory") << PathSetup([](const QDir& dir) {
        dir.mkdir("design.kumi");
        return dir.filePath("design.kumi");
    }) << DesignFault::Unreadable << EISDIR;
    QTest::newRow("a FIFO without a writer") << PathSetup([](const QDir& dir) {
        ::mkfifo(QFile::encodeName(dir.filePath("design.kumi")).constData(), 0600);
        return dir.filePath("design.kumi");
    }) << DesignFault::NotRegularFile << 0;
    QTest::newRow("the folder is a regular file") << PathSetup([](const QDir& dir) {
        WriteBytes(dir.filePath("plain"), "[Pattern]\nCell-1=1\n");
        return dir.filePath("plain/design.kumi");
    }) << DesignFault::Unreadable << ENOTDIR;
    QTest::newRow("a file without read permission") << PathSetup([](const QDir& dir) {
        WriteBytes(dir.filePath("design.kumi"), "[Pattern]\nCell-1=1\n");
        SetMode(dir.filePath("design.kumi"), 0200);
        return dir.filePath("design.kumi");
    }) << DesignFault::Unreadable << EACCES;
    // clang-format on
}

// Every colour MissingValueColor, and why. Read by an unprivileged user, whom
// a missing permission stops, also where the tests run as root.
void TestPatternFile::unreadablePathsHoldNoDesign()
{
    QFETCH(PathSetup, setup);
    QFETCH(DesignFault, fault);
    QFETCH(int, error);
    const Identities ids = TestIdentities();
    QTemporaryDir dir;
    const QString path = setup(QDir(dir.path()));
    QVERIFY(GiveToSaver(dir.path(), ids));
    const auto read = [&] {
        const DesignRead design = ReadDesign(path);
        if (!Entries(design.design, MissingValueColor).isEmpty())
            return 1;
        return design.fault == fault && design.error == error ? 0 : 2;
    };

    QCOMPARE(RunAsSaver(ids, read), 0);  // 1: a colour was read, 2: another reason
}

void TestPatternFile::writesANewFileExactly_data()
{
    // clang-format off
    QTest::addColumn<bool>("emptyFileFirst");
    QTest::newRow("no file yet") << false;
    QTest::newRow("an empty file") << true;
    // clang-format on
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

    QCOMPARE(ReadDesign(path).design, written);
}

void TestPatternFile::updatesAnExistingFileInPlace_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("another program's sections, comments, odd case, no last line end")
        << Fixture("foreign.kumi") << Fixture("foreign-updated.kumi");
    QTest::newRow("UTF-16LE stays UTF-16LE with its mark")
        << Fixture("utf16le.kumi") << Fixture("utf16le-updated.kumi");
    QTest::newRow("the same design again") << Fixture("new-file.kumi") << Fixture("new-file.kumi");
    QTest::newRow("the last line gets a line end")
        << Fixture("new-file.kumi").chopped(2) << Fixture("new-file.kumi");
    const QByteArray blanks = Fixture("new-file.kumi")
                                  .replace("[Pattern]", "\v[Pattern]]\f")
                                  .replace("Cell-7=", "\fCell-7\v=")
                                  .replace("[Stencil]", "[\vStencil\f] old");
    QTest::newRow("vertical tabs and form feeds, [Pattern]]: no key added") << blanks << blanks;
    QTest::newRow("a DOS end-of-file mark after the last value: saved over, the line ended")
        << Fixture("new-file.kumi").chopped(2).replace("Thread-16=2147483647", "Thread-16=255\x1A")
        << Fixture("new-file.kumi");
    // clang-format on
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
    QCOMPARE(ReadDesign(path).design, StateToWrite());
}

void TestPatternFile::savesThroughALinkKeepingPermissions_data()
{
    // clang-format off
    QTest::addColumn<QString>("firstLink");   // what link.kumi holds
    QTest::addColumn<QString>("secondLink");  // what hop.kumi holds, when there is one
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("a link to the file") << "real.kumi" << "" << true;
    QTest::newRow("a chain of links, through a folder") << "sub/hop.kumi" << "../real.kumi" << true;
    QTest::newRow("a link to a file not yet made: the save makes it")
        << "real.kumi" << "" << false;
    // clang-format on
}

void TestPatternFile::savesThroughALinkKeepingPermissions()
{
    QFETCH(QString, firstLink);
    QFETCH(QString, secondLink);
    QFETCH(bool, targetExists);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    const QString target = dir.filePath("real.kumi");
    const QString link = dir.filePath("link.kumi");
    if (targetExists) {
        QVERIFY(WriteBytes(target, Fixture("foreign.kumi")));
        QVERIFY(SetMode(target, 0640));
    }
    QVERIFY(QFile::link(firstLink, link));
    if (!secondLink.isEmpty())
        QVERIFY(QFile::link(secondLink, dir.filePath("sub/hop.kumi")));

    WritePatternFile(link, StateToWrite());

    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(ReadBytes(target), Fixture(targetExists ? "foreign-updated.kumi" : "new-file.kumi"));
    if (targetExists)
        QCOMPARE(Mode(target), 0640);
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList({"link.kumi", "real.kumi", "sub"}));
}

void TestPatternFile::failedWritesChangeNothing_data()
{
    // clang-format off
    QTest::addColumn<PathSetup>("setup");
    const QByteArray content = Fixture("foreign.kumi");
    QTest::newRow("the path is a directory") << PathSetup([](const QDir& dir) {
        dir.mkdir("design.kumi");
        return dir.filePath("design.kumi");
    });
    QTest::newRow("the folder does not exist") << PathSetup([](const QDir& dir) {
        return dir.filePath(
            QString::fromUtf16(u"\u043D\u0435\u0442/\u0443\u0437\u043E\u0440.kumi"));
    });
    QTest::newRow("relative path into a folder that does not exist")
        << PathSetup([](const QDir& dir) {
               QDir::setCurrent(dir.path());
               return QStringLiteral("no-folder/design.kumi");
           });
    QTest::newRow("the folder is a regular file") << PathSetup([content](const QDir& dir) {
        WriteBytes(dir.filePath("plain"), content);
        return dir.filePath("plain/design.kumi");
    });
    QTest::newRow("a new file under /proc")
        << PathSetup([](const QDir&) { return QStringLiteral("/proc/kumi16-design.kumi"); });
    QTest::newRow("an existing file under /proc")
        << PathSetup([](const QDir&) { return QStringLiteral("/proc/version"); });
    QTest::newRow("a FIFO") << PathSetup([](const QDir& dir) {
        ::mkfifo(QFile::encodeName(dir.filePath("design.kumi")).constData(), 0600);
        return dir.filePath("design.kumi");
    });
    QTest::newRow("a new file in a read-only folder") << PathSetup([](const QDir& dir) {
        dir.mkdir("read-only");
        SetMode(dir.filePath("read-only"), 0555);
        return dir.filePath("read-only/design.kumi");
    });
    QTest::newRow("an existing file above the size limit") << PathSetup([](const QDir& dir) {
        WriteBytes(dir.filePath("design.kumi"),
                   "[Pattern]\r\nCell-1=1\r\n" + QByteArray(qsizetype(LargestDesignFile), '\n'));
        return dir.filePath("design.kumi");
    });
    QTest::newRow("a file within the limit that the design would take past it")
        << PathSetup([](const QDir& dir) {
               WriteBytes(dir.filePath("design.kumi"),
                          QByteArray(qsizetype(LargestDesignFile) - 1000, 'x') + "\r\n");
               return dir.filePath("design.kumi");
           });
    // clang-format on
}

// Written by an unprivileged user, whom permissions stop, also where the
// tests run as root.
void TestPatternFile::failedWritesChangeNothing()
{
    QFETCH(PathSetup, setup);
    const CurrentFolderRestorer restoreFolder;
    const Identities ids = TestIdentities();
    QTemporaryDir dir;
    const WritableAgainOnExit restoreMode{dir.filePath("read-only")};
    const QString path = setup(QDir(dir.path()));
    QVERIFY(GiveToSaver(dir.path(), ids));
    const QString before = Snapshot(dir.path());
    const QString expected = "Unable to write to " + path;
    const auto write = [&path, &expected] {
        try {
            WritePatternFile(path, StateToWrite());
            return 1;
        } catch (const PatternFileError& error) {
            const bool named = QByteArray(error.what()) == expected.toUtf8();
            return error.message() == expected && named ? 0 : 2;
        } catch (...) {
            return 3;
        }
    };

    QCOMPARE(RunAsSaver(ids, write), 0);  // 1: saved, 2: another message, 3: another exception
    QCOMPARE(Snapshot(dir.path()), before);
}

void TestPatternFile::savesAgainIntoEveryFileItWrote_data()
{
    // clang-format off
    QTest::addColumn<int>("notes");  // bytes of notes in the file before the first save
    QTest::newRow("notes of 64,804 bytes")                      << 64804;
    QTest::newRow("the most notes a design still fits beside") << int(qsizetype(LargestDesignFile)) - 2048;
    // clang-format on
}

// A file the program saved into is never one it refuses later, whatever
// designs follow: the longest values included.
void TestPatternFile::savesAgainIntoEveryFileItWrote()
{
    QFETCH(int, notes);
    QTemporaryDir dir;
    const QString path = dir.filePath("notes.txt");
    const QByteArray text = QByteArray(notes - 2, 'n') + "\r\n";
    QVERIFY(WriteBytes(path, text));

    for (const PatternState& design :
         {StateToWrite(), DesignWithAll(INT_MIN), DesignWithAll(0), DesignWithAll(INT_MIN)}) {
        WritePatternFile(path, design);
        QCOMPARE(ReadDesign(path).design, design);
    }
    QVERIFY(ReadBytes(path).startsWith(text));
    QVERIFY(QFileInfo(path).size() <= qsizetype(LargestDesignFile));
}

void TestPatternFile::savesAtTheLongestPath_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("4,086 bytes") << 4086;
    QTest::newRow("4,095 bytes, the longest a path can be") << PATH_MAX - 1;
}

// A path of nearly PATH_MAX bytes leaves no room for a temporary name beside
// it in the path; the save names files relative to their folder.
void TestPatternFile::savesAtTheLongestPath()
{
    QFETCH(int, length);
    QTemporaryDir dir;
    QString folder = dir.path();
    while (length - folder.size() > 251) {
        folder += '/' + QString(std::min<qsizetype>(200, length - folder.size() - 201), 'f');
        QVERIFY(QDir().mkdir(folder));
    }
    const QString path = folder + '/' + QString(length - folder.size() - 6, 'n') + ".kumi";
    QCOMPARE(QFile::encodeName(path).size(), length);

    for (const PatternState& design : {DesignWithAll(0), StateToWrite()}) {
        WritePatternFile(path, design);
        QCOMPARE(ReadDesign(path).design, design);
    }
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
             1);
}

void TestPatternFile::savesIntoADesignFileOnlyWhereAsked_data()
{
    QTest::addColumn<QByteArray>("before");  // what the path holds; "none": nothing
    QTest::addColumn<bool>("saved");
    const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20);
    // clang-format off
    QTest::newRow("no file yet")                   << QByteArray("none") << true;
    QTest::newRow("a design file with notes")      << Fixture("foreign.kumi") << true;
    QTest::newRow("a design of one readable value") << QByteArray("[Stencil]\nThread-3=5\n") << true;
    QTest::newRow("notes in another program's INI") << QByteArray("[Notes]\nText=mine\n") << false;
    QTest::newRow("a picture")                     << png << false;
    QTest::newRow("an empty file")                 << QByteArray() << false;
    QTest::newRow("a design whose values are unreadable")
        << QByteArray("[Pattern]\nCell-1=red\n") << false;
    // clang-format on
}

// As "--catalogue-design N OUT" saves: a new file, or into a file that holds a
// design, and nothing else, however another program may have changed the file
// since it was looked at; what is refused stays byte for byte.
void TestPatternFile::savesIntoADesignFileOnlyWhereAsked()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    const QString path = dir.filePath("out.kumi");
    if (before != "none")
        QVERIFY(WriteBytes(path, before));

    bool refused = false;
    try {
        WritePatternFile(path, StateToWrite(), SaveInto::DesignFile);
    } catch (const PatternFileError&) {
        refused = true;
    }

    QCOMPARE(refused, !saved);
    if (saved)
        QCOMPARE(ReadDesign(path).design, StateToWrite());
    else
        QCOMPARE(ReadBytes(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"out.kumi"});
}

QTEST_GUILESS_MAIN(TestPatternFile)
#include "tst_patternfile.moc"
