// SPDX-License-Identifier: MIT
#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>
#include <QStringList>

// Where things are in the window, as tests/support/windowlayout.json writes them
// down by hand, apart from the program's own tables: the Qt Test programs and the
// end-to-end tests (tests/e2e/kumilayout.py) read the same account. A test that
// uses it defines KUMI16_WINDOW_LAYOUT, the file's path.
namespace windowlayout {

inline const QJsonObject& Layout()
{
    static const QJsonObject layout = [] {
        QFile file(QStringLiteral(KUMI16_WINDOW_LAYOUT));
        const QJsonDocument document =
            QJsonDocument::fromJson(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        if (!document.isObject())
            qFatal("%s is not a JSON object", KUMI16_WINDOW_LAYOUT);
        return document.object();
    }();
    return layout;
}

// [x, y, width, height], or [x, y] as a point.
inline QRect Box(const QJsonValue& value)
{
    const QJsonArray numbers = value.toArray();
    return QRect(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt());
}

inline QPoint Point(const QJsonValue& value)
{
    const QJsonArray numbers = value.toArray();
    return QPoint(numbers[0].toInt(), numbers[1].toInt());
}

inline QStringList Strings(const QJsonValue& value)
{
    QStringList strings;
    for (const QJsonValue& string : value.toArray())
        strings << string.toString();
    return strings;
}

// Cell n's box in the client area: rows of five and four cells in turn.
inline QRect CellBox(int n)
{
    const QPoint panel = Point(Layout()["cellPanel"]);
    const QJsonArray rows = Layout()["cellRows"].toArray();
    int first = 1;
    for (int row = 0; row < rows.size(); ++row) {
        const QJsonArray columns =
            Layout()[row % 2 == 0 ? "columnsOfFive" : "columnsOfFour"].toArray();
        if (n < first + columns.size()) {
            const QJsonArray column = columns[n - first].toArray();
            const QJsonArray place = rows[row].toArray();
            return QRect(panel.x() + column[0].toInt(), panel.y() + place[0].toInt(),
                         column[1].toInt(), place[1].toInt());
        }
        first += int(columns.size());
    }
    return {};
}

// The rounded square that thread t's marker draws, in the client area.
inline QRect MarkerSquare(int t)
{
    const QJsonArray square = Layout()["markerSquares"].toArray()[t - 1].toArray();
    return QRect(square[0].toInt(), square[1].toInt(), square[2].toInt(), square[2].toInt());
}

}  // namespace windowlayout
