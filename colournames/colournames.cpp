// SPDX-License-Identifier: MIT
#include "colournames.h"

#include "englishcolournames.h"
#include "language.h"
#include "russiancolournames.h"

QString SheetColourName(const QColor& colour)
{
    return LanguageInUse() == Language::English ? EnglishColourName(colour)
                                                : RussianColourName(colour);
}

QString ColourCode(const QColor& colour) { return colour.name(QColor::HexRgb).toUpper(); }
