// SPDX-License-Identifier: MIT
#pragma once

#include "language.h"
#include "pictureoptions.h"
#include "tcolor.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// What Kumi16 is asked to do by its command line:
//   kumi16 [FILE...]                       the window, with the first FILE opened in it
//   kumi16 --export OUT FILE... [--size N] [--transparent] [--repeat | --cord] [--length CM]
//                                          OUT written from the FILEs, without a window
//   kumi16 --catalogue OUT [--colours #RRGGBB,#RRGGBB]
//                                          every two-colour design, as a PDF
//   kumi16 --catalogue-design N OUT [--colours #RRGGBB,#RRGGBB]
//                                          design N of the catalogue as a design file
//   --lang ru|en                           with any of them: the language of the sheet
//                                          and of the messages
//   kumi16 --help | --version
struct CommandLine {
    enum class Action { Window, Export, Catalogue, CatalogueDesign, Help, Version, UsageError };

    Action action = Action::Window;
    // Every FILE, byte for byte as given: an export reads them all, the window
    // opens the first.
    std::vector<QByteArray> files;
    QByteArray exportTo;      // OUT, byte for byte as given
    PictureOptions picture;   // --size, --transparent, --repeat, --cord, --length
    int catalogueNumber = 0;  // N of --catalogue-design
    std::optional<std::pair<TColor, TColor>> colours;  // --colours, first and second
    Language language = Language::Russian;             // --lang, or the one in use before
    QString error;                                     // one line, for a usage error
};

// Parses the arguments after argv[0]. Nothing else is read: no settings, no environment.
// Needs no application object. A valid --lang is put in use (UseLanguage) before
// any other message is made, so that they all come in that language.
CommandLine ParseCommandLine(int argc, const char* const* argv);

// A relative FILE made absolute by the current folder, byte for byte (no link
// resolved, no ".." taken out), so that the window names the full path, as it
// does for a dropped file. An absolute path, or any when the current folder
// cannot be told, is returned as it is.
QByteArray AbsolutePath(const QByteArray& path);

// The text --help prints; a usage error prints it after the error line.
QString UsageText();
