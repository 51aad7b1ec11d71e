// SPDX-License-Identifier: MIT
#include "commandline.h"

#include <QDir>
#include <QTest>

#include <vector>

// Checks what the parser makes of argument bytes, along with the help text, the usage messages and
// the joining of relative paths, all by direct calls without starting the program. Most tests come
// in pairs: a function ending in _data fills a table, and its namesake runs once per row and
// fetches the columns by name. Rows are parsed through Parse, which puts a program name in front.
// The language in use is shared by the whole process, so cleanup resets it after every row. The
// two declarations here let the enums serve as column types.
Q_DECLARE_METATYPE(CommandLine::Action)
Q_DECLARE_METATYPE(Language)

namespace {

using Action = CommandLine::Action;

// The messages expected are the English ones unless a case says otherwise.
CommandLine Parse(const QByteArrayList& arguments, Language environment = Language::English)
{
    // The program's own name takes the first place, as in a real argv, so the arguments under test
    // begin at index 1.
    std::vector<const char*> argv{"/usr/bin/kumi16"};
    // Only pointers are stored. They stay valid during the call because the caller's list outlives
    // it.
    for (const QByteArray& argument : arguments)
        argv.push_back(argument.constData());
    // The vector has no null pointer at its end, unlike the argv of main, so the parser has to go
    // by the count.
    return ParseCommandLine(int(argv.size()), argv.data(), environment);
}

// A colour of the design (0x00BBGGRR) as "#rrggbb".
QString Name(TColor colour)
{
    // Red is in the lowest byte, so 0x302010 becomes "#102030". The shift binds tighter than the
    // mask: each part is moved down first and then cut to one byte.
    return QString::asprintf("#%02x%02x%02x", colour & 0xFF, colour >> 8 & 0xFF,
                             colour >> 16 & 0xFF);
}

}  // namespace

// Qt Test finds the private slots by name through the meta-object, runs them in the order declared
// and pairs each with its _data slot.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // A name reserved by Qt Test: it is called after each test function, and after each row of a
    // table, rather than run as a test.
    void cleanup();
    void windowOpensTheFirstFileByteForByte_data();
    void windowOpensTheFirstFileByteForByte();
    void exportTakesOutFileAndSize_data();
    void exportTakesOutFileAndSize();
    void twistTakesZOrS_data();
    void twistTakesZOrS();
    void exportTakesEveryFileAndThePictureOptions();
    void helpAndVersion_data();
    void helpAndVersion();
    void usageErrors_data();
    void usageErrors();
    void catalogueTakesOutNumberAndColours_data();
    void catalogueTakesOutNumberAndColours();
    void relativePathsGetTheCurrentFolder();
    void helpListsEveryOptionInBothLanguages();
    void langChoosesTheLanguage_data();
    void langChoosesTheLanguage();
    void usageErrorIsOneLineAndAHintInTheLanguage_data();
    void usageErrorIsOneLineAndAHintInTheLanguage();
};

// Runs even when a check has failed and returned early, so a language set by one row cannot leak
// into the next.
void TestCommandLine::cleanup() { UseLanguage(Language::Russian); }

