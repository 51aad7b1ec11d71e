// SPDX-License-Identifier: MIT
#include "linktarget.h"

#include "filedescriptor.h"
#include "pathinfolder.h"

#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links as the kernel follows before it gives up with ELOOP.
constexpr int MaxLinks = 40;

struct Link {
    bool isLink = false;
    bool mayFollow = false;
    QByteArray target;
};

// The kernel's rule for a link in a sticky, world-writable folder.
bool MayFollow(const struct stat& link, const struct stat& folder)
{
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

// What stands at 'path', looked at once (O_PATH), so that the owner and the
// content read are those of one and the same link.
Link LinkAt(const NativePath& path)
{
    const PathInFolder place(path);
    if (!place.Valid())
        return {};
    const FileDescriptor entry(
        ::openat(place.folder.Get(), place.name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    struct stat folder {};
    if (!entry.Valid() || ::fstat(entry.Get(), &info) != 0 || !S_ISLNK(info.st_mode))
        return {};
    QByteArray target(PATH_MAX, '\0');
    const ssize_t length =
        ::readlinkat(entry.Get(), "", target.data(), static_cast<size_t>(target.size()));
    if (length <= 0 || length >= target.size() || ::fstat(place.folder.Get(), &folder) != 0)
        return {};
    target.truncate(length);
    return {true, MayFollow(info, folder), target};
}

}  // namespace

std::optional<NativePath> FinalLinkTarget(const NativePath& path)
{
    NativePath current = path;
    for (int link = 0; link < MaxLinks; ++link) {
        const Link found = LinkAt(current);
        if (!found.isLink)
            return current;
        if (!found.mayFollow)
            return std::nullopt;
        if (found.target.startsWith('/')) {
            current = NativePath::FromBytes(found.target);
        } else {
            const QByteArray& bytes = current.Bytes();
            const qsizetype slash = bytes.lastIndexOf('/');
            current = NativePath::FromBytes(slash < 0 ? found.target
                                                      : bytes.left(slash + 1) + found.target);
        }
    }
    return path;  // a loop: the save then fails at the path itself
}
