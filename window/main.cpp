// SPDX-License-Identifier: MIT
// Start-up: the toolkit, the one main window, the message loop.
#include "nosettings.h"
#include "productsettings.h"
#include "qtplatformservices.h"
#include "tform1.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kumi16");
    QApplication::setApplicationVersion(ProgramVersion);
    QGuiApplication::setDesktopFileName(DesktopEntryId);
    KeepNoSettings();

    // Qt's own dialogs speak the desktop's language where Qt has it.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    QtPlatformServices platform;
    TForm1 form(platform);
    Form1 = &form;
    form.show();
    const int result = app.exec();
    Form1 = nullptr;
    return result;
}
