// SPDX-License-Identifier: MIT
#include "inplacewrite.h"

#include "filedescriptor.h"
#include "filesizelimit.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

off_t SizeOf(std::string_view bytes) { return static_cast<off_t>(bytes.size()); }

// 'count' bytes of blank lines in the encoding that 'text' starts with (a
// UTF-16 byte-order mark, else one byte a character), which no reader takes
// for anything and which end a last line that had no line end. Nothing when
// they cannot line up with the text's characters (a UTF-16 text of an odd
// length, or an odd count).
std::optional<std::string> BlankLines(std::string_view text, std::size_t count)
{
    std::string_view lineEnd = "\n";
    if (text.starts_with("\xFF\xFE"))
        lineEnd = std::string_view("\n\0", 2);
    else if (text.starts_with("\xFE\xFF"))
        lineEnd = std::string_view("\0\n", 2);
    if (text.size() % lineEnd.size() != 0 || count % lineEnd.size() != 0)
        return std::nullopt;
    std::string blanks;
    blanks.reserve(count);
    while (blanks.size() < count)
        blanks += lineEnd;
    return blanks;
}

// Makes sure the blocks for 'content' are there while the old bytes still
// stand. fallocate() keeping the size allocates them (holes and a longer
// content included) without changing what the file reads. Where the file
// system cannot do that, blank lines are written beyond the old end: they
// change no old value, and the caller cuts them off again on failure.
bool ReserveSpace(int fd, std::string_view content, std::string_view oldContent)
{
    const off_t newSize = SizeOf(content);
    const off_t oldSize = SizeOf(oldContent);
    if (newSize == 0)
        return true;
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, newSize) == 0)
        return true;
    if (errno != EOPNOTSUPP && errno != ENOSYS)
        return false;
    if (newSize <= oldSize)
        return true;
    const std::optional<std::string> blanks =
        BlankLines(oldContent, static_cast<std::size_t>(newSize - oldSize));
    return !blanks || WriteAllAt(fd, *blanks, oldSize);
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

// The new content over the old in one write, padded with blank lines to the
// old length where it is shorter, so that no old byte stands after it until
// the file is cut to its new length; synced before and after that cut.
bool WriteOver(int fd, std::string_view oldContent, std::string_view content)
{
    const off_t newSize = SizeOf(content);
    std::string padded(content);
    if (newSize < SizeOf(oldContent)) {
        const std::optional<std::string> blanks =
            BlankLines(oldContent, oldContent.size() - content.size());
        if (blanks)
            padded += *blanks;
    }
    if (!WriteAllAt(fd, padded, 0) || ::fdatasync(fd) != 0)
        return false;
    return newSize >= SizeOf(oldContent) || (::ftruncate(fd, newSize) == 0 && ::fdatasync(fd) == 0);
}

}  // namespace

bool WriteInPlace(int fd, std::string_view oldContent, std::string_view content,
                  const std::function<bool()>& stillNamed)
{
    if (!FitsFileSizeLimit(SizeOf(content)))
        return false;
    if (ReserveSpace(fd, content, oldContent) && WriteOver(fd, oldContent, content) && stillNamed())
        return true;
    RestoreOldContent(fd, oldContent);
    return false;
}
