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
