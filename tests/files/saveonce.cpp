// SPDX-License-Identifier: MIT
// saveonce [--named | --no-proc] save|export FILE old|new|third
//
// One save of a design (or one export's whole-file write of a picture's
// bytes) into FILE, for tests that stop it at a chosen system call from
// outside (strace) or race it against another. Prints "ready" before it
// starts and "saved" or "refused" after.
//   --named    as on a file system that makes no unnamed files (NFS, say):
//              open() refuses O_TMPFILE, so the new file is made with a name
//   --no-proc  as where /proc is not mounted: in a mount namespace of its own
//              (inside a user namespace where not run as root), /proc covered
#include "ownmounts.h"
#include "patternfile.h"
#include "twodesigns.h"
#include "wholefilewrite.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

bool refuseUnnamedFiles = false;

// The bytes an export writes; the two differ in length and in every line.
std::string PictureBytes(const char* which)
{
    std::string bytes;
    const bool isNew = std::strcmp(which, "new") == 0;
    for (int line = 0; line < (isNew ? 120 : 60); ++line)
        bytes += isNew ? "a new picture, one line of it\n" : "the old picture\n";
    return bytes;
}

PatternState Design(const char* which)
{
    if (std::strcmp(which, "new") == 0)
        return NewDesign();
    return std::strcmp(which, "third") == 0 ? ThirdDesign() : OldDesign();
}

bool Run(const char* how, const char* file, const char* which)
{
    if (std::strcmp(how, "export") == 0)
        return !ReplaceWholeFile(NativePath::FromBytes(file), PictureBytes(which));
    try {
        WritePatternFile(NativePath::FromBytes(file), Design(which));
        return true;
    } catch (const PatternFileError&) {
        return false;
    }
}

bool CoverProc()
{
    return EnterOwnMountNamespace().granted && ::mount("none", "/proc", "tmpfs", 0, "size=4k") == 0
           && ::access("/proc/self", F_OK) != 0;
}

}  // namespace

// In front of the C library's, for --named.
extern "C" int openat(int folder, const char* path, int flags, ...)
{
    mode_t mode = 0;
    if (flags & (O_CREAT | __O_TMPFILE)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    if (refuseUnnamedFiles && (flags & __O_TMPFILE) == __O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_openat, folder, path, flags, mode));
}

int main(int argc, char* argv[])
{
    const bool named = argc == 5 && std::strcmp(argv[1], "--named") == 0;
    const bool noProc = argc == 5 && std::strcmp(argv[1], "--no-proc") == 0;
    if (argc != 4 && !named && !noProc) {
        std::fprintf(stderr,
                     "usage: saveonce [--named | --no-proc] save|export FILE old|new|third\n");
        return 2;
    }
    char** arguments = argv + (argc - 3);
    refuseUnnamedFiles = named;
    if (noProc && !CoverProc()) {
        std::fprintf(stderr, "saveonce: cannot cover /proc: %s\n", std::strerror(errno));
        return 2;
    }
    std::puts("ready");
    std::fflush(stdout);
    const bool saved = Run(arguments[0], arguments[1], arguments[2]);
    std::puts(saved ? "saved" : "refused");
    std::fflush(stdout);
    // Without /proc a leak checker cannot look at the process at its end.
    ::_exit(saved ? 0 : 1);
}
