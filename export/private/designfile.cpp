// SPDX-License-Identifier: MIT
#include "designfile.h"

#include "language.h"
#include "smallfile.h"

#include <cerrno>
#include <cstring>

namespace {

// Why a file was not read, for the line that says so.
QString Fault(int error)
{
    if (error == EFBIG)
        return Tr("Export", "larger than %1 KiB, which no design file is")
            .arg(LargestDesignFile / 1024);
    if (error == 0)
        return Tr("Export", "not a regular file");
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

DesignFile ReadDesignFile(const QByteArray& path)
{
    const SmallFile file = ReadSmallRegularFile(path.constData(), LargestDesignFile);
    if (!file.bytes)
        return {std::nullopt, Fault(file.error), {}};
    DesignFile design{PatternState(), {}, {}};
    if (ReadPatternBytes(*file.bytes, *design.state, &design.unreadable) == 0)
        return {};
    return design;
}
