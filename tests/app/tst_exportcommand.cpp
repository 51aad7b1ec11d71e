// SPDX-License-Identifier: MIT
// "kumi16 --export" as a user runs it: a process without a display.
#include "kumi16run.h"
#include "picturesize.h"
#include "scratchfolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <dirent.h>
#include <unistd.h>

class TestExportCommand : public QObject {
    Q_OBJECT

private slots:
    void exportsWithoutADisplay_data();
    void exportsWithoutADisplay();
    void writesOutByteForByteWithinLimits_data();
    void writesOutByteForByteWithinLimits();
    void shortOfMemoryItEndsWithStatusOne_data();
    void shortOfMemoryItEndsWithStatusOne();
    void sheetSpeaksTheLocalesLanguageOrLangs_data();
    void sheetSpeaksTheLocalesLanguageOrLangs();
    void langTakesRuOrEnOnly();
    void namesReachTheTerminalQuoted_data();
    void namesReachTheTerminalQuoted();
    void endedBySignalItLeavesNoRuntimeFolder_data();
    void endedBySignalItLeavesNoRuntimeFolder();
    void killedOnceQtStandsItLeavesNoRuntimeFolder();
};

namespace {

// Thread 1 and its cells red, the other threads dark red; the cells the file
// leaves out take their threads' colours.
const QByteArray Design = [] {
    QByteArray design = "[Pattern]\r\nCell-4=255\r\nCell-20=255\r\nCell-44=255\r\nCell-60=255\r\n"
                        "[Stencil]\r\nThread-1=255\r\n";
    for (int thread = 2; thread <= 16; ++thread)
        design += "Thread-" + QByteArray::number(thread) + "=100\r\n";
    return design;
}();

// design.kumi in the folder.
bool WriteDesign(const QTemporaryDir& dir)
{
    QFile design(dir.filePath("design.kumi"));
    return design.open(QIODevice::WriteOnly) && design.write(Design) == Design.size();
}

// A bash script in the folder, with "$0" the program, in the folder as the
// session's private runtime folder; waits for its end.
void RunScript(QProcess& process, const QString& script, const QString& folder,
               QProcessEnvironment environment)
{
    environment.insert("XDG_RUNTIME_DIR", folder);
    environment.insert("LC_ALL", "C.UTF-8");  // the messages expected are the English ones
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start("/bin/bash", {"-c", script, KUMI16_PROGRAM});
    process.waitForFinished(60000);
}

// Where no display and no runtime folder are named, the export makes Qt a
// runtime folder of its own in TMPDIR, here 'temporary'.
QProcessEnvironment WithoutDisplayOrRuntimeFolder(const QString& temporary)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        environment.remove(name);
    environment.insert("TMPDIR", temporary);
    return environment;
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

// The machine's fonts and rules seen through font caches of the test's own, so
// that a run short of memory can neither spoil the machine's caches nor hide
// that it spoilt them.
class PrivateFontCaches {
public:
    PrivateFontCaches()
    {
        QFile config(configFile());
        if (!config.open(QIODevice::WriteOnly))
            return;
        config.write(QString(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <cachedir>%1</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
)")
                         .arg(cacheFolder())
                         .toUtf8());
        config.close();
        QProcess build;
        build.setProcessEnvironment(Environment());
        build.start("fc-cache", QStringList());
        built_ = build.waitForFinished(300000) && build.exitCode() == 0;
    }

    bool Built() const { return built_; }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("FONTCONFIG_FILE", configFile());
        return environment;
    }

    QMap<QString, QByteArray> Files() const
    {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(cacheFolder()).entryList(QDir::Files)) {
            QFile file(QDir(cacheFolder()).filePath(name));
            files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : "unreadable";
        }
        return files;
    }

