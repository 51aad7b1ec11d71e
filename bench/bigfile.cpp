// SPDX-License-Identifier: MIT
// bench_bigfile [PATH]
//
// Opens a 100 MB file of random bytes with ReadPatternFile, five times, and
// reports the time and how far the process's peak resident memory rose while
// reading. The file is made at PATH (default: in the temporary folder) from a
// fixed seed unless a file of that size is there already, and removed at the
// end only when this program made it. The peak is reset before each reading
// through /proc/self/clear_refs, so that making the file does not count.
#include "patternfile.h"
#include "report.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr qint64 FileSize = 100LL * 1024 * 1024;

bool MakeRandomFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    std::uint64_t seed = 0x9E3779B97F4A7C15ULL;
    std::vector<std::uint64_t> block(1 << 14);  // 128 KiB
    for (qint64 written = 0; written < FileSize;) {
        for (std::uint64_t& word : block) {
            seed ^= seed << 13;
            seed ^= seed >> 7;
            seed ^= seed << 17;
            word = seed;
        }
        const qint64 size = std::min<qint64>(FileSize - written, qint64(block.size() * 8));
        if (file.write(reinterpret_cast<const char*>(block.data()), size) != size)
            return false;
        written += size;
    }
    return true;
}

// A "VmHWM:" or "VmRSS:" line of /proc/self/status, in kB.
long StatusKilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(field.size()));
    return -1;
}

// Makes the peak resident memory start again from the current one.
bool ResetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return bool(clear);
}

} // namespace

int main(int argc, char* argv[])
{
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QDir::temp().filePath("kumi16-random-100MB.bin");
    bool made = false;
    if (QFileInfo(path).size() != FileSize) {
        if (!MakeRandomFile(path)) {
            std::fprintf(stderr, "bench_bigfile: cannot make %s\n", qPrintable(path));
            return 1;
        }
        made = true;
    }

    std::vector<double> milliseconds;
    long growth = 0;
    bool resetWorks = true;
    int missing = 0;
    for (int run = 0; run < 5; ++run) {
        PatternState state;
        resetWorks = ResetPeak() && resetWorks;
        const long before = resetWorks ? StatusKilobytes("VmRSS:") : StatusKilobytes("VmHWM:");
        QElapsedTimer timer;
        timer.start();
        ReadPatternFile(path, state);
        milliseconds.push_back(timer.nsecsElapsed() / 1e6);
        growth = std::max(growth, StatusKilobytes("VmHWM:") - before);
        missing = 0;
        for (int cell = 1; cell <= CellCount; ++cell)
            missing += state.CellColor(cell) == MissingValueColor;
        for (int thread = 1; thread <= ThreadCount; ++thread)
            missing += state.ThreadColor(thread) == MissingValueColor;
    }
    if (made)
        QFile::remove(path);

    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf("%s, %lld bytes, read 5 times from the page cache; %d of 79 entries took 100\n",
                qPrintable(path), FileSize, missing);
    if (!resetWorks)
        std::printf("NOTE: /proc/self/clear_refs refused; the growth is measured from the peak before reading\n");
    ReportInfo("read 100 MB of random bytes, fastest", milliseconds.front(), "ms");
    ReportFigure("read 100 MB of random bytes (median of 5)", milliseconds[2] / 1000, "s", Goal::Below, 1);
    ReportFigure("peak memory growth while reading (largest of 5)", growth / 1024.0, "MB", Goal::Below, 4);
    return 0;
}
