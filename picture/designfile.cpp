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

bool HoldsAnyColour(const PatternState& state)
{
    for (int cell = 1; cell <= CellCount; ++cell)
        if (state.CellColor(cell) != MissingValueColor)
            return true;
    for (int thread = 1; thread <= ThreadCount; ++thread)
        if (state.ThreadColor(thread) != MissingValueColor)
            return true;
    return false;
}

}  // namespace

DesignFile ReadDesignFile(const QByteArray& path)
{
    if (QString fault = OpeningFault(path); !fault.isEmpty())
        return {std::nullopt, fault};
    PatternState state;
    ReadPatternFile(NativePath::FromBytes(path), state);
    if (!HoldsAnyColour(state))
        return {};
    return {state, {}};
}
