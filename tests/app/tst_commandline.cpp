// SPDX-License-Identifier: MIT
#include "commandline.h"
#include "picturesides.h"

#include <QDir>
#include <QTest>

#include <vector>

Q_DECLARE_METATYPE(CommandLine::Action)
Q_DECLARE_METATYPE(Language)

namespace {

using Action = CommandLine::Action;

CommandLine Parse(const QByteArrayList& arguments)
{
    std::vector<const char*> argv{"/usr/bin/kumi16"};
    for (const QByteArray& argument : arguments)
        argv.push_back(argument.constData());
    return ParseCommandLine(int(argv.size()), argv.data());
}

// A colour of the design (0x00BBGGRR) as "#rrggbb".
QString Name(TColor colour)
{
    return QString::asprintf("#%02x%02x%02x", colour & 0xFF, colour >> 8 & 0xFF,
                             colour >> 16 & 0xFF);
}

}  // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void init();
    void windowOpensTheFirstFileByteForByte_data();
    void windowOpensTheFirstFileByteForByte();
    void exportTakesOutFileAndSize_data();
    void exportTakesOutFileAndSize();
    void exportTakesEveryFileAndThePictureOptions();
    void helpAndVersion_data();
    void helpAndVersion();
    void usageErrors_data();
    void usageErrors();
    void catalogueTakesOutNumberAndColours_data();
    void catalogueTakesOutNumberAndColours();
    void relativePathsGetTheCurrentFolder();
    void usageNamesTheProgramAndTheExportFormats();
    void langChoosesTheLanguage_data();
    void langChoosesTheLanguage();
    void messagesComeInTheLanguageLangNames_data();
    void messagesComeInTheLanguageLangNames();
};

// The messages below are the English ones: the language in use is set for each
// case, as the program sets it from the environment before parsing.
void TestCommandLine::init() { UseLanguage(Language::English); }

void TestCommandLine::windowOpensTheFirstFileByteForByte_data()
{
    // clang-format off
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArray>("file");  // empty: none

    QTest::newRow("nothing") << QByteArrayList{} << QByteArray();
    QTest::newRow("one file") << QByteArrayList{"design.kumi"} << QByteArray("design.kumi");
    QTest::newRow("three files: the first")
        << QByteArrayList{"/a/first.kumi", "second.kumi", "third.txt"}
        << QByteArray("/a/first.kumi");
    QTest::newRow("any name") << QByteArrayList{"notes.txt"} << QByteArray("notes.txt");
    QTest::newRow("Cyrillic") << QByteArrayList{"узор.kumi"} << QByteArray("узор.kumi");
    QTest::newRow("not UTF-8")
        << QByteArrayList{"\xff\xfe-\xe9.kumi"} << QByteArray("\xff\xfe-\xe9.kumi");
    QTest::newRow("two names alike as text")
        << QByteArrayList{"\xfe.kumi", "\xff.kumi"} << QByteArray("\xfe.kumi");
    QTest::newRow("a noncharacter in UTF-8")
        << QByteArrayList{"\xef\xb7\x90" "1"} << QByteArray("\xef\xb7\x90" "1");
    QTest::newRow("after --, a name with a dash")
        << QByteArrayList{"--", "-dash.kumi"} << QByteArray("-dash.kumi");
    QTest::newRow("blank") << QByteArrayList{" "} << QByteArray(" ");
    // clang-format on
}

void TestCommandLine::windowOpensTheFirstFileByteForByte()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArray, file);
    const CommandLine line = Parse(arguments);
    QCOMPARE(line.action, Action::Window);
    QCOMPARE(line.files.empty(), file.isEmpty());
    if (!line.files.empty())
        QCOMPARE(line.files.front(), file);
}

