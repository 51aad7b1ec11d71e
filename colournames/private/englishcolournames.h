// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QString>

// The English colour term the colour is most typical of, by the colour naming
// model of an online experiment with English speakers: "red", "light blue".
QString EnglishColourName(const QColor& colour);
