// SPDX-License-Identifier: MIT
#include "nativepath.h"

#include <QFile>
#include <QUrl>

NativePath::NativePath(const QString& path) : bytes_(QFile::encodeName(path)) {}

NativePath NativePath::FromBytes(QByteArray bytes)
{
    NativePath path;
    path.bytes_ = std::move(bytes);
    return path;
}

// QUrl keeps a percent-escape that is not UTF-8 as it was written, so the
// encoded path still holds the name's bytes; toLocalFile() would put U+FFFD
// in their place.
NativePath NativePath::FromFileUrl(const QUrl& url)
{
    if (!url.isLocalFile())
        return {};
    QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    const QString host = url.host();
    if (!host.isEmpty() && host.compare(u"localhost", Qt::CaseInsensitive) != 0)
        bytes.prepend("//" + QFile::encodeName(host));
    return FromBytes(std::move(bytes));
}

QString NativePath::DisplayText() const { return QFile::decodeName(bytes_); }
