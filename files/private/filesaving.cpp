// SPDX-License-Identifier: MIT
#include "filesaving.h"

#include "filedescriptor.h"
#include "inplacewrite.h"
#include "newfile.h"
#include "pathinfolder.h"
#include "patternfile.h"
#include "savelock.h"
#include "smallfile.h"
#include "wholefileput.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Retry: the name led elsewhere before anything was written (another save
// replaced the file, or made a new one), so the save starts again from there.
enum class Outcome { Saved, Failed, Retry };

// How often a save starts again because another one changed the name first.
constexpr int MostAttempts = 8;

// The way of saving over an existing file, as careful editors choose it:
// replace it by a new whole file only where the new file keeps everything the
// old one had: the same owner, group and mode, the same extended attributes
// and ACL, and no other name (hard link) that would go on showing the old
// content. A process that cannot give the new file all of that (another
// user's file, a group it is not in; in a sticky folder, the rename of
// another user's file), a folder that takes no new file or removes no name
// (chattr +a), or a name that cannot be renamed over (a file bound onto it),
// writes into the old file instead, reserving the space first and putting the
// old bytes back on any failure, so that the old content stays whole until
// the new one is surely there. A file whose name has gone (no link left) is
// written neither way: nothing would show what was saved. A symbolic link
// stays a link either way: the path here is the file at the end of the links
// (FinalLinkTarget). One limit: extended attributes in the "trusted."
// namespace are not visible to a process without CAP_SYS_ADMIN, so a user's
// new file cannot carry them over and has none. Only administrators set them;
// a file that has them should be saved by root or be hard-linked (which saves
// in place).
Outcome SaveOverExisting(const PathInFolder& place, const FileDescriptor& file,
                         const struct stat& seen, std::string_view oldContent,
                         std::string_view content)
{
    struct stat info {};
    if (!place.Names(file.Get(), &info))  // a file without a link left fails here too
        return Outcome::Failed;
    if (info.st_nlink == 1 && !place.AppendOnly()) {
        const ReplacedFile old{seen, file.Get()};
        switch (PutWholeFile(place, content, &old)) {
        case PutResult::Done:
            return Outcome::Saved;
        case PutResult::NotThisWay:
            break;
        default:
            return Outcome::Failed;
        }
    }
    const bool written =
        WriteInPlace(file.Get(), oldContent, content, [&] { return place.Names(file.Get()); });
    return written ? Outcome::Saved : Outcome::Failed;
}

Outcome SaveNew(const PathInFolder& place, const ContentChange& change)
{
    NewFile::RemoveLeftCopies(place, ::geteuid());
    const std::optional<std::string> content = change(std::nullopt);
    if (!content)
        return Outcome::Failed;
    const PutResult put = PutWholeFile(place, *content, nullptr);
    return put == PutResult::Done        ? Outcome::Saved
           : put == PutResult::NameTaken ? Outcome::Retry
                                         : Outcome::Failed;
}

// One attempt. Only a regular file is opened: opening a device may set it
// going, and a FIFO has no content to keep. The lock is taken before the old
// content is read, and the name checked once it is held: a save that waited
// for another one then starts again from the file that one left.
Outcome SaveOnce(const PathInFolder& place, const ContentChange& change)
{
    struct stat info {};
    if (::fstatat(place.folder.Get(), place.name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? SaveNew(place, change) : Outcome::Failed;
    if (!S_ISREG(info.st_mode))
        return Outcome::Failed;
    // Read and write: a file this process may not write is not replaced
    // either. O_NONBLOCK and O_NOCTTY keep whatever took the name in the
    // meantime from acting on the open, O_NOFOLLOW a link from being followed.
    const FileDescriptor file(::openat(place.folder.Get(), place.name.constData(),
                                       O_RDWR | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
    if (!file.Valid())
        return errno == ENOENT ? Outcome::Retry : Outcome::Failed;
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)
        || std::size_t(info.st_size) > LargestDesignFile || !LockForSaving(file.Get()))
        return Outcome::Failed;
    if (!place.Names(file.Get(), &info))
        return Outcome::Retry;
    NewFile::RemoveLeftCopies(place, info.st_uid);
    const SmallFile old = ReadSmallOpenFile(file.Get(), LargestDesignFile);
    if (!old.bytes)
        return Outcome::Failed;
    const std::optional<std::string> content = change(*old.bytes);
    return content ? SaveOverExisting(place, file, info, *old.bytes, *content) : Outcome::Failed;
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
