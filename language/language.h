// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The language of what Kumi16 writes outside its window: the set-up sheet and
// the command line's messages. The window itself is always Russian.
enum class Language { Russian, English };

// "ru" or "en", as --lang takes them; nothing for any other.
std::optional<Language> LanguageNamed(QStringView code);

// The user's language as the environment gives it, the first one set of
// LC_ALL, LC_MESSAGES and LANG (as the C library takes them): Russian for a
// Russian locale ("ru_RU.UTF-8", "ru"), English for any other, "C" included.
Language LanguageOfEnvironment();

// The language Tr speaks from now on; Russian until it is changed. The program
// sets it once, from its command line, before it writes anything.
void UseLanguage(Language language);
Language LanguageInUse();

// A text of Kumi16's in a language. 'text' is written in English in the code;
// its Russian comes from translations/kumi16_ru.ts, found there by 'context'
// and 'text' (lupdate collects every Tr call and QT_TRANSLATE_NOOP into that
// file).
QString Translated(Language language, const char* context, const char* text);

// The same in the language in use.
QString Tr(const char* context, const char* text);

// The same for a text with a count in it, "%n thread(s)": %n becomes the count,
// and the words around it take the form the count asks for in the language in
// use, as the translation files give them (translations/kumi16_ru.ts: one,
// few and many, "1 нить", "3 нити", "5 нитей"; kumi16_en.ts: one and other,
// "1 thread", "5 threads"). The arguments are QCoreApplication::translate's,
// so that lupdate reads them alike.
QString Tr(const char* context, const char* text, const char* disambiguation, int count);
