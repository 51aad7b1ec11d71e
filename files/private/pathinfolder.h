// SPDX-License-Identifier: MIT
#pragma once

#include "filedescriptor.h"
#include "nativepath.h"

#include <sys/stat.h>

#include <QByteArray>

#include <optional>

// A path taken apart into its open folder and the name in it. Every step of a
// save then names the file relative to the folder, so a path as long as the
// system allows (PATH_MAX) still leaves room for a temporary name beside it,
// and the folder stays the same one while the save goes on.
struct PathInFolder {
    explicit PathInFolder(const NativePath& path);

    bool Valid() const { return folder.Valid() && !name.isEmpty(); }

    // Whether the name leads to the open file 'fd' right now: not when the
    // file has been removed or another put in its place since it was opened.
    // Where it does, 'openFile' (if given) gets what fstat says of 'fd'.
    bool Names(int fd, struct stat* openFile = nullptr) const;

    // Makes the folder's entries (a rename or a new name) last through a power
    // cut. Where the folder cannot be opened for reading (mode 0311, say), the
    // whole file system that holds the open file 'fd' is synced instead.
    bool SyncFolder(int fd) const;

    // Whether the folder removes and renames no names (chattr +a): a new file
    // renamed over the old one would stay under its hidden name there.
    bool AppendOnly() const;

    // The folder opened for reading (listing, syncing, its flags), once for
    // all that a save asks of it; -1 where it cannot be read (mode 0311, say).
    int ReadableFolder() const;

    FileDescriptor folder;  // opened for finding names in it only (O_PATH)
    QByteArray name;        // the last part of the path; empty for a path ending in '/'

private:
    mutable std::optional<FileDescriptor> readable_;
};
