// SPDX-License-Identifier: MIT
#include "temporaryfile.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int NameAttempts = 100;
constexpr qsizetype LongestNamePart = 200;  // leaves room in NAME_MAX for the rest
constexpr int SuffixDigits = 8;

// Whether open() said that the file system makes no unnamed files, rather
// than that this folder or user may not have one.
bool NoUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

// The umask, read where it cannot change under other threads; without /proc
// (where named files are made) it is set and put back at once.
mode_t CurrentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            bool ok = false;
            const int mask = line.startsWith("Umask:") ? line.mid(6).trimmed().toInt(&ok, 8) : 0;
            if (ok)
                return static_cast<mode_t>(mask);
        }
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// ".design.kumi." followed by eight hexadecimal digits.
bool IsCopyName(const QByteArray& candidate, const QByteArray& prefix)
{
    if (candidate.size() != prefix.size() + SuffixDigits || !candidate.startsWith(prefix))
        return false;
    for (const char digit : candidate.mid(prefix.size()))
        if (!((digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f')))
            return false;
    return true;
}

QByteArray CopyPrefix(const QByteArray& targetName)
{
    return '.' + targetName.left(LongestNamePart) + '.';
}

}  // namespace

TemporaryFile::TemporaryFile(const PathInFolder& target, std::optional<mode_t> oldMode)
    : target_(target)
{
    if (!target_.Valid()) {
        errno = ENOENT;
        return;
    }
    if (!OpenUnnamed() && NoUnnamedFiles(errno))
        OpenNamed(oldMode ? *oldMode & 0600 : 0600);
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

bool TemporaryFile::OpenNamed(mode_t mode)
{
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const QByteArray name = RandomName();
        if (name.isEmpty())
            return false;
        fd_ = ::openat(target_.folder.Get(), name.constData(),
                       O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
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
    std::snprintf(suffix, sizeof suffix, "%0*x", SuffixDigits, random);
    return CopyPrefix(target_.name) + suffix;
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

// A named new file takes the target's name only if nothing stands there: by a
// second link (renameat2 with RENAME_NOREPLACE is not everywhere), and then
// its hidden name goes.
bool TemporaryFile::LinkNamedAtTarget()
{
    const int folder = target_.folder.Get();
    if (::fchmod(fd_, 0666 & ~CurrentUmask()) != 0)
        return false;
    if (::linkat(folder, name_.constData(), folder, target_.name.constData(), 0) == 0) {
        ::unlinkat(folder, name_.constData(), 0);
    } else if (errno == EEXIST
               || ::renameat2(folder, name_.constData(), folder, target_.name.constData(),
                              RENAME_NOREPLACE)
                      != 0) {
        return false;  // a file system without hard links may still rename without replacing
    }
    name_.clear();
    return true;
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
    if (!replace)
        return LinkNamedAtTarget();
    if (name_.isEmpty() && !NameUnnamed())
        return false;
    if (::renameat(folder, name_.constData(), folder, name) != 0)
        return false;
    name_.clear();
    return true;
}

// Lists the folder by getdents64 on the handle the save holds open, so that
// the listing costs no handle of its own.
void TemporaryFile::RemoveLeftCopies(const PathInFolder& target, uid_t owner)
{
    const int readable = target.ReadableFolder();
    if (readable < 0 || ::lseek(readable, 0, SEEK_SET) != 0)
        return;
    const QByteArray prefix = CopyPrefix(target.name);
    alignas(dirent64) char entries[8192];
    for (;;) {
        const long length = ::syscall(SYS_getdents64, readable, entries, sizeof entries);
        if (length <= 0)
            return;
        for (long at = 0; at < length;) {
            const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
            at += entry->d_reclen;
            struct stat info {};
            if (IsCopyName(QByteArray::fromRawData(entry->d_name, qstrlen(entry->d_name)), prefix)
                && ::fstatat(readable, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0
                && S_ISREG(info.st_mode) && info.st_nlink == 1
                && (info.st_uid == ::geteuid() || info.st_uid == owner))
                ::unlinkat(readable, entry->d_name, 0);
        }
    }
}
