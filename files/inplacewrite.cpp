// SPDX-License-Identifier: MIT
#include "inplacewrite.h"

#include "filedescriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes sure the blocks for 'content' are there while the old bytes still
// stand. fallocate() keeping the size allocates them (holes and a longer
// content included) without changing what the file reads. Where the file
// system cannot do that, the part beyond the old end is written first: the
// old bytes are untouched by it, and a failure is undone by cutting the
// file back to its old length.
bool ReserveSpace(int fd, std::string_view content, off_t oldSize)
{
    const auto newSize = static_cast<off_t>(content.size());
    if (newSize == 0)
        return true;
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, newSize) == 0)
        return true;
    if (errno != EOPNOTSUPP && errno != ENOSYS) {
        // Gives back blocks got beyond the end, where the file system does.
        [[maybe_unused]] const int released = ::ftruncate(fd, oldSize);
        return false;
    }
    if (newSize <= oldSize
        || WriteAllAt(fd, content.substr(static_cast<std::size_t>(oldSize)), oldSize))
        return true;
    [[maybe_unused]] const int undone = ::ftruncate(fd, oldSize);
    return false;
}

}  // namespace

bool WriteInPlace(int fd, std::string_view content)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !ReserveSpace(fd, content, info.st_size))
        return false;
    const auto newSize = static_cast<off_t>(content.size());
    return WriteAllAt(fd, content, 0) && (newSize >= info.st_size || ::ftruncate(fd, newSize) == 0)
           && ::fdatasync(fd) == 0;
}
