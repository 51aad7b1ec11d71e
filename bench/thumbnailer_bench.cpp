// SPDX-License-Identifier: MIT
// bench_thumbnailer RUNS SIZE DESIGN THUMBNAILER FLOOR
//
// Runs the two programs in turn, A B A B ..., each as a file manager runs a
// thumbnailer: "PROGRAM -s SIZE DESIGN OUTPUT", and measures for each run the
// time from starting the process until it has ended. OUTPUT is DESIGN.png,
// removed after each run. One run of each is made
// first and not counted, to fill the file caches. Prints each run, the
// medians, and the ratio A/B with its target.
#include "programruns.h"
#include "report.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "bench_thumbnailer: %s\n", what.c_str());
    std::exit(1);
}

// One thumbnail in a process of its own, in milliseconds.
double Run(const char* program, const char* size, const char* design, const std::string& output)
{
    const char* argv[] = {program, "-s", size, design, output.c_str(), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    char** arguments = const_cast<char**>(argv);
    if (const int error = posix_spawn(&pid, program, nullptr, nullptr, arguments, environ))
        Fail(std::string("cannot start ") + program + ": " + std::strerror(error));
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail(std::string(program) + " failed");
    const auto end = std::chrono::steady_clock::now();
    std::remove(output.c_str());
    return std::chrono::duration<double, std::milli>(end - start).count();
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 6)
        Fail("usage: bench_thumbnailer RUNS SIZE DESIGN THUMBNAILER FLOOR");
    const int runs = std::atoi(argv[1]);
    const char* programs[2] = {argv[4], argv[5]};
    const std::string output = std::string(argv[3]) + ".png";
    if (runs < 1)
        Fail("RUNS must be at least 1");

    for (const char* program : programs)
        Run(program, argv[2], argv[3], output);
    std::vector<double> times[2];
    for (int run = 1; run <= runs; ++run) {
        std::printf("run %2d:", run);
        for (int p = 0; p < 2; ++p) {
            times[p].push_back(Run(programs[p], argv[2], argv[3], output));
            std::printf("  %s %7.1f ms", BaseName(programs[p]).c_str(), times[p].back());
        }
        std::printf("\n");
    }
    const std::string of = " (" + std::string(argv[2]) + " px, median of " + std::to_string(runs)
                           + ")";
    for (int p = 0; p < 2; ++p)
        ReportInfo("one thumbnail, " + BaseName(programs[p]) + of, Median(times[p]), "ms");
    ReportFigure("thumbnail time ratio " + BaseName(programs[0]) + " / " + BaseName(programs[1]),
                 Median(times[0]) / Median(times[1]), "x", Goal::AtMost, 1.5);
    return 0;
}
