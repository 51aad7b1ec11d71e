// SPDX-License-Identifier: MIT
#pragma once

// Files and texts as the tests' fixtures hold them: exact bytes on disk, and
// UTF-16 text with its byte-order mark. The UTF-16 bytes come from Qt's own
// converter, so that they do not share a fault with the program's encoder.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringEncoder>

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be read gives a text no test expects.
inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
}

inline QByteArray Utf16LE(const QString& text)
{
    QStringEncoder encoder(QStringConverter::Utf16LE);
    return QByteArray("\xFF\xFE") + QByteArray(encoder.encode(text));
}

inline QByteArray Utf16BE(const QString& text)
{
    QStringEncoder encoder(QStringConverter::Utf16BE);
    return QByteArray("\xFE\xFF") + QByteArray(encoder.encode(text));
}
