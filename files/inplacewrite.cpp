// SPDX-License-Identifier: MIT
#include "inplacewrite.h"

#include "filedescriptor.h"
#include "filesizelimit.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

off_t SizeOf(std::string_view bytes) { return static_cast<off_t>(bytes.size()); }

// Makes sure the blocks for 'content' are there while the old bytes still
// stand. fallocate() keeping the size allocates them (holes and a longer
// content included) without changing what the file reads. Where the file
// system cannot do that, the part beyond the old end is written first: it
// changes no old byte, and the caller cuts it off again on failure.
bool ReserveSpace(int fd, std::string_view content, off_t oldSize)
{
    const off_t newSize = SizeOf(content);
    if (newSize == 0)
        return true;
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, newSize) == 0)
        return true;
    if (errno != EOPNOTSUPP && errno != ENOSYS)
        return false;
    return newSize <= oldSize
           || WriteAllAt(fd, content.substr(static_cast<std::size_t>(oldSize)), oldSize);
}

// Puts the old content back: its bytes over what was written (blocks the file
// has, so a full disk does not stop it) and its length, which also gives back
// blocks reserved beyond it where the file system does. Tried to the end
// whatever fails, so that as much as can be is restored.
void RestoreOldContent(int fd, std::string_view oldContent)
{
    bool restored = WriteAllAt(fd, oldContent, 0);
    restored = ::ftruncate(fd, SizeOf(oldContent)) == 0 && restored;
    if (restored) [[maybe_unused]]
        const int synced = ::fdatasync(fd);
}

// The new content over the old: synced before the file is cut shorter, so
// that until then the old bytes beyond the new end still stand on disk.
bool WriteOver(int fd, std::string_view oldContent, std::string_view content)
{
    const off_t newSize = SizeOf(content);
    if (!WriteAllAt(fd, content, 0) || ::fdatasync(fd) != 0)
        return false;
    return newSize >= SizeOf(oldContent) || (::ftruncate(fd, newSize) == 0 && ::fdatasync(fd) == 0);
}

}  // namespace

bool WriteInPlace(int fd, std::string_view oldContent, std::string_view content)
{
    if (!FitsFileSizeLimit(SizeOf(content)))
        return false;
    if (ReserveSpace(fd, content, SizeOf(oldContent)) && WriteOver(fd, oldContent, content))
        return true;
    RestoreOldContent(fd, oldContent);
    return false;
}
