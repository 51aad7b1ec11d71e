// SPDX-License-Identifier: MIT
// Saves a design into the file named by its argument with no more address
// space than the process holds when it starts, each larger allocation from a
// new mapping, so that the save runs out of memory. Prints what came of it:
// "refused" (PatternFileError), "saved", or "another exception"; an
// exception that leaves WritePatternFile otherwise ends the process.
#include "patternfile.h"
#include "twodesigns.h"

#include <QFile>

#include <cstdio>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

bool LimitMemoryToWhatIsHeld()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return false;
    const auto bytes =
        static_cast<rlim_t>(statm.readAll().split(' ').value(0).toLong() * ::sysconf(_SC_PAGESIZE));
    const rlimit limit{bytes, bytes};
    return bytes > 0 && ::mallopt(M_MMAP_THRESHOLD, 64 * 1024) == 1
           && ::setrlimit(RLIMIT_AS, &limit) == 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: lowmemorysave FILE\n");
        return 2;
    }
    const NativePath path = NativePath::FromBytes(argv[1]);
    if (!LimitMemoryToWhatIsHeld()) {
        std::fprintf(stderr, "lowmemorysave: cannot limit the memory\n");
        return 2;
    }
    const PatternState design = NewDesign();
    try {
        WritePatternFile(path, design);
        std::puts("saved");
    } catch (const PatternFileError&) {
        std::puts("refused");
    } catch (...) {
        std::puts("another exception");
    }
    return 0;
}
