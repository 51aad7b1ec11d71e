// SPDX-License-Identifier: MIT
#include "designwarnings.h"

#include "colourlegend.h"
#include "language.h"
#include "patternstate.h"
#include "screencolor.h"
#include "threadmap.h"

#include <QStringDecoder>

namespace {

constexpr qsizetype LongestShownValue = 32;  // characters

QString UnlikeCellsLine(const std::vector<int>& cells)
{
    if (cells.size() == 1)
        return Tr("Export", "cell %1 is not in the colour of its thread; the cord shows the "
                            "thread's colour there")
            .arg(cells.front());
    return Tr("Export", "cells %1 are not in the colour of their threads; the cord shows the "
                        "threads' colours there")
        .arg(NumberList(cells));
}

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

std::vector<int> CellsUnlikeTheirThreadList(const PatternState& state)
{
    std::vector<int> cells;
    for (int cell = 1; cell <= CellCount; ++cell)
        if (IsCellUnlikeItsThread(state, cell))
            cells.push_back(cell);
    return cells;
}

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

QStringList DesignWarnings(const PatternState& state, const UnreadableValues& unreadable)
{
    QStringList lines;
    const QString instead = ColourCode(ScreenColor(MissingValueColor));
    for (const UnreadableValue& value : unreadable)
        lines << Tr("Export", "cannot read %1=\"%2\" as a colour; dark red %3 is used instead")
                     .arg(QString::fromStdString(value.key), ShownValueText(value.text), instead);
    if (const std::vector<int> cells = CellsUnlikeTheirThreadList(state); !cells.empty())
        lines << UnlikeCellsLine(cells);
    return lines;
}
