// SPDX-License-Identifier: MIT
#include "readabledialogs.h"

#include "fontdef.h"
#include "formcontrols.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

namespace {

// Asks about the one face the font resolves to, not the fallbacks fontconfig
// would find letter by letter.
bool WritesRussian(const QFont& font)
{
    return QFontDatabase::writingSystems(QFontInfo(font).family())
        .contains(QFontDatabase::Cyrillic);
}

}  // namespace

void KeepDialogsReadable()
{
    QFont font = QGuiApplication::font();
    if (WritesRussian(font))
        return;
    font.setFamilies(MakeFont(Form::DefaultFont).families());
    QGuiApplication::setFont(font);
}
