// SPDX-License-Identifier: MIT
#pragma once

#include "nativepath.h"

#include <QString>

#include <stdexcept>

// Raised when a pattern file cannot be written. The message names the path as
// it is shown (a byte that is not UTF-8 as U+FFFD); what() holds the same
// text in UTF-8.
class PatternFileError : public std::runtime_error {
public:
    explicit PatternFileError(const NativePath& path)
        : std::runtime_error(MessageFor(path.DisplayText()).toStdString())
    {
    }

    QString message() const { return QString::fromUtf8(what()); }

private:
    static QString MessageFor(const QString& path)
    {
        return QStringLiteral("Unable to write to ") + path;
    }
};
