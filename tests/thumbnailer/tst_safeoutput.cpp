// SPDX-License-Identifier: MIT
#include "safeoutput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Checks that an output file appears whole or not at all, using a real temporary folder. Each test
// acts on names in that folder, then judges by the bytes read back and by the folder's full
// listing, where a forgotten temporary would show up. The success path writes, commits and
// compares; the failure rows must leave the folder as it was prepared; the last test forks a child
// that EndAfter has to end while its output is still uncommitted.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

QStringList Entries(const QString& folder)
{
    // Hidden covers names that begin with a dot and System covers odd entries such as dangling
    // links, so a leftover temporary is listed whatever it is called.
    const auto every = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    return QDir(folder).entryList(every);
}

}  // namespace

class TestSafeOutput : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        dir_.emplace();  // a fresh folder for each test and row
        QVERIFY(dir_->isValid());
    }
    void replacesTheOutputOnlyWhenComplete();
    void failuresLeaveNothingBehind_data();
    void failuresLeaveNothingBehind();
    void deadlineEndsTheProcessAndRemovesTheTemporary();

private:
    QString Path(const QString& name) const { return dir_->filePath(name); }
    QString Folder() const { return dir_->path(); }
    std::optional<QTemporaryDir> dir_;
};

void TestSafeOutput::replacesTheOutputOnlyWhenComplete()
{
    const QString out = Path("out.png");
    QVERIFY(QFile(out).open(QIODevice::WriteOnly));
    {
        AtomicOutput output(QFile::encodeName(out));
        QVERIFY(output.IsOpen());
        QVERIFY(output.Write("new "));
        QVERIFY(output.Write("picture"));
        QCOMPARE(ReadBytes(out), QByteArray());  // the old, empty file until the commit
        // The two entries are out.png and the temporary, which lies in the same folder until it is
        // committed or dropped.
        QCOMPARE(Entries(Folder()).size(), 2);
        QVERIFY(output.Commit());
    }
    QCOMPARE(ReadBytes(out), QByteArray("new picture"));
    QCOMPARE(Entries(Folder()), QStringList{"out.png"});
    const QFile::Permissions others = QFile::ReadOther | QFile::ReadGroup;
    // The file made above by QFile had the usual umask permissions; the committed one may be read
    // by neither group nor others.
    QCOMPARE(QFile(out).permissions() & others, QFile::Permissions());

    // Not committed: the temporary goes, the output stays.
    {
        // The unnamed object is destroyed at the end of this statement, so its destructor runs
        // without a Commit.
        AtomicOutput(QFile::encodeName(out)).Write("lost");
    }
    QCOMPARE(ReadBytes(out), QByteArray("new picture"));
    QCOMPARE(Entries(Folder()), QStringList{"out.png"});
}

void TestSafeOutput::failuresLeaveNothingBehind_data()
{
    // clang-format off
    QTest::addColumn<QString>("out");
    QTest::newRow("missing folder") << "missing/out.png";
    QTest::newRow("folder is a file") << "file/out.png";
    QTest::newRow("output is a folder") << "folder";
    QTest::newRow("ends with a slash") << "folder/";
    QTest::newRow("empty") << "";
    // clang-format on
}

void TestSafeOutput::failuresLeaveNothingBehind()
{
    QFETCH(QString, out);
    QVERIFY(QFile(Path("file")).open(QIODevice::WriteOnly));
    QVERIFY(QDir(Folder()).mkdir("folder"));
    // Path("") would name the test folder itself, so the empty row passes an empty path instead.
    const QByteArray path = out.isEmpty() ? QByteArray() : QFile::encodeName(Path(out));
    QVERIFY(!WriteFileAtomically(path, "picture"));
    QCOMPARE(Entries(Folder()), (QStringList{"file", "folder"}));
    QCOMPARE(Entries(Path("folder")), QStringList());
}

// The deadline ends a process in the middle of writing: a child is made to stop there.
void TestSafeOutput::deadlineEndsTheProcessAndRemovesTheTemporary()
{
    const QByteArray out = QFile::encodeName(Path("out.png"));
    const pid_t child = ::fork();
    if (child == 0) {
        AtomicOutput output(out);
        // The exit codes tell the cases apart: 0 or 3 means the sleep ran out, while the deadline
        // has to end the child with 1.
        output.Write(output.IsOpen() ? "half a picture" : "");
        EndAfter(1);
        ::sleep(30);
        ::_exit(output.IsOpen() ? 0 : 3);
    }
    // This must come before the wait and the kill: with -1 as the process id, kill would signal
    // every process the test may reach.
    QVERIFY(child > 0);
    int status = 0;
    // Polls 100 times at 0.1 s, so 10 s at most. The waitpid that returns the child also reaps it,
    // after which kill(child, 0) fails because the process id is gone.
    for (int tenths = 0; tenths < 100 && ::waitpid(child, &status, WNOHANG) == 0; ++tenths)
        ::usleep(100000);
    if (::kill(child, 0) == 0) {  // still there after 10 s
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        QFAIL("the deadline did not end the process");
    }
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 1);
    QCOMPARE(Entries(Folder()), QStringList());
}

QTEST_APPLESS_MAIN(TestSafeOutput)
#include "tst_safeoutput.moc"