void TestCommandLine::windowOpensTheFirstFileByteForByte_data()
{
    // clang-format off
    QTest::addColumn<QByteArrayList>("arguments");
    // Since empty stands for no file, a row in this table cannot expect a file with an empty name.
    QTest::addColumn<QByteArray>("file");  // empty: none

    QTest::newRow("nothing") << QByteArrayList{} << QByteArray();
    QTest::newRow("one file") << QByteArrayList{"design.kumi"} << QByteArray("design.kumi");
    // The names after the first are of three kinds on purpose: whatever they are, the window's
    // file stays the first.
    QTest::newRow("three files: the first")
        << QByteArrayList{"/a/first.kumi", "second.kumi", "third.txt"}
        << QByteArray("/a/first.kumi");
    // The suffix plays no part in parsing; any word that is not an option counts as a file.
    QTest::newRow("any name") << QByteArrayList{"notes.txt"} << QByteArray("notes.txt");
    QTest::newRow("Cyrillic") << QByteArrayList{"узор.kumi"} << QByteArray("узор.kumi");
    // These bytes would not survive a trip through QString, which puts a replacement character for
    // what it cannot decode, and the file could then not be opened.
    QTest::newRow("not UTF-8")
        << QByteArrayList{"\xff\xfe-\xe9.kumi"} << QByteArray("\xff\xfe-\xe9.kumi");
    // Both names decode to the same text, so a parser that matched decoded words back to the raw
    // ones could mix them up.
    QTest::newRow("two names alike as text")
        << QByteArrayList{"\xfe.kumi", "\xff.kumi"} << QByteArray("\xfe.kumi");
    // The bytes encode U+FDD0. The literal is split because a hex escape takes in every hex digit
    // that follows, and "\x901" would be read as one escape.
    QTest::newRow("a noncharacter in UTF-8")
        << QByteArrayList{"\xef\xb7\x90" "1"} << QByteArray("\xef\xb7\x90" "1");
    // After "--" a leading dash no longer makes an option, and "--" itself is not taken as a file.
    QTest::newRow("after --, a name with a dash")
        << QByteArrayList{"--", "-dash.kumi"} << QByteArray("-dash.kumi");
    // A single space is a valid file name and must be neither trimmed nor dropped.
    QTest::newRow("blank") << QByteArrayList{" "} << QByteArray(" ");
    // clang-format on
}

void TestCommandLine::windowOpensTheFirstFileByteForByte()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArray, file);
    const CommandLine line = Parse(arguments);
    QCOMPARE(line.action, Action::Window);
    // Compares two truths: there is a file exactly when the row expects one.
    QCOMPARE(line.files.empty(), file.isEmpty());
    // The check above has already failed if the two disagree; this only keeps front() from being
    // called on an empty list in the "nothing" row.
    if (!line.files.empty())
        QCOMPARE(line.files.front(), file);
}

void TestCommandLine::exportTakesOutFileAndSize_data()
{
    // clang-format off
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArray>("out");  // byte for byte
    QTest::addColumn<QByteArray>("file");
    // Zero can stand for "not given" because the smallest size accepted is 16; likewise for the
    // length, which starts at 5.
    QTest::addColumn<int>("size");  // 0: none
    QTest::addColumn<int>("length");  // 0: none

    QTest::newRow("out, file") << QByteArrayList{"--export", "a.png", "d.kumi"}
                               << QByteArray("a.png") << QByteArray("d.kumi") << 0 << 0;
    // Options and files may come in any order; only the word right after --export belongs to it.
    QTest::newRow("file first") << QByteArrayList{"d.kumi", "--export", "a.svg"}
                                << QByteArray("a.svg") << QByteArray("d.kumi") << 0 << 0;
    QTest::newRow("with =") << QByteArrayList{"--export=sheet.pdf", "d.kumi"}
                            << QByteArray("sheet.pdf") << QByteArray("d.kumi") << 0 << 0;
    QTest::newRow("size") << QByteArrayList{"--export", "a.png", "--size", "256", "d.kumi"}
                          << QByteArray("a.png") << QByteArray("d.kumi") << 256 << 0;
    // The limits themselves are accepted. The rows take them from the constants, while
    // usageErrors_data spells out 15 and 8193, the values just outside.
    QTest::newRow("smallest size")
        << QByteArrayList{"--size=" + QByteArray::number(MinPictureSide), "--export", "a.png",
                          "d.kumi"}
        << QByteArray("a.png") << QByteArray("d.kumi") << MinPictureSide << 0;
    QTest::newRow("largest size")
        << QByteArrayList{"--export", "a.png", "--size", QByteArray::number(MaxPictureSide),
                          "d.kumi"}
        << QByteArray("a.png") << QByteArray("d.kumi") << MaxPictureSide << 0;
    // Only the first file is compared here; exportTakesEveryFileAndThePictureOptions checks that
    // the whole list is kept.
    QTest::newRow("two files: the first")
        << QByteArrayList{"--export", "a.png", "d.kumi", "e.kumi"} << QByteArray("a.png")
        << QByteArray("d.kumi") << 0 << 0;
    // Two different invalid bytes, so that mixing up OUT and FILE would show.
    QTest::newRow("file and out not UTF-8")
        << QByteArrayList{"--export", "\xfe.png", "\xff.png"} << QByteArray("\xfe.png")
        << QByteArray("\xff.png") << 0 << 0;
    // The value has to be cut off after "=" without decoding the word, or the byte 0xE9 would be
    // lost.
    QTest::newRow("out not UTF-8, with =")
        << QByteArrayList{"--export=caf\xe9.png", "d.kumi"} << QByteArray("caf\xe9.png")
        << QByteArray("d.kumi") << 0 << 0;
    QTest::newRow("length") << QByteArrayList{"--export", "a.pdf", "--length", "50", "d.kumi"}
                            << QByteArray("a.pdf") << QByteArray("d.kumi") << 0 << 50;
    // The bounds 5 and 500 are both allowed; 4 and 501 are refused in usageErrors_data.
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
    // QVERIFY returns from the test on failure, so front() below is reached only with a file in
    // the list.
    QVERIFY(!line.files.empty());
    QCOMPARE(line.files.front(), file);
    // The row's 0 becomes an empty optional, so an option left out must stay unset rather than be
    // given a default by the parser.
    QCOMPARE(line.picture.size, size ? std::optional<int>(size) : std::nullopt);
    QCOMPARE(line.picture.cordLength, length ? std::optional<int>(length) : std::nullopt);
}

