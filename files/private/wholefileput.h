// SPDX-License-Identifier: MIT
#pragma once

#include "pathinfolder.h"

#include <string_view>
#include <sys/stat.h>

// The file a new whole file is to take the place of.
struct ReplacedFile {
    struct stat seen;  // as it was when it was looked at (or read)
    // The file open, where the new one must take over its owner, group, mode
    // and extended attributes (a save, which otherwise writes it in place);
    // -1 where its permission bits are enough (an export).
    int open = -1;
};

enum class PutResult {
    Done,        // the new file stands at the name, synced with its folder
    Failed,      // errno says why; what stood at the name stands there still
    NotThisWay,  // the new file cannot keep what the old one had, or the place takes
                 // no new file or rename (EACCES, EPERM, EBUSY): write it in place instead
    NameTaken,   // nothing was to be replaced, but a file stood at the name by then
};

// The one way a whole file is written: 'content' goes into a new file beside
// the name (NewFile), which takes the owner bits, or what 'old' says, only
// once its content is there, is synced, and then takes the name: in place of
// 'old' and of nothing else (NewFile::PutInPlaceOf), or, without 'old', only
// where nothing stands there. The folder is synced after that, so that the
// new file is at its name after a power cut, and it must still be the file at
// the name then. A new file gets the mode a new file gets (0666 less the
// umask). Used by saving's way by rename, by the exports and by the catalogue.
PutResult PutWholeFile(const PathInFolder& place, std::string_view content,
                       const ReplacedFile* old);
