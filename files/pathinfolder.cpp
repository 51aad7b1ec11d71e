// SPDX-License-Identifier: MIT
#include "pathinfolder.h"

#include <fcntl.h>

namespace {

QByteArray FolderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

}  // namespace

PathInFolder::PathInFolder(const NativePath& path)
    : folder(::open(FolderOf(path.Bytes()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC)),
      name(path.Bytes().mid(path.Bytes().lastIndexOf('/') + 1))
{
}
