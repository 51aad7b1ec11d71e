// SPDX-License-Identifier: MIT
// What an output may replace: --export, --catalogue and --catalogue-design
// run as a user runs them, each against every kind of thing that can stand at
// OUT. Only a new file or a regular file is written (the catalogue's design
// only over a design), nothing is written into a device, a FIFO or a socket,
// and a folder that takes no file is refused before anything is drawn.
//
// Drawing shows from outside the program: the first text it draws makes
// fontconfig read its configuration, which here is a FIFO (FONTCONFIG_FILE).
// A program that opens it waits there until the test lets it go; so a refusal
// that comes before any drawing ends the program without it, and one that came
// only after the drawing is caught at the drawing's first text, whatever the
// time either takes.
#include "asuser.h"
#include "bytefixtures.h"
#include "patternfile.h"
#include "scratchfolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Bounds on waits for a run, which end only a run that hangs: a whole export
// takes a few seconds under the sanitizers on busy cores.
constexpr int RunBoundMs = 120'000;
constexpr int PollMs = 20;  // how often a run is looked at while it goes on

const QByteArray Notes = "Notes of mine, not a design.\n";
const QByteArray Png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x02\0\0\0", 26);

// What stands at OUT, made in the scratch folder; returns OUT as given to the
// program (relative to the folder, or absolute).
using OutMaker = std::function<QString(const QString& folder)>;

// What must be true of OUT afterwards. Drawn: the program began to draw, and
// was ended there, before it wrote anything.
enum class After { Written, DesignWritten, Unchanged, Drawn };

struct Run {
    int status = -1;  // -1: ended by a signal
    QByteArray errors;
    bool drew = false;  // opened the font configuration at 'drawingMark'
};

// The FIFO a program opens when it begins to draw text, made in 'folder'.
QString DrawingMark(const QString& folder)
{
    const QString mark = folder + "/fonts.conf";
    return ::mkfifo(QFile::encodeName(mark).constData(), 0644) == 0 ? mark : QString();
}

// A descriptor to write into 'fifo' while a program has it open to read, or -1
// while none has. Held open, it keeps that program waiting for the rest.
int WriterWhileRead(const QString& fifo)
{
    return ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
}

// kumi16 with these arguments in 'folder', with no display and English
// messages, as 'saver' where given. With a 'drawingMark', the run ends either
// by itself, drawing nothing, or where it begins to draw: then the test ends it
// (SIGTERM, which also ends the process it draws in).
Run RunKumi16(const QStringList& arguments, const QString& folder, const Identities* saver,
              const QString& drawingMark)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    environment.insert("XDG_RUNTIME_DIR", folder);
    environment.insert("HOME", folder);
    environment.insert("LC_ALL", "C.UTF-8");
    if (!drawingMark.isEmpty())
        environment.insert("FONTCONFIG_FILE", drawingMark);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.setChildProcessModifier([saver] {
        if (saver && !(saver->saver == ::geteuid() ? DropCapabilities() : TakeIds(*saver)))
            ::_exit(125);
    });
    process.start(KUMI16_PROGRAM, arguments);
    Run run;
    int writer = -1;
    QDeadlineTimer bound(RunBoundMs);
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(PollMs)
           && !bound.hasExpired()) {
        if (!drawingMark.isEmpty() && (writer = WriterWhileRead(drawingMark)) >= 0) {
            run.drew = true;
            process.terminate();
            break;
        }
    }
    // Ended by the test where it drew; still running after the bound, it hangs.
    if (process.state() != QProcess::NotRunning
        && !(run.drew && process.waitForFinished(RunBoundMs))) {
        process.kill();
        process.waitForFinished(RunBoundMs);
    }
    if (writer >= 0)
        ::close(writer);
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.errors = process.readAllStandardError();
    return run;
}

// What stands at a path, to compare before and after: its kind, and the bytes
// of a regular file.
QString Kind(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return "nothing";
    if (S_ISLNK(info.st_mode))
        return "link to " + QFileInfo(path).symLinkTarget() + ", "
               + Kind(QFileInfo(path).symLinkTarget());
    if (S_ISCHR(info.st_mode))
        return QStringLiteral("character device %1,%2")
            .arg(major(info.st_rdev))
            .arg(minor(info.st_rdev));
    if (S_ISFIFO(info.st_mode))
        return "FIFO";
    if (S_ISDIR(info.st_mode))
        return "folder";
    return "file of " + QString::fromLatin1(ReadBytes(path).toHex());
}

QString File(const QString& folder, const QString& name, const QByteArray& bytes)
{
    WriteBytes(folder + '/' + name, bytes);
    return name;
}

