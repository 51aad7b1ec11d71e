// SPDX-License-Identifier: MIT
#include "language.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <utility>

Q_DECLARE_METATYPE(Language)

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void namesTheTwoLanguages_data();
    void namesTheTwoLanguages();
    void followsTheLocaleOfTheEnvironment_data();
    void followsTheLocaleOfTheEnvironment();
    void textsComeInTheLanguageInUse();
    void countedWordsTakeTheFormOfTheirCount_data();
    void countedWordsTakeTheFormOfTheirCount();
    void everyTextHasItsRussianWithTheSamePlaceholders();
    void everyCountedTextHasItsFormsInBothLanguages();
    void theTranslationsHoldEveryTextOfTheCode();

private:
    std::map<QByteArray, std::optional<QByteArray>> savedLocale_;
};

namespace {

const char* const LocaleVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

// One message of a file in translations/.
struct Message {
    QString context;
    QString source;
    bool counted = false;  // a text with a count in it ("%n thread(s)")
    QString translation;   // of a text without a count
    QStringList forms;     // of a text with a count: one form for each kind of count
    QString type;          // "unfinished", "vanished" or "obsolete" for one not to be used
};

std::vector<Message> ReadTranslations(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            messages.push_back(
                {.context = context, .counted = xml.attributes().value("numerus") == u"yes"});
        else if (xml.name() == u"source")
            messages.back().source = xml.readElementText();
        else if (xml.name() == u"translation") {
            messages.back().type = xml.attributes().value("type").toString();
            if (!messages.back().counted)  // else its forms follow
                messages.back().translation = xml.readElementText();
        } else if (xml.name() == u"numerusform") {
            messages.back().forms << xml.readElementText();
        }
    }
    return messages;
}

