// SPDX-License-Identifier: MIT
#include "shownvalue.h"

#include <QList>
#include <QStringDecoder>

namespace {

constexpr qsizetype LongestShownValue = 32;  // characters

// A file without a byte-order mark is read a byte a unit, so a UTF-8 text
// arrives as one unit per byte; it is shown as the text it was written as.
QString AsWritten(const std::u16string& text)
{
    QByteArray bytes;
    for (const char16_t unit : text) {
        if (unit > 0xFF)
            return QString::fromStdU16String(text);
        bytes += char(unit);
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromStdU16String(text) : decoded;
}

}  // namespace

QString ShownValueText(const std::u16string& text)
{
    QString shown;
    const QList<uint> characters = AsWritten(text).toUcs4();
    for (qsizetype i = 0; i < characters.size(); ++i) {
        if (i == LongestShownValue) {
            shown += QStringLiteral("…");
            break;
        }
        const char32_t character = characters[i];
        const bool prints = character == U' '
                            || (QChar::isPrint(character) && !QChar::isSpace(character));
        shown += prints ? QString::fromUcs4(&character, 1) : QStringLiteral("?");
    }
    return shown;
}