// --twist z or s, in either case, chooses the moves; without it, none is chosen (Z).
void TestCommandLine::twistTakesZOrS_data()
{
    QTest::addColumn<QByteArray>("given");  // empty: none
    // A value below zero marks "not chosen", because any Twist, cast to int, is expected to be
    // zero or more.
    QTest::addColumn<int>("twist");         // -1: none, else the Twist
    QTest::newRow("none") << QByteArray() << -1;
    QTest::newRow("z") << QByteArray("z") << int(Twist::Z);
    QTest::newRow("S") << QByteArray("S") << int(Twist::S);
}

void TestCommandLine::twistTakesZOrS()
{
    QFETCH(QByteArray, given);
    QFETCH(int, twist);
    QByteArrayList arguments{"--export", "a.pdf", "d.kumi"};
    // For the "none" row the option is left out altogether; passing an empty value would be a
    // different case.
    if (!given.isEmpty())
        arguments << "--twist" << given;
    const CommandLine line = Parse(arguments);
    QCOMPARE(line.action, Action::Export);
    // Has to come before the dereference below: if a twist was expected and none was read, the
    // test ends here.
    QCOMPARE(line.picture.twist.has_value(), twist >= 0);
    if (twist >= 0)
        QCOMPARE(int(*line.picture.twist), twist);
}

