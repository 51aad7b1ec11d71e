// SPDX-License-Identifier: MIT
#include "designfile.h"

#include "nativepath.h"
#include "patternfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Why the file cannot be read, or nothing. Opening does not wait on a FIFO.
QString OpeningFault(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const bool folder = S_ISDIR(info.st_mode);
    ::close(fd);
    if (folder)
        return QString::fromLocal8Bit(std::strerror(EISDIR));
    return regular ? QString() : QString("not a regular file");
}

}  // namespace

DesignFile ReadDesignFile(const QByteArray& path)
{
    if (QString fault = OpeningFault(path); !fault.isEmpty())
        return {std::nullopt, fault};
    PatternState state;
    if (ReadPatternFile(NativePath::FromBytes(path), state) == 0)
        return {};
    return {state, {}};
}