void TestCommandLine::exportTakesOutFileAndSize_data()
{
    // clang-format off
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArray>("out");  // byte for byte
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("size");  // 0: none
    QTest::addColumn<int>("length");  // 0: none

    QTest::newRow("out, file") << QByteArrayList{"--export", "a.png", "d.kumi"}
                               << QByteArray("a.png") << QByteArray("d.kumi") << 0 << 0;
    QTest::newRow("file first") << QByteArrayList{"d.kumi", "--export", "a.svg"}
                                << QByteArray("a.svg") << QByteArray("d.kumi") << 0 << 0;
    QTest::newRow("with =") << QByteArrayList{"--export=sheet.pdf", "d.kumi"}
                            << QByteArray("sheet.pdf") << QByteArray("d.kumi") << 0 << 0;
    QTest::newRow("size") << QByteArrayList{"--export", "a.png", "--size", "256", "d.kumi"}
                          << QByteArray("a.png") << QByteArray("d.kumi") << 256 << 0;
    QTest::newRow("smallest size")
        << QByteArrayList{"--size=" + QByteArray::number(MinPictureSide), "--export", "a.png",
                          "d.kumi"}
        << QByteArray("a.png") << QByteArray("d.kumi") << MinPictureSide << 0;
    QTest::newRow("largest size")
        << QByteArrayList{"--export", "a.png", "--size", QByteArray::number(MaxPictureSide),
                          "d.kumi"}
        << QByteArray("a.png") << QByteArray("d.kumi") << MaxPictureSide << 0;
    QTest::newRow("two files: the first")
        << QByteArrayList{"--export", "a.png", "d.kumi", "e.kumi"} << QByteArray("a.png")
        << QByteArray("d.kumi") << 0 << 0;
    QTest::newRow("file and out not UTF-8")
        << QByteArrayList{"--export", "\xfe.png", "\xff.png"} << QByteArray("\xfe.png")
        << QByteArray("\xff.png") << 0 << 0;
    QTest::newRow("out not UTF-8, with =")
        << QByteArrayList{"--export=caf\xe9.png", "d.kumi"} << QByteArray("caf\xe9.png")
        << QByteArray("d.kumi") << 0 << 0;
    QTest::newRow("length") << QByteArrayList{"--export", "a.pdf", "--length", "50", "d.kumi"}
                            << QByteArray("a.pdf") << QByteArray("d.kumi") << 0 << 50;
    QTest::newRow("shortest length") << QByteArrayList{"--length=5", "--export", "a.pdf", "d.kumi"}
                                     << QByteArray("a.pdf") << QByteArray("d.kumi") << 0 << 5;
    QTest::newRow("longest length") << QByteArrayList{"--export", "a.pdf", "d.kumi", "--length", "500"}
                                    << QByteArray("a.pdf") << QByteArray("d.kumi") << 0 << 500;
    // clang-format on
}

void TestCommandLine::exportTakesOutFileAndSize()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, file);
    QFETCH(int, size);
    QFETCH(int, length);
    const CommandLine line = Parse(arguments);
    QCOMPARE(line.action, Action::Export);
    QCOMPARE(line.exportTo, out);
    QVERIFY(!line.files.empty());
    QCOMPARE(line.files.front(), file);
    QCOMPARE(line.picture.size, size ? std::optional<int>(size) : std::nullopt);
    QCOMPARE(line.picture.cordLength, length ? std::optional<int>(length) : std::nullopt);
}

// A booklet reads every FILE in the order given; the picture options are plain switches.
void TestCommandLine::exportTakesEveryFileAndThePictureOptions()
{
    CommandLine line = Parse({"--export", "book.pdf", "c.kumi", "a.kumi", "\xff.kumi", "a.kumi"});
    QCOMPARE(line.action, Action::Export);
    QCOMPARE(line.files, (std::vector<QByteArray>{"c.kumi", "a.kumi", "\xff.kumi", "a.kumi"}));
    QVERIFY(!line.picture.transparent && !line.picture.repeat);

    line = Parse({"--repeat", "--export", "a.svg", "--transparent", "d.kumi"});
    QCOMPARE(line.action, Action::Export);
    QCOMPARE(line.files, std::vector<QByteArray>{"d.kumi"});
    QVERIFY(line.picture.transparent && line.picture.repeat && !line.picture.cord);

    line = Parse({"--export", "a.png", "--cord", "d.kumi"});
    QCOMPARE(line.action, Action::Export);
    QVERIFY(line.picture.cord && !line.picture.repeat);
}