// A booklet reads every FILE in the order given; the picture options are plain switches.
void TestCommandLine::exportTakesEveryFileAndThePictureOptions()
{
    // The names are out of alphabetical order and one is given twice, so sorting the list or
    // dropping repeats would fail the next check.
    CommandLine line = Parse({"--export", "book.pdf", "c.kumi", "a.kumi", "\xff.kumi", "a.kumi"});
    QCOMPARE(line.action, Action::Export);
    // The outer parentheses keep the commas inside the braces from being read as separators of the
    // macro's arguments.
    QCOMPARE(line.files, (std::vector<QByteArray>{"c.kumi", "a.kumi", "\xff.kumi", "a.kumi"}));
    QVERIFY(!line.picture.transparent && !line.picture.repeat);

    // The switches stand before and after --export and its value, and the word after --transparent
    // must still be a file, not its value.
    line = Parse({"--repeat", "--export", "a.svg", "--transparent", "d.kumi"});
    QCOMPARE(line.action, Action::Export);
    QCOMPARE(line.files, std::vector<QByteArray>{"d.kumi"});
    QVERIFY(line.picture.transparent && line.picture.repeat && !line.picture.cord);

    // The two extra pictures are separate switches: asking for the cord must not turn on the
    // repeat, just as the case above checks the reverse.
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
    // Help wins over opening the window, even though a file comes first.
    QTest::newRow("help with a file") << QByteArrayList{"d.kumi", "--help"} << Action::Help;
    QTest::newRow("--version") << QByteArrayList{"--version"} << Action::Version;
    QTest::newRow("-v") << QByteArrayList{"-v"} << Action::Version;
    // With one dash the word is still the long option, not a row of single letters beginning with
    // -v.
    QTest::newRow("-version") << QByteArrayList{"-version"} << Action::Version;
    // A complete and valid export is given as well, so this row shows which action takes
    // precedence.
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
    // The bare sentence as the parser stores it; the program's name and the hint are added by
    // UsageErrorMessage and checked in the last test.
    QTest::addColumn<QString>("error");

    QTest::newRow("unknown long") << QByteArrayList{"--frobnicate"} << "Unknown option '--frobnicate'.";
    QTest::newRow("unknown short") << QByteArrayList{"-x", "d.kumi"} << "Unknown option '-x'.";
    // Qt's application classes take -style for themselves, but here it is refused like any other
    // unknown word.
    QTest::newRow("one of Qt's own") << QByteArrayList{"-style", "fusion"} << "Unknown option '-style'.";
    // The message names only the option; the "=1" is cut off first.
    QTest::newRow("unknown, with a value") << QByteArrayList{"--frob=1"} << "Unknown option '--frob'.";
    // Words are judged from left to right, and the first fault is the one reported.
    QTest::newRow("two unknown: the first") << QByteArrayList{"d.kumi", "-a", "--bc"}
                                            << "Unknown option '-a'.";
    // Both the option and the language are wrong; the earlier one is named.
    QTest::newRow("unknown before a bad --lang")
        << QByteArrayList{"--frob", "--lang", "de"} << "Unknown option '--frob'.";
    // Control characters are shown in the shell's $'...' notation, so a terminal printing the
    // message does not act on them. Escape appears as octal \033 and the bell as \a.
    QTest::newRow("an escape for an option")
        << QByteArrayList{"--\x1b]0;owned\a"} << R"(Unknown option '--'$'\033'']0;owned'$'\a'.)";
    // A raw line break would let the argument write a second line that looks like the program's
    // own output; quoted as $'\n' it stays on one line.
    QTest::newRow("a line break for an option")
        << QByteArrayList{"-x\nkumi16: saved"} << R"(Unknown option '-x'$'\n''kumi16: saved'.)";
    // The byte 0xE9 is 351 in octal, which is how it appears in the message.
    QTest::newRow("an option not UTF-8") << QByteArrayList{"--caf\xe9"} << R"(Unknown option '--caf'$'\351'.)";
    QTest::newRow("export without OUT") << QByteArrayList{"--export"} << "Missing OUT after --export.";
    QTest::newRow("lang without LANG") << QByteArrayList{"d.kumi", "--lang"} << "Missing LANG after --lang.";
    QTest::newRow("a switch with a value") << QByteArrayList{"--help=yes"} << "--help takes no value.";
    // The short form is reported under its long name.
    QTest::newRow("a letter with a value") << QByteArrayList{"-v=1"} << "--version takes no value.";
    QTest::newRow("export without FILE") << QByteArrayList{"--export", "a.png"}
                                         << "--export needs a FILE to read the design from.";
    QTest::newRow("size without export") << QByteArrayList{"--size", "128", "d.kumi"}
                                         << "--size goes with --export.";
    QTest::newRow("transparent without export") << QByteArrayList{"--transparent", "d.kumi"}
                                                << "--transparent goes with --export.";
    QTest::newRow("repeat without export") << QByteArrayList{"d.kumi", "--repeat"}
                                           << "--repeat goes with --export.";
    // Given with one dash but named with two: the message uses the option's full spelling, not the
    // word as typed.
    QTest::newRow("cord without export") << QByteArrayList{"-cord", "d.kumi"}
                                         << "--cord goes with --export.";
    QTest::newRow("length without export") << QByteArrayList{"--length", "50", "d.kumi"}
                                           << "--length goes with --export.";
    QTest::newRow("twist without export") << QByteArrayList{"--twist", "s", "d.kumi"}
                                          << "--twist goes with --export.";
    // The value begins with a valid letter, so this fails only if the whole word is compared.
    QTest::newRow("twist neither z nor s")
        << QByteArrayList{"--export", "a.pdf", "--twist=zs", "d.kumi"}
        << "--twist takes z or s, not 'zs'.";
    QTest::newRow("colours alone") << QByteArrayList{"--colours", "#000000,#ffffff"}
                                   << "--colours goes with --catalogue or --catalogue-design.";
    QTest::newRow("catalogue with export")
        << QByteArrayList{"--catalogue", "c.pdf", "--export", "a.png", "d.kumi"}
        << "--export does not go with --catalogue or --catalogue-design.";
    QTest::newRow("catalogue with a file") << QByteArrayList{"--catalogue", "c.pdf", "d.kumi"}
                                           << "--catalogue takes no FILE.";
    // The extra word is also one that --catalogue would refuse, yet the clash between the two
    // options is what gets reported.
    QTest::newRow("both catalogue options")
        << QByteArrayList{"--catalogue", "c.pdf", "--catalogue-design", "3", "d.kumi"}
        << "Give --catalogue or --catalogue-design, not both.";
    // No OUT and two OUTs share one message, since exactly one is required.
    QTest::newRow("design without OUT") << QByteArrayList{"--catalogue-design", "3"}
        << "--catalogue-design N needs one OUT, the design file to write.";
    QTest::newRow("design with two OUTs") << QByteArrayList{"--catalogue-design", "3", "a", "b"}
        << "--catalogue-design N needs one OUT, the design file to write.";
    QTest::newRow("lang de") << QByteArrayList{"--export", "a.pdf", "d.kumi", "--lang", "de"}
                             << "--lang takes ru or en, not 'de'.";
    // An empty value after "=" counts as given, so the complaint is about the value and not that
    // LANG is missing.
    QTest::newRow("lang empty") << QByteArrayList{"--lang="} << "--lang takes ru or en, not ''.";
    // Languages are matched in lower case only, unlike the twist, where "S" is accepted.
    QTest::newRow("lang RU") << QByteArrayList{"--lang", "RU"} << "--lang takes ru or en, not 'RU'.";

    // Each value as given, then as the message shows it.
    const std::pair<const char*, const char*> numbers[] = {
        {"0", "'0'"}, {"1162", "'1162'"}, {"-1", "'-1'"}, {"x", "'x'"}, {"017", "'017'"},
        {"+5", "'+5'"}, {" 5", "' 5'"}, {"", "''"}, {"5\n", R"('5'$'\n')"}};
    // 0 and 1162 lie just outside the range. The rest look like numbers to a lenient reader: a
    // leading zero, a plus sign, a space or a line break must each be refused.
    for (const auto& [number, shown] : numbers)
        QTest::addRow("design number '%s'", number)
            << QByteArrayList{"--catalogue-design=" + QByteArray(number), "d.kumi"}
            << QString("--catalogue-design takes a number from 1 to 1161, not %1.").arg(shown);
    const std::pair<const char*, const char*> colours[] = {
        {"#000000", "'#000000'"}, {"#000000,#000000", "'#000000,#000000'"},
        {"#000000,#ffffff,#ff0000", "'#000000,#ffffff,#ff0000'"}, {"black,white", "'black,white'"},
        {"#000,#fff", "'#000,#fff'"}, {"#00000g,#ffffff", "'#00000g,#ffffff'"},
        {"#000000;#ffffff", "'#000000;#ffffff'"}, {"#000000, #ffffff", "'#000000, #ffffff'"},
        {"0x1234,#ffffff", "'0x1234,#ffffff'"}, {"", "''"}};
    // Among the refusals are two equal colours, a third colour, colour names, the short #RGB form,
    // a wrong digit, a wrong separator and a space after the comma.
    for (const auto& [pair, shown] : colours)
        QTest::addRow("colours '%s'", pair)
            << QByteArrayList{"--catalogue", "c.pdf", "--colours=" + QByteArray(pair)}
            << QString("--colours takes two different colours as #RRGGBB,#RRGGBB, not %1.").arg(shown);
    const std::pair<const char*, const char*> sizes[] = {
        {"0", "'0'"}, {"-5", "'-5'"}, {"15", "'15'"}, {"8193", "'8193'"},
        {"99999999999", "'99999999999'"}, {"12px", "'12px'"}, {"+64", "'+64'"}, {"064", "'064'"},
        {"1e3", "'1e3'"}, {" 64", "' 64'"}, {"", "''"}, {"%2", "'%2'"},
        {"\x1b[2J", R"($'\033''[2J')"}, {"\x9b" "64", R"($'\233''64')"}};
    // 99999999999 does not fit a 32-bit int and must be refused rather than wrap into the range.
    // The "%2" value checks that filling the message does not take it for a place marker.
    for (const auto& [size, shown] : sizes)
        QTest::addRow("size '%s'", size)
            << QByteArrayList{"--export", "a.png", "d.kumi", "--size=" + QByteArray(size)}
            << QString("--size takes a whole number from 16 to 8192, not %1.").arg(shown);
    const std::pair<const char*, const char*> lengths[] = {
        {"0", "'0'"}, {"4", "'4'"}, {"501", "'501'"}, {"-50", "'-50'"}, {"50.5", "'50.5'"},
        {"50cm", "'50cm'"}, {"+50", "'+50'"}, {"050", "'050'"}, {"", "''"}};
    // "50cm" and "50.5" begin with a valid length, so reading only the leading digits would
    // wrongly accept them.
    for (const auto& [length, shown] : lengths)
        QTest::addRow("length '%s'", length)
            << QByteArrayList{"--export", "a.pdf", "--length=" + QByteArray(length), "d.kumi"}
            << QString("--length takes a whole number of centimetres from 5 to 500, not %1.").arg(shown);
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
    // Written in lower case, because Name prints its hex digits that way.
    QTest::addColumn<QString>("colours");  // first,second by name, or empty for none given

    QTest::newRow("catalogue") << QByteArrayList{"--catalogue", "c.pdf"} << Action::Catalogue
                               << QByteArray("c.pdf") << 0 << QString();
    // The second colour is given in capitals and expected in lower case: both cases of hex digit
    // are read.
    QTest::newRow("catalogue, colours")
        << QByteArrayList{"--colours", "#102030,#F0E0D0", "--catalogue=c.pdf"} << Action::Catalogue
        << QByteArray("c.pdf") << 0 << "#102030,#f0e0d0";
    // OUT is kept as raw bytes here too, as it is for --export.
    QTest::newRow("catalogue not UTF-8")
        << QByteArrayList{"--catalogue", "\xff.pdf"} << Action::Catalogue << QByteArray("\xff.pdf")
        << 0 << QString();
    QTest::newRow("first design") << QByteArrayList{"--catalogue-design", "1", "d.kumi"}
                                  << Action::CatalogueDesign << QByteArray("d.kumi") << 1
                                  << QString();
    // The output file stands before the option, so for this action the plain word is OUT and not a
    // design to read.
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
    // All the actions that write a file share this one field for OUT.
    QCOMPARE(line.exportTo, out);
    // The rows for the whole catalogue expect 0, which cannot be mistaken for a design, as those
    // start at 1.
    QCOMPARE(line.catalogueNumber, number);
    QCOMPARE(line.colours.has_value(), !colours.isEmpty());
    // Skipped when no colours were given; the line above has already checked that this was
    // expected.
    if (line.colours)
        QCOMPARE(Name(line.colours->first) + "," + Name(line.colours->second), colours);
}

