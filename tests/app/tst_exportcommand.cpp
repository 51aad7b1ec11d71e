// SPDX-License-Identifier: MIT
// "kumi16 --export" as a user runs it: a process without a display.
#include "picturesize.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <dirent.h>

class TestExportCommand : public QObject {
    Q_OBJECT

private slots:
    void exportsWithoutADisplay_data();
    void exportsWithoutADisplay();
    void writesOutByteForByteWithinLimits_data();
    void writesOutByteForByteWithinLimits();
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

// The names in a folder as the file system has them, sorted.
QByteArrayList RawNames(const QString& folder)
{
    QByteArrayList names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return {"cannot list the folder"};
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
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

void TestExportCommand::writesOutByteForByteWithinLimits_data()
{
    // clang-format off
    // A bash script run in a folder holding design.kumi; it runs the program as "$0".
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");            // the whole of stderr
    QTest::addColumn<QByteArrayList>("names");     // in the folder afterwards, design.kumi aside
    QTest::addColumn<QByteArray>("oldOut");        // what out.png must still hold, if anything

    QTest::newRow("OUT not UTF-8")
        << R"(exec "$0" --export $'caf\xe9.png' design.kumi)" << 0 << ""
        << QByteArrayList{"caf\xe9.png"} << QByteArray();
    QTest::newRow("OUT with = and not UTF-8")
        << R"(exec "$0" --export=$'\xff.svg' design.kumi)" << 0 << ""
        << QByteArrayList{"\xff.svg"} << QByteArray();
    QTest::newRow("a folder not UTF-8")
        << R"(mkdir $'d\xe9' && exec "$0" --export $'d\xe9/out.pdf' design.kumi)" << 0 << ""
        << QByteArrayList{"d\xe9"} << QByteArray();
    QTest::newRow("ulimit -f 1: a new OUT")
        << R"(ulimit -f 1; exec "$0" --export out.png --size 800 design.kumi)" << 1
        << "kumi16: cannot export to out.png: File too large\n" << QByteArrayList{} << QByteArray();
    QTest::newRow("ulimit -f 1: an old OUT")
        << R"(printf old > out.png; ulimit -f 1; exec "$0" --export out.png --size 800 design.kumi)"
        << 1 << "kumi16: cannot export to out.png: File too large\n"
        << QByteArrayList{"out.png"} << QByteArray("old");
    QTest::newRow("ulimit -v 250000: no memory for the picture")
        << R"(ulimit -v 250000; exec "$0" --export big.png --size 8192 design.kumi)" << 1
        << "kumi16: cannot export to big.png: not enough memory to draw it\n" << QByteArrayList{}
        << QByteArray();
    // clang-format on
}

// OUT reaches the file system as the bytes given, and limits on the file size
// or the memory are one line of error and status 1, never a signal, with
// nothing left behind and an old OUT kept.
void TestExportCommand::writesOutByteForByteWithinLimits()
{
    QFETCH(QString, script);
    QFETCH(int, status);
    QFETCH(QString, error);
    QFETCH(QByteArrayList, names);
    QFETCH(QByteArray, oldOut);
#if defined(__SANITIZE_ADDRESS__)
    if (script.contains("ulimit -v"))
        QSKIP("AddressSanitizer holds the address space a limit would cut; the release build "
              "runs this");
#endif
    QTemporaryDir dir;
    QFile design(dir.filePath("design.kumi"));
    QVERIFY(design.open(QIODevice::WriteOnly) && design.write(Design) == Design.size());
    design.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    environment.insert("XDG_RUNTIME_DIR", dir.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(dir.path());
    process.start("/bin/bash", {"-c", script, KUMI16_PROGRAM});
    QVERIFY(process.waitForFinished(60000));

    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), error);
    QCOMPARE(process.exitCode(), status);
    names << "design.kumi";
    std::sort(names.begin(), names.end());
    QCOMPARE(RawNames(dir.path()), names);
    if (!oldOut.isEmpty()) {
        QFile out(dir.filePath("out.png"));
        QVERIFY(out.open(QIODevice::ReadOnly));
        QCOMPARE(out.readAll(), oldOut);
    }
}

QTEST_GUILESS_MAIN(TestExportCommand)
#include "tst_exportcommand.moc"