void TestCommandLine::helpAndVersion_data()
{
    // clang-format off
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<Action>("action");

    QTest::newRow("--help") << QByteArrayList{"--help"} << Action::Help;
    QTest::newRow("-h") << QByteArrayList{"-h"} << Action::Help;
    QTest::newRow("help with a file") << QByteArrayList{"d.kumi", "--help"} << Action::Help;
    QTest::newRow("--version") << QByteArrayList{"--version"} << Action::Version;
    QTest::newRow("-v") << QByteArrayList{"-v"} << Action::Version;
    QTest::newRow("-version") << QByteArrayList{"-version"} << Action::Version;
    QTest::newRow("version over export")
        << QByteArrayList{"--export", "a.png", "d.kumi", "--version"} << Action::Version;
    // clang-format on
}

void TestCommandLine::helpAndVersion()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(Action, action);
    QCOMPARE(Parse(arguments).action, action);
}

void TestCommandLine::usageErrors_data()
{
    // clang-format off
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QString>("error");

    QTest::newRow("unknown long")
        << QByteArrayList{"--frobnicate"} << "Unknown option 'frobnicate'.";
    QTest::newRow("unknown short") << QByteArrayList{"-x", "d.kumi"} << "Unknown option 'x'.";
    QTest::newRow("one of Qt's own")
        << QByteArrayList{"-style", "fusion"} << "Unknown option 'style'.";
    QTest::newRow("export without OUT") << QByteArrayList{"--export"}
                                        << "Missing value after '--export'.";
    QTest::newRow("export without FILE") << QByteArrayList{"--export", "a.png"}
                                         << "--export needs a FILE to read the design from.";
    QTest::newRow("size without export") << QByteArrayList{"--size", "128", "d.kumi"}
                                         << "--size goes with --export.";
    QTest::newRow("transparent without export") << QByteArrayList{"--transparent", "d.kumi"}
                                                << "--transparent goes with --export.";
    QTest::newRow("repeat without export") << QByteArrayList{"d.kumi", "--repeat"}
                                           << "--repeat goes with --export.";
    QTest::newRow("cord without export") << QByteArrayList{"--cord", "d.kumi"}
                                         << "--cord goes with --export.";
    QTest::newRow("colours alone") << QByteArrayList{"--colours", "#000000,#ffffff"}
                                   << "--colours goes with --catalogue or --catalogue-design.";
    QTest::newRow("catalogue with export")
        << QByteArrayList{"--catalogue", "c.pdf", "--export", "a.png", "d.kumi"}
        << "--export does not go with --catalogue or --catalogue-design.";
    QTest::newRow("catalogue with a file") << QByteArrayList{"--catalogue", "c.pdf", "d.kumi"}
                                           << "--catalogue takes no FILE.";
    QTest::newRow("both catalogue options")
        << QByteArrayList{"--catalogue", "c.pdf", "--catalogue-design", "3", "d.kumi"}
        << "Give --catalogue or --catalogue-design, not both.";
    QTest::newRow("design without OUT") << QByteArrayList{"--catalogue-design", "3"}
        << "--catalogue-design N needs one OUT, the design file to write.";
    QTest::newRow("design with two OUTs") << QByteArrayList{"--catalogue-design", "3", "a", "b"}
        << "--catalogue-design N needs one OUT, the design file to write.";
    const QString badNumber = QString("--catalogue-design takes a number from 1 to 1161, not '%1'.");
    for (const char* number : {"0", "1162", "-1", "x", "017", "+5", " 5", ""})
        QTest::addRow("design number '%s'", number)
            << QByteArrayList{"--catalogue-design=" + QByteArray(number), "d.kumi"}
            << badNumber.arg(number);
    const QString badColours = QString("--colours takes two different colours as "
                                       "#RRGGBB,#RRGGBB, not '%1'.");
    for (const char* colours : {"#000000", "#000000,#000000", "#000000,#ffffff,#ff0000",
                                "black,white", "#000,#fff", "#00000g,#ffffff", "#000000;#ffffff",
                                "#000000, #ffffff", ""})
        QTest::addRow("colours '%s'", colours)
            << QByteArrayList{"--catalogue", "c.pdf", "--colours=" + QByteArray(colours)}
            << badColours.arg(colours);
    QTest::newRow("length without export") << QByteArrayList{"--length", "50", "d.kumi"}
                                           << "--length goes with --export.";
    const QString badSize = QString("--size takes a whole number from 16 to 8192, not '%1'.");
    for (const char* size : {"0", "-5", "15", "8193", "99999999999", "12px", "+64", "064", "1e3",
                             " 64", ""}) {
        QTest::addRow("size '%s'", size)
            << QByteArrayList{"--export", "a.png", "d.kumi", "--size=" + QByteArray(size)}
            << badSize.arg(size);
    }
    const QString badLength =
        QString("--length takes a whole number of centimetres from 5 to 500, not '%1'.");
    for (const char* length : {"0", "4", "501", "-50", "50.5", "50cm", "+50", "050", ""}) {
        QTest::addRow("length '%s'", length)
            << QByteArrayList{"--export", "a.pdf", "--length=" + QByteArray(length), "d.kumi"}
            << badLength.arg(length);
    }
    // clang-format on
}

