// SPDX-License-Identifier: MIT
#include "deadline.h"
#include "readerprocess.h"

#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr qsizetype Largest = 1000;

using Work = int (*)(int resultFd);

bool WriteBytes(int fd, const QByteArray& bytes)
{
    return ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
}

bool IsDevNull(int fd)
{
    struct stat stream {};
    struct stat devNull {};
    return ::fstat(fd, &stream) == 0 && ::stat("/dev/null", &devNull) == 0
           && S_ISCHR(stream.st_mode) && stream.st_rdev == devNull.st_rdev;
}

}  // namespace

Q_DECLARE_METATYPE(Work)

class TestReaderProcess : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Readers left by a child of this test come to it, to be waited for.
        QCOMPARE(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    }
    void givesTheReadersResult_data();
    void givesTheReadersResult();
    void theDeadlineEndsAReaderThatWaits();
};

void TestReaderProcess::givesTheReadersResult_data()
{
    QTest::addColumn<Work>("work");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("bytes");

    // clang-format off
    QTest::newRow("a picture")     << Work([](int fd) { return WriteBytes(fd, "picture") ? 0 : 9; }) << 0 << QByteArray("picture");
    QTest::newRow("nothing, 4")    << Work([](int) { return 4; }) << 4 << QByteArray();
    QTest::newRow("all it may")    << Work([](int fd) { return WriteBytes(fd, QByteArray(Largest, 'x')) ? 0 : 9; }) << 0 << QByteArray(Largest, 'x');
    QTest::newRow("too much")      << Work([](int fd) { return WriteBytes(fd, QByteArray(Largest + 1, 'x')) ? 0 : 9; }) << -1 << QByteArray();
    QTest::newRow("a crash")       << Work([](int) -> int { std::abort(); }) << -1 << QByteArray();
    // A caller that reads this process's output to its end is not held by a reader.
    QTest::newRow("streams")       << Work([](int fd) { return WriteBytes(fd, IsDevNull(0) && IsDevNull(1) && IsDevNull(2) ? "null" : "open") ? 0 : 9; }) << 0 << QByteArray("null");
    // clang-format on
}

void TestReaderProcess::givesTheReadersResult()
{
    QFETCH(Work, work);
    QFETCH(int, status);
    QFETCH(QByteArray, bytes);
    const ReaderResult result = RunInReader(work, Largest);
    QCOMPARE(result.status, status);
    if (status >= 0)
        QCOMPARE(result.bytes, bytes);
}

// A child of the test stands for the thumbnailer; its reader sleeps where a
// stuck read would wait.
void TestReaderProcess::theDeadlineEndsAReaderThatWaits()
{
    int pidPipe[2];
    QCOMPARE(::pipe(pidPipe), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        EndAfter(1);
        static int pidFd = pidPipe[1];
        RunInReader(
            [](int) {
                const pid_t self = ::getpid();
                (void)!::write(pidFd, &self, sizeof self);
                ::sleep(60);
                return 0;
            },
            Largest);
        ::_exit(7);  // the deadline ends it before
    }
    ::close(pidPipe[1]);
    pid_t reader = 0;
    QCOMPARE(::read(pidPipe[0], &reader, sizeof reader), qsizetype(sizeof reader));
    ::close(pidPipe[0]);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 1);
    // The reader is gone with it: waited for by the child, or handed to this test.
    int readerStatus = 0;
    if (::waitpid(reader, &readerStatus, WNOHANG) == reader)
        QCOMPARE(WTERMSIG(readerStatus), SIGKILL);
    else
        QVERIFY(::kill(reader, 0) != 0 && errno == ESRCH);
}

QTEST_APPLESS_MAIN(TestReaderProcess)
#include "tst_readerprocess.moc"
