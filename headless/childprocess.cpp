// SPDX-License-Identifier: MIT
#include "childprocess.h"

#include "endingsignals.h"
#include "offscreenapplication.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <string>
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

// A small file of /proc, or nothing where there is none.
std::string ProcFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    char text[1024];
    const ssize_t got = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    return got > 0 ? std::string(text, size_t(got)) : std::string();
}

// The fields of /proc/PID/stat after the command's name in parentheses: the state
// first, the user and system time in clock ticks 12th and 13th.
struct ProcessStat {
    char state = 0;
    unsigned long long ticks = 0;
};

std::optional<ProcessStat> ReadStat(const std::string& path)
{
    const std::string text = ProcFile(path);
    const size_t name = text.rfind(')');
    ProcessStat stat;
    unsigned long long user = 0;
    unsigned long long system = 0;
    if (name == std::string::npos
        || std::sscanf(text.c_str() + name + 1,
                       " %c %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %llu %llu", &stat.state, &user,
                       &system)
               != 3)
        return std::nullopt;
    stat.ticks = user + system;
    return stat;
}

// The child's deadline counts time spent working or waiting for anything but a core.
// A file manager's thumbnail service may run the work at the lowest priority
// (tumbler: nice 19), where with every core busy the caller and the child wait
// seconds before they run. So the time the caller has waited for a core so far
// (/proc/self/schedstat) moves the deadline on; and a child with a thread still
// runnable when it passes (running, or waiting for a core) is given time until it
// has spent as long on a core as there was until the deadline. A child that waits
// for anything else, such as a read stuck in the kernel, ends at the deadline.
// Without /proc the deadline is the time alone.
class ChildDeadline {
public:
    ChildDeadline(Clock::time_point deadline, pid_t pid)
        : deadline_(deadline == Clock::time_point::max() ? deadline
                                                         : deadline + CallerWaitedForCore()),
          budget_(deadline_ == Clock::time_point::max() ? Clock::duration::max()
                                                        : deadline_ - Clock::now()),
          proc_("/proc/" + std::to_string(pid))
    {
    }

    // When poll() is to look again.
    Clock::time_point Next() const
    {
        return Clock::now() < deadline_ ? deadline_ : Clock::now() + LookAgainAfter;
    }

    bool Passed() const
    {
        return Clock::now() >= deadline_ && !(ChildRunnable() && ChildOnCore() < budget_);
    }

private:
    // How often a child still runnable past its deadline is looked at.
    static constexpr std::chrono::milliseconds LookAgainAfter{100};

    // The second of the three numbers: nanoseconds runnable but not running.
    static Clock::duration CallerWaitedForCore()
    {
        unsigned long long running = 0;
        unsigned long long waiting = 0;
        if (std::sscanf(ProcFile("/proc/self/schedstat").c_str(), "%llu %llu", &running, &waiting)
            != 2)
            return {};
        return std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(waiting));
    }

    bool ChildRunnable() const
    {
        DIR* threads = ::opendir((proc_ + "/task").c_str());
        if (!threads)
            return false;
        bool runnable = false;
        while (const dirent* thread = ::readdir(threads))
            if (thread->d_name[0] != '.') {
                const std::optional<ProcessStat> stat =
                    ReadStat(proc_ + "/task/" + thread->d_name + "/stat");
                runnable = runnable || (stat && stat->state == 'R');
            }
        ::closedir(threads);
        return runnable;
    }

    Clock::duration ChildOnCore() const
    {
        const std::optional<ProcessStat> stat = ReadStat(proc_ + "/stat");
        if (!stat)
            return Clock::duration::max();
        const std::chrono::duration<double> tick(1.0 / double(::sysconf(_SC_CLK_TCK)));
        return std::chrono::duration_cast<Clock::duration>(double(stat->ticks) * tick);
    }

    Clock::time_point deadline_;
    Clock::duration budget_;
    std::string proc_;
};

// Milliseconds until the deadline for poll(): -1 for none, 0 once passed.
int MillisecondsUntil(Clock::time_point deadline)
{
    if (deadline == Clock::time_point::max())
        return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() <= 0 ? 0 : int(std::min<long long>(left.count(), 1 << 30));
}

// The ending signals (endingsignals.h): while the child runs, they wait, and the caller reads them
// from a descriptor, to end the child before anything is cleaned up after it.
class EndingSignalsHeld {
public:
    EndingSignalsHeld()
    {
        sigemptyset(&ending_);
        for (const int signal : EndingSignals)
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
Event Await(int fd, const EndingSignalsHeld& held, const ChildDeadline& deadline)
{
    for (;;) {
        pollfd waits[2] = {{fd, POLLIN, 0}, {held.Fd(), POLLIN, 0}};
        const int ready = ::poll(waits, held.Fd() >= 0 ? 2 : 1, MillisecondsUntil(deadline.Next()));
        if ((ready < 0 && errno == EINTR) || (ready == 0 && !deadline.Passed()))
            continue;
        if (ready <= 0)
            return Event::Deadline;
        return held.Fd() >= 0 && waits[1].revents ? Event::Signal : Event::Ready;
    }
}

// Reads the pipe to its end; how the child is to end otherwise, if so.
std::optional<ChildResult> ReadResult(int fd, const ChildLimits& limits,
                                      const ChildDeadline& deadline, const EndingSignalsHeld& held,
                                      QByteArray& bytes)
{
    char chunk[65536];
    for (;;) {
        const Event event = Await(fd, held, deadline);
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
ChildResult WaitForEnd(pid_t pid, std::optional<ChildResult> cut, const ChildDeadline& deadline,
                       const EndingSignalsHeld& held)
{
    const int pidFd = int(::syscall(SYS_pidfd_open, pid, 0));
    if (!cut && pidFd >= 0) {
        const Event event = Await(pidFd, held, deadline);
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
    const ChildDeadline deadline(limits.deadline, pid);
    const std::optional<ChildResult> cut = ReadResult(pipeFds[0], limits, deadline, held, bytes);
    ::close(pipeFds[0]);
    ChildResult result = WaitForEnd(pid, cut, deadline, held);
    result.bytes = std::move(bytes);
    return result;
}
