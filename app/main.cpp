// SPDX-License-Identifier: MIT
// Start-up: the command line, then either the toolkit, the one main window and
// the message loop, or an export without a window.
#include "catalogueexport.h"
#include "commandline.h"
#include "designexport.h"
#include "exportprocess.h"
#include "filesizelimitsetting.h"
#include "fontconfigwarmup.h"
#include "language.h"
#include "mainwindow.h"
#include "nativepath.h"
#include "nosettings.h"
#include "offscreenapplication.h"
#include "platformarguments.h"
#include "productsettings.h"
#include "qtplatformservices.h"
#include "readabledialogs.h"
#include "windowplatform.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

namespace {

void NameTheApplication()
{
    QGuiApplication::setApplicationName("Kumi16");
    QGuiApplication::setApplicationVersion(ProgramVersion);
}

// The window, with the file given at start opened in it as a drop opens one.
// Qt is given none of the command line, which is ours alone.
// Only the first of the files given is opened.
int RunWindow(char* program, const std::vector<QByteArray>& files)
{
    PlatformArguments qtArguments(program, WindowPlatform());
    std::optional<FontConfigWarmUp> fontConfig(std::in_place);
    QApplication app(qtArguments.Count(), qtArguments.Values());
    fontConfig.reset();  // fonts are used from here on
    KeepDialogsReadable();
    NameTheApplication();
    QGuiApplication::setDesktopFileName(DesktopEntryId);
    KeepNoSettings();

    // Qt's own dialogs speak the desktop's language where Qt has it.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    QtPlatformServices platform;
    MainWindow form(platform);
    if (!files.empty())
        form.OpenFileGivenAtStart(NativePath::FromBytes(AbsolutePath(files.front())));
    form.show();
    return app.exec();
}

// No window and no display, and nothing written but the picture.
int RunExport(char* program, const CommandLine& line)
{
    return RunExportProcess(line.exportTo, [&] {
        OffscreenApplication::Start(program);  // the export's process ends without Qt torn down
        NameTheApplication();
        return ExportDesign(
            {.output = line.exportTo, .designPaths = line.files, .picture = line.picture});
    });
}

CatalogueColours ColoursOf(const CommandLine& line)
{
    if (!line.colours)
        return {};
    return {line.colours->first, line.colours->second};
}

// The catalogue or one of its designs, as an export runs: no window, no display.
int RunCatalogue(char* program, const CommandLine& line)
{
    return RunExportProcess(line.exportTo, [&] {
        OffscreenApplication::Start(program);
        NameTheApplication();
        if (line.action == CommandLine::Action::Catalogue)
            return ExportCatalogue(line.exportTo, ColoursOf(line));
        return ExportCatalogueDesign(line.catalogueNumber, line.exportTo, ColoursOf(line));
    });
}

}  // namespace

int main(int argc, char* argv[])
{
    TakeFileSizeLimitAsWriteError();
    const CommandLine line = ParseCommandLine(argc, argv, LanguageOfEnvironment());
    // The one language of the sheet and of every message, set before any is made.
    UseLanguage(line.language);
    switch (line.action) {
    case CommandLine::Action::Help:
        std::fputs(qPrintable(HelpText(line.language)), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::printf("kumi16 %s\n", ProgramVersion);
        return 0;
    case CommandLine::Action::UsageError:
        std::fputs(qPrintable(UsageErrorMessage(line)), stderr);
        return 2;
    case CommandLine::Action::Export:
        return RunExport(argv[0], line);
    case CommandLine::Action::Catalogue:
    case CommandLine::Action::CatalogueDesign:
        return RunCatalogue(argv[0], line);
    case CommandLine::Action::Window:
        break;
    }
    return RunWindow(argv[0], line.files);
}
