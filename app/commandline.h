// SPDX-License-Identifier: MIT
#pragma once

#include "exportrequest.h"
#include "language.h"
#include "tcolor.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// What Kumi16 is asked to do by its command line:
//   kumi16 [FILE...]                       the window, with the first FILE opened in it
//   kumi16 --export OUT FILE... [--size N] [--transparent] [--repeat | --cord] [--length CM]
//          [--twist z|s]                   OUT written from the FILEs, without a window
//   kumi16 --catalogue OUT [--colours #RRGGBB,#RRGGBB]
//                                          every two-colour design, as a PDF
//   kumi16 --catalogue-design N OUT [--colours #RRGGBB,#RRGGBB]
//                                          design N of the catalogue as a design file
//   --lang ru|en                           with any of them: the language of the sheet
//                                          and of the messages
//   kumi16 --help | --version
// An option is "--name", "-name" or its letter ("-h"); its value follows it as the
// next word or after "=". "--" ends the options; the words after it are FILEs.
struct CommandLine {
    enum class Action { Window, Export, Catalogue, CatalogueDesign, Help, Version, UsageError };

    Action action = Action::Window;
    // Every FILE, byte for byte as given: an export reads them all, the window
    // opens the first.
    std::vector<QByteArray> files;
    QByteArray exportTo;      // OUT, byte for byte as given
    PictureOptions picture;   // --size, --transparent, --repeat, --cord, --length, --twist
    int catalogueNumber = 0;  // N of --catalogue-design, IsTwoColourDesignNumber
    std::optional<std::pair<TColor, TColor>> colours;  // --colours, first and second
    // --lang, or else the language of the environment: of the messages and the sheet.
    Language language = Language::Russian;
    QString error;  // a usage error: one line in 'language', every value in it quoted
};

// Parses the arguments after argv[0], byte for byte; 'environment' is the language
// of the user's locale, which --lang overrides. Reads and changes nothing else.
CommandLine ParseCommandLine(int argc, const char* const* argv, Language environment);

// What a usage error writes on stderr: its one line, and where to read more.
QString UsageErrorMessage(const CommandLine& line);

// What --help prints.
QString HelpText(Language language);

// A relative FILE made absolute by the current folder, byte for byte (no link
// resolved, no ".." taken out), so that the window names the full path, as it
// does for a dropped file. An absolute path, or any when the current folder
// cannot be told, is returned as it is.
QByteArray AbsolutePath(const QByteArray& path);
