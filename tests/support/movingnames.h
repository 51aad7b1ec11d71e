// SPDX-License-Identifier: MIT
#pragma once
// Another program's move of a file, made at the very moment a save gives its
// new file a name or puts it in place, and file systems that exchange no
// names. This program's own linkat(), renameat() and renameat2() stand in
// front of the C library's for the code linked into it and pass every call
// on to the kernel. Include it in one source file of a test program only.

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <stdio.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace movingnames {

enum class At {
    Link,    // a link that gives a new file a hidden name
    Rename,  // any rename or exchange of names
};

struct Move {
    At at = At::Rename;
    std::function<void()> move;
};
inline Move next;
// As on NFS and other file systems that exchange no names (EINVAL).
inline bool noExchange = false;

// Runs 'move' once, when the next call 'at' is entered, before the kernel
// sees it.
inline void OnNext(At at, std::function<void()> move) { next = {at, std::move(move)}; }

inline void MoveIfDue(At at)
{
    if (next.move && next.at == at)
        std::exchange(next.move, {})();
}

inline bool IsHiddenName(const char* name)
{
    return name[0] == '.' && std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0;
}

}  // namespace movingnames

extern "C" {
int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    if (movingnames::IsHiddenName(to))
        movingnames::MoveIfDue(movingnames::At::Link);
    return static_cast<int>(::syscall(SYS_linkat, fromFolder, from, toFolder, to, flags));
}
int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    movingnames::MoveIfDue(movingnames::At::Rename);
    return static_cast<int>(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, 0));
}
int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)
{
    if (movingnames::noExchange && (flags & RENAME_EXCHANGE)) {
        errno = EINVAL;
        return -1;
    }
    movingnames::MoveIfDue(movingnames::At::Rename);
    return static_cast<int>(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
}
}