// "%1", "%2": the placeholders a text fills, sorted.
QStringList Placeholders(const QString& text)
{
    QStringList found;
    for (const auto& match : QRegularExpression("%\\d").globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

const QString TranslationsFile = QStringLiteral(KUMI16_SOURCE_DIR "/translations/kumi16_ru.ts");
const QString EnglishCountsFile = QStringLiteral(KUMI16_SOURCE_DIR "/translations/kumi16_en.ts");

}  // namespace

void TestLanguage::init()
{
    for (const char* name : LocaleVariables)
        savedLocale_[name] = qEnvironmentVariableIsSet(name)
                                 ? std::optional<QByteArray>(qgetenv(name))
                                 : std::nullopt;
}

// The environment and the language as the test found them, also after a failure.
void TestLanguage::cleanup()
{
    for (const auto& [name, value] : savedLocale_) {
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
    UseLanguage(Language::Russian);
}

void TestLanguage::namesTheTwoLanguages_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<std::optional<Language>>("language");
    QTest::newRow("ru") << "ru" << std::optional(Language::Russian);
    QTest::newRow("en") << "en" << std::optional(Language::English);
    for (const char* other : {"de", "RU", "en_GB", "russian", ""})
        QTest::addRow("'%s'", other) << other << std::optional<Language>();
}

void TestLanguage::namesTheTwoLanguages()
{
    QFETCH(QString, code);
    QFETCH(std::optional<Language>, language);
    QCOMPARE(LanguageNamed(code), language);
}

void TestLanguage::followsTheLocaleOfTheEnvironment_data()
{
    // Unset where empty. The C library takes the first set of LC_ALL, LC_MESSAGES, LANG.
    QTest::addColumn<QByteArray>("all");
    QTest::addColumn<QByteArray>("messages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<Language>("language");
    // clang-format off
    QTest::newRow("Russian")            << QByteArray() << QByteArray() << QByteArray("ru_RU.UTF-8") << Language::Russian;
    QTest::newRow("Russian in Ukraine") << QByteArray() << QByteArray() << QByteArray("ru_UA.UTF-8") << Language::Russian;
    QTest::newRow("Russian, KOI8-R")    << QByteArray() << QByteArray() << QByteArray("ru_RU.KOI8-R") << Language::Russian;
    QTest::newRow("language alone")     << QByteArray() << QByteArray() << QByteArray("ru") << Language::Russian;
    QTest::newRow("C")                  << QByteArray() << QByteArray() << QByteArray("C.UTF-8") << Language::English;
    QTest::newRow("POSIX")              << QByteArray() << QByteArray() << QByteArray("POSIX") << Language::English;
    QTest::newRow("English")            << QByteArray() << QByteArray() << QByteArray("en_GB.UTF-8") << Language::English;
    QTest::newRow("Ukrainian")          << QByteArray() << QByteArray() << QByteArray("uk_UA.UTF-8") << Language::English;
    QTest::newRow("nothing set")        << QByteArray() << QByteArray() << QByteArray() << Language::English;
    QTest::newRow("LC_ALL over LANG")   << QByteArray("C") << QByteArray() << QByteArray("ru_RU.UTF-8") << Language::English;
    QTest::newRow("LC_ALL Russian")     << QByteArray("ru_RU.UTF-8") << QByteArray("en_US.UTF-8") << QByteArray("C") << Language::Russian;
    QTest::newRow("LC_MESSAGES over LANG") << QByteArray() << QByteArray("ru_RU.UTF-8") << QByteArray("en_US.UTF-8") << Language::Russian;
    // clang-format on
}

void TestLanguage::followsTheLocaleOfTheEnvironment()
{
    QFETCH(QByteArray, all);
    QFETCH(QByteArray, messages);
    QFETCH(QByteArray, lang);
    QFETCH(Language, language);
    const std::pair<const char*, QByteArray> values[] = {
        {"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}};
    for (const auto& [name, value] : values) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QCOMPARE(LanguageOfEnvironment(), language);
}

// The Russian comes from the translations built into the program; a text asked
// for in a language comes in it, whatever the language in use.
void TestLanguage::textsComeInTheLanguageInUse()
{
    QCOMPARE(LanguageInUse(), Language::Russian);
    QCOMPARE(Tr("Sheet", "Thread colours"), QString("Цвета нитей"));
    UseLanguage(Language::English);
    QCOMPARE(LanguageInUse(), Language::English);
    QCOMPARE(Tr("Sheet", "Thread colours"), QString("Thread colours"));
    QCOMPARE(Translated(Language::Russian, "Sheet", "Thread colours"), QString("Цвета нитей"));
    UseLanguage(Language::Russian);
    QCOMPARE(Translated(Language::English, "Sheet", "Thread colours"), QString("Thread colours"));
    QCOMPARE(Tr("CommandLine", "--lang takes ru or en, not %1.").arg("'de'"),
             QString("--lang принимает ru или en, а не 'de'."));
    // A text with no Russian yet shows as written rather than not at all.
    QCOMPARE(Tr("Sheet", "no such text"), QString("no such text"));
}

void TestLanguage::countedWordsTakeTheFormOfTheirCount_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("threads");  // "%n thread(s)"
    QTest::addColumn<QString>("folded");   // "%n folded thread(s)"
    // Russian: one for 1, 21, 101 but not 11; few for 2 to 4, 22 but not 12 to 14; many else.
    // clang-format off
    for (int n : {1, 21, 101})
        QTest::addRow("ru %d", n) << Language::Russian << n << QString("%1 нить").arg(n) << QString("%1 сложенная").arg(n);
    for (int n : {2, 3, 4, 22})
        QTest::addRow("ru %d", n) << Language::Russian << n << QString("%1 нити").arg(n) << QString("%1 сложенные").arg(n);
    for (int n : {0, 5, 11, 12, 14, 16, 20, 111})
        QTest::addRow("ru %d", n) << Language::Russian << n << QString("%1 нитей").arg(n) << QString("%1 сложенных").arg(n);
    QTest::newRow("en 1") << Language::English << 1 << "1 thread" << "1 folded thread";
    for (int n : {0, 2, 5, 11, 16, 21})
        QTest::addRow("en %d", n) << Language::English << n << QString("%1 threads").arg(n) << QString("%1 folded threads").arg(n);
    // clang-format on
}

void TestLanguage::countedWordsTakeTheFormOfTheirCount()
{
    QFETCH(Language, language);
    QFETCH(int, count);
    QFETCH(QString, threads);
    QFETCH(QString, folded);
    UseLanguage(language);
    QCOMPARE(Tr("Sheet", "%n thread(s)", nullptr, count), threads);
    QCOMPARE(Tr("Sheet", "%n folded thread(s)", nullptr, count), folded);
}

// lrelease leaves out a message that is not finished, and a placeholder lost in
// the Russian would print the wrong values.
void TestLanguage::everyTextHasItsRussianWithTheSamePlaceholders()
{
    const std::vector<Message> messages = ReadTranslations(TranslationsFile);
    // The file read is the program's own: it holds the sheet's and the command line's texts.
    for (const auto& [context, source] :
         {std::pair{"Sheet", "Thread colours"}, std::pair{"CommandLine", "Unknown option %1."}})
        QVERIFY2(std::any_of(
                     messages.begin(), messages.end(),
                     [&](const Message& m) { return m.context == context && m.source == source; }),
                 qPrintable(TranslationsFile + ": " + source));
    for (const Message& message : messages) {
        const QString where = message.context + ": " + message.source;
        QVERIFY2(message.type.isEmpty(), qPrintable(message.type + " — " + where));
        if (message.counted)
            continue;  // its forms: below
        QVERIFY2(!message.translation.trimmed().isEmpty(), qPrintable(where));
        QCOMPARE(Placeholders(message.translation), Placeholders(message.source));
    }
}

// A text with a count has three forms in Russian (one, few, many) and two in
// English (one, other), each with the count and the other placeholders; the
// English file holds such texts alone.
void TestLanguage::everyCountedTextHasItsFormsInBothLanguages()
{
    QStringList russian;
    for (const Message& message : ReadTranslations(TranslationsFile))
        if (message.counted) {
            QCOMPARE(message.forms.size(), 3);
            russian << message.context + " | " + message.source;
        }
    QStringList english;
    for (const Message& message : ReadTranslations(EnglishCountsFile)) {
        const QString where = message.context + ": " + message.source;
        QVERIFY2(message.counted && message.type.isEmpty(),
                 qPrintable(message.type + " — " + where));
        QCOMPARE(message.forms.size(), 2);
        english << message.context + " | " + message.source;
    }
    QVERIFY(!russian.isEmpty());
    russian.sort();
    english.sort();
    QCOMPARE(english, russian);
    for (const QString& file : {TranslationsFile, EnglishCountsFile})
        for (const Message& message : ReadTranslations(file))
            for (const QString& form : message.forms) {
                QVERIFY2(form.contains("%n"), qPrintable(form));
                QCOMPARE(Placeholders(form), Placeholders(message.source));
            }
}

// lupdate, run on the code as it is, finds no text that the file lacks and
// none that the code no longer has: every Tr() call has its Russian.
void TestLanguage::theTranslationsHoldEveryTextOfTheCode()
{
    const QString lupdate = QStandardPaths::findExecutable("lupdate", {"/usr/lib/qt6/bin"});
    if (lupdate.isEmpty())
        QSKIP("lupdate (qt6-l10n-tools) is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString scanned = dir.filePath("scanned.ts");
    QStringList arguments{"-silent", "-tr-function-alias", "translate+=Tr", "-locations", "none"};
    for (const QString& folder : QStringLiteral(KUMI16_TRANSLATED_FOLDERS).split(','))
        arguments << QStringLiteral(KUMI16_SOURCE_DIR "/") + folder;
    arguments << "-extensions"
              << "cpp"
              << "-ts" << scanned;
    QProcess process;
    process.start(lupdate, arguments);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);

    // Each text with whether it has a count, which lupdate sees in the call.
    const auto keys = [](const std::vector<Message>& messages) {
        QStringList found;
        for (const Message& message : messages)
            found << message.context + " | " + message.source + (message.counted ? " | n" : "");
        found.sort();
        return found;
    };
    QCOMPARE(keys(ReadTranslations(scanned)), keys(ReadTranslations(TranslationsFile)));
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
