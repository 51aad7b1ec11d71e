// SPDX-License-Identifier: MIT
#pragma once

#include "pathinfolder.h"

#include <QByteArray>

#include <sys/stat.h>
#include <sys/types.h>

// A new file in the folder of the file it is to take the place of. It is made
// without a name (O_TMPFILE) wherever it can be given one later, so that a
// process killed while it writes leaves nothing behind: by linkat() with
// AT_EMPTY_PATH (Linux 6.10 on, or with CAP_DAC_READ_SEARCH) or else through
// /proc/self/fd. Elsewhere (no unnamed files on NFS, CIFS, 9p, sshfs; an older
// kernel without /proc) it is made under a hidden name such as
// ".design.kumi.3f9c01ab", with no more than 'namedMode', the owner's read and
// write bits of the file it replaces (0600 for a new file), so that no one
// else can open it before it is complete. Whatever name it has and has not
// handed on is removed again when it goes. It holds an advisory lock (flock)
// on itself as long as it lives, so that no other save takes it for a copy
// left behind.
class NewFile {
public:
    NewFile(const PathInFolder& target, mode_t namedMode);
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // The open file, or -1 (errno says why) when none could be made.
    int Get() const { return fd_; }
    // Whether it was made under a hidden name, which others may open.
    bool Named() const { return !name_.isEmpty(); }

    // Gives the file the target's name where nothing stands there, never
    // replacing what appears there in the meantime. False with errno set
    // (EEXIST: a file appeared at the name).
    bool PutAtFreeName();

    // Puts the file at the target's name in place of the file that stood
    // there when 'seen' was taken, and of nothing else: the two are exchanged
    // at once (renameat2 with RENAME_EXCHANGE), and what came out is then
    // checked to be that file (its device and inode), neither grown nor
    // written to since (its size and modification time). Another file came
    // out: the two are exchanged back, so that the other program's file is at
    // its name as it left it, and this file is removed. Where the file system
    // exchanges no names (NFS and others), the name is checked just before a
    // rename, which leaves a moment in which another file can be replaced.
    // False with errno set: ESTALE where the name no longer led to the file
    // seen, ENOENT where it leads nowhere.
    bool PutInPlaceOf(const struct stat& seen);

    // A process killed between naming its new file and the end of the
    // exchange leaves a hidden name behind, holding a whole copy: the new
    // content, or the old file just exchanged out (where a new file had to be
    // made with a name, also one killed while it wrote it). Removes such
    // copies of the target: regular files with one link of this user or of
    // 'owner', named as this class names them, whose lock no save still under
    // way holds (on a file system without locks, all of them).
    static void RemoveLeftCopies(const PathInFolder& target, uid_t owner);

private:
    // How an unnamed file gets a name.
    enum class Naming { Named, EmptyPath, ProcSelf };

    Naming UnnamedNaming() const;
    bool LinkUnnamedAs(Naming way, const char* name) const;
    bool OpenNamed(mode_t mode);
    bool NameUnnamed();
    QByteArray RandomName() const;

    const PathInFolder& target_;
    Naming naming_ = Naming::Named;
    QByteArray name_;  // the hidden name the file has, if any
    int fd_ = -1;
};
