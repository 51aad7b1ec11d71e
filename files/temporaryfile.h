// SPDX-License-Identifier: MIT
#pragma once

#include "pathinfolder.h"

#include <QByteArray>

// A new file in the folder of the file it is to replace, made without a name
// (O_TMPFILE) where the file system allows, so that a process killed while it
// writes leaves nothing behind; elsewhere under a hidden name such as
// ".design.kumi.3f9c01ab", removed again unless it was put in place. Made with
// the mode a new file gets (0666 less the umask).
class TemporaryFile {
public:
    explicit TemporaryFile(const PathInFolder& target);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // The open file, or -1 (errno says why) when none could be made.
    int Get() const { return fd_; }

    // Gives the file the target's name, replacing what stands there. Without
    // 'replace' (no file was there) an unnamed file is linked under the name
    // at once, so that it never has another. False with errno set.
    bool PutInPlace(bool replace);

private:
    bool OpenUnnamed();
    bool OpenNamed();
    bool NameUnnamed();
    QByteArray RandomName() const;

    const PathInFolder& target_;
    QByteArray name_;  // the hidden name the file has, if any
    int fd_ = -1;
};
