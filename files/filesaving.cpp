// SPDX-License-Identifier: MIT
#include "filesaving.h"

#include "filedescriptor.h"
#include "filemetadata.h"
#include "inplacewrite.h"
#include "pathinfolder.h"
#include "temporaryfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Outcome { Saved, Failed, NotThisWay };

// Refusals that writing in place may get round: the folder or the file's
// owner does not allow a new file or a rename (EACCES, EPERM), or the name is
// a mount point of its own, a single file bound into a container (EBUSY).
bool IsRefusedByThePlace(int error) { return error == EACCES || error == EPERM || error == EBUSY; }

// Writes the new content into a new file and renames it over the old one
// ('old' invalid: there is none), so that the path always holds one whole
// content, the old or the new.
Outcome ReplaceByRename(const PathInFolder& place, const FileDescriptor& old,
                        std::string_view content)
{
    TemporaryFile temporary(place);
    if (temporary.Get() < 0)
        return old.Valid() && IsRefusedByThePlace(errno) ? Outcome::NotThisWay : Outcome::Failed;
    if (old.Valid() && !TakeOverMetadata(old.Get(), temporary.Get()))
        return Outcome::NotThisWay;
    if (!WriteAllAt(temporary.Get(), content, 0) || ::fdatasync(temporary.Get()) != 0)
        return Outcome::Failed;
    if (temporary.PutInPlace(old.Valid()))
        return Outcome::Saved;
    return old.Valid() && IsRefusedByThePlace(errno) ? Outcome::NotThisWay : Outcome::Failed;
}

// The whole content of the open file, or nothing when it cannot be read or
// is larger than MaxFileSizeToChange.
std::optional<std::string> ReadOldContent(int fd)
{
    std::string content;
    char chunk[16 * 1024];
    for (;;) {
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 || static_cast<std::int64_t>(content.size()) + count > MaxFileSizeToChange)
            return std::nullopt;
        if (count == 0)
            return content;
        content.append(chunk, static_cast<std::size_t>(count));
    }
}

// The way of saving over an existing file, as careful editors choose it:
// replace it by rename only where the new file keeps everything the old one
// had: the same owner, group and mode, the same extended attributes and ACL,
// and no other name (hard link) that would go on showing the old content.
// A process that cannot give the new file all of that (another user's file,
// a group it is not in; in a sticky folder, the rename of another user's
// file), a folder that takes no new file, or a name that cannot be renamed
// over (a file bound onto it), writes into the old file instead, reserving
// the space first and putting the old bytes back on any failure, so that the
// old content stays whole until the new one is surely there. A symbolic link
// stays a link either way: the path here is the file at the end of the links
// (FinalLinkTarget).
// One limit: extended attributes in the "trusted." namespace are not visible
// to a process without CAP_SYS_ADMIN, so a user's rename cannot carry them
// over and the new file has none. Only administrators set them; a file that
// has them should be saved by root or be hard-linked (which saves in place).
bool SaveOverExisting(const PathInFolder& place, const FileDescriptor& file,
                      std::string_view oldContent, std::string_view content)
{
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0)
        return false;
    if (info.st_nlink == 1) {
        const Outcome outcome = ReplaceByRename(place, file, content);
        if (outcome != Outcome::NotThisWay)
            return outcome == Outcome::Saved;
    }
    return WriteInPlace(file.Get(), oldContent, content);
}

bool SaveNew(const PathInFolder& place, const ContentChange& change)
{
    const std::optional<std::string> content = change({});
    return content && ReplaceByRename(place, FileDescriptor(-1), *content) == Outcome::Saved;
}

}  // namespace

bool SaveFile(const NativePath& path, const ContentChange& change)
{
    const PathInFolder place(path);
    if (!place.Valid())
        return false;
    // Read and write: a file this process may not write is not replaced
    // either. O_NONBLOCK keeps a FIFO from blocking, O_NOFOLLOW a link made
    // in the meantime from being written through.
    const FileDescriptor file(::openat(place.folder.Get(), place.name.constData(),
                                       O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (!file.Valid())
        return errno == ENOENT && SaveNew(place, change);
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)
        || info.st_size > MaxFileSizeToChange)
        return false;
    const std::optional<std::string> old = ReadOldContent(file.Get());
    if (!old)
        return false;
    const std::optional<std::string> content = change(*old);
    return content && SaveOverExisting(place, file, *old, *content);
}
