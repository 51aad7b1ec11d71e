// SPDX-License-Identifier: MIT
#include "commandline.h"

#include "language.h"
#include "picturesides.h"
#include "threadlength.h"
#include "twocolourdesigns.h"
#include "wholenumber.h"

#include <QCommandLineParser>
#include <QHash>
#include <QRegularExpression>

#include <climits>
#include <unistd.h>
#include <vector>

namespace {

// The options, described in the language in use.
struct Options {
    QCommandLineOption help{{"h", "help"}, Tr("CommandLine", "Shows this help and exits.")};
    QCommandLineOption version{{"v", "version"}, Tr("CommandLine", "Shows the version and exits.")};
    QCommandLineOption exportTo{
        "export",
        Tr("CommandLine",
           "Writes the design in FILE to OUT and exits, without a window and without a display. "
           "OUT's suffix picks the format: .png or .svg for a picture of one design, .pdf for a "
           "printable set-up sheet, one A4 page for each FILE given. A FILE that does not exist, "
           "cannot be read or holds no design fails the export, and OUT is not written."),
        "OUT"};
    QCommandLineOption size{
        "size",
        Tr("CommandLine", "With --export to .png or .svg: the picture's longer side in pixels, "
                          "%1 to %2; without it, the window's own size.")
            .arg(MinPictureSide)
            .arg(MaxPictureSide),
        "N"};
    QCommandLineOption transparent{
        "transparent", Tr("CommandLine", "With --export to .png or .svg: leaves the picture "
                                         "transparent around the shapes instead of white.")};
    QCommandLineOption length{
        "length",
        Tr("CommandLine", "With --export to .pdf: the cord's finished length in centimetres, %1 "
                          "to %2; the set-up sheet then gives the length to cut each thread and "
                          "each colour's total.")
            .arg(ThreadLength::ShortestCordCm)
            .arg(ThreadLength::LongestCordCm),
        "CM"};
    QCommandLineOption repeat{
        "repeat", Tr("CommandLine", "With --export to .png or .svg: draws the cord over one whole "
                                    "repeat of its colours (32 rows) instead of the window's "
                                    "picture.")};
    QCommandLineOption cord{
        "cord", Tr("CommandLine", "With --export to .png or .svg: draws the round cord over one "
                                  "whole repeat, seen from the front and from the back, instead "
                                  "of the window's picture.")};
    QCommandLineOption language{
        "lang",
        Tr("CommandLine", "The language of the set-up sheet and of these messages: ru (Russian) "
                          "or en (English); without it, the language of the locale (LC_ALL, "
                          "LC_MESSAGES, LANG): Russian for Russian, English otherwise. The window "
                          "is always Russian."),
        "LANG"};
    QCommandLineOption catalogue{
        "catalogue",
        Tr("CommandLine", "Writes every two-colour design of the cord to OUT, a PDF of A4 pages, "
                          "and exits: each with its number, the cord from the front and the back, "
                          "and the disk's slots that take the second colour."),
        "OUT"};
    QCommandLineOption catalogueDesign{
        "catalogue-design",
        Tr("CommandLine", "Writes design N of the catalogue to the design file OUT (.kumi) and "
                          "exits."),
        "N"};
    QCommandLineOption colours{
        "colours",
        Tr("CommandLine", "With --catalogue or --catalogue-design: the first and the second "
                          "colour, as #RRGGBB,#RRGGBB; without it, a dark blue and a cream that "
                          "print well in black and white."),
        "COLOURS"};
};

void DescribeOptions(QCommandLineParser& parser, const Options& options)
{
    // "-style" is one unknown option, not five unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        Tr("CommandLine", "Kumi16 designs the colours of a round kumihimo braid made with 16 "
                          "threads.\nGiven a FILE, the window opens it as if it had been dropped "
                          "on the window."));
    parser.addOptions({options.help, options.version, options.exportTo, options.size,
                       options.transparent, options.repeat, options.cord, options.length,
                       options.language, options.catalogue, options.catalogueDesign,
                       options.colours});
    parser.addPositionalArgument(
        "FILE",
        Tr("CommandLine", "A design (.kumi). The window opens the first; --export reads each."),
        "[FILE...]");
}

// Qt's parser works on text, but a file name is bytes and need not be UTF-8.
// A word that does not survive the round trip through text is handed to the
// parser as a token that no real word can be (a noncharacter followed by its
// index), and its bytes are looked up again afterwards.
class ArgumentWords {
public:
    ArgumentWords(int argc, const char* const* argv)
    {
        words_ << "kumi16";
        for (int i = 1; i < argc; ++i)
            words_ << Word(QByteArray(argv[i]), i);
    }

    const QStringList& Words() const { return words_; }
    QByteArray Bytes(const QString& word) const { return bytes_.value(word, word.toUtf8()); }

private:
    QString Word(const QByteArray& bytes, int index)
    {
        const QString text = QString::fromUtf8(bytes);
        if (text.toUtf8() == bytes && !text.contains(TokenMark))
            return text;
        if (bytes.startsWith('-')) {
            // "--export=OUT": the value keeps its bytes; an option itself is named in
            // the parser's error as best it can be.
            const qsizetype equals = bytes.indexOf('=');
            if (equals < 0)
                return text;
            return QString::fromUtf8(bytes.left(equals + 1)) + Token(bytes.mid(equals + 1), index);
        }
        return Token(bytes, index);
    }