private:
    QString configFile() const { return folder_.filePath("fonts.conf"); }
    QString cacheFolder() const { return folder_.filePath("cache"); }

    ScratchFolder folder_;
    bool built_ = false;
};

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
    QTest::newRow("round cord")
        << QStringList{"--export", "out.png", "--cord", "design.kumi"} << 0 << ""
        << QSize(216, 817);
    QTest::newRow("round cord on a sheet")
        << QStringList{"--export", "out.pdf", "--cord", "design.kumi"} << 1
        << "kumi16: cannot export to 'out.pdf': --cord applies to .png and .svg pictures only\n"
        << QSize();
    QTest::newRow("misspelt design") << QStringList{"--export", "out.pdf", "spirl.kumi"} << 1
        << "kumi16: no design in 'spirl.kumi': No such file or directory\n" << QSize();
    QTest::newRow("not a design") << QStringList{"--export", "out.pdf", "photo.png"} << 1
                                  << "kumi16: no design in 'photo.png': no [Stencil] section\n" << QSize();
    QTest::newRow("booklet with a file that is no design")
        << QStringList{"--export", "out.pdf", "design.kumi", "photo.png", "design.kumi"} << 1
        << "kumi16: no design in 'photo.png': no [Stencil] section\n" << QSize();
    QTest::newRow("two designs in one picture")
        << QStringList{"--export", "out.svg", "design.kumi", "design.kumi"} << 1
        << "kumi16: cannot export to 'out.svg': a picture holds one design; give one FILE, or "
           "export several to a .pdf\n"
        << QSize();
    QTest::newRow("unknown suffix")
        << QStringList{"--export", "out.gif", "design.kumi"} << 1
        << "kumi16: cannot export to 'out.gif': unknown format; the name must end in .png, .svg "
           "or .pdf\n"
        << QSize();
    QTest::newRow("missing folder")
        << QStringList{"--export", "no/out.pdf", "design.kumi"} << 1
        << "kumi16: cannot export to 'no/out.pdf': No such file or directory\n" << QSize();
    QTest::newRow("--length with a picture")
        << QStringList{"--export", "out.png", "--length", "50", "design.kumi"} << 1
        << "kumi16: cannot export to 'out.png': --length applies to the .pdf set-up sheet only\n"
        << QSize();
    QTest::newRow("S cord") << QStringList{"--export", "out.png", "--cord", "--twist", "s",
                                           "design.kumi"} << 0 << "" << QSize(216, 817);
    QTest::newRow("--twist with the window's picture")
        << QStringList{"--export", "out.png", "--twist", "s", "design.kumi"} << 1
        << "kumi16: cannot export to 'out.png': --twist applies to the .pdf set-up sheet and to "
           "--cord only\n"
        << QSize();
    // clang-format on
}

void TestExportCommand::exportsWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, error);
    QFETCH(QSize, picture);
    ScratchFolder dir;
    QVERIFY(WriteDesign(dir));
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
        << "kumi16: cannot export to 'out.png': File too large\n" << QByteArrayList{} << QByteArray();
    QTest::newRow("ulimit -f 1: an old OUT")
        << R"(printf old > out.png; ulimit -f 1; exec "$0" --export out.png --size 800 design.kumi)"
        << 1 << "kumi16: cannot export to 'out.png': File too large\n"
        << QByteArrayList{"out.png"} << QByteArray("old");
    // The previews take the same files: a design file is at most 256 KiB.
    QTest::newRow("a design padded to 2 MB")
        << R"({ cat design.kumi; head -c 2097152 /dev/zero | tr '\0' ' '; } > big.kumi
              exec "$0" --export out.pdf big.kumi)" << 1
        << "kumi16: no design in 'big.kumi': larger than 256 KiB, which no design file is\n"
        << QByteArrayList{"big.kumi"} << QByteArray();
    // What it cannot take as the file says is said on stderr, and the export succeeds.
    QTest::newRow("threads alone: a whole design, nothing to say")
        << R"({ printf '[Stencil]\r\n'; for t in $(seq 16); do printf 'Thread-%d=255\r\n' $t; done; } > threads.kumi
              exec "$0" --export out.png threads.kumi)" << 0
        << ""
        << QByteArrayList{"out.png", "threads.kumi"} << QByteArray();
    QTest::newRow("a colour written as on the web")
        << R"(sed 's/^Thread-5=.*/Thread-5=#EEB024\r/' design.kumi > web.kumi
              exec "$0" --export out.pdf design.kumi web.kumi)" << 0
        << "kumi16: 'web.kumi': cannot read Thread-5=\"#EEB024\" as a colour: the colour of the "
           "thread in slot 8 is not known\n"
        << QByteArrayList{"out.pdf", "web.kumi"} << QByteArray();
    QTest::newRow("ulimit -v 250000: no memory for the picture")
        << R"(ulimit -v 250000; exec "$0" --export big.png --size 8192 design.kumi)" << 1
        << "kumi16: cannot export to 'big.png': not enough memory to draw it\n" << QByteArrayList{}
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
    ScratchFolder dir;
    QVERIFY(WriteDesign(dir));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    QProcess process;
    RunScript(process, script, dir.path(), environment);
    QCOMPARE(process.state(), QProcess::NotRunning);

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

