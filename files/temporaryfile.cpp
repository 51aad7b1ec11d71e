// SPDX-License-Identifier: MIT
#include "temporaryfile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

namespace {

constexpr int NameAttempts = 100;

// Whether open() said that the file system makes no unnamed files, rather
// than that this folder or user may not have one.
bool NoUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

}  // namespace

TemporaryFile::TemporaryFile(const PathInFolder& target) : target_(target)
{
    if (!target_.Valid()) {
        errno = ENOENT;
        return;
    }
    if (!OpenUnnamed() && NoUnnamedFiles(errno))
        OpenNamed();
}

TemporaryFile::~TemporaryFile()
{
    const int error = errno;  // for the caller, who reads it after a failure
    if (fd_ >= 0)
        ::close(fd_);
    if (!name_.isEmpty())
        ::unlinkat(target_.folder.Get(), name_.constData(), 0);
    errno = error;
}

// An unnamed file is given its name through /proc/self/fd (linkat with
// AT_EMPTY_PATH needs a capability); without /proc it could get none.
bool TemporaryFile::OpenUnnamed()
{
    if (::access("/proc/self/fd", X_OK) != 0) {
        errno = EOPNOTSUPP;
        return false;
    }
    fd_ = ::openat(target_.folder.Get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    return fd_ >= 0;
}

bool TemporaryFile::OpenNamed()
{
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const QByteArray name = RandomName();
        if (name.isEmpty())
            return false;
        fd_ = ::openat(target_.folder.Get(), name.constData(),
                       O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            name_ = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// ".design.kumi.3f9c01ab": hidden, and within NAME_MAX however long the name.
QByteArray TemporaryFile::RandomName() const
{
    unsigned int random = 0;
    if (::getrandom(&random, sizeof random, 0) != sizeof random)
        return {};
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x", random);
    return '.' + target_.name.left(200) + suffix;
}

// Links the unnamed file under a hidden name; it has one for the moment
// between this and the rename only.
bool TemporaryFile::NameUnnamed()
{
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd_);
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const QByteArray name = RandomName();
        if (name.isEmpty())
            return false;
        if (::linkat(AT_FDCWD, self, target_.folder.Get(), name.constData(), AT_SYMLINK_FOLLOW)
            == 0) {
            name_ = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool TemporaryFile::PutInPlace(bool replace)
{
    const int folder = target_.folder.Get();
    const char* name = target_.name.constData();
    if (name_.isEmpty() && !replace) {
        char self[64];
        std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd_);
        return ::linkat(AT_FDCWD, self, folder, name, AT_SYMLINK_FOLLOW) == 0;
    }
    if (name_.isEmpty() && !NameUnnamed())
        return false;
    if (::renameat(folder, name_.constData(), folder, name) != 0)
        return false;
    name_.clear();
    return true;
}
