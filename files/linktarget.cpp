// SPDX-License-Identifier: MIT
#include "linktarget.h"

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links as the kernel follows before it gives up with ELOOP.
constexpr int MaxLinks = 40;

// The content of the link at 'path', or an empty text when it is no link.
QByteArray LinkContent(const NativePath& path)
{
    QByteArray target(PATH_MAX, '\0');
    const ssize_t length =
        ::readlink(path.CString(), target.data(), static_cast<size_t>(target.size()));
    if (length <= 0 || length >= target.size())
        return {};
    target.truncate(length);
    return target;
}

}  // namespace

NativePath FinalLinkTarget(const NativePath& path)
{
    NativePath current = path;
    for (int link = 0; link < MaxLinks; ++link) {
        const QByteArray target = LinkContent(current);
        if (target.isEmpty())
            return current;
        if (target.startsWith('/')) {
            current = NativePath::FromBytes(target);
        } else {
            const QByteArray& bytes = current.Bytes();
            const qsizetype slash = bytes.lastIndexOf('/');
            current = NativePath::FromBytes(slash < 0 ? target : bytes.left(slash + 1) + target);
        }
    }
    return path;  // a loop: the save then fails at the path itself
}
