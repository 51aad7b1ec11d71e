// SPDX-License-Identifier: MIT
#include "wholefilewrite.h"

#include "filedescriptor.h"
#include "linktarget.h"
#include "pathinfolder.h"
#include "temporaryfile.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int WriteInto(const PathInFolder& place, std::string_view bytes)
{
    struct stat old {};
    const bool exists =
        ::fstatat(place.folder.Get(), place.name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return EISDIR;
    TemporaryFile temporary(place);
    if (temporary.Get() < 0)
        return errno;
    if (exists && S_ISREG(old.st_mode)) [[maybe_unused]]
        const int kept = ::fchmod(temporary.Get(), old.st_mode & 0777);
    if (!WriteAllAt(temporary.Get(), bytes, 0) || ::fdatasync(temporary.Get()) != 0
        || !temporary.PutInPlace(exists))
        return errno != 0 ? errno : EIO;
    return 0;
}

}  // namespace

int ReplaceWholeFile(const NativePath& path, std::string_view bytes)
{
    const std::optional<NativePath> target = FinalLinkTarget(path);
    if (!target)
        return EACCES;  // what the kernel says for a link its guard does not follow
    const PathInFolder place(*target);
    if (!place.folder.Valid())
        return errno;
    if (place.name.isEmpty())
        return EISDIR;
    errno = 0;
    return WriteInto(place, bytes);
}
