// SPDX-License-Identifier: MIT
// Drives Qt's real colour dialog through the desktop services the window uses.
#include "modaldialog.h"
#include "nosettings.h"
#include "qtplatformservices.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Opens the colour dialog through QtPlatformServices and checks what it hands back on confirming
// and on cancelling, and that the user's Qt configuration is neither read nor changed. main plants
// a configuration file with one custom colour before Qt starts. The tests share the dialog state
// and run in the order declared: cancelling relies on the red and the green custom colour
// confirmed before it, and the last test inspects the folder after the dialogs have run.
const QColor PlantedColour(1, 2, 3);

QStringList FilesUnder(const QString& path)
{
    QStringList files;
    QDir dir(path);
    for (const QFileInfo& info :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        // Paths come out relative to the starting folder: a folder "a" holding "b" gives "a" and
        // "a/b".
        files << info.fileName();
        if (info.isDir())
            for (const QString& inner : FilesUnder(info.filePath()))
                files << info.fileName() + "/" + inner;
    }
    return files;
}

}  // namespace

class TestColorDialog : public QObject {
    Q_OBJECT

public:
    explicit TestColorDialog(QString configHome) : configHome_(std::move(configHome)) {}

private slots:
    void confirmTakesColourAndCustomColours();
    void cancelKeepsEverything();
    void nothingIsReadFromOrLeftInTheUsersConfiguration();

private:
    QString configHome_;
    QtPlatformServices platform_;
    ColorDialogSettings state_;
};

void TestColorDialog::confirmTakesColourAndCustomColours()
{
    QColor preselected;
    QColor firstCustom;
    // Set up beforehand because ExecuteColorDialog returns only once the dialog has closed; the
    // values seen inside are kept in locals and compared afterwards.
    WhenModalOpens<QColorDialog>([&](QColorDialog* dialog) {
        preselected = dialog->currentColor();
        firstCustom = QColorDialog::customColor(0);
        dialog->setCurrentColor(QColor(255, 0, 0));
        QColorDialog::setCustomColor(2, QColor(0, 255, 0));  // as "Add to Custom Colors" does
        dialog->accept();
    });
    QVERIFY(platform_.ExecuteColorDialog(nullptr, state_));

    QCOMPARE(preselected, QColor(0, 0, 0));
    QVERIFY2(firstCustom != PlantedColour, "custom colours came from the user's QtProject.conf");
    // Colours are stored with red in the lowest byte, so QColor(255, 0, 0) becomes 0x0000FF.
    QCOMPARE(state_.color, 0x0000FF);
    QCOMPARE(state_.customColors[2], 0x00FF00);
    // A slot the user did not fill stays marked as unset and is not stored as the colour the
    // dialog shows for it.
    QCOMPARE(state_.customColors[0], UnsetCustomColor);
}

void TestColorDialog::cancelKeepsEverything()
{
    const ColorDialogSettings before = state_;
    QColor preselected;
    WhenModalOpens<QColorDialog>([&](QColorDialog* dialog) {
        preselected = dialog->currentColor();
        dialog->setCurrentColor(QColor(0, 0, 255));
        // Qt keeps custom colours in one list for the whole process, so rejecting the dialog does
        // not undo this by itself.
        QColorDialog::setCustomColor(5, QColor(0, 0, 255));
        dialog->reject();
    });
    QVERIFY(!platform_.ExecuteColorDialog(nullptr, state_));
    QCOMPARE(preselected, QColor(255, 0, 0));  // the last confirmed colour
    QCOMPARE(state_.color, before.color);
    QCOMPARE(state_.customColors, before.customColors);

    // The colour defined in the cancelled dialog is not offered again.
    QColor custom5;
    QColor custom2;
    WhenModalOpens<QColorDialog>([&](QColorDialog* dialog) {
        custom5 = QColorDialog::customColor(5);
        custom2 = QColorDialog::customColor(2);
        dialog->reject();
    });
    QVERIFY(!platform_.ExecuteColorDialog(nullptr, state_));
    // The unset slot shows as white, while slot 2 below still has the colour confirmed in the
    // first test.
    QCOMPARE(custom5, QColor(Qt::white));
    QCOMPARE(custom2, QColor(0, 255, 0));
}

void TestColorDialog::nothingIsReadFromOrLeftInTheUsersConfiguration()
{
    // A single name also proves that no other file or folder was created next to the planted one.
    QCOMPARE(FilesUnder(configHome_), QStringList{"QtProject.conf"});
    QSettings planted(configHome_ + "/QtProject.conf", QSettings::IniFormat);
    QCOMPARE(planted.childGroups(), QStringList{"Qt"});
    QCOMPARE(planted.value("Qt/customColors/0").toUInt(), PlantedColour.rgb());
    QCOMPARE(planted.allKeys().size(), 1);
}

// Written out instead of using QTEST_MAIN because the configuration folder must be in the
// environment before QApplication exists.
int main(int argc, char* argv[])
{
    // Another Qt program's custom colours in the user's configuration.
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    {
        // The block ends the QSettings object, which writes the file to disk before the
        // application starts.
        QSettings planted(configHome.path() + "/QtProject.conf", QSettings::IniFormat);
        planted.setValue("Qt/customColors/0", PlantedColour.rgb());
    }
    QApplication app(argc, argv);
    // Has to precede the first dialog, which could otherwise load or store its settings.
    KeepNoSettings();
    TestColorDialog test(configHome.path());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_colordialog.moc"
