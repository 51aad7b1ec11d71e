// SPDX-License-Identifier: MIT
#pragma once
// Mounting needs a mount namespace of the process's own: as root one is made
// at once; as a user, inside a new user namespace, which the kernel allows
// only while the process has a single thread, so a test program enters it
// before main. Mounts made in it vanish with the process and are never seen
// outside it.

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

struct MountPermission {
    bool granted = false;
    std::string refusal;
};

inline bool WriteProcFile(const char* path, const std::string& text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

inline MountPermission EnterOwnMountNamespace()
{
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid == 0) {
        if (::unshare(CLONE_NEWNS) != 0)
            return {false, std::string("unshare(CLONE_NEWNS): ") + std::strerror(errno)};
    } else {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return {false, std::string("no user namespace: ") + std::strerror(errno)};
        if (!WriteProcFile("/proc/self/setgroups", "deny")
            || !WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1")
            || !WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return {false, "cannot map the user into the new user namespace"};
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return {false, std::string("cannot make the mounts private: ") + std::strerror(errno)};
    return {true, {}};
}
