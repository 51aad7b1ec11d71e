// SPDX-License-Identifier: MIT
// A saving process killed, or the power cut, at each system call of every way
// of saving and of an export's write: the file holds the old content or the
// new, never a third, and nothing stays beside it that the next save does not
// remove. saveonce is the process that is stopped, under strace.
#include "asuser.h"
#include "filefixtures.h"
#include "ownmounts.h"
#include "wholefilewrite.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace {

// For the disk images the power cuts are made on.
const MountPermission Mounting = EnterOwnMountNamespace();

// A kill table's scene: the file a save or an export is given, what stands
// there before, and what may stand there after.
struct KillScene {
    QString how;       // "save" or "export"
    QString before;    // "old", "new" (the design or picture there first) or "none"
    QString after;     // what is written
    bool hardLinked;   // a second name, so that the save writes in place
    bool noFallocate;  // fallocate() refused, as on ext2
    // saveonce's option: "--named" (no unnamed files, as on NFS) or "--no-proc"
    QString saver = {};
};

QByteArray ExportBytes(const QString& which)
{
    // As saveonce writes them.
    QByteArray bytes;
    const bool isNew = which == "new";
    for (int line = 0; line < (isNew ? 120 : 60); ++line)
        bytes += isNew ? "a new picture, one line of it\n" : "the old picture\n";
    return bytes;
}

// The design file as another program may have left it: no line end after its
// last value, so that anything written right after it would join that line,
// and a value written with leading zeros, so that the lengths of the old and
// the new file do not happen to line up at a line end.
bool MakeKillScene(const KillScene& scene, const QString& folder)
{
    const QString path = folder + "/design.kumi";
    if (scene.before == "none")
        return true;
    if (scene.how == "export")
        return WriteBytes(path, ExportBytes(scene.before));
    WritePatternFile(path, scene.before == "old" ? OldDesign() : NewDesign());
    const QByteArray bytes = ReadBytes(path).replace("Cell-1=0\r\n", "Cell-1=0000\r\n");
    if (!WriteBytes(path, bytes.chopped(2)))
        return false;
    return !scene.hardLinked
           || ::link(QFile::encodeName(path).constData(),
                     QFile::encodeName(folder + "/second name.kumi").constData())
                  == 0;
}

QStringList StraceOptions(const KillScene& scene)
{
    QStringList options{"-qq"};
    if (scene.noFallocate)
        options << "-e"
                << "inject=fallocate:error=EOPNOTSUPP";
    return options;
}

QStringList SaveOnceArguments(const KillScene& scene, const QString& folder)
{
    QStringList arguments{QStringLiteral(KUMI16_SAVE_ONCE)};
    if (!scene.saver.isEmpty())
        arguments << scene.saver;
    return arguments + QStringList{scene.how, folder + "/design.kumi", scene.after};
}

