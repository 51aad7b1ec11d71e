// SPDX-License-Identifier: MIT
#include "outputfile.h"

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

QString WriteWholeOutput(const QByteArray& output, const QByteArray& bytes)
{
    const int error = ReplaceWholeFile(NativePath::FromBytes(output),
                                       std::string_view(bytes.constData(), bytes.size()));
    return error == 0 ? QString() : QString::fromLocal8Bit(std::strerror(error));
}

int OutputFailed(const QString& lead, const QByteArray& output, const QString& reason)
{
    std::fprintf(stderr, "%s%s: %s\n", qPrintable(lead), qPrintable(QuotedName(output)),
                 qPrintable(reason));
    return 1;
}
