// SPDX-License-Identifier: MIT
#include "language.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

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
    void everyTextHasItsRussianWithTheSamePlaceholders();
    void theTranslationsHoldEveryTextOfTheCode();

private:
    std::map<QByteArray, std::optional<QByteArray>> savedLocale_;
};

namespace {

const char* const LocaleVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

// One message of translations/kumi16_ru.ts.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "vanished" or "obsolete" for one not to be used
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
            messages.push_back({.context = context});
        else if (xml.name() == u"source")
            messages.back().source = xml.readElementText();
        else if (xml.name() == u"translation") {
            messages.back().type = xml.attributes().value("type").toString();
            messages.back().translation = xml.readElementText();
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

// The Russian comes from the translations built into the program.
void TestLanguage::textsComeInTheLanguageInUse()
{
    QCOMPARE(LanguageInUse(), Language::Russian);
    QCOMPARE(Tr("Sheet", "Thread colours"), QString("Цвета нитей"));
    UseLanguage(Language::English);
    QCOMPARE(LanguageInUse(), Language::English);
    QCOMPARE(Tr("Sheet", "Thread colours"), QString("Thread colours"));
    UseLanguage(Language::Russian);
    QCOMPARE(Tr("CommandLine", "--lang takes ru or en, not '%1'.").arg("de"),
             QString("--lang принимает ru или en, а не «de»."));
    // A text with no Russian yet shows as written rather than not at all.
    QCOMPARE(Tr("Sheet", "no such text"), QString("no such text"));
}

// lrelease leaves out a message that is not finished, and a placeholder lost in
// the Russian would print the wrong values.
void TestLanguage::everyTextHasItsRussianWithTheSamePlaceholders()
{
    const std::vector<Message> messages = ReadTranslations(TranslationsFile);
    QVERIFY2(messages.size() > 10, qPrintable(TranslationsFile));
    for (const Message& message : messages) {
        const QString where = message.context + ": " + message.source;
        QVERIFY2(message.type.isEmpty(), qPrintable(message.type + " — " + where));
        QVERIFY2(!message.translation.trimmed().isEmpty(), qPrintable(where));
        QCOMPARE(Placeholders(message.translation), Placeholders(message.source));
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

    const auto keys = [](const std::vector<Message>& messages) {
        QStringList found;
        for (const Message& message : messages)
            found << message.context + " | " + message.source;
        found.sort();
        return found;
    };
    QCOMPARE(keys(ReadTranslations(scanned)), keys(ReadTranslations(TranslationsFile)));
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
