// SPDX-License-Identifier: MIT
// bench_startup RUNS PROGRAM_A PROGRAM_B
//
// Starts the two programs in turn, A B A B ..., on the X display in $DISPLAY
// (a private Xvfb, see scripts/bench) and measures for each run the time from
// starting the process until the X server maps its window, and the process's
// peak resident memory. Each program is ended with SIGTERM half a second after
// its window is mapped, when it has painted; the peak is taken from wait4().
// One run of each is made first and not counted, to fill the file caches.
// Prints each run, the medians, and the ratios A/B with their targets.
//
// Where valgrind is installed, each program then runs once more under its
// callgrind tool and is ended with SIGTERM the moment its window is mapped:
// callgrind counts the instructions all its threads ran until then, which
// neither the machine's load nor its clock changes.
#include "programruns.h"
#include "report.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "bench_startup: %s\n", what.c_str());
    std::exit(1);
}

struct Sample {
    double milliseconds;
    double peakMegabytes;
};

class Display {
public:
    Display()
    {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_))
            Fail("cannot connect to the X display in $DISPLAY");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        // Top-level windows are children of the root when no window manager runs:
        // their MapNotify comes to whoever watches the root's substructure.
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        const char name[] = "_NET_WM_PID";
        auto* atom = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr);
        if (!atom)
            Fail("no _NET_WM_PID atom");
        netWmPid_ = atom->atom;
        std::free(atom);
        xcb_flush(connection_);
    }
    ~Display() { xcb_disconnect(connection_); }

    // Starts 'program' and waits until a window of its process is mapped.
    Sample Run(const char* program)
    {
        char* const argv[] = {const_cast<char*>(program), nullptr};
        const Clock::time_point start = Clock::now();
        const pid_t pid = Start(argv);
        const Clock::time_point mapped = WaitForMappedWindowOf(pid, program);
        const double milliseconds =
            std::chrono::duration<double, std::milli>(mapped - start).count();

        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ::kill(pid, SIGTERM);
        return {milliseconds, End(pid).ru_maxrss / 1024.0};
    }

    // Runs 'program' under callgrind until its window is mapped, and returns
    // the instructions it ran.
    double Instructions(const char* program, const std::string& outputFile)
    {
        const std::string output = "--callgrind-out-file=" + outputFile;
        char* const argv[] = {const_cast<char*>("valgrind"),
                              const_cast<char*>("-q"),
                              const_cast<char*>("--tool=callgrind"),
                              const_cast<char*>(output.c_str()),
                              const_cast<char*>(program),
                              nullptr};
        const pid_t pid = Start(argv, true);
        WaitForMappedWindowOf(pid, program);
        ::kill(pid, SIGTERM);
        End(pid);
        return CallgrindTotal(outputFile);
    }

private:
    pid_t Start(char* const argv[], bool searchPath = false)
    {
        Drain();
        pid_t pid = 0;
        const int error = searchPath ? posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ)
                                     : posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ);
        if (error)
            Fail(std::string("cannot start ") + argv[0] + ": " + std::strerror(error));
        return pid;
    }

    static rusage End(pid_t pid)
    {
        int status = 0;
        rusage usage{};
        if (::wait4(pid, &status, 0, &usage) != pid)
            Fail("wait4 failed");
        return usage;
    }

    // The "totals:" line callgrind writes when the program ends.
    static double CallgrindTotal(const std::string& file)
    {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("totals:", 0) == 0)
                return std::stod(line.substr(7));
        Fail("callgrind wrote no totals to " + file);
    }

    void Drain()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
            std::free(event);
    }

    Clock::time_point WaitForMappedWindowOf(pid_t pid, const char* program)
    {
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(60);
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const Clock::time_point now = Clock::now();
                const bool mapNotify = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                const xcb_window_t window =
                    mapNotify ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
                std::free(event);
                if (mapNotify && ProcessOf(window) == pid)
                    return now;
            }
            if (xcb_connection_has_error(connection_))
                Fail("lost the X connection");
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid)
                Fail(std::string(program) + " ended before its window was mapped");
            if (Clock::now() > deadline)
                Fail(std::string(program) + " mapped no window within 60 s");
            pollfd wait{xcb_get_file_descriptor(connection_), POLLIN, 0};
            ::poll(&wait, 1, 50);
        }
    }

    pid_t ProcessOf(xcb_window_t window)
    {
        auto* reply = xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, netWmPid_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        pid_t pid = -1;
        if (reply && xcb_get_property_value_length(reply) == 4)
            pid = static_cast<pid_t>(*static_cast<std::uint32_t*>(xcb_get_property_value(reply)));
        std::free(reply);
        return pid;
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t netWmPid_ = 0;
};

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 4)
        Fail("usage: bench_startup RUNS PROGRAM_A PROGRAM_B");
    const int runs = std::atoi(argv[1]);
    const char* programs[2] = {argv[2], argv[3]};
    const std::string names[2] = {BaseName(argv[2]), BaseName(argv[3])};
    if (runs < 1)
        Fail("RUNS must be at least 1");

    Display display;
    display.Run(programs[0]);
    display.Run(programs[1]);

    std::vector<double> times[2];
    std::vector<double> peaks[2];
    for (int run = 1; run <= runs; ++run) {
        std::printf("run %2d:", run);
        for (int p = 0; p < 2; ++p) {
            const Sample sample = display.Run(programs[p]);
            times[p].push_back(sample.milliseconds);
            peaks[p].push_back(sample.peakMegabytes);
            std::printf("  %s %7.1f ms %6.1f MB", names[p].c_str(), sample.milliseconds,
                        sample.peakMegabytes);
        }
        std::printf("\n");
        std::fflush(stdout);
    }

    const std::string of = " (median of " + std::to_string(runs) + ")";
    for (int p = 0; p < 2; ++p) {
        ReportInfo("start-up until mapped, " + names[p] + of, Median(times[p]), "ms");
        ReportInfo("peak resident memory, " + names[p] + of, Median(peaks[p]), "MB");
    }
    ReportFigure("start-up time ratio " + names[0] + " / " + names[1],
                 Median(times[0]) / Median(times[1]), "x", Goal::AtMost, 1.10);
    ReportFigure("peak memory ratio " + names[0] + " / " + names[1],
                 Median(peaks[0]) / Median(peaks[1]), "x", Goal::AtMost, 1.2);

    if (std::system("valgrind --version >/dev/null 2>&1") != 0) {
        std::printf("instructions until mapped: skipped, valgrind is not installed\n");
        return 0;
    }
    const char* folder = std::getenv("TMPDIR");
    double instructions[2];
    for (int p = 0; p < 2; ++p) {
        const std::string file = std::string(folder && *folder ? folder : "/tmp")
                                 + "/bench-startup-" + names[p] + ".callgrind";
        instructions[p] = display.Instructions(programs[p], file);
        std::remove(file.c_str());
        ReportInfo("instructions until mapped, all threads, " + names[p], instructions[p] / 1e6,
                   "M");
    }
    ReportFigure("instructions ratio " + names[0] + " / " + names[1],
                 instructions[0] / instructions[1], "x", Goal::AtMost, 1.10);
    return 0;
}
