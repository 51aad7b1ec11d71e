// SPDX-License-Identifier: MIT
#pragma once
// Runs a piece of a test as an unprivileged user, so that cases about
// permissions, owners and links run where the tests run as root (CI) too.
// As root, the piece runs in a child process that has dropped to fixed ids
// no account needs to hold; as a user, it runs in a child as that user, and
// the ids of other users are not at hand (see Identities::others). Inside a
// user namespace of its own, where the user is root, the child gives up its
// capabilities and so is the user again.

#include <QFile>
#include <QString>

#include <functional>
#include <grp.h>
#include <linux/capability.h>
#include <linux/securebits.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

struct Identities {
    uid_t saver = 0;       // the user who saves
    gid_t saverGroup = 0;  // the saver's own group
    gid_t braiders = 0;    // a further group the saver belongs to
    uid_t other = 0;       // another user
    gid_t outsiders = 0;   // a group the saver is not in
    bool others = false;   // whether 'other' and 'outsiders' exist here, and 'braiders'

    // What a skip says where the others are not at hand.
    static QString WhyNoOthers()
    {
        return QStringLiteral("runs as a user, who cannot make files of other users or groups; "
                              "run as root (as CI does) to test this");
    }
};

// Root of the whole machine, not of a user namespace, which maps few ids.
inline bool RunsAsRealRoot()
{
    QFile map("/proc/self/uid_map");
    return ::geteuid() == 0 && map.open(QIODevice::ReadOnly)
           && map.readAll().contains(" 4294967295");
}

inline Identities TestIdentities()
{
    if (RunsAsRealRoot())
        return {4242, 4242, 4243, 4244, 4245, true};
    return {::geteuid(), ::getegid(), ::getegid(), 0, 0, false};
}

// Gives up every capability, which a user has none of anyway, for good: a
// program it starts does not get them back, as root's programs would (the
// user is root in a user namespace of its own).
inline bool DropCapabilities()
{
    if (::geteuid() == 0 && ::prctl(PR_SET_SECUREBITS, SECBIT_NOROOT | SECBIT_NOROOT_LOCKED) != 0)
        return false;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[2]{};
    return ::syscall(SYS_capset, &header, none) == 0;
}

// Root becomes the saver, with the further group as its only other group.
inline bool TakeIds(const Identities& ids)
{
    return ::setgroups(1, &ids.braiders) == 0 && ::setgid(ids.saverGroup) == 0
           && ::setuid(ids.saver) == 0;
}

// Runs 'piece' in a child process with the saver's ids and returns its
// result, or -1 when the child could not take the ids or did not end
// normally. The child never returns into the test.
inline int RunAsSaver(const Identities& ids, const std::function<int()>& piece)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const bool becameSaver = ids.saver == ::geteuid() ? DropCapabilities() : TakeIds(ids);
        const int result = becameSaver ? piece() : -1;
        ::_exit(result < 0 ? 255 : result);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status) == 255 ? -1 : WEXITSTATUS(status);
}