void TestCommandLine::usageErrors()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(QString, error);
    const CommandLine line = Parse(arguments);
    QCOMPARE(line.action, Action::UsageError);
    QCOMPARE(line.error, error);
}

void TestCommandLine::catalogueTakesOutNumberAndColours_data()
{
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("colours");  // first,second by name, or empty for none given

    QTest::newRow("catalogue") << QByteArrayList{"--catalogue", "c.pdf"} << Action::Catalogue
                               << QByteArray("c.pdf") << 0 << QString();
    QTest::newRow("catalogue, colours")
        << QByteArrayList{"--colours", "#102030,#F0E0D0", "--catalogue=c.pdf"} << Action::Catalogue
        << QByteArray("c.pdf") << 0 << "#102030,#f0e0d0";
    QTest::newRow("catalogue not UTF-8")
        << QByteArrayList{"--catalogue", "\xff.pdf"} << Action::Catalogue << QByteArray("\xff.pdf")
        << 0 << QString();
    QTest::newRow("first design") << QByteArrayList{"--catalogue-design", "1", "d.kumi"}
                                  << Action::CatalogueDesign << QByteArray("d.kumi") << 1
                                  << QString();
    QTest::newRow("last design, colours")
        << QByteArrayList{"out.kumi", "--catalogue-design=1161", "--colours", "#000000,#ffffff"}
        << Action::CatalogueDesign << QByteArray("out.kumi") << 1161 << "#000000,#ffffff";
}

void TestCommandLine::catalogueTakesOutNumberAndColours()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(Action, action);
    QFETCH(QByteArray, out);
    QFETCH(int, number);
    QFETCH(QString, colours);
    const CommandLine line = Parse(arguments);
    QCOMPARE(line.action, action);
    QCOMPARE(line.exportTo, out);
    QCOMPARE(line.catalogueNumber, number);
    QCOMPARE(line.colours.has_value(), !colours.isEmpty());
    if (line.colours)
        QCOMPARE(Name(line.colours->first) + "," + Name(line.colours->second), colours);
}

void TestCommandLine::relativePathsGetTheCurrentFolder()
{
    const QByteArray here = QDir::currentPath().toUtf8();
    QCOMPARE(AbsolutePath("design.kumi"), here + "/design.kumi");
    QCOMPARE(AbsolutePath("../a/./\xff.kumi"), here + "/../a/./\xff.kumi");
    QCOMPARE(AbsolutePath("/x/../y.kumi"), QByteArray("/x/../y.kumi"));
    QVERIFY(QDir::setCurrent("/"));
    QCOMPARE(AbsolutePath("design.kumi"), QByteArray("/design.kumi"));
    QVERIFY(QDir::setCurrent(QString::fromUtf8(here)));
}