void TestCommandLine::relativePathsGetTheCurrentFolder()
{
    // Read at run time, since the test may be started from any folder.
    const QByteArray here = QDir::currentPath().toUtf8();
    QCOMPARE(AbsolutePath("design.kumi"), here + "/design.kumi");
    // The dots are kept, not resolved: where a folder is a symbolic link, removing "a/.." from the
    // text could lead to another place. The invalid byte passes through unchanged.
    QCOMPARE(AbsolutePath("../a/./\xff.kumi"), here + "/../a/./\xff.kumi");
    QCOMPARE(AbsolutePath("/x/../y.kumi"), QByteArray("/x/../y.kumi"));
    // The root folder already ends in a slash, so joining must not produce "//design.kumi".
    QVERIFY(QDir::setCurrent("/"));
    QCOMPARE(AbsolutePath("design.kumi"), QByteArray("/design.kumi"));
    // The current folder belongs to the whole process, so it is set back for the tests that
    // follow.
    QVERIFY(QDir::setCurrent(QString::fromUtf8(here)));
}

// The whole usage, in each language, every line within 79 columns.
void TestCommandLine::helpListsEveryOptionInBothLanguages()
{
    const QString english = HelpText(Language::English);
    QVERIFY2(english.startsWith("Usage: kumi16 [options] [FILE...]\nKumi16 designs"),
             qPrintable(english));
    // The two spaces before each option and the one after it tie the match to the option's own
    // row, so a mention within a sentence does not count.
    for (const char* word : {"\nOptions:\n",
                             "\nArguments:\n",
                             "  -h, --help ",
                             "  -v, --version ",
                             "  --export <OUT> ",
                             "  --size <N> ",
                             "  --transparent ",
                             "  --repeat ",
                             "  --cord ",
                             "  --length <CM> ",
                             "  --twist <z|s> ",
                             "  --lang <LANG> ",
                             "  --catalogue <OUT> ",
                             "  --catalogue-design <N> ",
                             "  --colours <COLOURS> ",
                             "  FILE ",
                             ".png",
                             ".svg",
                             ".pdf",
                             "holds no design",
                             "A4 page",
                             "16 to 8192",
                             "5 to 500",
                             "#RRGGBB,#RRGGBB"})
        QVERIFY2(english.contains(word), word);
    const QString russian = HelpText(Language::Russian);
    QVERIFY2(russian.startsWith("Запуск: kumi16 [параметры] [FILE...]\nKumi16 — программа"),
             qPrintable(russian));
    // Option names and their placeholders stay in Latin letters in the Russian help; only the
    // descriptions and headings are translated.
    for (const char* word : {"\nПараметры:\n", "\nАргументы:\n", "  -h, --help ",
                             "  --export <OUT> ", "  --lang <LANG> ", "  --colours <COLOURS> ",
                             "лист заправки", "от 16 до 8192", "от 5 до 500", "A4"})
        QVERIFY2(russian.contains(QString::fromUtf8(word)), word);
    for (const QString& help : {english, russian}) {
        // One full stop and a line break at the very end, so the shell's prompt starts on a line
        // of its own.
        QVERIFY(help.endsWith(".\n"));
        // QString counts UTF-16 units, not bytes. Latin and Cyrillic letters take one each, so the
        // size equals the columns on screen in both languages.
        for (const QString& line : help.split('\n'))
            QVERIFY2(line.size() <= 79, qPrintable(line));
    }
}

