// Start-up: the toolkit, the one main window, the message loop.
#include "nosettings.h"
#include "productsettings.h"
#include "qtplatformservices.h"
#include "tform1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kumi16");
    QGuiApplication::setDesktopFileName(DesktopEntryId);
    KeepNoSettings();

    QtPlatformServices platform;
    TForm1 form(platform);
    Form1 = &form;
    form.show();
    const int result = app.exec();
    Form1 = nullptr;
    return result;
}
