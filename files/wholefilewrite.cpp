// SPDX-License-Identifier: MIT
#include "wholefilewrite.h"

#include "linktarget.h"
#include "newfile.h"
#include "pathinfolder.h"
#include "savelock.h"
#include "wholefileput.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An output's place: the folder and name at the end of the path's links, and
// what stands there now.
struct Output {
    std::optional<PathInFolder> place;
    bool exists = false;
    struct stat seen {};
    WriteFault fault;
};

Output Examine(const NativePath& path)
{
    Output out;
    const std::optional<NativePath> target = FinalLinkTarget(path);
    if (!target) {
        out.fault.error = EACCES;  // what the kernel says for a link its guard does not follow
        return out;
    }
    const PathInFolder& place = out.place.emplace(*target);
    if (!place.folder.Valid())
        out.fault.error = errno;
    else if (place.name.isEmpty())
        out.fault.error = EISDIR;
    else if (::fstatat(place.folder.Get(), place.name.constData(), &out.seen, AT_SYMLINK_NOFOLLOW)
             == 0)
        out.exists = true;
    else if (errno != ENOENT)
        out.fault.error = errno;
    if (out.fault || !out.exists)
        return out;
    if (S_ISDIR(out.seen.st_mode))
        out.fault.error = EISDIR;
    else if (!S_ISREG(out.seen.st_mode))
        out.fault.notRegular = true;
    else if (place.AppendOnly())
        out.fault.error = EPERM;  // no name can be replaced there
    return out;
}

// Two exports into one folder take turns, so that neither finds the other's
// file at the name where it expects the one it looked at. A folder that
// cannot be read is written without.
bool LockFolder(const PathInFolder& place)
{
    const int readable = place.ReadableFolder();
    return readable < 0 || LockForSaving(readable);
}

}  // namespace

WriteFault CheckOutput(const NativePath& path)
{
    Output out = Examine(path);
    if (!out.fault && ::faccessat(out.place->folder.Get(), ".", W_OK | X_OK, AT_EACCESS) != 0)
        out.fault.error = errno;
    return out.fault;
}

WriteFault ReplaceWholeFile(const NativePath& path, std::string_view bytes)
{
    const Output out = Examine(path);
    if (out.fault)
        return out.fault;
    const PathInFolder& place = *out.place;
    if (!LockFolder(place))
        return {EWOULDBLOCK};
    NewFile::RemoveLeftCopies(place, out.exists ? out.seen.st_uid : ::geteuid());
    const ReplacedFile old{out.seen, -1};
    errno = 0;
    switch (PutWholeFile(place, bytes, out.exists ? &old : nullptr)) {
    case PutResult::Done:
        return {};
    case PutResult::NameTaken:
        return {EEXIST};
    default:
        return {errno != 0 ? errno : EIO};
    }
}
