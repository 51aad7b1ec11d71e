// SPDX-License-Identifier: MIT
#include "pathinfolder.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Splits a path at its last slash into an O_PATH folder handle and a name, then checks that entry
// relative to the handle. Syncing and the flag check share a second, readable handle, opened on
// first use.
QByteArray FolderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    // For "/a", left(0) would be an empty path, which open() refuses.
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

}  // namespace

// Without a slash, lastIndexOf() gives -1, so mid(0) takes the whole path as the name.
PathInFolder::PathInFolder(const NativePath& path)
    : folder(::open(FolderOf(path.Bytes()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC)),
      name(path.Bytes().mid(path.Bytes().lastIndexOf('/') + 1))
{
}

bool PathInFolder::Names(int fd, struct stat* openFile) const
{
    struct stat named {};
    struct stat open {};
    // Inode numbers are unique only within one device, so both must match.
    const bool names = ::fstatat(folder.Get(), name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
                       && ::fstat(fd, &open) == 0 && open.st_nlink > 0
                       && named.st_dev == open.st_dev && named.st_ino == open.st_ino;
    if (names && openFile)
        *openFile = open;
    return names;
}

int PathInFolder::ReadableFolder() const
{
    // A failed open is kept too and not tried again.
    if (!readable_)
        readable_.emplace(::openat(folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return readable_->Get();
}

// An O_PATH handle cannot be synced, so the folder opened for reading is.
// File systems that keep no folder to sync (EINVAL) have nothing to lose.
bool PathInFolder::SyncFolder(int fd) const
{
    const int readable = ReadableFolder();
    if (readable < 0)
        return ::syncfs(fd) == 0;
    return ::fsync(readable) == 0 || errno == EINVAL;
}

bool PathInFolder::AppendOnly() const
{
    int flags = 0;
    const int readable = ReadableFolder();
    // Flags that cannot be read count as not append-only.
    return readable >= 0 && ::ioctl(readable, FS_IOC_GETFLAGS, &flags) == 0
           && (flags & FS_APPEND_FL);
}