// A device that reads as /dev/null. As root a node of its own in the scratch
// folder, so that a fault could harm only that; a user has /dev/null alone.
QString NullDevice(const QString& folder)
{
    const QString node = folder + "/null-device";
    if (::geteuid() == 0
        && ::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        return node;
    return QStringLiteral("/dev/null");
}

QString LinkToADevice(const QString& folder, const QString& name)
{
    QFile::link(NullDevice(folder), folder + '/' + name);
    return name;
}

QString Fifo(const QString& folder, const QString& name)
{
    ::mkfifo(QFile::encodeName(folder + '/' + name).constData(), 0644);
    return name;
}

QString InReadOnlyFolder(const QString& folder, const QString& name)
{
    QDir(folder).mkdir("read-only");
    ::chmod(QFile::encodeName(folder + "/read-only").constData(), 0555);
    return "read-only/" + name;
}

// /dev/null as it must stay: a fault that replaced it is put right, for the
// rest of the machine, and then shown.
bool DevNullIsIntact()
{
    struct stat info {};
    if (::stat("/dev/null", &info) == 0 && S_ISCHR(info.st_mode) && info.st_rdev == makedev(1, 3))
        return true;
    ::unlink("/dev/null");
    ::mknod("/dev/null", S_IFCHR | 0666, makedev(1, 3));
    ::chmod("/dev/null", 0666);
    return false;
}

}  // namespace

Q_DECLARE_METATYPE(OutMaker)
Q_DECLARE_METATYPE(After)

class TestOutputKinds : public QObject {
    Q_OBJECT

private slots:
    void outputReplacesOnlyWhatItMay_data();
    void outputReplacesOnlyWhatItMay();
};

void TestOutputKinds::outputReplacesOnlyWhatItMay_data()
{
    QTest::addColumn<QStringList>("command");  // OUT goes in place of "OUT"
    QTest::addColumn<OutMaker>("out");
    QTest::addColumn<bool>("asSaver");   // run as an unprivileged user
    QTest::addColumn<bool>("rootOnly");  // what only root could harm
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("says");  // part of the one line on stderr
    QTest::addColumn<After>("after");

    const QStringList design{"--catalogue-design", "417", "OUT"};
    const QStringList catalogue{"--catalogue", "OUT"};
    const QStringList exporting{"--export", "OUT", "design.kumi"};
    const QString notRegular = "not a regular file";
    using enum After;
    const auto row = [](const char* name, const QStringList& command, OutMaker out, int status,
                        const QString& says, After after, bool asSaver = false,
                        bool rootOnly = false) {
        QTest::newRow(name) << command << out << asSaver << rootOnly << status << says << after;
    };
    // clang-format off
    row("catalogue: a new name (drawn, and ended there)", catalogue,
        [](const QString&) { return QString("new.pdf"); }, -1, "", Drawn);
    row("design: a new name", design,
        [](const QString&) { return QString("new.kumi"); }, 0, "", DesignWritten);
    row("design: over a design file, which keeps its notes", design,
        [](const QString& f) { return File(f, "old.kumi", "; mine\r\n[Stencil]\r\nThread-1=255\r\n"); },
        0, "", DesignWritten);
    row("design: over a text file", design,
        [](const QString& f) { return File(f, "notes.txt", Notes); }, 1, "holds no design", Unchanged);
    row("design: over a PNG", design,
        [](const QString& f) { return File(f, "picture.png", Png); }, 1, "holds no design", Unchanged);
    row("design: over an empty file", design,
        [](const QString& f) { return File(f, "empty.kumi", {}); }, 1, "holds no design", Unchanged);
    row("design: a link to a device", design,
        [](const QString& f) { return LinkToADevice(f, "device.kumi"); }, 1, notRegular, Unchanged);
    row("design: a FIFO", design,
        [](const QString& f) { return Fifo(f, "p.kumi"); }, 1, notRegular, Unchanged);
    row("design: /dev/null", design,
        [](const QString&) { return QString("/dev/null"); }, 1, notRegular, Unchanged, false, true);
    row("design: a missing folder", design,
        [](const QString&) { return QString("missing/d.kumi"); }, 1, "No such file or directory", Unchanged);
    row("design: a read-only folder", design,
        [](const QString& f) { return InReadOnlyFolder(f, "d.kumi"); }, 1, "Permission denied",
        Unchanged, true);
    row("catalogue: over a design file", catalogue,
        [](const QString& f) { return File(f, "old.kumi", "[Stencil]\r\nThread-1=255\r\n"); },
        1, "must end in .pdf", Unchanged);
    row("catalogue: over a text file", catalogue,
        [](const QString& f) { return File(f, "notes.txt", Notes); }, 1, "must end in .pdf", Unchanged);
    row("catalogue: over a PNG", catalogue,
        [](const QString& f) { return File(f, "picture.png", Png); }, 1, "must end in .pdf", Unchanged);
    row("catalogue: a link to a device named .pdf", catalogue,
        [](const QString& f) { return LinkToADevice(f, "device.pdf"); }, 1, notRegular, Unchanged);
    row("catalogue: a FIFO named p.pdf", catalogue,
        [](const QString& f) { return Fifo(f, "p.pdf"); }, 1, notRegular, Unchanged);
    row("catalogue: /dev/null", catalogue,
        [](const QString&) { return QString("/dev/null"); }, 1, "must end in .pdf", Unchanged,
        false, true);
    row("catalogue: a missing folder", catalogue,
        [](const QString&) { return QString("missing/c.pdf"); }, 1, "No such file or directory",
        Unchanged);
    row("catalogue: a read-only folder", catalogue,
        [](const QString& f) { return InReadOnlyFolder(f, "c.pdf"); }, 1, "Permission denied",
        Unchanged, true);
    row("export: over a PNG", exporting,
        [](const QString& f) { return File(f, "picture.png", Png); }, 0, "", Written);
    row("export: a link to a device named .png", exporting,
        [](const QString& f) { return LinkToADevice(f, "device.png"); }, 1, notRegular, Unchanged);
    row("export: a FIFO named p.pdf", exporting,
        [](const QString& f) { return Fifo(f, "p.pdf"); }, 1, notRegular, Unchanged);
    row("export: a read-only folder", exporting,
        [](const QString& f) { return InReadOnlyFolder(f, "sheet.pdf"); }, 1, "Permission denied",
        Unchanged, true);
    // clang-format on
}

