// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

// The names the sheet gives its threads' colours, to buy the yarn by: each the
// name of the yarn colour it is likest (the same yarn in both languages), and
// no two alike on one sheet.

// A colour's name in both languages.
struct YarnName {
    QString english;
    QString russian;
};

// The names of one sheet's colours (each colour once), in their order: two
// colours that would share a name are told apart as a shop does, by "light"
// or "dark" where one is clearly lighter ("pink", "light pink"), or else by the
// next likest yarn colour that is free; where nothing else fits, by a number
// ("blue", "blue 2").
std::vector<YarnName> YarnNames(const std::vector<QColor>& colours);

// The same in the language in use.
QStringList SheetColourNames(const std::vector<QColor>& colours);

// The name of a colour on its own, in the language in use.
QString SheetColourName(const QColor& colour);

// The colour's code, as the sheet and the messages write it: "#C81E28".
QString ColourCode(const QColor& colour);
