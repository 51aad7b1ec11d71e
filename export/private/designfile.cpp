// SPDX-License-Identifier: MIT
#include "designfile.h"

#include "language.h"

#include <cstring>

QString NoDesignReason(const DesignRead& read)
{
    switch (read.fault) {
    case DesignFault::TooLarge:
        return Tr("Export", "larger than %1 KiB, which no design file is")
            .arg(LargestDesignFile / 1024);
    case DesignFault::NotRegularFile:
        return Tr("Export", "not a regular file");
    case DesignFault::Unreadable:
        return QString::fromLocal8Bit(std::strerror(read.error));
    case DesignFault::None:
    case DesignFault::NoColour:
        break;
    }
    return {};
}
