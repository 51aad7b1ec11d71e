// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QString>

// The Russian name a braider would buy the colour's yarn by: the colour term
// Russian speakers gave the colours most like it in an online colour naming
// study, or the name of a common yarn colour where one is really near.
QString RussianColourName(const QColor& colour);
