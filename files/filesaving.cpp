// SPDX-License-Identifier: MIT
#include "filesaving.h"

#include "filedescriptor.h"
#include "filemetadata.h"
#include "inplacewrite.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Outcome { Saved, Failed, NotThisWay };

// A new file beside the one being saved, removed again unless it was
// renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const NativePath& beside);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Get() const { return fd_; }
    bool RenameTo(const NativePath& target);

private:
    QByteArray path_;
    int fd_ = -1;
};

// ".design.kumi.3f9c01ab": hidden, in the same folder and file system, made
// with the mode a new file gets (0666 less the umask).
TemporaryFile::TemporaryFile(const NativePath& beside)
{
    const QByteArray& bytes = beside.Bytes();
    const qsizetype slash = bytes.lastIndexOf('/');
    const QByteArray folder = bytes.left(slash + 1);
    const QByteArray name = bytes.mid(slash + 1).left(200);  // room for the suffix in NAME_MAX
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        unsigned int random = 0;
        if (::getrandom(&random, sizeof random, 0) != sizeof random)
            return;
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x", random);
        path_ = folder + '.' + name + suffix;
        fd_ = ::open(path_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST)
            return;
    }
}

TemporaryFile::~TemporaryFile()
{
    if (fd_ < 0)
        return;
    ::close(fd_);
    if (!path_.isEmpty())
        ::unlink(path_.constData());
}

bool TemporaryFile::RenameTo(const NativePath& target)
{
    if (::rename(path_.constData(), target.CString()) != 0)
        return false;
    path_.clear();
    return true;
}

bool IsRefusedByPermission(int error) { return error == EACCES || error == EPERM; }

// Writes the new content into a new file and renames it over the old one
// ('old' invalid: there is none), so that the path always holds one whole
// content, the old or the new.
Outcome ReplaceByRename(const NativePath& path, const FileDescriptor& old, std::string_view content)
{
    TemporaryFile temporary(path);
    if (temporary.Get() < 0)
        return old.Valid() && IsRefusedByPermission(errno) ? Outcome::NotThisWay : Outcome::Failed;
    if (old.Valid() && !TakeOverMetadata(old.Get(), temporary.Get()))
        return Outcome::NotThisWay;
    if (!WriteAllAt(temporary.Get(), content, 0) || ::fdatasync(temporary.Get()) != 0)
        return Outcome::Failed;
    if (temporary.RenameTo(path))
        return Outcome::Saved;
    return old.Valid() && IsRefusedByPermission(errno) ? Outcome::NotThisWay : Outcome::Failed;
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
// file), or a folder that takes no new file, writes into the old file
// instead, reserving the space first so that the old content stays whole
// until the new one surely fits. A symbolic link stays a link either way: the
// path here is the file at the end of the links (FinalLinkTarget).
bool SaveOverExisting(const NativePath& path, const FileDescriptor& file, std::string_view content)
{
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0)
        return false;
    if (info.st_nlink == 1) {
        const Outcome outcome = ReplaceByRename(path, file, content);
        if (outcome != Outcome::NotThisWay)
            return outcome == Outcome::Saved;
    }
    return WriteInPlace(file.Get(), content);
}

}  // namespace

bool SaveFile(const NativePath& path, const ContentChange& change)
{
    // Read and write: a file this process may not write is not replaced
    // either. O_NONBLOCK keeps a FIFO from blocking, O_NOFOLLOW a link made
    // in the meantime from being written through.
    const FileDescriptor file(::open(path.CString(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (!file.Valid())
        return errno == ENOENT && ReplaceByRename(path, file, change({})) == Outcome::Saved;
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)
        || info.st_size > MaxFileSizeToChange)
        return false;
    const std::optional<std::string> old = ReadOldContent(file.Get());
    return old && SaveOverExisting(path, file, change(*old));
}