// Whether this process, as it runs, could give an unnamed file a name without
// /proc (linkat with AT_EMPTY_PATH: from Linux 6.10 on, or with
// CAP_DAC_READ_SEARCH), linking it as "." in 'folder' so that no name is made.
bool NamesUnnamedFilesWithoutProc(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    const int file = ::open(path.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    const int dir = ::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const bool names = file >= 0 && dir >= 0 && ::linkat(file, "", dir, ".", AT_EMPTY_PATH) != 0
                       && errno == EEXIST;
    for (const int fd : {file, dir})
        if (fd >= 0)
            ::close(fd);
    return names;
}

// Each system call the save makes after it says "ready", as strace names it
// and counts it (its how-manieth call of that name in the process).
struct SystemCall {
    QString name;
    int number;
};

struct TracedSave {
    std::vector<SystemCall> calls;  // those after "ready"
    QMap<QString, int> before;      // how many of each name came before it
};

std::optional<TracedSave> TraceTheSave(const KillScene& scene, const QString& under)
{
    QTemporaryDir folder(under + "/trace-XXXXXX");
    QTemporaryDir traceFolder;
    if (!MakeKillScene(scene, folder.path()))
        return std::nullopt;
    const QString trace = traceFolder.filePath("trace");
    QProcess strace;
    strace.start("strace", StraceOptions(scene) + QStringList{"-o", trace}
                               + SaveOnceArguments(scene, folder.path()));
    if (!strace.waitForFinished(30000) || strace.exitCode() != 0)
        return std::nullopt;
    QMap<QString, int> counts;
    TracedSave save;
    bool ready = false;
    for (const QByteArray& line : ReadBytes(trace).split('\n')) {
        const qsizetype open = line.indexOf('(');
        if (open <= 0 || !std::isalpha(static_cast<unsigned char>(line[0])))
            continue;
        const QString name = QString::fromLatin1(line.left(open));
        const int number = ++counts[name];
        if (ready)
            save.calls.push_back({name, number});
        else
            save.before[name] = number;
        ready = ready || line.startsWith("write(1, \"ready\\n\"");
    }
    return save;
}

// The save's system calls, from two traced runs. A name the process calls a
// varying number of times while it starts (reading /proc under the
// sanitizers, say) cannot be counted to the save's own calls and is left out,
// and named in the test's output; kills at the calls around it still come
// before and after it.
std::optional<std::vector<SystemCall>> SystemCallsOfTheSave(const KillScene& scene,
                                                            QStringList& leftOut,
                                                            const QString& under = QDir::tempPath())
{
    const std::optional<TracedSave> first = TraceTheSave(scene, under);
    const std::optional<TracedSave> second = TraceTheSave(scene, under);
    if (!first || !second)
        return std::nullopt;
    std::vector<SystemCall> calls;
    for (const SystemCall& call : first->calls) {
        if (first->before.value(call.name) == second->before.value(call.name))
            calls.push_back(call);
        else if (!leftOut.contains(call.name))
            leftOut << call.name;
    }
    return calls;
}

// Whether the traced calls sync a file: every save and export syncs what it wrote.
bool SyncsAFile(const std::vector<SystemCall>& calls)
{
    return std::any_of(calls.begin(), calls.end(), [](const SystemCall& call) {
        return call.name == "fdatasync" || call.name == "fsync";
    });
}

bool IsLeftCopy(const QString& name)
{
    static const QRegularExpression copy(QStringLiteral("^\\.design\\.kumi\\.[0-9a-f]{8}$"));
    return copy.match(name).hasMatch();
}

// What the file holds after a kill: "old", "new", "none" or "neither".
QString KilledSaveLeft(const KillScene& scene, const QString& path)
{
    if (!QFile::exists(path))
        return QStringLiteral("none");
    if (scene.how == "export") {
        const QByteArray bytes = ReadBytes(path);
        for (const char* which : {"old", "new"})
            if (bytes == ExportBytes(which))
                return which;
        return QStringLiteral("neither");
    }
    return DesignIn(path);
}

// An ext4 file system in an image file, mounted on a loop device inside this
// test's mount namespace; detached however the test ends.
class LoopExt4 {
public:
    // 'commitSeconds': how long ext4 may hold changes in its journal before
    // it writes them by itself, long enough that only a sync writes them here.
    LoopExt4(const QString& image, const QString& mountPoint, bool format) : mountPoint_(mountPoint)
    {
        if (format && !Run("mkfs.ext4", {"-q", "-F", image}))
            return;
        mounted_ = QDir().mkpath(mountPoint)
                   && Run("mount", {"-o", "loop,commit=300", image, mountPoint});
    }
    ~LoopExt4()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(mountPoint_).constData(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }
    QString Error() const { return error_; }

private:
    bool Run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0)
            return true;
        error_ = program + ": " + process.errorString() + " " + process.readAll();
        return false;
    }

    QString mountPoint_;
    bool mounted_ = false;
    QString error_;
};

}  // namespace

Q_DECLARE_METATYPE(KillScene)

class TestSaveKills : public QObject {
    Q_OBJECT

private slots:
    void killAfterEverySystemCall_data();
    void killAfterEverySystemCall();
    void savedDesignSurvivesAPowerCut_data();
    void savedDesignSurvivesAPowerCut();
    void powerCutAtAnySystemCallLeavesNoHiddenCopy_data();
    void powerCutAtAnySystemCallLeavesNoHiddenCopy();
};