void TestExportCommand::shortOfMemoryItEndsWithStatusOne_data()
{
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QByteArray>("ending");        // how a whole OUT ends
    QTest::addColumn<bool>("drawingNeedsMemory");  // so that it starts and fails just below
    QTest::newRow("png") << "out.png"
                         << "--size 4096" << QByteArray("IEND\xae\x42\x60\x82") << true;
    QTest::newRow("svg") << "out.svg"
                         << "" << QByteArray("</svg>\n") << false;
    QTest::newRow("pdf") << "out.pdf"
                         << "" << QByteArray("%%EOF\n") << true;
}

namespace {

// How an export ended under a limit on its address space.
enum class Outcome {
    NotStarted,  // before the program ran: Qt's libraries could not be loaded or set up
    Failed,      // status 1, its own line last, nothing left behind
    Written,     // status 0 and the whole OUT
};

// The export to 'out' under 'megabytes' of address space, in a folder of its own,
// and what must hold at any limit: never a signal once it runs, and OUT whole or
// nothing at all. The outcome goes to 'outcome'; a broken promise fails the test.
void ExportUnderLimit(const PrivateFontCaches& fontCaches, const QString& out,
                      const QString& options, const QByteArray& ending, int megabytes,
                      Outcome& outcome)
{
    ScratchFolder dir;
    QVERIFY(WriteDesign(dir));
    const QString script = QString(R"(ulimit -v %1; exec "$0" --export %2 %3 design.kumi)")
                               .arg(megabytes * 1024)
                               .arg(out, options);
    QProcess process;
    RunScript(process, script, dir.path(), fontCaches.Environment());
    QCOMPARE(process.state(), QProcess::NotRunning);
    const QByteArray errors = process.readAllStandardError().trimmed();
    const QByteArray at = QByteArray::number(megabytes) + " MB: ";

    // Below some limit the system's loader cannot map Qt's libraries (status 127), Qt
    // cannot set itself up before the program runs (a signal), or OpenMP's run-time,
    // which Qt's hashing loads through libb2, gives up with a line of its own.
    const bool libraryGaveUp = process.exitCode() == 1 && errors.startsWith("libgomp: ")
                               && !errors.contains("kumi16:");
    if (process.exitStatus() == QProcess::CrashExit || process.exitCode() == 127 || libraryGaveUp) {
        outcome = Outcome::NotStarted;
        return;
    }
    if (process.exitCode() == 1) {
        QVERIFY2(errors.split('\n').last().startsWith("kumi16: cannot export to '" + out.toUtf8()
                                                      + "': "),
                 at + errors);
        QCOMPARE(RawNames(dir.path()), QByteArrayList{"design.kumi"});
        outcome = Outcome::Failed;
        return;
    }
    QVERIFY2(process.exitCode() == 0, at + errors);
    QCOMPARE(RawNames(dir.path()), (QByteArrayList{"design.kumi", out.toUtf8()}));
    QFile written(dir.filePath(out));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY2(written.readAll().endsWith(ending), at + "OUT is cut short");
    outcome = Outcome::Written;
}

}  // namespace

// The least address space limit at which the export writes OUT, found by halving
// the range between a limit too small and one large enough, then limits round it:
// below it the export fails with status 1 and its own line last, or does not start
// at all, leaving nothing behind; from it upwards it writes the whole OUT; never a
// signal once it runs; and the font caches stay as they were.
void TestExportCommand::shortOfMemoryItEndsWithStatusOne()
{
    QFETCH(QString, out);
    QFETCH(QString, options);
    QFETCH(QByteArray, ending);
    QFETCH(bool, drawingNeedsMemory);
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer holds the address space a limit would cut; the release build "
          "runs this");
