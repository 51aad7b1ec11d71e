// SPDX-License-Identifier: MIT
#include "filemetadata.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

// The names of a file's extended attributes; none where the file system
// keeps none.
std::optional<std::vector<std::string>> AttributeNames(int fd)
{
    for (;;) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size <= 0)
            return size == 0 || errno == ENOTSUP ? std::optional(std::vector<std::string>{})
                                                 : std::nullopt;
        std::string list(static_cast<std::size_t>(size), '\0');
        const ssize_t got = ::flistxattr(fd, list.data(), list.size());
        if (got < 0 && errno == ERANGE)
            continue;  // the list grew in between
        if (got < 0)
            return std::nullopt;
        std::vector<std::string> names;
        for (std::size_t at = 0; at < static_cast<std::size_t>(got); at += names.back().size() + 1)
            names.emplace_back(list.c_str() + at);
        return names;
    }
}

std::optional<std::string> AttributeValue(int fd, const std::string& name)
{
    for (;;) {
        const ssize_t size = ::fgetxattr(fd, name.c_str(), nullptr, 0);
        if (size < 0)
            return std::nullopt;
        std::string value(static_cast<std::size_t>(size), '\0');
        const ssize_t got = ::fgetxattr(fd, name.c_str(), value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return value;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
}

// Makes the attributes of 'to' those of 'from': each one set (unless it holds
// the same already), and those 'to' got on its own (an inherited default ACL,
// say) removed.
bool CopyAttributes(int from, int to)
{
    const auto names = AttributeNames(from);
    const auto own = AttributeNames(to);
    if (!names || !own)
        return false;
    for (const std::string& name : *names) {
        const auto value = AttributeValue(from, name);
        if (!value)
            return false;
        if (AttributeValue(to, name) != value
            && ::fsetxattr(to, name.c_str(), value->data(), value->size(), 0) != 0)
            return false;
    }
    for (const std::string& name : *own) {
        if (std::find(names->begin(), names->end(), name) == names->end()
            && ::fremovexattr(to, name.c_str()) != 0)
            return false;
    }
    return true;
}

}  // namespace

// The owner first, as a change of owner clears the set-user-ID and
// set-group-ID bits; the mode last, as an ACL carries the group bits too.
bool TakeOverMetadata(int from, int to)
{
    struct stat old {};
    struct stat made {};
    if (::fstat(from, &old) != 0 || ::fstat(to, &made) != 0)
        return false;
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid)
        && ::fchown(to, old.st_uid, old.st_gid) != 0)
        return false;
    if (!CopyAttributes(from, to) || ::fchmod(to, old.st_mode & 07777) != 0
        || ::fstat(to, &made) != 0)
        return false;
    // The kernel drops a set-group-ID bit silently for a group the process is not in.
    return made.st_uid == old.st_uid && made.st_gid == old.st_gid
           && (made.st_mode & 07777) == (old.st_mode & 07777);
}
