// SPDX-License-Identifier: MIT
#include "filesaving.h"

#include "filedescriptor.h"
#include "filemetadata.h"
#include "inplacewrite.h"
#include "pathinfolder.h"
#include "savelock.h"
#include "smallfile.h"
#include "temporaryfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Retry: the name led elsewhere before anything was written (another save
// replaced the file, or made a new one), so the save starts again from there.
enum class Outcome { Saved, Failed, NotThisWay, Retry };

// How often a save starts again because another one changed the name first.
constexpr int MostAttempts = 8;

// Refusals that writing in place may get round: the folder or the file's
// owner does not allow a new file or a rename (EACCES, EPERM), or the name is
// a mount point of its own, a single file bound into a container (EBUSY).
bool IsRefusedByThePlace(int error) { return error == EACCES || error == EPERM || error == EBUSY; }

// The new file is in place and its name entry synced; the save has saved
// only if the name still leads to it.
Outcome Finish(const PathInFolder& place, const TemporaryFile& temporary)
{
    return place.SyncFolder(temporary.Get()) && place.Names(temporary.Get()) ? Outcome::Saved
                                                                             : Outcome::Failed;
}

// Writes the new content into a new file and renames it over the old one
// ('old' invalid: there is none), so that the path always holds one whole
// content, the old or the new. The rename happens only while the name still
// leads to the old file: a file another program put there in the meantime
// is left as it is, and the save fails.
Outcome ReplaceByRename(const PathInFolder& place, const FileDescriptor& old,
                        std::string_view content)
{
    struct stat oldInfo {};
    if (old.Valid() && ::fstat(old.Get(), &oldInfo) != 0)
        return Outcome::Failed;
    TemporaryFile temporary(place, old.Valid() ? std::optional(oldInfo.st_mode) : std::nullopt);
    if (temporary.Get() < 0)
        return old.Valid() && IsRefusedByThePlace(errno) ? Outcome::NotThisWay : Outcome::Failed;
    if (old.Valid() && !TakeOverMetadata(old.Get(), temporary.Get()))
        return Outcome::NotThisWay;
    if (!WriteAllAt(temporary.Get(), content, 0) || ::fdatasync(temporary.Get()) != 0)
        return Outcome::Failed;
    if (old.Valid() && !place.Names(old.Get()))
        return Outcome::Failed;
    if (temporary.PutInPlace(old.Valid()))
        return Finish(place, temporary);
    if (!old.Valid() && errno == EEXIST)
        return Outcome::Retry;
    return old.Valid() && IsRefusedByThePlace(errno) ? Outcome::NotThisWay : Outcome::Failed;
}

// The way of saving over an existing file, as careful editors choose it:
// replace it by rename only where the new file keeps everything the old one
// had: the same owner, group and mode, the same extended attributes and ACL,
// and no other name (hard link) that would go on showing the old content.
// A process that cannot give the new file all of that (another user's file,
// a group it is not in; in a sticky folder, the rename of another user's
// file), a folder that takes no new file or removes no name, or a name that
// cannot be renamed over (a file bound onto it), writes into the old file
// instead, reserving the space first and putting the old bytes back on any
// failure, so that the old content stays whole until the new one is surely
// there. A file whose name has gone (no link left) is written neither way:
// nothing would show what was saved. A symbolic link stays a link either
// way: the path here is the file at the end of the links (FinalLinkTarget).
// One limit: extended attributes in the "trusted." namespace are not visible
// to a process without CAP_SYS_ADMIN, so a user's rename cannot carry them
// over and the new file has none. Only administrators set them; a file that
// has them should be saved by root or be hard-linked (which saves in place).
Outcome SaveOverExisting(const PathInFolder& place, const FileDescriptor& file,
                         std::string_view oldContent, std::string_view content)
{
    struct stat info {};
    if (!place.Names(file.Get(), &info))  // a file without a link left fails here too
        return Outcome::Failed;
    if (info.st_nlink == 1 && !place.AppendOnly()) {
        const Outcome outcome = ReplaceByRename(place, file, content);
        if (outcome != Outcome::NotThisWay)
            return outcome;
    }
    const bool written =
        WriteInPlace(file.Get(), oldContent, content, [&] { return place.Names(file.Get()); });
    return written ? Outcome::Saved : Outcome::Failed;
}

Outcome SaveNew(const PathInFolder& place, const ContentChange& change)
{
    const std::optional<std::string> content = change({});
    return content ? ReplaceByRename(place, FileDescriptor(-1), *content) : Outcome::Failed;
}

// One attempt. The lock is taken before the old content is read, and the
// name checked once it is held: a save that waited for another one then
// starts again from the file that one left.
Outcome SaveOnce(const PathInFolder& place, const ContentChange& change)
{
    // Read and write: a file this process may not write is not replaced
    // either. O_NONBLOCK keeps a FIFO from blocking, O_NOFOLLOW a link made
    // in the meantime from being written through.
    const FileDescriptor file(::openat(place.folder.Get(), place.name.constData(),
                                       O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (!file.Valid())
        return errno == ENOENT ? SaveNew(place, change) : Outcome::Failed;
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)
        || info.st_size > MaxFileSizeToChange || !LockForSaving(file.Get()))
        return Outcome::Failed;
    if (!place.Names(file.Get()))
        return Outcome::Retry;
    TemporaryFile::RemoveLeftCopies(place, info.st_uid);
    const SmallFile old = ReadSmallOpenFile(file.Get(), MaxFileSizeToChange);
    if (!old.bytes)
        return Outcome::Failed;
    const std::optional<std::string> content = change(*old.bytes);
    return content ? SaveOverExisting(place, file, *old.bytes, *content) : Outcome::Failed;
}

}  // namespace

bool SaveFile(const NativePath& path, const ContentChange& change)
{
    const PathInFolder place(path);
    if (!place.Valid())
        return false;
    for (int attempt = 0; attempt < MostAttempts; ++attempt) {
        const Outcome outcome = SaveOnce(place, change);
        if (outcome != Outcome::Retry)
            return outcome == Outcome::Saved;
    }
    return false;
}