// --lang with any action; without it, the language of the environment; and
// parsing leaves the language in use as it was.
void TestCommandLine::langChoosesTheLanguage_data()
{
    // clang-format off
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<Language>("environment");
    QTest::addColumn<Action>("action");
    QTest::addColumn<Language>("language");
    QTest::newRow("export, en") << QByteArrayList{"--export", "a.pdf", "d.kumi", "--lang", "en"}
                                << Language::Russian << Action::Export << Language::English;
    QTest::newRow("export, ru") << QByteArrayList{"--lang=ru", "--export", "a.pdf", "d.kumi"}
                                << Language::English << Action::Export << Language::Russian;
    // No --lang is given and the environment differs from Parse's default, so the answer must come
    // from the argument passed in.
    QTest::newRow("export, the environment's") << QByteArrayList{"--export", "a.pdf", "d.kumi"}
                                               << Language::Russian << Action::Export << Language::Russian;
    QTest::newRow("help, ru") << QByteArrayList{"--help", "--lang", "ru"}
                              << Language::English << Action::Help << Language::Russian;
    // Unlike the picture options, --lang is valid without --export.
    QTest::newRow("window, en") << QByteArrayList{"--lang", "en", "d.kumi"}
                                << Language::Russian << Action::Window << Language::English;
    // A repeated option is not an error; the later one overrides the earlier. The second is also
    // written with a single dash.
    QTest::newRow("the last --lang") << QByteArrayList{"--lang", "ru", "-lang=en", "d.kumi"}
                                     << Language::Russian << Action::Window << Language::English;
    // clang-format on
}

