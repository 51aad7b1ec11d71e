// SPDX-License-Identifier: MIT
// bench_bigfile [PATH]
//
// Opens a 100 MB file of random bytes with ReadDesign, five times, then
// saves a design into it with WritePatternFile, five times, and reports the
// times and how far the process's peak resident memory rose in each. Both
// refuse the file unread, as it is far above the size of a design file. The
// file is made at PATH (default: in the temporary folder) from a fixed seed
// unless a file of that size is there already, and removed at the end only
// when this program made it. For scale, it also saves five times into the
// largest file a save changes, made of line ends only, the costliest text
// per byte. The peak is reset before each run through
// /proc/self/clear_refs, so that making the files does not count.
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

struct Measured {
    std::vector<double> milliseconds;  // sorted
    double growthMegabytes = 0;        // the largest of the runs
    bool resetWorks = true;
};

// Runs 'action' five times, each from a fresh peak of resident memory.
template <typename Action>
Measured MeasureFiveTimes(Action action)
{
    Measured measured;
    long growth = 0;
    for (int run = 0; run < 5; ++run) {
        measured.resetWorks = ResetPeak() && measured.resetWorks;
        const long before = measured.resetWorks ? StatusKilobytes("VmRSS:")
                                                : StatusKilobytes("VmHWM:");
        QElapsedTimer timer;
        timer.start();
        action();
        measured.milliseconds.push_back(timer.nsecsElapsed() / 1e6);
        growth = std::max(growth, StatusKilobytes("VmHWM:") - before);
    }
    std::sort(measured.milliseconds.begin(), measured.milliseconds.end());
    measured.growthMegabytes = growth / 1024.0;
    return measured;
}

int MissingEntries(const PatternState& state)
{
    int missing = 0;
    for (int cell = 1; cell <= CellCount; ++cell)
        missing += state.CellColor(cell) == MissingValueColor;
    for (int thread = 1; thread <= ThreadCount; ++thread)
        missing += state.ThreadColor(thread) == MissingValueColor;
    return missing;
}

// Saves a design into the file at 'path'; false when the save was refused.
bool Save(const QString& path)
{
    try {
        WritePatternFile(path, PatternState());
        return true;
    } catch (const PatternFileError&) {
        return false;
    }
}

}  // namespace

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

    int missing = 0;
    const Measured reading =
        MeasureFiveTimes([&] { missing = MissingEntries(ReadDesign(path).design); });
    bool saved = false;
    const Measured saving = MeasureFiveTimes([&] { saved = Save(path); });
    const bool unchanged = QFileInfo(path).size() == FileSize;
    if (made)
        QFile::remove(path);

    const QString largest = path + ".largest";
    // Room left for the design at its longest, which the save adds to the line ends.
    const auto largestSize = static_cast<qsizetype>(LargestDesignFile - 4096);
    bool largestSaved = true;
    const Measured savingLargest = MeasureFiveTimes([&] {
        QFile file(largest);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(largestSize, '\n'));
        file.close();
        largestSaved = Save(largest) && largestSaved;
    });
    QFile::remove(largest);

    std::printf("%s, %lld bytes, opened 5 times; %d of 79 entries took 100\n", qPrintable(path),
                FileSize, missing);
    std::printf("saving into it: %s, the file %s\n", saved ? "saved" : "refused",
                unchanged ? "unchanged" : "CHANGED");
    std::printf("saving into %lld line ends, the largest file a save changes: %s\n",
                static_cast<long long>(largestSize), largestSaved ? "saved" : "REFUSED");
    if (!reading.resetWorks || !saving.resetWorks)
        std::printf(
            "NOTE: /proc/self/clear_refs refused; the growth is measured from the peak before\n");
    ReportInfo("open 100 MB of random bytes, fastest", reading.milliseconds.front(), "ms");
    ReportFigure("open 100 MB of random bytes (median of 5)", reading.milliseconds[2] / 1000, "s",
                 Goal::Below, 1);
    ReportFigure("peak memory growth while opening (largest of 5)", reading.growthMegabytes, "MB",
                 Goal::Below, 4);
    ReportFigure("save into the 100 MB file (median of 5)", saving.milliseconds[2] / 1000, "s",
                 Goal::Below, 1);
    ReportFigure("peak memory growth while saving (largest of 5)", saving.growthMegabytes, "MB",
                 Goal::Below, 8);
    ReportInfo("save into the largest file of line ends (median of 5)",
               savingLargest.milliseconds[2], "ms");
    ReportFigure("peak memory growth saving into it (largest of 5)", savingLargest.growthMegabytes,
                 "MB", Goal::Below, 32);
    return 0;
}
