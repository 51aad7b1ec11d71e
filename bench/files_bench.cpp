// SPDX-License-Identifier: MIT
// Reading and writing a pattern file of the usual size (79 entries), in the
// system's temporary folder:
// - ReadDesign;
// - WritePatternFile over the existing file, without the disk sync: this
//   program's fdatasync() returns at once, so the new content only reaches
//   the page cache and the rename is not held up by the disk;
// - the same with the sync, as the program saves.
// Every save calls fdatasync() on the new content before it is renamed into
// place; this program counts the calls and prints them per save.
// For scale, the least that saving a file of that size safely costs on the
// same file system (SaveFloor), in plain system calls, without a sync, and
// the ratio of a save to it.
#include "patternfile.h"
#include "report.h"
#include "targetreporter.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

std::atomic<long> syncCalls{0};
std::atomic<bool> syncToDisk{true};

}  // namespace

// Stands in front of the C library's fdatasync() for this program and for Qt.
extern "C" int fdatasync(int fd)
{
    ++syncCalls;
    if (!syncToDisk)
        return 0;
    using Sync = int (*)(int);
    static const auto real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fdatasync"));
    return real(fd);
}

namespace {

QTemporaryDir* folder = nullptr;

PatternState Design(TColor base)
{
    PatternState state;
    for (int thread = 1; thread <= ThreadCount; ++thread)
        state.RecolorThread(thread, base + thread * 0x010203);
    return state;
}

void ReadFile(benchmark::State& state)
{
    const QString path = folder->filePath("read.kumi");
    WritePatternFile(path, Design(-16777188));
    TColor last = MissingValueColor;
    for (auto _ : state) {
        const DesignRead read = ReadDesign(path);
        last = read.design.CellColor(63);
        benchmark::DoNotOptimize(last);
    }
    if (last == MissingValueColor)
        state.SkipWithError("the file did not read back");
}

void Write(benchmark::State& state, bool sync)
{
    const QString path = folder->filePath(sync ? "write-sync.kumi" : "write.kumi");
    const PatternState designs[2] = {Design(0x102030), Design(-16777188)};
    WritePatternFile(path, designs[0]);
    syncToDisk = sync;
    const long syncsBefore = syncCalls;
    int turn = 0;
    for (auto _ : state)
        WritePatternFile(path, designs[++turn % 2]);
    syncToDisk = true;
    state.counters["syncs_per_save"] = double(syncCalls - syncsBefore) / double(state.iterations());
}

// The least any safe save of the file must do: read the old file whole and
// look at its owner, mode and extended attributes, write the new content to a
// nameless file, give it the old mode and owner, link it beside the old one
// and rename it over it. No sync, as in WriteFileWithoutSync.
void SaveFloor(benchmark::State& state)
{
    const QByteArray path = QFile::encodeName(folder->filePath("floor.kumi"));
    const QByteArray temporary = path + ".new";
    const QByteArray folderPath = QFile::encodeName(folder->path());
    WritePatternFile(folder->filePath("floor.kumi"), Design(0x102030));
    char old[4096];
    char attributes[1024];
    for (auto _ : state) {
        const int in = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        ::fstat(in, &info);
        const ssize_t size = ::read(in, old, sizeof old);
        benchmark::DoNotOptimize(::read(in, old, sizeof old));
        benchmark::DoNotOptimize(::flistxattr(in, attributes, sizeof attributes));
        const int out = ::open(folderPath.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        benchmark::DoNotOptimize(::write(out, old, static_cast<std::size_t>(size)));
        benchmark::DoNotOptimize(::fchmod(out, info.st_mode & 07777));
        benchmark::DoNotOptimize(::fchown(out, info.st_uid, info.st_gid));
        const std::string self = "/proc/self/fd/" + std::to_string(out);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.constData(), AT_SYMLINK_FOLLOW)
                != 0
            || ::rename(temporary.constData(), path.constData()) != 0) {
            state.SkipWithError("the plain replace failed");
            break;
        }
        ::close(out);
        ::close(in);
    }
}

void WriteFileWithoutSync(benchmark::State& state) { Write(state, false); }
void WriteFileWithSync(benchmark::State& state) { Write(state, true); }

const char* FileSystemOf(const QString& path)
{
    struct statfs info {};
    if (::statfs(QFile::encodeName(path).constData(), &info) != 0)
        return "unknown";
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0xEF53:
        return "ext2/3/4";
    case 0x01021994:
        return "tmpfs";
    case 0x58465342:
        return "xfs";
    case 0x9123683E:
        return "btrfs";
    case 0x794C7630:
        return "overlayfs";
    default:
        return "other";
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    benchmark::Initialize(&argc, argv);
    QTemporaryDir temporary(QDir::tempPath() + "/kumi16-bench-XXXXXX");
    folder = &temporary;
    std::printf("files in %s (%s)\n", qPrintable(temporary.path()), FileSystemOf(temporary.path()));

    benchmark::RegisterBenchmark("ReadFile", ReadFile)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(15)
        ->ReportAggregatesOnly(true)
        ->MinTime(0.1);
    benchmark::RegisterBenchmark("WriteFileWithoutSync", WriteFileWithoutSync)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(15)
        ->ReportAggregatesOnly(true)
        ->MinTime(0.1);
    benchmark::RegisterBenchmark("WriteFileWithSync", WriteFileWithSync)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(15)
        ->ReportAggregatesOnly(true)
        ->MinTime(0.1);
    benchmark::RegisterBenchmark("SaveFloor", SaveFloor)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(15)
        ->ReportAggregatesOnly(true)
        ->MinTime(0.1);
    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    std::printf("\n");
    ReportFigure("read a pattern file (median)", collector.medians["ReadFile"].microseconds, "us",
                 Goal::Below, 50);
    ReportFigure("write a pattern file, without the disk sync (median)",
                 collector.medians["WriteFileWithoutSync"].microseconds, "us", Goal::Below, 50);
    ReportInfo("write a pattern file, with the disk sync (median)",
               collector.medians["WriteFileWithSync"].microseconds, "us");
    ReportInfo("least cost of saving such a file safely here, no sync (median)",
               collector.medians["SaveFloor"].microseconds, "us");
    ReportFigure("saving without the disk sync against that least cost",
                 collector.medians["WriteFileWithoutSync"].microseconds
                     / collector.medians["SaveFloor"].microseconds,
                 "x", Goal::AtMost, 3);
    ReportInfo("fdatasync calls per save",
               collector.medians["WriteFileWithSync"].counters["syncs_per_save"], "");
    return 0;
}
