// SPDX-License-Identifier: MIT
#include "commandline.h"

#include "quotedname.h"
#include "threadlength.h"
#include "twocolourdesigns.h"
#include "wholenumber.h"

#include <QStringList>

#include <algorithm>
#include <cctype>
#include <climits>
#include <map>
#include <unistd.h>

namespace {

enum class Option {
    Help,
    Version,
    Export,
    Size,
    Transparent,
    Repeat,
    Cord,
    Length,
    Twist,
    Lang,
    Catalogue,
    CatalogueDesign,
    Colours,
};

struct OptionRow {
    Option option;
    const char* name;   // after "--"
    char letter;        // after "-", or none
    const char* value;  // the value it takes, as the help names it; none for a switch
    const char* help;   // in the code's English; "%1 to %2" the range, where it has one
    int least = 0;
    int most = 0;
};

// The options, in the order the help lists them.
// clang-format off
const OptionRow Options[] = {
    {Option::Help, "help", 'h', nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Shows this help and exits.")},
    {Option::Version, "version", 'v', nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Shows the version and exits.")},
    {Option::Export, "export", 0, "OUT",
     QT_TRANSLATE_NOOP("CommandLine",
        "Writes the design in FILE to OUT and exits, without a window and without a display. "
        "OUT's suffix picks the format: .png or .svg for a picture of one design, .pdf for a "
        "printable set-up sheet, two A4 pages for each FILE given. A FILE that does not exist, "
        "cannot be read or holds no design fails the export, and OUT is not written.")},
    {Option::Size, "size", 0, "N",
     QT_TRANSLATE_NOOP("CommandLine",
        "With --export to .png or .svg: the picture's longer side in pixels, %1 to %2; "
        "without it, the window's own size."),
     MinPictureSide, MaxPictureSide},
    {Option::Transparent, "transparent", 0, nullptr,
     QT_TRANSLATE_NOOP("CommandLine",
        "With --export to .png or .svg: leaves the picture transparent around the shapes "
        "instead of white.")},
    {Option::Repeat, "repeat", 0, nullptr,
     QT_TRANSLATE_NOOP("CommandLine",
        "With --export to .png or .svg: draws the window's diagram continued over one whole "
        "repeat of its colours (32 rows) instead of the window's picture; the cord as it is "
        "braided is --cord.")},
    {Option::Cord, "cord", 0, nullptr,
     QT_TRANSLATE_NOOP("CommandLine",
        "With --export to .png or .svg: draws the round cord over one whole repeat, seen from "
        "the front and from the back, instead of the window's picture.")},
    {Option::Length, "length", 0, "CM",
     QT_TRANSLATE_NOOP("CommandLine",
        "With --export to .pdf: the cord's finished length in centimetres, %1 to %2; the "
        "set-up sheet then gives the length to cut each thread and each colour's total."),
     ThreadLength::ShortestCordCm, ThreadLength::LongestCordCm},
    {Option::Twist, "twist", 0, "z|s",
     QT_TRANSLATE_NOOP("CommandLine",
        "With --export to .pdf, or with --cord: the moves the set-up sheet teaches and the "
        "round cord they make: z (the default) for a Z twist, or s for the mirror moves, an "
        "S twist.")},
    {Option::Lang, "lang", 0, "LANG",
     QT_TRANSLATE_NOOP("CommandLine",
        "The language of the set-up sheet and of these messages: ru (Russian) or en "
        "(English); without it, the language of the locale (LC_ALL, LC_MESSAGES, LANG): "
        "Russian for Russian, English otherwise. The window is always Russian.")},
    {Option::Catalogue, "catalogue", 0, "OUT",
     QT_TRANSLATE_NOOP("CommandLine",
        "Writes every two-colour design of the cord to OUT, a PDF of A4 pages, and exits: "
        "each with its number, the cord from the front and the back, and the disk's slots "
        "that take the second colour.")},
    {Option::CatalogueDesign, "catalogue-design", 0, "N",
     QT_TRANSLATE_NOOP("CommandLine",
        "Writes design N of the catalogue to the design file OUT (.kumi) and exits.")},
    {Option::Colours, "colours", 0, "COLOURS",
     QT_TRANSLATE_NOOP("CommandLine",
        "With --catalogue or --catalogue-design: the first and the second colour, as "
        "#RRGGBB,#RRGGBB; without it, a dark blue and a cream that print well in black "
        "and white.")},
};
// clang-format on

const OptionRow& RowOf(Option option)
{
    return *std::find_if(std::begin(Options), std::end(Options),
                         [option](const OptionRow& row) { return row.option == option; });
}

// "--size", as the messages name an option, however it was written.
QString NameOf(Option option)
{
    return QStringLiteral("--") + QString::fromLatin1(RowOf(option).name);
}

QString Text(Language language, const char* text)
{
    return Translated(language, "CommandLine", text);
}

// 'text' with %1, %2, ... replaced in one pass, so that a value holding "%2"
// stays as it is.
QString Filled(const QString& text, const QStringList& values)
{
    QString filled;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int n = text[i] == u'%' && i + 1 < text.size() ? text[i + 1].digitValue() : -1;
        if (n >= 1 && n <= values.size()) {
            filled += values[n - 1];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

// A usage error, made into words once the language is known.
struct Fault {
    const char* text;    // in the code's English, for Text
    QStringList values;  // %1, %2, ...: quoted where they come from the user
};

CommandLine UsageError(Language language, const Fault& fault)
{
    return {.action = CommandLine::Action::UsageError,
            .language = language,
            .error = Filled(Text(language, fault.text), fault.values)};
}

// The arguments, sorted into options and FILEs.
struct Words {
    std::map<Option, QByteArray> given;  // each option given, with its last value
    std::vector<QByteArray> files;
    std::optional<Fault> fault;  // about the first word that could not be taken

    bool Has(Option option) const { return given.contains(option); }
    const QByteArray& Value(Option option) const { return given.at(option); }
    void NoteFault(Fault found)
    {
        if (!fault)
            fault = std::move(found);
    }
};

const OptionRow* OptionNamed(QByteArrayView name)
{
    for (const OptionRow& row : Options)
        if (name == row.name || (row.letter && name.size() == 1 && name[0] == row.letter))
            return &row;
    return nullptr;
}

// The option written as argv[at], with its value, which may be the next word.
// Returns the index of the last word it took.
int ReadOption(int argc, const char* const* argv, int at, Words& words)
{
    const QByteArray word(argv[at]);
    const qsizetype equals = word.indexOf('=');
    const QByteArray written = equals < 0 ? word : word.left(equals);
    const OptionRow* row =
        OptionNamed(QByteArrayView(written).sliced(word.startsWith("--") ? 2 : 1));
    if (!row) {
        words.NoteFault(
            {QT_TRANSLATE_NOOP("CommandLine", "Unknown option %1."), {QuotedName(written)}});
        return at;
    }
    if (equals >= 0 && !row->value) {
        words.NoteFault(
            {QT_TRANSLATE_NOOP("CommandLine", "%1 takes no value."), {NameOf(row->option)}});
        return at;
    }
    if (equals >= 0 || !row->value) {
        words.given[row->option] = equals >= 0 ? word.mid(equals + 1) : QByteArray();
        return at;
    }
    if (at + 1 == argc) {
        words.NoteFault({QT_TRANSLATE_NOOP("CommandLine", "Missing %1 after %2."),
                         {QString::fromLatin1(row->value), NameOf(row->option)}});
        return at;
    }
    words.given[row->option] = argv[at + 1];
    return at + 1;
}

Words ReadWords(int argc, const char* const* argv)
{
    Words words;
    bool optionsEnded = false;
    for (int at = 1; at < argc; ++at) {
        const QByteArrayView word(argv[at]);
        if (optionsEnded || word == "-" || !word.startsWith('-'))
            words.files.push_back(word.toByteArray());
        else if (word == "--")
            optionsEnded = true;
        else
            at = ReadOption(argc, argv, at, words);
    }
    return words;
}

std::optional<int> WholeNumber(const QByteArray& text, bool (*fits)(int))
{
    return PlainWholeNumber(std::string_view(text.constData(), std::size_t(text.size())), fits);
}

CommandLine ExportCommand(const Words& words, Language language)
{
    if (words.files.empty())
        return UsageError(language,
                          {QT_TRANSLATE_NOOP("CommandLine", "--export needs a FILE to read the "
                                                            "design from.")});
    CommandLine line{.action = CommandLine::Action::Export,
                     .files = words.files,
                     .exportTo = words.Value(Option::Export)};
    line.picture.transparent = words.Has(Option::Transparent);
    line.picture.repeat = words.Has(Option::Repeat);
    line.picture.cord = words.Has(Option::Cord);
    if (words.Has(Option::Size)) {
        const QByteArray& size = words.Value(Option::Size);
        line.picture.size = WholeNumber(size, IsPictureSide);
        if (!line.picture.size)
            return UsageError(
                language, {QT_TRANSLATE_NOOP("CommandLine",
                                             "--size takes a whole number from %1 to %2, not %3."),
                           {QString::number(MinPictureSide), QString::number(MaxPictureSide),
                            QuotedName(size)}});
    }
    if (words.Has(Option::Length)) {
        const QByteArray& length = words.Value(Option::Length);
        line.picture.cordLength = WholeNumber(length, ThreadLength::IsCordLength);
        if (!line.picture.cordLength)
            return UsageError(
                language,
                {QT_TRANSLATE_NOOP("CommandLine", "--length takes a whole number of centimetres "
                                                  "from %1 to %2, not %3."),
                 {QString::number(ThreadLength::ShortestCordCm),
                  QString::number(ThreadLength::LongestCordCm), QuotedName(length)}});
    }
    if (words.Has(Option::Twist)) {
        const QByteArray twist = words.Value(Option::Twist).toLower();
        if (twist != "z" && twist != "s")
            return UsageError(language,
                              {QT_TRANSLATE_NOOP("CommandLine", "--twist takes z or s, not %1."),
                               {QuotedName(words.Value(Option::Twist))}});
        line.picture.twist = twist == "z" ? Twist::Z : Twist::S;
    }
    return line;
}

// "#RRGGBB", written in full, as the design stores a colour.
std::optional<TColor> Colour(const QByteArray& text)
{
    const auto isHexDigit = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); };
    if (text.size() != 7 || text[0] != '#'
        || !std::all_of(text.begin() + 1, text.end(), isHexDigit))
        return std::nullopt;
    const uint rgb = text.mid(1).toUInt(nullptr, 16);
    return RgbColor(int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF));
}

// "#RRGGBB,#RRGGBB": two different colours.
std::optional<std::pair<TColor, TColor>> ColourPair(const QByteArray& text)
{
    const QList<QByteArray> parts = text.split(',');
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<TColor> first = Colour(parts[0]);
    const std::optional<TColor> second = Colour(parts[1]);
    if (!first || !second || *first == *second)
        return std::nullopt;
    return std::pair{*first, *second};
}

// --catalogue OUT, or --catalogue-design N OUT, with --colours or without.
CommandLine CatalogueCommand(const Words& words, Language language)
{
    for (const Option option : {Option::Export, Option::Size, Option::Transparent, Option::Repeat,
                                Option::Cord, Option::Length, Option::Twist})
        if (words.Has(option))
            return UsageError(
                language, {QT_TRANSLATE_NOOP("CommandLine", "%1 does not go with --catalogue or "
                                                            "--catalogue-design."),
                           {NameOf(option)}});
    if (words.Has(Option::Catalogue) && words.Has(Option::CatalogueDesign))
        return UsageError(language,
                          {QT_TRANSLATE_NOOP("CommandLine",
                                             "Give --catalogue or --catalogue-design, not both.")});
    CommandLine line;
    if (words.Has(Option::Colours)) {
        const QByteArray& colours = words.Value(Option::Colours);
        line.colours = ColourPair(colours);
        if (!line.colours)
            return UsageError(
                language, {QT_TRANSLATE_NOOP("CommandLine", "--colours takes two different "
                                                            "colours as #RRGGBB,#RRGGBB, not %1."),
                           {QuotedName(colours)}});
    }
    if (words.Has(Option::Catalogue)) {
        if (!words.files.empty())
            return UsageError(language,
                              {QT_TRANSLATE_NOOP("CommandLine", "--catalogue takes no FILE.")});
        line.action = CommandLine::Action::Catalogue;
        line.exportTo = words.Value(Option::Catalogue);
        return line;
    }
    const QByteArray& number = words.Value(Option::CatalogueDesign);
    const std::optional<int> design = WholeNumber(number, IsTwoColourDesignNumber);
    if (!design)
        return UsageError(
            language,
            {QT_TRANSLATE_NOOP("CommandLine", "--catalogue-design takes a number from 1 to %1, "
                                              "not %2."),
             {QString::number(TwoColourDesignCount), QuotedName(number)}});
    if (words.files.size() != 1)
        return UsageError(
            language, {QT_TRANSLATE_NOOP("CommandLine", "--catalogue-design N needs one OUT, the "
                                                        "design file to write.")});
    line.action = CommandLine::Action::CatalogueDesign;
    line.catalogueNumber = *design;
    line.exportTo = words.files.front();
    return line;
}

CommandLine WindowCommand(const Words& words, Language language)
{
    for (const Option option : {Option::Size, Option::Transparent, Option::Repeat, Option::Cord,
                                Option::Length, Option::Twist})
        if (words.Has(option))
            return UsageError(language, {QT_TRANSLATE_NOOP("CommandLine", "%1 goes with --export."),
                                         {NameOf(option)}});
    return {.files = words.files};
}

CommandLine ActionOf(const Words& words, Language language)
{
    if (words.Has(Option::Help))
        return {.action = CommandLine::Action::Help};
    if (words.Has(Option::Version))
        return {.action = CommandLine::Action::Version};
    if (words.Has(Option::Catalogue) || words.Has(Option::CatalogueDesign))
        return CatalogueCommand(words, language);
    if (words.Has(Option::Colours))
        return UsageError(language, {QT_TRANSLATE_NOOP(
                                        "CommandLine",
                                        "--colours goes with --catalogue or --catalogue-design.")});
    if (words.Has(Option::Export))
        return ExportCommand(words, language);
    return WindowCommand(words, language);
}

// "  --size <N>              With --export ...", the description wrapped in its column.
QString HelpEntry(const QString& names, const QString& description)
{
    constexpr qsizetype NamesWidth = 24;  // "--catalogue-design <N>" and two spaces
    constexpr qsizetype LineWidth = 79;
    const QString indent(2 + NamesWidth, u' ');
    QString entry = QStringLiteral("  ") + names.leftJustified(NamesWidth);
    qsizetype column = indent.size();
    bool lineStarted = false;
    for (const QString& word : description.split(u' ', Qt::SkipEmptyParts)) {
        if (lineStarted && column + 1 + word.size() > LineWidth) {
            entry += u'\n' + indent;
            column = indent.size();
            lineStarted = false;
        }
        if (lineStarted) {
            entry += u' ';
            ++column;
        }
        entry += word;
        column += word.size();
        lineStarted = true;
    }
    return entry + u'\n';
}

QString NamesInHelp(const OptionRow& row)
{
    QString names = NameOf(row.option);
    if (row.letter)
        names = QStringLiteral("-%1, ").arg(QLatin1Char(row.letter)) + names;
    if (row.value)
        names += QStringLiteral(" <%1>").arg(QLatin1StringView(row.value));
    return names;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv, Language environment)
{
    const Words words = ReadWords(argc, argv);
    Language language = environment;
    std::optional<Fault> fault = words.fault;
    if (words.Has(Option::Lang)) {
        const QByteArray& code = words.Value(Option::Lang);
        if (const std::optional<Language> named = LanguageNamed(QString::fromUtf8(code)))
            language = *named;
        else if (!fault)
            fault = Fault{QT_TRANSLATE_NOOP("CommandLine", "--lang takes ru or en, not %1."),
                          {QuotedName(code)}};
    }
    if (fault)
        return UsageError(language, *fault);
    CommandLine line = ActionOf(words, language);
    line.language = language;
    return line;
}

QString UsageErrorMessage(const CommandLine& line)
{
    return QStringLiteral("kumi16: ") + line.error + u'\n'
           + Text(line.language, QT_TRANSLATE_NOOP("CommandLine", "Try 'kumi16 --help'.")) + u'\n';
}

QString HelpText(Language language)
{
    QString help =
        Text(language, QT_TRANSLATE_NOOP("CommandLine", "Usage: kumi16 [options] [FILE...]"))
        + u'\n'
        + Text(language,
               QT_TRANSLATE_NOOP("CommandLine", "Kumi16 designs the colours of a round "
                                                "kumihimo braid made with 16 threads.\nGiven "
                                                "a FILE, the window opens it as if it had "
                                                "been dropped on the window."))
        + u'\n' + u'\n' + Text(language, QT_TRANSLATE_NOOP("CommandLine", "Options:")) + u'\n';
    for (const OptionRow& row : Options)
        help += HelpEntry(NamesInHelp(row),
                          Filled(Text(language, row.help),
                                 {QString::number(row.least), QString::number(row.most)}));
    help += u'\n' + Text(language, QT_TRANSLATE_NOOP("CommandLine", "Arguments:")) + u'\n';
    help += HelpEntry(
        QStringLiteral("FILE"),
        Text(language, QT_TRANSLATE_NOOP("CommandLine", "A design (.kumi). The window opens the "
                                                        "first; --export reads each.")));
    return help;
}

QByteArray AbsolutePath(const QByteArray& path)
{
    char folder[PATH_MAX];
    if (path.startsWith('/') || !::getcwd(folder, sizeof folder))
        return path;
    const QByteArray prefix(folder);
    return prefix.endsWith('/') ? prefix + path : prefix + '/' + path;
}
