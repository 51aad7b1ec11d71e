// SPDX-License-Identifier: MIT
#include "language.h"

#include <QLocale>
#include <QTranslator>

#include <cstdlib>

namespace {

Language CurrentLanguage = Language::Russian;

// The texts of a language, built from translations/kumi16_LANG.ts by lrelease
// into this library's resources. Read on first use: no application object needed.
const QTranslator* LoadTexts(const char* language)
{
    auto* translator = new QTranslator;  // kept for the life of the program
    if (!translator->load(QStringLiteral(":/i18n/kumi16_%1.qm").arg(QLatin1StringView(language))))
        qWarning("kumi16: the texts in '%s' are missing from the program", language);
    return translator;
}

// The Russian of every text.
const QTranslator& RussianTexts()
{
    static const QTranslator* texts = LoadTexts("ru");
    return *texts;
}

// The English texts are those of the code, but for the forms of the words
// that go with a count.
const QTranslator& EnglishCounts()
{
    static const QTranslator* texts = LoadTexts("en");
    return *texts;
}

}  // namespace

std::optional<Language> LanguageNamed(QStringView code)
{
    if (code == u"ru")
        return Language::Russian;
    if (code == u"en")
        return Language::English;
    return std::nullopt;
}

Language LanguageOfEnvironment()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        // "ru_RU.UTF-8@euro": the language is what comes before '_', '.' or '@'.
        const QString name = QString::fromLocal8Bit(value).section('.', 0, 0).section('@', 0, 0);
        return QLocale(name).language() == QLocale::Russian ? Language::Russian : Language::English;
    }
    return Language::English;
}

void UseLanguage(Language language) { CurrentLanguage = language; }

Language LanguageInUse() { return CurrentLanguage; }

QString Translated(Language language, const char* context, const char* text)
{
    if (language == Language::English)
        return QString::fromUtf8(text);
    const QString russian = RussianTexts().translate(context, text);
    return russian.isEmpty() ? QString::fromUtf8(text) : russian;
}

QString Tr(const char* context, const char* text)
{
    return Translated(CurrentLanguage, context, text);
}

QString Tr(const char* context, const char* text, const char* disambiguation, int count)
{
    const QTranslator& texts = CurrentLanguage == Language::English ? EnglishCounts()
                                                                    : RussianTexts();
    QString translated = texts.translate(context, text, disambiguation, count);
    if (translated.isEmpty())
        translated = QString::fromUtf8(text);
    return translated.replace(QStringLiteral("%n"), QString::number(count));
}