void TestSaveKills::killAfterEverySystemCall_data()
{
    QTest::addColumn<KillScene>("scene");
    // clang-format off
    //                                                       how       before  after  linked no fallocate saveonce's option
    QTest::newRow("by rename")                      << KillScene{"save",   "old",  "new", false, false};
    QTest::newRow("in place, fallocate, longer")    << KillScene{"save",   "old",  "new", true,  false};
    QTest::newRow("in place, fallocate, shorter")   << KillScene{"save",   "new",  "old", true,  false};
    QTest::newRow("in place, no fallocate, longer") << KillScene{"save",   "old",  "new", true,  true};
    QTest::newRow("in place, no fallocate, shorter")<< KillScene{"save",   "new",  "old", true,  true};
    QTest::newRow("a new file")                     << KillScene{"save",   "none", "new", false, false};
    QTest::newRow("export over an old file")        << KillScene{"export", "old",  "new", false, false};
    QTest::newRow("export, a new file")             << KillScene{"export", "none", "new", false, false};
    QTest::newRow("by rename, /proc not mounted")   << KillScene{"save",   "old",  "new", false, false, "--no-proc"};
    QTest::newRow("a new file, /proc not mounted")  << KillScene{"save",   "none", "new", false, false, "--no-proc"};
    QTest::newRow("by rename, made with a name")    << KillScene{"save",   "old",  "new", false, false, "--named"};
    QTest::newRow("a new file, made with a name")   << KillScene{"save",   "none", "new", false, false, "--named"};
    // clang-format on
}

// SIGKILL on entering each system call the save or export makes, one run
// each, so after every one of them: the file reads as what stood there
// before or as what was written, never a third content; a second name shows
// the same; and nothing stays beside it but, at most, a hidden copy that the
// next save or export into the folder removes. A new file without a name
// leaves such a copy only from its first rename to the removal of the old
// file it exchanged out, and then a whole one; /proc is not needed for that.
// Only a file system that makes no unnamed files leaves one (perhaps cut
// short) while the new file is written.
namespace {

// One saving process stopped at one system call, in a scene of its own.
struct Kill {
    SystemCall call;
    bool renaming;  // whether a hidden copy may be left there
    QTemporaryDir folder;
    QStringList names;  // what stood in the folder before
    QProcess strace;

    QString Where() const
    {
        return QStringLiteral("killed at %1 #%2").arg(call.name).arg(call.number);
    }
};

void StartKill(Kill& kill, const KillScene& scene, const QStringList& straceOptions)
{
    QVERIFY(MakeKillScene(scene, kill.folder.path()));
    kill.names = Names(kill.folder.path());
    kill.strace.start("strace", straceOptions
                                    + QStringList{"-o", "/dev/null", "-e",
                                                  QStringLiteral("inject=%1:signal=SIGKILL:when=%2")
                                                      .arg(kill.call.name)
                                                      .arg(kill.call.number)}
                                    + SaveOnceArguments(scene, kill.folder.path()));
}

// What the kill left, and what the next save into the folder leaves. Counts
// the hidden copies in 'leftCopies'.
void CheckKill(Kill& kill, const KillScene& scene, int& leftCopies)
{
    const QString where = kill.Where();
    const QString folder = kill.folder.path();
    const QString path = kill.folder.filePath("design.kumi");
    QVERIFY(kill.strace.waitForFinished(30000));
    const QByteArray said = kill.strace.readAllStandardOutput();
    QVERIFY2(kill.strace.exitStatus() == QProcess::CrashExit && said.startsWith("ready\n"),
             qPrintable(where + ": not killed after it was ready; it said " + said));

    const QString left = KilledSaveLeft(scene, path);
    QVERIFY2(left == scene.before || left == scene.after,
             qPrintable(where + " left " + left + ": "
                        + QString::fromLatin1(ReadBytes(path).right(300))));
    if (scene.hardLinked)
        QVERIFY2(ReadBytes(kill.folder.filePath("second name.kumi")) == ReadBytes(path),
                 qPrintable(where));
    const bool named = scene.saver == "--named";
    QStringList shown = Names(folder);
    for (const QString& copy : shown.filter(QRegularExpression("^\\.design\\.kumi\\."))) {
        QVERIFY2(named || kill.renaming, qPrintable(where + " left a hidden copy: " + copy));
        const QString held = KilledSaveLeft(scene, kill.folder.filePath(copy));
        QVERIFY2(named || held == scene.before || held == scene.after,
                 qPrintable(where + " left a hidden copy that is cut short: " + copy));
    }
    leftCopies += int(shown.removeIf(IsLeftCopy));
    shown.removeOne("design.kumi");
    QStringList expected = kill.names;
    expected.removeOne("design.kumi");
    QVERIFY2(shown == expected, qPrintable(where + ": " + Names(folder).join(", ")));

    // The next save or export into the folder leaves nothing beside the file.
    if (scene.how == "export")
        QVERIFY(!ReplaceWholeFile(path, "a later picture"));
    else
        WritePatternFile(path, OldDesign());
    expected << "design.kumi";
    expected.sort();
    QVERIFY2(Names(folder) == expected,
             qPrintable(where + ", then saved again: " + Names(folder).join(", ")));
}

}  // namespace