void TestCommandLine::usageNamesTheProgramAndTheExportFormats()
{
    const QString usage = UsageText();
    QVERIFY2(usage.startsWith("Usage: kumi16 [options] [FILE...]\n"), qPrintable(usage));
    for (const char* word : {"--help", "--version", "--export <OUT>", "--size <N>", "--transparent",
                             "--repeat", "--cord", "--length <CM>", "--lang <LANG>", ".png", ".svg",
                             ".pdf", "holds no design", "A4 page", "--catalogue <OUT>",
                             "--catalogue-design <N>", "--colours <COLOURS>", "#RRGGBB,#RRGGBB"})
        QVERIFY2(usage.contains(word), word);
    UseLanguage(Language::Russian);
    const QString russian = UsageText();
    QVERIFY2(russian.startsWith("Запуск: kumi16 [параметры] [FILE...]\n"), qPrintable(russian));
    for (const char* word : {"\nПараметры:\n", "\nАргументы:\n", "--export <OUT>", "--lang <LANG>",
                             "лист заправки", "A4"})
        QVERIFY2(russian.contains(QString::fromUtf8(word)), word);
}

// --lang with any action; without it, the language in use before (from the
// environment); any code but ru and en is a usage error, like a bad --size.
void TestCommandLine::langChoosesTheLanguage_data()
{
    // clang-format off
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<Language>("before");
    QTest::addColumn<Action>("action");
    QTest::addColumn<Language>("language");
    QTest::newRow("export, en") << QByteArrayList{"--export", "a.pdf", "d.kumi", "--lang", "en"}
                                << Language::Russian << Action::Export << Language::English;
    QTest::newRow("export, ru") << QByteArrayList{"--lang=ru", "--export", "a.pdf", "d.kumi"}
                                << Language::English << Action::Export << Language::Russian;
    QTest::newRow("export, as before") << QByteArrayList{"--export", "a.pdf", "d.kumi"}
                                       << Language::Russian << Action::Export << Language::Russian;
    QTest::newRow("help, ru") << QByteArrayList{"--help", "--lang", "ru"}
                              << Language::English << Action::Help << Language::Russian;
    QTest::newRow("window, en") << QByteArrayList{"--lang", "en", "d.kumi"}
                                << Language::Russian << Action::Window << Language::English;
    // clang-format on
}

void TestCommandLine::langChoosesTheLanguage()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(Language, before);
    QFETCH(Action, action);
    QFETCH(Language, language);
    UseLanguage(before);
    const CommandLine line = Parse(arguments);
    QCOMPARE(line.action, action);
    QCOMPARE(line.language, language);
    QCOMPARE(LanguageInUse(), language);
}

void TestCommandLine::messagesComeInTheLanguageLangNames_data()
{
    // clang-format off
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<Language>("before");
    QTest::addColumn<QString>("error");
    QTest::newRow("de") << QByteArrayList{"--export", "a.pdf", "d.kumi", "--lang", "de"}
                        << Language::English << "--lang takes ru or en, not 'de'.";
    QTest::newRow("empty") << QByteArrayList{"--lang="} << Language::English
                           << "--lang takes ru or en, not ''.";
    QTest::newRow("RU, in Russian") << QByteArrayList{"--lang", "RU"} << Language::Russian
                                    << "--lang принимает ru или en, а не «RU».";
    QTest::newRow("without a value") << QByteArrayList{"d.kumi", "--lang"} << Language::English
                                     << "Missing value after '--lang'.";
    QTest::newRow("Qt's own error, in Russian") << QByteArrayList{"--frob", "--lang", "ru"}
                                                << Language::English
                                                << "Неизвестный параметр «frob».";
    QTest::newRow("Qt's own errors, in Russian") << QByteArrayList{"-a", "--bc"}
                                                 << Language::Russian
                                                 << "Неизвестные параметры: a, bc.";
    QTest::newRow("Qt's missing value, in Russian") << QByteArrayList{"--export"}
                                                    << Language::Russian
                                                    << "Нет значения после «--export».";
    QTest::newRow("ru, then a bad size")
        << QByteArrayList{"--lang", "ru", "--export", "a.png", "d.kumi", "--size", "3"}
        << Language::English << "--size принимает целое число от 16 до 8192, а не «3».";
    QTest::newRow("en, then export without FILE")
        << QByteArrayList{"--export", "a.png", "--lang", "en"} << Language::Russian
        << "--export needs a FILE to read the design from.";
    // clang-format on
}

void TestCommandLine::messagesComeInTheLanguageLangNames()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(Language, before);
    QFETCH(QString, error);
    UseLanguage(before);
    const CommandLine line = Parse(arguments);
    QCOMPARE(line.action, Action::UsageError);
    QCOMPARE(line.error, error);
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