#endif
    const PrivateFontCaches fontCaches;
    QVERIFY(fontCaches.Built());
    const QMap<QString, QByteArray> cachesBefore = fontCaches.Files();
    QVERIFY(!cachesBefore.isEmpty());

    QMap<int, Outcome> tried;  // by megabytes
    const auto tryLimit = [&](int megabytes) {
        if (!tried.contains(megabytes))
            ExportUnderLimit(fontCaches, out, options, ending, megabytes, tried[megabytes]);
        return tried.value(megabytes);
    };
    constexpr int TooSmall = 60;  // megabytes: not even Qt's libraries fit
    constexpr int LargeEnough = 160;
    int below = TooSmall;
    int threshold = LargeEnough;
    QVERIFY2(tryLimit(threshold) == Outcome::Written, "the largest limit was not enough");
    QVERIFY2(tryLimit(below) != Outcome::Written, "the least limit was enough; lower it");
    if (QTest::currentTestFailed())
        return;
    while (threshold - below > 1) {
        const int middle = (below + threshold) / 2;
        (tryLimit(middle) == Outcome::Written ? threshold : below) = middle;
        if (QTest::currentTestFailed())
            return;
    }
    for (const int step : {-16, -4, -1, 1, 4, 16})
        tryLimit(threshold + step);
    if (QTest::currentTestFailed())
        return;

    for (auto limit = tried.cbegin(); limit != tried.cend(); ++limit) {
        const QByteArray at = QByteArray::number(limit.key()) + " MB";
        QVERIFY2((limit.value() == Outcome::Written) == (limit.key() >= threshold), at);
        if (limit.value() == Outcome::NotStarted)
            QVERIFY2(std::all_of(tried.cbegin(), limit,
                                 [](Outcome below) { return below == Outcome::NotStarted; }),
                     at + " did not start, with less memory that did");
    }
    if (drawingNeedsMemory)
        QVERIFY2(tried.value(threshold - 1) == Outcome::Failed,
                 "just below the threshold the export did not fail on its own");
    QVERIFY2(fontCaches.Files() == cachesBefore, "the font caches were rewritten");
}

// The sheet in the language of the locale, or of --lang over it: read back with
// pdftotext. An English sheet has no Cyrillic but in the design's own file name.
// Which locale variable counts is tst_language's table; these rows show that the
// language reaches the sheet by both ways.
void TestExportCommand::sheetSpeaksTheLocalesLanguageOrLangs_data()
{
    // clang-format off
    QTest::addColumn<QString>("all");   // LC_ALL, unset where empty
    QTest::addColumn<QString>("lang");  // LANG, unset where empty
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("russian");
    QTest::newRow("Russian locale")      << "" << "ru_RU.UTF-8" << QStringList() << true;
    QTest::newRow("C locale")            << "" << "C.UTF-8" << QStringList() << false;
    QTest::newRow("LC_ALL Russian")      << "ru_RU.UTF-8" << "C.UTF-8" << QStringList() << true;
    QTest::newRow("--lang en in Russia") << "" << "ru_RU.UTF-8" << QStringList{"--lang", "en"} << false;
    QTest::newRow("--lang ru in C")      << "" << "C.UTF-8" << QStringList{"--lang=ru"} << true;
    // clang-format on
}

