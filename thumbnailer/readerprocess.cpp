// SPDX-License-Identifier: MIT
#include "readerprocess.h"

#include "deadline.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t readerPid = 0;

// At the deadline: the reader ends with this process. A reader waiting in
// the kernel dies as soon as its wait ends, before it runs again; any other
// is given a moment to go, so that nothing of it outlives this process.
void KillReader()
{
    const pid_t pid = readerPid;
    if (pid <= 0)
        return;
    ::kill(pid, SIGKILL);
    const timespec tick{0, 10'000'000};
    for (int n = 0; n < 20 && ::waitpid(pid, nullptr, WNOHANG) == 0; ++n)
        ::nanosleep(&tick, nullptr);
}

[[noreturn]] void BecomeReader(const std::function<int(int)>& work, int resultFd, pid_t parent)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent)  // the parent ended before the line above
        ::_exit(1);
    const int devNull = ::open("/dev/null", O_RDWR);
    for (int stream = 0; stream <= 2; ++stream)
        if (devNull < 0 || ::dup2(devNull, stream) < 0)
            ::_exit(1);
    if (devNull > 2)
        ::close(devNull);
    ::_exit(work(resultFd));
}

bool ReadAll(int fd, qsizetype largest, QByteArray& bytes)
{
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0;
        if (bytes.size() + got > largest)
            return false;
        bytes.append(chunk, got);
    }
}

int WaitForExit(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ReaderResult RunInReader(const std::function<int(int resultFd)>& work, qsizetype largest)
{
    static const bool registered = (AtDeadline(KillReader), true);
    (void)registered;
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return {};
    const pid_t parent = ::getpid();
    pid_t pid = -1;
    HoldingTheDeadline([&] {
        pid = ::fork();
        if (pid > 0)
            readerPid = pid;
    });
    if (pid == 0) {
        ::close(pipeFds[0]);
        BecomeReader(work, pipeFds[1], parent);
    }
    ::close(pipeFds[1]);
    ReaderResult result;
    if (pid < 0) {
        ::close(pipeFds[0]);
        return result;
    }
    const bool whole = ReadAll(pipeFds[0], largest, result.bytes);
    ::close(pipeFds[0]);
    if (!whole)
        ::kill(pid, SIGKILL);
    const int status = WaitForExit(pid);
    HoldingTheDeadline([] { readerPid = 0; });
    result.status = whole ? status : -1;
    return result;
}
