// SPDX-License-Identifier: MIT
#include "childprocess.h"

#include "offscreenapplication.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = ChildLimits::Clock;

// How long a killed child is given to go before the caller goes on without
// it: one waiting in the kernel dies as soon as its wait ends.
constexpr std::chrono::milliseconds GoneAfterKill{200};

[[noreturn]] void BecomeChild(const std::function<int(int)>& work, int resultFd, pid_t parent,
                              bool quiet)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent)  // the parent ended before the line above
        ::_exit(1);
    if (quiet) {
        const int devNull = ::open("/dev/null", O_RDWR);
        for (int stream = 0; stream <= 2; ++stream)
            if (devNull < 0 || ::dup2(devNull, stream) < 0)
                ::_exit(1);
        if (devNull > 2)
            ::close(devNull);
    }
    OffscreenApplication::End(work(resultFd));
}

// Milliseconds until the deadline for poll(): -1 for none, 0 once passed.
int MillisecondsUntil(Clock::time_point deadline)
{
    if (deadline == Clock::time_point::max())
        return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() <= 0 ? 0 : int(std::min<long long>(left.count(), 1 << 30));
}

// Waits until 'fd' has something to read (or is closed), or the deadline passes.
bool Readable(int fd, Clock::time_point deadline)
{
    for (;;) {
        pollfd wait{fd, POLLIN, 0};
        const int ready = ::poll(&wait, 1, MillisecondsUntil(deadline));
        if (ready >= 0 || errno != EINTR)
            return ready > 0;
    }
}

// Reads the pipe to its end; the end the child met otherwise, if any.
std::optional<ChildResult::End> ReadResult(int fd, const ChildLimits& limits, QByteArray& bytes)
{
    char chunk[65536];
    for (;;) {
        if (!Readable(fd, limits.deadline))
            return ChildResult::End::PastDeadline;
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return std::nullopt;
        if (bytes.size() + got > limits.largestResult)
            return ChildResult::End::TooMuch;
        bytes.append(chunk, got);
    }
}

// The child's end: by itself before the deadline, else killed there. A child
// the kernel holds past its kill is left to go by itself.
ChildResult WaitForEnd(pid_t pid, Clock::time_point deadline, bool kill)
{
    const int pidFd = int(::syscall(SYS_pidfd_open, pid, 0));
    if (!kill && pidFd >= 0 && !Readable(pidFd, deadline))
        kill = true;
    ChildResult result;
    if (kill) {
        ::kill(pid, SIGKILL);
        result.end = ChildResult::End::PastDeadline;
        if (pidFd >= 0)
            Readable(pidFd, Clock::now() + GoneAfterKill);
        else
            ::usleep(std::chrono::microseconds(GoneAfterKill).count());
    }
    int status = 0;
    const pid_t ended = ::waitpid(pid, &status, kill ? WNOHANG : 0);
    if (pidFd >= 0)
        ::close(pidFd);
    if (kill || ended != pid)
        return result;
    result.end = WIFEXITED(status) ? ChildResult::End::Exited : ChildResult::End::Signalled;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status);
    return result;
}

}  // namespace

ChildResult RunInChild(const std::function<int(int resultFd)>& work, const ChildLimits& limits)
{
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return {};
    std::fflush(nullptr);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        BecomeChild(work, pipeFds[1], parent, limits.quiet);
    }
    ::close(pipeFds[1]);
    if (pid < 0) {
        ::close(pipeFds[0]);
        return {};
    }
    QByteArray bytes;
    const std::optional<ChildResult::End> cut = ReadResult(pipeFds[0], limits, bytes);
    ::close(pipeFds[0]);
    ChildResult result = WaitForEnd(pid, limits.deadline, cut.has_value());
    if (cut)
        result.end = *cut;
    result.bytes = std::move(bytes);
    return result;
}
