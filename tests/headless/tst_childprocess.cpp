// SPDX-License-Identifier: MIT
#include "childprocess.h"

#include <QFile>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr qsizetype Largest = 1000;

using Work = int (*)(int resultFd);
using End = ChildResult::End;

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

int WriteWhetherStreamsAreNull(int fd)
{
    return WriteBytes(fd, IsDevNull(0) && IsDevNull(1) && IsDevNull(2) ? "null" : "open") ? 0 : 9;
}

struct stat callersError {};  // the test's standard error, as the caller's

int WriteWhetherErrorIsTheCallers(int fd)
{
    struct stat error {};
    const bool same = ::fstat(2, &error) == 0 && error.st_dev == callersError.st_dev
                      && error.st_ino == callersError.st_ino;
    return WriteBytes(fd, same ? "the caller's" : "another") ? 0 : 9;
}

// One core of those this process may use, for a child and a rival to share.
cpu_set_t OneCore()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ::sched_getaffinity(0, sizeof allowed, &allowed);
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &one);
            break;
        }
    return one;
}

double Seconds(clockid_t clock)
{
    timespec now{};
    ::clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Keeps 'core' busy for 'seconds', in a process of its own.
pid_t RivalOn(const cpu_set_t& core, double seconds)
{
    const pid_t rival = ::fork();
    if (rival == 0) {
        ::sched_setaffinity(0, sizeof core, &core);
        const double end = Seconds(CLOCK_MONOTONIC) + seconds;
        while (Seconds(CLOCK_MONOTONIC) < end) {}
        ::_exit(0);
    }
    return rival;
}

}  // namespace

Q_DECLARE_METATYPE(Work)
Q_DECLARE_METATYPE(ChildResult::End)

class TestChildProcess : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Children left by a child of this test come to it, to be waited for.
        QCOMPARE(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    }
    void givesTheChildsEndAndResult_data();
    void givesTheChildsEndAndResult();
    void theDeadlineEndsAChildThatWaits();
    void timeWaitingForACoreIsNotCounted();
    void anEndingSignalEndsTheChildFirst_data();
    void anEndingSignalEndsTheChildFirst();
};

void TestChildProcess::givesTheChildsEndAndResult_data()
{
    QTest::addColumn<Work>("work");
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<End>("end");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("bytes");

    // clang-format off
    QTest::newRow("a picture")      << Work([](int fd) { return WriteBytes(fd, "picture") ? 0 : 9; }) << true << End::Exited << 0 << QByteArray("picture");
    QTest::newRow("nothing, 4")     << Work([](int) { return 4; }) << true << End::Exited << 4 << QByteArray();
    QTest::newRow("all it may")     << Work([](int fd) { return WriteBytes(fd, QByteArray(Largest, 'x')) ? 0 : 9; }) << true << End::Exited << 0 << QByteArray(Largest, 'x');
    QTest::newRow("too much")       << Work([](int fd) { return WriteBytes(fd, QByteArray(Largest + 1, 'x')) ? 0 : 9; }) << true << End::TooMuch << 0 << QByteArray();
    QTest::newRow("a crash")        << Work([](int) -> int { std::abort(); }) << true << End::Signalled << int(SIGABRT) << QByteArray();
    // A caller that reads this process's output to its end is not held by a quiet child.
    QTest::newRow("quiet streams")  << Work(WriteWhetherStreamsAreNull) << true << End::Exited << 0 << QByteArray("null");
    // The export's child writes its own line of error.
    QTest::newRow("caller's stderr") << Work(WriteWhetherErrorIsTheCallers) << false << End::Exited << 0 << QByteArray("the caller's");
    // clang-format on
}

void TestChildProcess::givesTheChildsEndAndResult()
{
    QFETCH(Work, work);
    QFETCH(bool, quiet);
    QFETCH(End, end);
    QFETCH(int, status);
    QFETCH(QByteArray, bytes);
    QCOMPARE(::fstat(2, &callersError), 0);
    const ChildResult result = RunInChild(work, {.largestResult = Largest, .quiet = quiet});
    QCOMPARE(result.end, end);
    if (end == End::Exited || end == End::Signalled) {
        QCOMPARE(result.status, status);
        QCOMPARE(result.bytes, bytes);
    }
}

