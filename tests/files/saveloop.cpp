// SPDX-License-Identifier: MIT
// Saves the old and the new design in turn into the file named by its
// argument until it is killed. Prints "ready" once the file holds a whole
// design, so that tst_savefaults kills it only while it saves.
#include "patternfile.h"
#include "twodesigns.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: saveloop FILE\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const PatternState oldDesign = OldDesign();
    const PatternState newDesign = NewDesign();
    try {
        WritePatternFile(path, oldDesign);
        std::puts("ready");
        std::fflush(stdout);
        for (;;) {
            WritePatternFile(path, newDesign);
            WritePatternFile(path, oldDesign);
        }
    } catch (const EIniFileException& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
