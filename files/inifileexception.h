// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <stdexcept>

// Raised when a pattern file cannot be written. The message names the path
// exactly as the caller gave it; what() holds the same text in UTF-8.
class EIniFileException : public std::runtime_error {
public:
    explicit EIniFileException(const QString& path)
        : std::runtime_error(MessageFor(path).toStdString())
    {
    }

    QString message() const { return QString::fromUtf8(what()); }

private:
    static QString MessageFor(const QString& path)
    {
        return QStringLiteral("Unable to write to ") + path;
    }
};