    QString Token(const QByteArray& bytes, int index)
    {
        const QString token = TokenMark + QString::number(index);
        bytes_.insert(token, bytes);
        return token;
    }

    static constexpr QChar TokenMark = QChar(0xFDD0);
    QStringList words_;
    QHash<QString, QByteArray> bytes_;
};

// Qt's parser writes its own errors and the headings of the help in English;
// these are they, with their Russian.
struct QtParserText {
    QRegularExpression english;  // what the parser wrote, the names it filled in captured
    const char* ours;            // the same in the code's English, for Tr
};

const std::vector<QtParserText>& QtParserTexts()
{
    static const std::vector<QtParserText> texts{
        {QRegularExpression("^Unknown option '(.*)'\\.$"),
         QT_TRANSLATE_NOOP("CommandLine", "Unknown option '%1'.")},
        {QRegularExpression("^Unknown options: (.*)\\.$"),
         QT_TRANSLATE_NOOP("CommandLine", "Unknown options: %1.")},
        {QRegularExpression("^Missing value after '(.*)'\\.$"),
         QT_TRANSLATE_NOOP("CommandLine", "Missing value after '%1'.")},
        {QRegularExpression("^Unexpected value after '(.*)'\\.$"),
         QT_TRANSLATE_NOOP("CommandLine", "Unexpected value after '%1'.")},
    };
    return texts;
}

// An error of Qt's parser in the language in use.
QString InLanguageInUse(const QString& parserError)
{
    for (const QtParserText& text : QtParserTexts())
        if (const QRegularExpressionMatch match = text.english.match(parserError); match.hasMatch())
            return Tr("CommandLine", text.ours).arg(match.captured(1));
    return parserError;
}

CommandLine UsageError(const QString& error)
{
    return {.action = CommandLine::Action::UsageError, .error = error};
}

CommandLine ExportCommand(const QCommandLineParser& parser, const Options& options,
                          const ArgumentWords& words)
{
    CommandLine line{.action = CommandLine::Action::Export,
                     .exportTo = words.Bytes(parser.value(options.exportTo))};
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty())
        return UsageError(Tr("CommandLine", "--export needs a FILE to read the design from."));
    for (const QString& file : files)
        line.files.push_back(words.Bytes(file));
    line.picture.transparent = parser.isSet(options.transparent);
    line.picture.repeat = parser.isSet(options.repeat);
    line.picture.cord = parser.isSet(options.cord);
    if (parser.isSet(options.size)) {
        line.picture.size =
            PlainWholeNumber(parser.value(options.size).toStdString(), IsPictureSide);
        if (!line.picture.size)
            return UsageError(
                Tr("CommandLine", "--size takes a whole number from %1 to %2, not '%3'.")
                    .arg(MinPictureSide)
                    .arg(MaxPictureSide)
                    .arg(parser.value(options.size)));
    }
    if (parser.isSet(options.length)) {
        line.picture.cordLength = PlainWholeNumber(parser.value(options.length).toStdString(),
                                                   ThreadLength::IsCordLength);
        if (!line.picture.cordLength)
            return UsageError(Tr("CommandLine", "--length takes a whole number of centimetres "
                                                "from %1 to %2, not '%3'.")
                                  .arg(ThreadLength::ShortestCordCm)
                                  .arg(ThreadLength::LongestCordCm)
                                  .arg(parser.value(options.length)));
    }
    return line;
}

// "#RRGGBB", written in full, as the design stores a colour.
std::optional<TColor> Colour(const QString& text)
{
    static const QRegularExpression rgb("^#([0-9A-Fa-f]{2})([0-9A-Fa-f]{2})([0-9A-Fa-f]{2})$");
    const QRegularExpressionMatch match = rgb.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const auto byte = [&match](int n) { return match.captured(n).toInt(nullptr, 16); };
    return TColor(byte(1) | byte(2) << 8 | byte(3) << 16);
}

// "#RRGGBB,#RRGGBB": two different colours.
std::optional<std::pair<TColor, TColor>> ColourPair(const QString& text)
{
    const QStringList parts = text.split(',');
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<TColor> first = Colour(parts[0]);
    const std::optional<TColor> second = Colour(parts[1]);
    if (!first || !second || *first == *second)
        return std::nullopt;
    return std::pair{*first, *second};
}