void TestExportCommand::sheetSpeaksTheLocalesLanguageOrLangs()
{
    QFETCH(QString, all);
    QFETCH(QString, lang);
    QFETCH(QStringList, options);
    QFETCH(bool, russian);
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile design(dir.filePath("узор.kumi"));
    QVERIFY(design.open(QIODevice::WriteOnly) && design.write(Design) == Design.size());
    design.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL",
                             "LC_MESSAGES", "LANG", "LANGUAGE"})
        environment.remove(name);
    if (!all.isEmpty())
        environment.insert("LC_ALL", all);
    if (!lang.isEmpty())
        environment.insert("LANG", lang);
    environment.insert("XDG_RUNTIME_DIR", dir.path());
    QProcess kumi16;
    kumi16.setProcessEnvironment(environment);
    kumi16.setWorkingDirectory(dir.path());
    kumi16.start(KUMI16_PROGRAM, QStringList{"--export", "sheet.pdf", "узор.kumi"} + options);
    QVERIFY(kumi16.waitForFinished(60000));
    QCOMPARE(kumi16.readAllStandardError(), QByteArray());
    QCOMPARE(kumi16.exitCode(), 0);

    QProcess reader;
    reader.start(pdftotext, {dir.filePath("sheet.pdf"), "-"});
    QVERIFY(reader.waitForFinished(60000));
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    QVERIFY2(text.contains("узор.kumi"), qPrintable(text));
    const QStringList russianWords{"Цвета нитей", "Старт", "прорезь", "Рисунок шнура"};
    const QStringList englishWords{"Thread colours", "Start", "slot", "red #FF0000"};
    for (const QString& word : russian ? russianWords : englishWords)
        QVERIFY2(text.contains(word), qPrintable(word + " not in:\n" + text));
    if (!russian) {
        const QString others = QString(text).remove("узор.kumi");
        const QRegularExpression cyrillic("\\p{Cyrillic}+");
        QVERIFY2(!others.contains(cyrillic), qPrintable(cyrillic.match(others).captured()));
    }
}

// Like a bad --size: one line and the hint to --help on stderr, status 2, nothing written.
void TestExportCommand::langTakesRuOrEnOnly()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid() && WriteDesign(dir));
    const Run run = RunKumi16({"--export", "sheet.pdf", "design.kumi", "--lang", "de"}, dir.path());
    QCOMPARE(run.status, 2);
    QCOMPARE(run.stderrText, "kumi16: --lang takes ru or en, not 'de'.\nTry 'kumi16 --help'.\n");
    QVERIFY(!QFile::exists(dir.filePath("sheet.pdf")));
}

void TestExportCommand::namesReachTheTerminalQuoted_data()
{
    // clang-format off
    // A bash script run in a folder holding design.kumi; it runs the program as "$0".
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");  // the whole of stderr
    QTest::newRow("OUT with a forged line and a screen clear")
        << R"(exec "$0" --export $'a\nkumi16: saved\e[2J.gif' design.kumi)" << 1
        << "kumi16: cannot export to 'a'$'\\n''kumi16: saved'$'\\033''[2J.gif': unknown format; "
           "the name must end in .png, .svg or .pdf\n";
    QTest::newRow("FILE setting the window's title")
        << R"(exec "$0" --export out.pdf $'\e]0;owned\a.kumi')" << 1
        << "kumi16: no design in $'\\033'']0;owned'$'\\a''.kumi': No such file or directory\n";
    QTest::newRow("FILE with a raw C1 byte and a line break, exported")
        << R"(sed 's/^Thread-5=.*/Thread-5=x\r/' design.kumi > $'t\x9b\n.kumi'
              exec "$0" --export out.png $'t\x9b\n.kumi')" << 0
        << "kumi16: 't'$'\\233\\n''.kumi': cannot read Thread-5=\"x\" as a colour: the colour of "
           "the thread in slot 8 is not known\n";
    QTest::newRow("an option's value")
        << R"(exec "$0" --export out.png --size $'\x9b2J' design.kumi)" << 2
        << "kumi16: --size takes a whole number from 16 to 8192, not $'\\233''2J'.\n"
           "Try 'kumi16 --help'.\n";
    QTest::newRow("an unknown option")
        << R"(exec "$0" $'--\e[2J\nkumi16: x')" << 2
        << "kumi16: Unknown option '--'$'\\033''[2J'$'\\n''kumi16: x'.\nTry 'kumi16 --help'.\n";
    QTest::newRow("OUT of a catalogue design")
        << R"(exec "$0" --catalogue-design 5 $'no\n/\e[2J.kumi')" << 1
        << "kumi16: cannot write 'no'$'\\n''/'$'\\033''[2J.kumi': No such file or directory\n";
    // clang-format on
}

// Every name and value shows on stderr quoted, inert and on the line it belongs to.
void TestExportCommand::namesReachTheTerminalQuoted()
{
    QFETCH(QString, script);
    QFETCH(int, status);
    QFETCH(QString, error);
    ScratchFolder dir;
    QVERIFY(WriteDesign(dir));
    QProcess process;
    RunScript(process, script, dir.path(), QProcessEnvironment::systemEnvironment());
    QCOMPARE(process.state(), QProcess::NotRunning);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), error);
    QCOMPARE(process.exitCode(), status);
}