void TestSaveKills::killAfterEverySystemCall()
{
    QFETCH(KillScene, scene);
    if (QStandardPaths::findExecutable("strace").isEmpty())
        QSKIP("strace is not installed (scripts/setup installs it)");
    if (scene.saver == "--no-proc" && !NamesUnnamedFilesWithoutProc(QDir::tempPath()))
        QSKIP("this kernel (before Linux 6.10) lets a user name an unnamed file only through "
              "/proc; without it the save makes its new file with a name, as the rows 'made "
              "with a name' show; run as root (as CI does) to test this");
    QStringList leftOut;
    const std::optional<std::vector<SystemCall>> calls = SystemCallsOfTheSave(scene, leftOut);
    if (!calls)
        QSKIP("strace cannot trace here (ptrace is not allowed)");
    QVERIFY2(SyncsAFile(*calls), "the save was not traced after it said it was ready");

    // Two kills at a time, one for each core; each has a folder of its own.
    constexpr std::size_t AtOnce = 2;
    const QStringList options = StraceOptions(scene);
    int leftCopies = 0;
    bool renaming = false;  // from the first rename to the next removal of a name
    std::vector<std::unique_ptr<Kill>> running;
    for (std::size_t next = 0; next < calls->size() || !running.empty();) {
        while (next < calls->size() && running.size() < AtOnce) {
            const SystemCall& call = (*calls)[next++];
            renaming = renaming || call.name.startsWith("rename");
            const bool mayLeaveCopy = renaming;
            renaming = renaming && call.name != "unlinkat";
            if (scene.noFallocate && call.name == "fallocate")
                continue;  // refused and changes nothing: the next call's kill covers it
            running.push_back(std::make_unique<Kill>());
            running.back()->call = call;
            running.back()->renaming = mayLeaveCopy;
            StartKill(*running.back(), scene, options);
            if (QTest::currentTestFailed())
                return;
        }
        if (running.empty())
            break;
        CheckKill(*running.front(), scene, leftCopies);
        if (QTest::currentTestFailed())
            return;
        running.erase(running.begin());
    }
    qInfo("%zu kill points; %d left a hidden copy, removed by the next save; not counted: %s",
          calls->size(), leftCopies, qPrintable(leftOut.join(", ")));
}

void TestSaveKills::savedDesignSurvivesAPowerCut_data()
{
    QTest::addColumn<bool>("oldFile");
    QTest::newRow("over an old file") << true;
    QTest::newRow("a new file") << false;
}

// The disk of an ext4 file system copied right after a save reports success,
// as a power cut would leave it (what the file system has not yet written is
// not in the copy), and the copy mounted, its journal replayed: the file
// holds the new design.
void TestSaveKills::savedDesignSurvivesAPowerCut()
{
    QFETCH(bool, oldFile);
    if (!RunsAsRealRoot() || !Mounting.granted)
        QSKIP("mounting a disk image on a loop device needs root (CI runs as root)");
    if (QStandardPaths::findExecutable("mkfs.ext4").isEmpty())
        QSKIP("mkfs.ext4 is not installed (scripts/setup installs e2fsprogs)");
    QTemporaryDir work;
    const QString image = work.filePath("disk.img");
    const QString cut = work.filePath("after-the-cut.img");
    QFile file(image);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(32 << 20));
    file.close();
    std::optional<LoopExt4> disk(std::in_place, image, work.filePath("disk"), true);
    if (!disk->Mounted())
        QSKIP(qPrintable("cannot make and mount an ext4 image here: " + disk->Error()));
    const QString path = work.filePath("disk/design.kumi");
    if (oldFile)
        WritePatternFile(path, OldDesign());
    ::sync();  // the old state is on the disk before the save begins

    WritePatternFile(path, NewDesign());
    QVERIFY(QFile::copy(image, cut));
    disk.reset();

    const LoopExt4 afterTheCut(cut, work.filePath("after"), false);
    QVERIFY2(afterTheCut.Mounted(), qPrintable(afterTheCut.Error()));
    QCOMPARE(DesignIn(work.filePath("after/design.kumi")), QStringLiteral("new"));
}

