// SPDX-License-Identifier: MIT
// "kumi16 --export" as a user runs it: a process without a display.
#include "picturesize.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestExportCommand : public QObject {
    Q_OBJECT

private slots:
    void exportsWithoutADisplay_data();
    void exportsWithoutADisplay();
};

namespace {

const QByteArray Design = "[Stencil]\r\nThread-1=255\r\n";

struct Run {
    int status;
    QString stderrText;
};

// The program with no display to go to, in a session's private runtime folder.
Run RunKumi16(const QStringList& arguments, const QString& folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    environment.insert("XDG_RUNTIME_DIR", folder);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(KUMI16_PROGRAM, arguments);
    process.waitForFinished();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace

void TestExportCommand::exportsWithoutADisplay_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");  // the whole of stderr
    QTest::addColumn<QSize>("picture");  // of OUT; none: OUT must not exist

    QTest::newRow("picture") << QStringList{"--export", "out.png", "design.kumi"} << 0 << ""
                             << QSize(650, 435);
    QTest::newRow("picture with --size")
        << QStringList{"--export", "out.png", "--size", "1300", "design.kumi"} << 0 << ""
        << QSize(1300, 870);
    QTest::newRow("cord over a repeat")
        << QStringList{"--export", "out.png", "--repeat", "design.kumi"} << 0 << ""
        << QSize(196, 940);
    QTest::newRow("misspelt design") << QStringList{"--export", "out.pdf", "spirl.kumi"} << 1
        << "kumi16: no design in spirl.kumi: No such file or directory\n" << QSize();
    QTest::newRow("not a design") << QStringList{"--export", "out.pdf", "photo.png"} << 1
                                  << "kumi16: no design in photo.png\n" << QSize();
    QTest::newRow("booklet with a file that is no design")
        << QStringList{"--export", "out.pdf", "design.kumi", "photo.png", "design.kumi"} << 1
        << "kumi16: no design in photo.png\n" << QSize();
    QTest::newRow("two designs in one picture")
        << QStringList{"--export", "out.svg", "design.kumi", "design.kumi"} << 1
        << "kumi16: cannot export to out.svg: a picture holds one design; give one FILE, or "
           "export several to a .pdf\n"
        << QSize();
    QTest::newRow("unknown suffix")
        << QStringList{"--export", "out.gif", "design.kumi"} << 1
        << "kumi16: cannot export to out.gif: unknown format; the name must end in .png, .svg "
           "or .pdf\n"
        << QSize();
    QTest::newRow("missing folder")
        << QStringList{"--export", "no/out.pdf", "design.kumi"} << 1
        << "kumi16: cannot export to no/out.pdf: No such file or directory\n" << QSize();
    // clang-format on
}

void TestExportCommand::exportsWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, error);
    QFETCH(QSize, picture);
    QTemporaryDir dir;
    QFile design(dir.filePath("design.kumi"));
    QVERIFY(design.open(QIODevice::WriteOnly) && design.write(Design) == Design.size());
    design.close();
    QImage(8, 8, QImage::Format_RGB32).save(dir.filePath("photo.png"));

    const Run run = RunKumi16(arguments, dir.path());
    QCOMPARE(run.stderrText, error);
    QCOMPARE(run.status, status);
    const QString out = dir.filePath(arguments[1]);
    if (picture.isEmpty())
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
                 (QStringList{"design.kumi", "photo.png"}));
    else
        QCOMPARE(QImage(out).size(), picture);
}

QTEST_GUILESS_MAIN(TestExportCommand)
#include "tst_exportcommand.moc"
