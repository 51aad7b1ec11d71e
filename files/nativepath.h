// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

class QUrl;

// A file's path as the file system knows it: the exact bytes, which on Linux
// need not be UTF-8 ("caf\xe9.kumi"). QString cannot carry such a name, so
// every path that reaches a file goes through this type, and text made from
// it is for showing only.
class NativePath {
public:
    NativePath() = default;
    // The bytes Qt gives a file name: UTF-8, right for every name Qt can show
    // exactly. Implicit, as a path is built from text in most places.
    NativePath(const QString& path);
    static NativePath FromBytes(QByteArray bytes);
    // The path of a local file:// address, its percent-escapes decoded byte
    // for byte; an empty path for any other address.
    static NativePath FromFileUrl(const QUrl& url);

    const QByteArray& Bytes() const { return bytes_; }
    const char* CString() const { return bytes_.constData(); }
    bool IsEmpty() const { return bytes_.isEmpty(); }

    // For captions and messages: bytes that are not UTF-8 show as U+FFFD.
    QString DisplayText() const;

    friend bool operator==(const NativePath&, const NativePath&) = default;

private:
    QByteArray bytes_;
};