// --catalogue OUT, or --catalogue-design N OUT, with --colours or without.
CommandLine CatalogueCommand(const QCommandLineParser& parser, const Options& options,
                             const ArgumentWords& words)
{
    for (const QCommandLineOption& option : {options.exportTo, options.size, options.transparent,
                                             options.repeat, options.cord, options.length})
        if (parser.isSet(option))
            return UsageError(
                Tr("CommandLine", "--%1 does not go with --catalogue or --catalogue-design.")
                    .arg(option.names().constFirst()));
    if (parser.isSet(options.catalogue) && parser.isSet(options.catalogueDesign))
        return UsageError(Tr("CommandLine", "Give --catalogue or --catalogue-design, not both."));
    CommandLine line;
    if (parser.isSet(options.colours)) {
        line.colours = ColourPair(parser.value(options.colours));
        if (!line.colours)
            return UsageError(Tr("CommandLine", "--colours takes two different colours as "
                                                "#RRGGBB,#RRGGBB, not '%1'.")
                                  .arg(parser.value(options.colours)));
    }
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(options.catalogue)) {
        if (!files.isEmpty())
            return UsageError(Tr("CommandLine", "--catalogue takes no FILE."));
        line.action = CommandLine::Action::Catalogue;
        line.exportTo = words.Bytes(parser.value(options.catalogue));
        return line;
    }
    const int count = TwoColourCatalogue::OfRoundBraid().Count();
    const QString text = parser.value(options.catalogueDesign);
    bool ok = false;
    line.catalogueNumber = text.toInt(&ok);
    if (!ok || text != QString::number(line.catalogueNumber) || line.catalogueNumber < 1
        || line.catalogueNumber > count)
        return UsageError(
            Tr("CommandLine", "--catalogue-design takes a number from 1 to %1, not '%2'.")
                .arg(count)
                .arg(text));
    if (files.size() != 1)
        return UsageError(
            Tr("CommandLine", "--catalogue-design N needs one OUT, the design file to write."));
    line.action = CommandLine::Action::CatalogueDesign;
    line.exportTo = words.Bytes(files.constFirst());
    return line;
}

CommandLine WindowCommand(const QCommandLineParser& parser, const Options& options,
                          const ArgumentWords& words)
{
    for (const QCommandLineOption& option :
         {options.size, options.transparent, options.repeat, options.cord, options.length})
        if (parser.isSet(option))
            return UsageError(
                Tr("CommandLine", "--%1 goes with --export.").arg(option.names().constFirst()));
    CommandLine line;
    for (const QString& file : parser.positionalArguments())
        line.files.push_back(words.Bytes(file));
    return line;
}

}  // namespace

// --lang, taken first so that every other message is in the language it names.
std::optional<CommandLine> TakeLanguage(const QCommandLineParser& parser, const Options& options)
{
    if (!parser.isSet(options.language))
        return std::nullopt;
    const std::optional<Language> language = LanguageNamed(parser.value(options.language));
    if (!language)
        return UsageError(Tr("CommandLine", "--lang takes ru or en, not '%1'.")
                              .arg(parser.value(options.language)));
    UseLanguage(*language);
    return std::nullopt;
}

CommandLine ActionOf(const QCommandLineParser& parser, const Options& options,
                     const ArgumentWords& words)
{
    if (parser.isSet(options.help))
        return {.action = CommandLine::Action::Help};
    if (parser.isSet(options.version))
        return {.action = CommandLine::Action::Version};
    if (parser.isSet(options.catalogue) || parser.isSet(options.catalogueDesign))
        return CatalogueCommand(parser, options, words);
    if (parser.isSet(options.colours))
        return UsageError(
            Tr("CommandLine", "--colours goes with --catalogue or --catalogue-design."));
    if (parser.isSet(options.exportTo))
        return ExportCommand(parser, options, words);
    return WindowCommand(parser, options, words);
}

CommandLine ParseCommandLine(int argc, const char* const* argv)
{
    const ArgumentWords words(argc, argv);
    QCommandLineParser parser;
    const Language before = LanguageInUse();
    const Options described;  // in the language in use before --lang
    DescribeOptions(parser, described);
    const bool parsed = parser.parse(words.Words());
    // A valid --lang holds for the parser's own errors too.
    const std::optional<CommandLine> languageFault = TakeLanguage(parser, described);
    if (!parsed)
        return UsageError(InLanguageInUse(parser.errorText()));
    if (languageFault)
        return *languageFault;
    // Made again only where --lang chose another language.
    const std::optional<Options> retold =
        LanguageInUse() == before ? std::nullopt : std::optional<Options>(std::in_place);
    const Options& options = retold ? *retold : described;
    CommandLine line = ActionOf(parser, options, words);
    line.language = LanguageInUse();
    return line;
}

QByteArray AbsolutePath(const QByteArray& path)
{
    char folder[PATH_MAX];
    if (path.startsWith('/') || !::getcwd(folder, sizeof folder))
        return path;
    const QByteArray prefix(folder);
    return prefix.endsWith('/') ? prefix + path : prefix + '/' + path;
}

QString UsageText()
{
    QCommandLineParser parser;
    DescribeOptions(parser, Options());
    // Without an application object the parser does not know the program's name.
    return parser.helpText()
        .replace("<executable_name>", "kumi16")
        .replace("Usage: kumi16 [options]", Tr("CommandLine", "Usage: kumi16 [options]"))
        .replace("\nOptions:\n", "\n" + Tr("CommandLine", "Options:") + "\n")
        .replace("\nArguments:\n", "\n" + Tr("CommandLine", "Arguments:") + "\n");
}