void TestOutputKinds::outputReplacesOnlyWhatItMay()
{
    QFETCH(QStringList, command);
    QFETCH(OutMaker, out);
    QFETCH(bool, asSaver);
    QFETCH(bool, rootOnly);
    QFETCH(int, status);
    QFETCH(QString, says);
    QFETCH(After, after);
    if (rootOnly && !RunsAsRealRoot())
        QSKIP("only root could replace it, and the tests run as a user");
    const Identities ids = TestIdentities();
    ScratchFolder dir;
    const QString folder = dir.path();
    QByteArray design = "[Pattern]\r\nCell-4=255\r\nCell-20=255\r\nCell-44=255\r\n"
                        "Cell-60=255\r\n[Stencil]\r\nThread-1=255\r\n";
    for (int thread = 2; thread <= 16; ++thread)  // a whole design: the export says nothing of it
        design += "Thread-" + QByteArray::number(thread) + "=100\r\n";
    QVERIFY(WriteBytes(folder + "/design.kumi", design));
    // A run that writes its output is let draw; every other one is watched for it.
    const bool watchDrawing = after == After::Unchanged || after == After::Drawn;
    const QString drawingMark = watchDrawing ? DrawingMark(folder) : QString();
    QCOMPARE(drawingMark.isEmpty(), !watchDrawing);
    const QString outPath = out(folder);
    const QString absoluteOut = QDir(folder).absoluteFilePath(outPath);
    const QString before = Kind(absoluteOut);
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                     | QDir::NoDotAndDotDot);
    if (asSaver)
        for (const QString& name : QStringList{"."} + names)
            QCOMPARE(::lchown(QFile::encodeName(folder + '/' + name).constData(), ids.saver,
                              ids.saverGroup),
                     0);
    command.replace(command.indexOf("OUT"), outPath);

    const Run run = RunKumi16(command, folder, asSaver ? &ids : nullptr, drawingMark);

    const bool devNullIntact = DevNullIsIntact();
    QVERIFY2(devNullIntact, "/dev/null was replaced, and is put back now");
    QVERIFY2(run.drew == (after == After::Drawn),
             run.drew ? "it began to draw" : "it ended without drawing");
    const int lines = status > 0 ? 1 : 0;  // a refusal's one line; nothing else is said
    QVERIFY2(run.errors.count('\n') == lines && run.errors.contains(says.toUtf8()),
             run.errors.constData());
    QCOMPARE(run.status, status);
    QCOMPARE(run.errors.startsWith("kumi16: "), status > 0);
    if (after == After::Unchanged || after == After::Drawn)
        QCOMPARE(Kind(absoluteOut), before);
    else
        QVERIFY2(Kind(absoluteOut) != before, "OUT was not written");
    if (after == After::DesignWritten) {
        const DesignRead read = ReadDesign(absoluteOut);
        QVERIFY(read.HoldsDesign() && read.unreadable.empty());
        QCOMPARE(read.design.ThreadColor(1) == 255, false);  // design 417's, not the old one
        const bool hadNotes = before.startsWith("file of " + QByteArray("; mine").toHex());
        QCOMPARE(ReadBytes(absoluteOut).startsWith("; mine\r\n"), hadNotes);
    }
    // Nothing beside OUT: no hidden copy, no file made in place of a refused one.
    QStringList expected = names;
    if (!expected.contains(QFileInfo(outPath).fileName()) && status == 0 && !outPath.contains('/'))
        expected << QFileInfo(outPath).fileName();
    expected.sort();
    ::chmod(QFile::encodeName(folder + "/read-only").constData(), 0755);
    QStringList namesAfter = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                    | QDir::NoDotAndDotDot);
    namesAfter.sort();
    QCOMPARE(namesAfter, expected);
    if (outPath.startsWith("read-only/"))
        QCOMPARE(QDir(folder + "/read-only")
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
}

QTEST_APPLESS_MAIN(TestOutputKinds)
#include "tst_outputkinds.moc"