void TestCommandLine::langChoosesTheLanguage()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(Language, environment);
    QFETCH(Action, action);
    QFETCH(Language, language);
    // Set to the opposite of the expected answer, so a parser that read the language in use would
    // return the wrong one and one that changed it would fail the last check.
    const Language inUse = language == Language::English ? Language::Russian : Language::English;
    UseLanguage(inUse);
    const CommandLine line = Parse(arguments, environment);
    QCOMPARE(line.action, action);
    QCOMPARE(line.language, language);
    QCOMPARE(LanguageInUse(), inUse);
}

// What a usage error writes: one line in the language --lang names, or the
// environment's, whichever word is wrong, and the hint to --help.
void TestCommandLine::usageErrorIsOneLineAndAHintInTheLanguage_data()
{
    // clang-format off
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<Language>("environment");
    QTest::addColumn<QString>("message");
    // Each message ends with this second line and a final line break, both part of the exact
    // comparison.
    const QString englishHint = "\nTry 'kumi16 --help'.\n";
    const QString russianHint = "\nПопробуйте «kumi16 --help».\n";
    QTest::newRow("en") << QByteArrayList{"--frob"} << Language::English
                        << "kumi16: Unknown option '--frob'." + englishHint;
    QTest::newRow("ru") << QByteArrayList{"--frob"} << Language::Russian
                        << "kumi16: Неизвестный параметр '--frob'." + russianHint;
    // The parser has to look beyond the first fault for --lang, or this message would come out in
    // English.
    QTest::newRow("--lang ru after the fault") << QByteArrayList{"--frob", "--lang", "ru"}
                                               << Language::English
                                               << "kumi16: Неизвестный параметр '--frob'." + russianHint;
    QTest::newRow("--lang en before the fault") << QByteArrayList{"--lang=en", "--export"}
                                                << Language::Russian
                                                << "kumi16: Missing OUT after --export." + englishHint;
    QTest::newRow("missing value, ru") << QByteArrayList{"--export"} << Language::Russian
                                       << "kumi16: Нет OUT после --export." + russianHint;
    // A --lang that cannot be used leaves only the environment's language for its own error
    // message.
    QTest::newRow("bad --lang, in the environment's") << QByteArrayList{"--lang", "RU"}
                                                      << Language::Russian
                                                      << "kumi16: --lang принимает ru или en, а не 'RU'." + russianHint;
    // The number is shown in plain quotes in Russian as well, whereas the hint uses the language's
    // own quotation marks.
    QTest::newRow("ru, then a bad size")
        << QByteArrayList{"--lang", "ru", "--export", "a.png", "d.kumi", "--size", "3"}
        << Language::English
        << "kumi16: --size принимает целое число от 16 до 8192, а не '3'." + russianHint;
    QTest::newRow("en, then export without FILE")
        << QByteArrayList{"--export", "a.png", "--lang", "en"} << Language::Russian
        << "kumi16: --export needs a FILE to read the design from." + englishHint;
    // clang-format on
}

void TestCommandLine::usageErrorIsOneLineAndAHintInTheLanguage()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(Language, environment);
    QFETCH(QString, message);
    const CommandLine line = Parse(arguments, environment);
    QCOMPARE(line.action, Action::UsageError);
    // The message takes its language from the parsed line. This test never sets the one in use,
    // which cleanup leaves Russian, so the English rows would show a mix-up.
    QCOMPARE(UsageErrorMessage(line), message);
}

// No application object is created, so the code under test must work without one. The include of
// the .moc file is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
