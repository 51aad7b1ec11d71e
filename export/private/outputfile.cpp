// SPDX-License-Identifier: MIT
#include "outputfile.h"

#include "language.h"
#include "nativepath.h"
#include "quotedname.h"
#include "wholefilewrite.h"

#include <QBuffer>

#include <cstdio>
#include <cstring>
#include <string_view>

QByteArray DrawnInMemory(const std::function<bool(QIODevice&)>& draw)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return draw(buffer) ? buffer.data() : QByteArray();
}

QString WriteFaultText(const WriteFault& fault)
{
    if (fault.notRegular)
        return Tr("Export", "not a regular file: only a new or a regular file is written");
    return QString::fromLocal8Bit(std::strerror(fault.error));
}

QString WriteWholeOutput(const QByteArray& output, const QByteArray& bytes)
{
    const WriteFault fault = ReplaceWholeFile(NativePath::FromBytes(output),
                                              std::string_view(bytes.constData(), bytes.size()));
    return fault ? WriteFaultText(fault) : QString();
}

int OutputFailed(const QString& lead, const QByteArray& output, const QString& reason)
{
    std::fprintf(stderr, "%s%s: %s\n", qPrintable(lead), qPrintable(QuotedName(output)),
                 qPrintable(reason));
    return 1;
}