void TestExportCommand::endedBySignalItLeavesNoRuntimeFolder_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT (Ctrl+C)") << int(SIGINT);
    QTest::newRow("SIGHUP (the terminal closed)") << int(SIGHUP);
}

// Without XDG_RUNTIME_DIR the export makes Qt a runtime folder in TMPDIR; an
// export ended by one of these signals while that folder stands (the command
// held there by SIGSTOP, so that the signal comes while it runs) removes it.
void TestExportCommand::endedBySignalItLeavesNoRuntimeFolder()
{
    QFETCH(int, signal);
    QTemporaryDir dir;
    QTemporaryDir temporary;
    QVERIFY(WriteDesign(dir));
    const QProcessEnvironment environment = WithoutDisplayOrRuntimeFolder(temporary.path());

    for (int attempt = 0; attempt < 20; ++attempt) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(KUMI16_PROGRAM,
                      {"--export", dir.filePath("out.png"), dir.filePath("design.kumi")});
        QVERIFY(process.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        while (RawNames(temporary.path()).isEmpty() && process.state() == QProcess::Running
               && waited.elapsed() < 30000)
            process.waitForFinished(1);
        const pid_t pid = pid_t(process.processId());
        if (process.state() != QProcess::Running || ::kill(pid, SIGSTOP) != 0)
            continue;  // done before it could be caught; the next run may be slower
        // The folder still stands, so the command is not past its end.
        const bool caught = !RawNames(temporary.path()).isEmpty();
        if (caught)
            ::kill(pid, signal);
        ::kill(pid, SIGCONT);
        QVERIFY(process.waitForFinished(60000));
        if (!caught)
            continue;
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        QCOMPARE(RawNames(temporary.path()), QByteArrayList());
        return;
    }
    QSKIP("every export ended before the signal could reach it; nothing was shown");
}

// SIGKILL cannot be caught, so the runtime folder made for Qt must be gone by
// itself before there is anything to kill: it goes as soon as Qt's
// application object stands. The export's drawing process is stopped by
// strace as it syncs OUT, long after Qt started, the command and all its
// processes are killed there, and the temporary folder is empty.
void TestExportCommand::killedOnceQtStandsItLeavesNoRuntimeFolder()
{
    if (QStandardPaths::findExecutable("strace").isEmpty())
        QSKIP("strace is not installed (scripts/setup installs it)");
    QTemporaryDir dir;
    QTemporaryDir temporary;
    QVERIFY(WriteDesign(dir));
    const QProcessEnvironment environment = WithoutDisplayOrRuntimeFolder(temporary.path());

    QProcess strace;
    strace.setProcessEnvironment(environment);
    strace.setChildProcessModifier([] { ::setpgid(0, 0); });  // one group, killed at once
    strace.setProcessChannelMode(QProcess::MergedChannels);
    strace.start("strace", {"-f", "-qq", "-e", "trace=fdatasync", "-e",
                            "inject=fdatasync:signal=SIGSTOP", KUMI16_PROGRAM, "--export",
                            dir.filePath("out.png"), dir.filePath("design.kumi")});
    QVERIFY(strace.waitForStarted());
    QByteArray said;
    while (!said.contains("stopped by SIGSTOP") && strace.state() == QProcess::Running)
        if (strace.waitForReadyRead(60000))
            said += strace.readAll();
    if (!said.contains("stopped by SIGSTOP"))
        QSKIP(qPrintable("strace cannot stop the export here: " + QString::fromLocal8Bit(said)));
    const QByteArrayList atTheStop = RawNames(temporary.path());
    QCOMPARE(::kill(-pid_t(strace.processId()), SIGKILL), 0);
    QVERIFY(strace.waitForFinished(60000));
    QCOMPARE(atTheStop, QByteArrayList());
    QCOMPARE(RawNames(temporary.path()), QByteArrayList());
    QVERIFY2(!QFile::exists(dir.filePath("out.png")), "a killed export wrote OUT");
}

QTEST_GUILESS_MAIN(TestExportCommand)
#include "tst_exportcommand.moc"