// A child that sleeps where a stuck read would wait is killed at the
// deadline, and the caller goes on with no child left behind.
void TestChildProcess::theDeadlineEndsAChildThatWaits()
{
    int pidPipe[2];
    QCOMPARE(::pipe(pidPipe), 0);
    static int pidFd = pidPipe[1];
    const ChildResult result = RunInChild(
        [](int) {
            const pid_t self = ::getpid();
            (void)!::write(pidFd, &self, sizeof self);
            ::sleep(60);
            return 0;
        },
        {.deadline = ChildLimits::Clock::now() + std::chrono::seconds(1),
         .largestResult = Largest,
         .quiet = true});
    ::close(pidPipe[1]);
    pid_t child = 0;
    QCOMPARE(::read(pidPipe[0], &child, sizeof child), qsizetype(sizeof child));
    ::close(pidPipe[0]);
    QCOMPARE(result.end, End::PastDeadline);
    // Waited for by RunInChild, or at least killed: no process by that id.
    int status = 0;
    if (::waitpid(child, &status, WNOHANG) == child)
        QCOMPARE(WTERMSIG(status), SIGKILL);
    else
        QVERIFY(::kill(child, 0) != 0 && errno == ESRCH);
}

// A child that could not run, its core taken, still has its time: on a busy
// machine, at the lowest priority (as a file manager's thumbnail service runs
// thumbnailers), it may first run long after its deadline. Here it shares one
// core, at the idle priority, with a rival that keeps the core busy four times
// as long as the deadline, and it needs a twentieth of a second of its own.
void TestChildProcess::timeWaitingForACoreIsNotCounted()
{
    if (!QFile::exists("/proc/self/schedstat"))
        QSKIP("the kernel counts no time waiting for a core here (/proc/PID/schedstat)");
    static const cpu_set_t core = OneCore();
    const pid_t rival = RivalOn(core, 2.0);
    QVERIFY(rival > 0);
    const ChildResult result = RunInChild(
        [](int fd) {
            const sched_param none{};
            if (::sched_setaffinity(0, sizeof core, &core) != 0
                || ::sched_setscheduler(0, SCHED_IDLE, &none) != 0)
                return 9;
            const double start = Seconds(CLOCK_THREAD_CPUTIME_ID);
            while (Seconds(CLOCK_THREAD_CPUTIME_ID) < start + 0.05) {}
            return WriteBytes(fd, "done") ? 0 : 9;
        },
        {.deadline = ChildLimits::Clock::now() + std::chrono::milliseconds(500),
         .largestResult = Largest,
         .quiet = true});
    int status = 0;
    QCOMPARE(::waitpid(rival, &status, 0), rival);
    QCOMPARE(result.end, End::Exited);
    QCOMPARE(result.status, 0);
    QCOMPARE(result.bytes, QByteArray("done"));
}

void TestChildProcess::anEndingSignalEndsTheChildFirst_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

// SIGTERM, SIGINT or SIGHUP to the caller while the child runs (here sent by
// the child itself, which then waits): the child is killed and the caller
// told, still standing, so that it can clean up before it takes the signal.
// The caller is a child of the test, with one thread as the programs have.
void TestChildProcess::anEndingSignalEndsTheChildFirst()
{
    QFETCH(int, signal);
    struct Report {
        End end;
        int status;
        pid_t child;
    };
    int reportPipe[2];
    QCOMPARE(::pipe(reportPipe), 0);
    const pid_t caller = ::fork();
    if (caller == 0) {
        int pidPipe[2];
        if (::pipe(pidPipe) != 0)
            ::_exit(1);
        static int pidFd = pidPipe[1];
        static int toSend = 0;
        toSend = signal;
        const ChildResult result = RunInChild(
            [](int) {
                const pid_t self = ::getpid();
                (void)!::write(pidFd, &self, sizeof self);
                ::kill(::getppid(), toSend);
                ::sleep(60);
                return 0;
            },
            {.largestResult = Largest, .quiet = true});
        Report report{result.end, result.status, 0};
        (void)!::read(pidPipe[0], &report.child, sizeof report.child);
        (void)!::write(reportPipe[1], &report, sizeof report);
        ::_exit(0);
    }
    ::close(reportPipe[1]);
    Report report{};
    const bool reported = ::read(reportPipe[0], &report, sizeof report) == sizeof report;
    ::close(reportPipe[0]);
    int status = 0;
    QCOMPARE(::waitpid(caller, &status, 0), caller);
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the caller did not stand");
    QVERIFY(reported);
    QCOMPARE(report.end, End::CallerSignalled);
    QCOMPARE(report.status, signal);
    // Its child was killed: handed to this test, or waited for already.
    if (::waitpid(report.child, &status, 0) == report.child)
        QCOMPARE(WTERMSIG(status), SIGKILL);
    else
        QVERIFY(::kill(report.child, 0) != 0 && errno == ESRCH);
}

QTEST_APPLESS_MAIN(TestChildProcess)
#include "tst_childprocess.moc"
