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
#include <sys/signalfd.h>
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
    // SIGTERM, which nothing here catches to stay: the child then takes the
    // caller's own way out, so that what the caller removes on SIGTERM (its
    // runtime folder) goes also where the child, still starting Qt, made it again.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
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

// The signals that end a command when its user or a file manager stops it:
// while the child runs, they wait, and the caller reads them from a
// descriptor, to end the child before anything is cleaned up after it.
class EndingSignalsHeld {
public:
    EndingSignalsHeld()
    {
        sigemptyset(&ending_);
        for (const int signal : {SIGTERM, SIGINT, SIGHUP})
            sigaddset(&ending_, signal);
        ::sigprocmask(SIG_BLOCK, &ending_, &before_);
        fd_ = ::signalfd(-1, &ending_, SFD_CLOEXEC);
    }
    // Ending signals not read by now take their usual way.
    ~EndingSignalsHeld()
    {
        if (fd_ >= 0)
            ::close(fd_);
        ::sigprocmask(SIG_SETMASK, &before_, nullptr);
    }
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

    int Fd() const { return fd_; }
    // For the child, which takes them as the caller did before.
    void LetThrough() const { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }
    int Read() const
    {
        signalfd_siginfo caught{};
        return ::read(fd_, &caught, sizeof caught) == ssize_t(sizeof caught) ? int(caught.ssi_signo)
                                                                             : SIGTERM;
    }

private:
    sigset_t ending_;
    sigset_t before_;
    int fd_ = -1;
};

enum class Event { Ready, Signal, Deadline };

// Waits until 'fd' can be read (or is closed), an ending signal comes, or the
// deadline passes.
Event Await(int fd, const EndingSignalsHeld& held, Clock::time_point deadline)
{
    for (;;) {
        pollfd waits[2] = {{fd, POLLIN, 0}, {held.Fd(), POLLIN, 0}};
        const int ready = ::poll(waits, held.Fd() >= 0 ? 2 : 1, MillisecondsUntil(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return Event::Deadline;
        return held.Fd() >= 0 && waits[1].revents ? Event::Signal : Event::Ready;
    }
}

// Reads the pipe to its end; how the child is to end otherwise, if so.
std::optional<ChildResult> ReadResult(int fd, const ChildLimits& limits,
                                      const EndingSignalsHeld& held, QByteArray& bytes)
{
    char chunk[65536];
    for (;;) {
        const Event event = Await(fd, held, limits.deadline);
        if (event == Event::Deadline)
            return ChildResult{.end = ChildResult::End::PastDeadline};
        if (event == Event::Signal)
            return ChildResult{.end = ChildResult::End::CallerSignalled, .status = held.Read()};
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return std::nullopt;
        if (bytes.size() + got > limits.largestResult)
            return ChildResult{.end = ChildResult::End::TooMuch};
        bytes.append(chunk, got);
    }
}

// Kills the child and gives it a moment to go: one waiting in the kernel
// dies as soon as its wait ends, and is then left to go by itself.
void Kill(pid_t pid, int pidFd)
{
    ::kill(pid, SIGKILL);
    pollfd gone{pidFd, POLLIN, 0};
    if (pidFd >= 0)
        ::poll(&gone, 1, int(GoneAfterKill.count()));
    else
        ::usleep(std::chrono::microseconds(GoneAfterKill).count());
    ::waitpid(pid, nullptr, WNOHANG);
}

// The child's end, by itself, or as 'cut' says after killing it.
ChildResult WaitForEnd(pid_t pid, std::optional<ChildResult> cut, const ChildLimits& limits,
                       const EndingSignalsHeld& held)
{
    const int pidFd = int(::syscall(SYS_pidfd_open, pid, 0));
    if (!cut && pidFd >= 0) {
        const Event event = Await(pidFd, held, limits.deadline);
        if (event == Event::Deadline)
            cut = ChildResult{.end = ChildResult::End::PastDeadline};
        else if (event == Event::Signal)
            cut = ChildResult{.end = ChildResult::End::CallerSignalled, .status = held.Read()};
    }
    ChildResult result;
    if (cut) {
        Kill(pid, pidFd);
        result = *cut;
    } else if (int status = 0; ::waitpid(pid, &status, 0) == pid) {
        result.end = WIFEXITED(status) ? ChildResult::End::Exited : ChildResult::End::Signalled;
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status);
    }
    if (pidFd >= 0)
        ::close(pidFd);
    return result;
}

}  // namespace

ChildResult RunInChild(const std::function<int(int resultFd)>& work, const ChildLimits& limits)
{
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return {};
    const EndingSignalsHeld held;
    std::fflush(nullptr);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        held.LetThrough();
        ::close(pipeFds[0]);
        BecomeChild(work, pipeFds[1], parent, limits.quiet);
    }
    ::close(pipeFds[1]);
    if (pid < 0) {
        ::close(pipeFds[0]);
        return {};
    }
    QByteArray bytes;
    const std::optional<ChildResult> cut = ReadResult(pipeFds[0], limits, held, bytes);
    ::close(pipeFds[0]);
    ChildResult result = WaitForEnd(pid, cut, limits, held);
    result.bytes = std::move(bytes);
    return result;
}

void EndBySignal(int signal)
{
    std::signal(signal, SIG_DFL);
    ::raise(signal);
    ::_exit(128 + signal);
}
