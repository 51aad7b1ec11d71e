// SPDX-License-Identifier: MIT
#include "newfile.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <unistd.h>

namespace {

constexpr int NameAttempts = 100;
constexpr qsizetype LongestNamePart = 200;  // leaves room in NAME_MAX for the rest
constexpr int SuffixDigits = 8;

// Whether open() said that the file system makes no unnamed files, rather
// than that this folder or user may not have one.
bool NoUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

// Whether renameat2() said that the file system exchanges or keeps no names
// that way, rather than that it refuses this rename.
bool NotThisFileSystem(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

// ".design.kumi." followed by eight hexadecimal digits.
bool IsCopyName(const char* candidate, const QByteArray& prefix)
{
    const QByteArray name = QByteArray::fromRawData(candidate, qsizetype(qstrlen(candidate)));
    if (name.size() != prefix.size() + SuffixDigits || !name.startsWith(prefix))
        return false;
    for (const char digit : name.mid(prefix.size()))
        if (!((digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f')))
            return false;
    return true;
}

QByteArray CopyPrefix(const QByteArray& targetName)
{
    return '.' + targetName.left(LongestNamePart) + '.';
}

// Whether a file system keeps no flock() locks, so that none can be told.
bool NoLocks(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL; }

// Whether the copy at 'name' belongs to a save still under way, which holds
// the lock on its new file: a copy whose lock is free was left by a process
// that died. Where no lock can be taken, the copy counts as left.
bool IsInUse(int folder, const char* name)
{
    int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES)
        fd = ::openat(folder, name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return true;  // nothing can be told of it
    const bool inUse = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && !NoLocks(errno);
    ::close(fd);
    return inUse;
}

// Whether the file at 'name' is the one 'seen' describes, as it was then.
bool IsAsSeen(int folder, const char* name, const struct stat& seen)
{
    struct stat now {};
    return ::fstatat(folder, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == seen.st_dev
           && now.st_ino == seen.st_ino && now.st_size == seen.st_size
           && now.st_mtim.tv_sec == seen.st_mtim.tv_sec
           && now.st_mtim.tv_nsec == seen.st_mtim.tv_nsec;
}

}  // namespace

NewFile::NewFile(const PathInFolder& target, mode_t namedMode) : target_(target)
{
    if (!target_.Valid()) {
        errno = ENOENT;
        return;
    }
    fd_ = ::openat(target_.folder.Get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
        naming_ = UnnamedNaming();
        if (naming_ == Naming::Named) {
            ::close(fd_);
            fd_ = -1;
        }
    } else if (!NoUnnamedFiles(errno)) {
        return;
    }
    if (fd_ < 0 && !OpenNamed(namedMode))
        return;
    // Held as long as the file lives, through every name it is given: see RemoveLeftCopies.
    [[maybe_unused]] const int locked = ::flock(fd_, LOCK_EX | LOCK_NB);
}

NewFile::~NewFile()
{
    const int error = errno;  // for the caller, who reads it after a failure
    if (!name_.isEmpty())
        ::unlinkat(target_.folder.Get(), name_.constData(), 0);
    if (fd_ >= 0)
        ::close(fd_);
    errno = error;
}

// Each way is tried by linking the file as ".", which always stands: a way
// that works fails only there, with EEXIST, and makes no name.
NewFile::Naming NewFile::UnnamedNaming() const
{
    for (const Naming way : {Naming::EmptyPath, Naming::ProcSelf})
        if (!LinkUnnamedAs(way, ".") && errno == EEXIST)
            return way;
    return Naming::Named;
}

bool NewFile::LinkUnnamedAs(Naming way, const char* name) const
{
    const int folder = target_.folder.Get();
    if (way == Naming::EmptyPath)
        return ::linkat(fd_, "", folder, name, AT_EMPTY_PATH) == 0;
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd_);
    return ::linkat(AT_FDCWD, self, folder, name, AT_SYMLINK_FOLLOW) == 0;
}

bool NewFile::OpenNamed(mode_t mode)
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
QByteArray NewFile::RandomName() const
{
    unsigned int random = 0;
    if (::getrandom(&random, sizeof random, 0) != sizeof random)
        return {};
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%0*x", SuffixDigits, random);
    return CopyPrefix(target_.name) + suffix;
}

// Links the unnamed file under a hidden name, which it has only from here
// to the exchange.
bool NewFile::NameUnnamed()
{
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const QByteArray name = RandomName();
        if (name.isEmpty())
            return false;
        if (LinkUnnamedAs(naming_, name.constData())) {
            name_ = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// A named file moves to the name without replacing anything; by a second
// link and the removal of its hidden name where the file system cannot.
bool NewFile::PutAtFreeName()
{
    const int folder = target_.folder.Get();
    const char* name = target_.name.constData();
    if (!Named())
        return LinkUnnamedAs(naming_, name);
    if (::renameat2(folder, name_.constData(), folder, name, RENAME_NOREPLACE) != 0) {
        if (!NotThisFileSystem(errno) || ::linkat(folder, name_.constData(), folder, name, 0) != 0)
            return false;
        ::unlinkat(folder, name_.constData(), 0);
    }
    name_.clear();
    return true;
}

bool NewFile::PutInPlaceOf(const struct stat& seen)
{
    const int folder = target_.folder.Get();
    const char* name = target_.name.constData();
    if (!Named() && !NameUnnamed())
        return false;
    if (::renameat2(folder, name_.constData(), folder, name, RENAME_EXCHANGE) != 0) {
        if (!NotThisFileSystem(errno))
            return false;
        if (!IsAsSeen(folder, name, seen)) {
            errno = ESTALE;
            return false;
        }
        if (::renameat(folder, name_.constData(), folder, name) != 0)
            return false;
        name_.clear();
        return true;
    }
    // The hidden name now holds what stood at the name.
    if (!IsAsSeen(folder, name_.constData(), seen)) {
        if (::renameat2(folder, name_.constData(), folder, name, RENAME_EXCHANGE) != 0)
            name_.clear();  // the other file keeps the hidden name rather than go
        errno = ESTALE;
        return false;
    }
    ::unlinkat(folder, name_.constData(), 0);
    name_.clear();
    return true;
}

// Lists the folder through the handle the save holds open for reading.
void NewFile::RemoveLeftCopies(const PathInFolder& target, uid_t owner)
{
    const int readable = target.ReadableFolder();
    const int listed = readable < 0 ? -1 : ::fcntl(readable, F_DUPFD_CLOEXEC, 0);
    DIR* listing = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!listing) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    ::rewinddir(listing);
    const QByteArray prefix = CopyPrefix(target.name);
    while (const dirent* entry = ::readdir(listing)) {
        struct stat info {};
        if (IsCopyName(entry->d_name, prefix)
            && ::fstatat(readable, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(info.st_mode) && info.st_nlink == 1
            && (info.st_uid == ::geteuid() || info.st_uid == owner)
            && !IsInUse(readable, entry->d_name))
            ::unlinkat(readable, entry->d_name, 0);
    }
    ::closedir(listing);
}