void TestSaveKills::powerCutAtAnySystemCallLeavesNoHiddenCopy_data()
{
    QTest::addColumn<KillScene>("scene");
    // clang-format off
    //                                                     how       before  after  linked no fallocate saveonce's option
    QTest::newRow("by rename, /proc not mounted") << KillScene{"save",   "old",  "new", false, false, "--no-proc"};
    // clang-format on
}

// The disk of an ext4 file system copied as a power cut leaves it, while the
// save stands at each of its system calls in turn (killed there, with
// nothing synced since), and the copy mounted, its journal replayed: the file
// holds the old or the new design, and no hidden copy stands beside it, where
// /proc is not mounted too.
void TestSaveKills::powerCutAtAnySystemCallLeavesNoHiddenCopy()
{
    QFETCH(KillScene, scene);
    if (!RunsAsRealRoot() || !Mounting.granted)
        QSKIP("mounting a disk image on a loop device needs root (CI runs as root)");
    if (QStandardPaths::findExecutable("mkfs.ext4").isEmpty()
        || QStandardPaths::findExecutable("strace").isEmpty())
        QSKIP("mkfs.ext4 or strace is not installed (scripts/setup installs e2fsprogs, strace)");
    QTemporaryDir work;
    const QString image = work.filePath("disk.img");
    const QString cut = work.filePath("after-the-cut.img");
    const QString mounted = work.filePath("disk");
    QFile file(image);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(32 << 20));
    file.close();
    const LoopExt4 disk(image, mounted, true);
    if (!disk.Mounted())
        QSKIP(qPrintable("cannot make and mount an ext4 image here: " + disk.Error()));
    QStringList leftOut;
    const std::optional<std::vector<SystemCall>> calls =
        SystemCallsOfTheSave(scene, leftOut, mounted);
    QVERIFY2(calls && SyncsAFile(*calls), "the save was not traced after it said it was ready");

    int point = 0;
    for (const SystemCall& call : *calls) {
        const QString where = QStringLiteral("cut at %1 #%2").arg(call.name).arg(call.number);
        const QString folder = mounted + '/' + QString::number(++point);
        QVERIFY(QDir().mkdir(folder) && MakeKillScene(scene, folder));
        const QStringList names = Names(folder);
        ::sync();  // what stood there before is on the disk
        QProcess strace;
        strace.start("strace", StraceOptions(scene)
                                   + QStringList{"-o", "/dev/null", "-e",
                                                 QStringLiteral("inject=%1:signal=SIGKILL:when=%2")
                                                     .arg(call.name)
                                                     .arg(call.number)}
                                   + SaveOnceArguments(scene, folder));
        QVERIFY(strace.waitForFinished(30000) && strace.exitStatus() == QProcess::CrashExit);
        QFile::remove(cut);
        QVERIFY(QFile::copy(image, cut));

        const LoopExt4 afterTheCut(cut, work.filePath("after"), false);
        QVERIFY2(afterTheCut.Mounted(), qPrintable(afterTheCut.Error()));
        const QString there = work.filePath("after/") + QString::number(point);
        const QString left = KilledSaveLeft(scene, there + "/design.kumi");
        QVERIFY2(left == scene.before || left == scene.after, qPrintable(where + " left " + left));
        QVERIFY2(Names(there) == names, qPrintable(where + ": " + Names(there).join(", ")));
    }
    qInfo("%d points of a power cut; not counted: %s", point, qPrintable(leftOut.join(", ")));
}

QTEST_GUILESS_MAIN(TestSaveKills)
#include "tst_savekills.moc"
