// SPDX-License-Identifier: MIT
#include "wholefileput.h"

#include "filedescriptor.h"
#include "filemetadata.h"
#include "newfile.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Refusals that writing in place may get round: the folder or the file's
// owner does not allow a new file or a rename (EACCES, EPERM), or the name is
// a mount point of its own, a single file bound into a container (EBUSY).
bool IsRefusedByThePlace(int error) { return error == EACCES || error == EPERM || error == EBUSY; }

// The umask, which cannot be read without setting it: set to the narrowest
// for the moment, so that a file another thread makes then is no wider.
mode_t CurrentUmask()
{
    const mode_t mask = ::umask(077);
    ::umask(mask);
    return mask;
}

// What the complete file takes before it is synced and named: the old file's
// owner, group, mode and attributes for a save, its permission bits for an
// export; a new file made with a name the mode of a new file (an unnamed one
// was made with it).
PutResult Dress(const NewFile& file, const ReplacedFile* old)
{
    if (old && old->open >= 0)
        return TakeOverMetadata(old->open, file.Get()) ? PutResult::Done : PutResult::NotThisWay;
    if (old) {
        [[maybe_unused]] const int kept = ::fchmod(file.Get(), old->seen.st_mode & 0777);
        return PutResult::Done;
    }
    return !file.Named() || ::fchmod(file.Get(), 0666 & ~CurrentUmask()) == 0 ? PutResult::Done
                                                                              : PutResult::Failed;
}

}  // namespace

PutResult PutWholeFile(const PathInFolder& place, std::string_view content, const ReplacedFile* old)
{
    NewFile file(place, old ? old->seen.st_mode & 0600 : 0600);
    if (file.Get() < 0)
        return old && IsRefusedByThePlace(errno) ? PutResult::NotThisWay : PutResult::Failed;
    if (!WriteAllAt(file.Get(), content, 0))
        return PutResult::Failed;
    if (const PutResult dressed = Dress(file, old); dressed != PutResult::Done)
        return dressed;
    if (::fdatasync(file.Get()) != 0)
        return PutResult::Failed;
    if (!(old ? file.PutInPlaceOf(old->seen) : file.PutAtFreeName())) {
        if (!old && errno == EEXIST)
            return PutResult::NameTaken;
        return old && IsRefusedByThePlace(errno) ? PutResult::NotThisWay : PutResult::Failed;
    }
    return place.SyncFolder(file.Get()) && place.Names(file.Get()) ? PutResult::Done
                                                                   : PutResult::Failed;
}
