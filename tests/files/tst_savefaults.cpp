// SPDX-License-Identifier: MIT
// Saving when the disk fails or the saving process dies: the file on disk is
// always one whole design, the old one or the new one.
#include "asuser.h"
#include "filefixtures.h"
#include "patternfile.h"
#include "twodesigns.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace {

// Mounting needs a mount namespace of our own: as root one is made at once;
// as a user, inside a new user namespace, which the kernel allows only while
// the process has a single thread, so this runs before main. Mounts made in
// it vanish with the process and are never seen outside it.
struct MountPermission {
    bool granted = false;
    std::string refusal;
};

bool WriteProcFile(const char* path, const std::string& text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

MountPermission EnterOwnMountNamespace()
{
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid == 0) {
        if (::unshare(CLONE_NEWNS) != 0)
            return {false, std::string("unshare(CLONE_NEWNS): ") + std::strerror(errno)};
    } else {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return {false, std::string("no user namespace: ") + std::strerror(errno)};
        if (!WriteProcFile("/proc/self/setgroups", "deny")
            || !WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1")
            || !WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return {false, "cannot map the user into the new user namespace"};
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return {false, std::string("cannot make the mounts private: ") + std::strerror(errno)};
    return {true, {}};
}

const MountPermission Mounting = EnterOwnMountNamespace();

// A small memory file system over a fresh temporary folder, unmounted
// however the test ends.
class ScratchFileSystem {
public:
    explicit ScratchFileSystem(const QByteArray& options) : options_(options)
    {
        mounted_ =
            folder_.isValid()
            && ::mount("tmpfs", Native(), "tmpfs", MS_NOSUID | MS_NODEV, options_.constData()) == 0;
        if (!mounted_)
            error_ = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~ScratchFileSystem()
    {
        if (mounted_)
            ::umount2(Native(), MNT_DETACH);
    }

    bool Mounted() const { return mounted_; }
    QString Error() const { return error_; }
    QString Path() const { return folder_.path(); }
    QString FilePath(const QString& name) const { return folder_.filePath(name); }

    bool MakeReadOnly()
    {
        return ::mount("tmpfs", Native(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                       options_.constData())
               == 0;
    }

private:
    const char* Native() const
    {
        native_ = QFile::encodeName(folder_.path());
        return native_.constData();
    }

    QTemporaryDir folder_;
    QByteArray options_;
    mutable QByteArray native_;
    bool mounted_ = false;
    QString error_;
};

// Writes into 'path' until the file system has no byte left, halving the
// pieces after each refusal so that the last page is used up too.
bool FillUp(const QString& path)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const std::vector<char> block(64 * 1024, 'x');
    std::size_t piece = block.size();
    while (piece > 0) {
        if (::write(fd, block.data(), piece) >= 0)
            continue;
        if (errno != ENOSPC) {
            ::close(fd);
            return false;
        }
        piece /= 2;
    }
    return ::close(fd) == 0;
}

struct FreeSpace {
    unsigned long long bytes = 0;
    unsigned long long files = 0;
};

FreeSpace FreeSpaceOf(const QString& folder)
{
    struct statvfs info {};
    if (::statvfs(QFile::encodeName(folder).constData(), &info) != 0)
        return {~0ULL, ~0ULL};
    return {static_cast<unsigned long long>(info.f_bavail) * info.f_frsize, info.f_ffree};
}

// The names in a folder with a digest of each file's bytes.
QStringList Listing(const QString& folder)
{
    QStringList entries;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        const QByteArray digest =
            QCryptographicHash::hash(ReadBytes(dir.filePath(name)), QCryptographicHash::Sha1);
        entries << name + ' ' + QString::fromLatin1(digest.toHex());
    }
    return entries;
}

QString DesignName(const PatternState& state)
{
    const auto same = [&state](const PatternState& design) {
        for (int cell = 1; cell <= CellCount; ++cell)
            if (state.CellColor(cell) != design.CellColor(cell))
                return false;
        for (int thread = 1; thread <= ThreadCount; ++thread)
            if (state.ThreadColor(thread) != design.ThreadColor(thread))
                return false;
        return true;
    };
    if (same(OldDesign()))
        return QStringLiteral("old");
    if (same(NewDesign()))
        return QStringLiteral("new");
    return QStringLiteral("neither");
}

}  // namespace

class TestSaveFaults : public QObject {
    Q_OBJECT

private slots:
    void failedSaveLeavesTheFileSystemAsItWas_data();
    void failedSaveLeavesTheFileSystemAsItWas();
    void inPlaceSaveOnAFullDisk_data();
    void inPlaceSaveOnAFullDisk();
    void saveThatRunsOutOfMemoryLeavesTheFile();
    void killedSaveLeavesAWholeDesign();
};

void TestSaveFaults::failedSaveLeavesTheFileSystemAsItWas_data()
{
    // clang-format off
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("oldFile");
    QTest::newRow("no space left, over an old file") << "no space" << true;
    QTest::newRow("no space left, a new file") << "no space" << false;
    QTest::newRow("no file can be added, over an old file") << "no inodes" << true;
    QTest::newRow("read-only file system, over an old file") << "read-only" << true;
    QTest::newRow("read-only file system, a new file") << "read-only" << false;
    // clang-format on
}

void TestSaveFaults::failedSaveLeavesTheFileSystemAsItWas()
{
    QFETCH(QString, fault);
    QFETCH(bool, oldFile);
    if (!Mounting.granted)
        QSKIP(qPrintable("cannot mount a scratch file system here ("
                         + QString::fromStdString(Mounting.refusal)
                         + "); run as root or where user namespaces are allowed"));

    // Room for a few pattern files; with "no inodes" only the root folder and
    // the old file fit.
    ScratchFileSystem disk(fault == "no inodes" ? "size=256k,nr_inodes=2,mode=0755"
                                                : "size=256k,mode=0755");
    QVERIFY2(disk.Mounted(), qPrintable("mount: " + disk.Error()));
    const QString path = disk.FilePath("design.kumi");
    if (oldFile) {
        // An old file with content of another program, which the save must not lose either.
        WritePatternFile(path, OldDesign());
        QVERIFY(WriteBytes(path, "; kept by hand\r\n" + ReadBytes(path) + "[Other]\r\nKey=1\r\n"));
    }
    if (fault == "no space") {
        QVERIFY(FillUp(disk.FilePath("filler")));
        QCOMPARE(FreeSpaceOf(disk.Path()).bytes, 0ULL);
    } else if (fault == "no inodes") {
        QCOMPARE(FreeSpaceOf(disk.Path()).files, 0ULL);
    } else {
        QVERIFY2(disk.MakeReadOnly(), std::strerror(errno));
    }
    const QStringList before = Listing(disk.Path());

    QString message;
    try {
        WritePatternFile(path, NewDesign());
    } catch (const EIniFileException& error) {
        message = error.message();
    }

    QCOMPARE(message, "Unable to write to " + path);
    QCOMPARE(Listing(disk.Path()), before);
    QCOMPARE(QFile::exists(path), oldFile);
}

void TestSaveFaults::inPlaceSaveOnAFullDisk_data()
{
    // clang-format off
    // The old design takes 905 bytes and the new one 790 more; a comment line
    // of 'padding' bytes before them decides how many 4 KiB pages each needs.
    QTest::addColumn<int>("padding");
    QTest::addColumn<bool>("saved");
    QTest::newRow("the new design needs a page the disk lacks: refused, the old file whole")
        << 3000 << false;
    QTest::newRow("the new design fits in the old file's pages: saved in place") << 5000 << true;
    // clang-format on
}

// The folder takes no new file, so a user's save writes the file in place;
// run as an unprivileged user, also where the tests run as root.
void TestSaveFaults::inPlaceSaveOnAFullDisk()
{
    QFETCH(int, padding);
    QFETCH(bool, saved);
    if (!Mounting.granted)
        QSKIP(qPrintable("cannot mount a scratch file system here ("
                         + QString::fromStdString(Mounting.refusal)
                         + "); run as root or where user namespaces are allowed"));
    const Identities ids = TestIdentities();
    ScratchFileSystem disk("size=256k,mode=0755");
    QVERIFY2(disk.Mounted(), qPrintable("mount: " + disk.Error()));
    const QString folder = disk.FilePath("locked");
    const QString path = folder + "/design.kumi";
    QVERIFY(QDir().mkdir(folder));
    WritePatternFile(path, OldDesign());
    const QByteArray comment = "; " + QByteArray(padding, 'x') + "\r\n";
    QVERIFY(WriteBytes(path, comment + ReadBytes(path)));
    for (const QString& made : {folder, path})
        QCOMPARE(::chown(QFile::encodeName(made).constData(), ids.saver, ids.saverGroup), 0);
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    QVERIFY(FillUp(disk.FilePath("filler")));
    QCOMPARE(FreeSpaceOf(disk.Path()).bytes, 0ULL);
    const QByteArray before = ReadBytes(path);

    const int result = RunAsSaver(ids, [&path] {
        try {
            WritePatternFile(path, NewDesign());
            return 0;
        } catch (const EIniFileException&) {
            return 1;
        }
    });

    QCOMPARE(result, saved ? 0 : 1);
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    QCOMPARE(info.st_uid, ids.saver);
    QCOMPARE(info.st_gid, ids.saverGroup);
    QCOMPARE(int(info.st_mode & 07777), 0644);
    QCOMPARE(int(info.st_nlink), 1);
    if (saved) {
        PatternState read;
        ReadPatternFile(path, read);
        QCOMPARE(DesignName(read), QStringLiteral("new"));
        QVERIFY(ReadBytes(path).startsWith(comment));
    } else {
        QCOMPARE(ReadBytes(path), before);
    }
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"design.kumi"});
}

// The largest file a save takes, one line end per byte, which costs the
// most memory, saved by a process that has no memory to spare.
void TestSaveFaults::saveThatRunsOutOfMemoryLeavesTheFile()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP(
        "AddressSanitizer holds the address space a limit would cut, and ends the process when an "
        "allocation fails; the release build runs this");
#endif
    QTemporaryDir dir;
    const QString path = dir.filePath("design.kumi");
    const QByteArray before(64 * 1024, '\n');
    QVERIFY(WriteBytes(path, before));

    QProcess saver;
    saver.start(QStringLiteral(KUMI16_LOW_MEMORY_SAVE), {path});
    QVERIFY(saver.waitForFinished(30000));

    QCOMPARE(saver.readAllStandardOutput(), QByteArray("refused\n"));
    QCOMPARE(saver.exitStatus(), QProcess::NormalExit);
    QCOMPARE(ReadBytes(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"design.kumi"});
}

void TestSaveFaults::killedSaveLeavesAWholeDesign()
{
    constexpr int Kills = 200;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("design.kumi");

    // The only two files that may ever be found, and how long one save takes.
    WritePatternFile(dir.filePath("new.kumi"), NewDesign());
    const QByteArray newBytes = ReadBytes(dir.filePath("new.kumi"));
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 5; ++i)
        WritePatternFile(dir.filePath("old.kumi"), OldDesign());
    const qint64 saveMicroseconds = std::max<qint64>(timer.nsecsElapsed() / 5000, 50);
    const QByteArray oldBytes = ReadBytes(dir.filePath("old.kumi"));
    QVERIFY(oldBytes != newBytes);

    quint32 seed = QRandomGenerator::global()->generate();
    if (qEnvironmentVariableIsSet("KUMI16_KILL_SEED"))
        seed = qEnvironmentVariableIntValue("KUMI16_KILL_SEED");
    qInfo("killing the saving process %d times, a save taking %lld us; KUMI16_KILL_SEED=%u repeats "
          "this",
          Kills, saveMicroseconds, seed);
    QRandomGenerator random(seed);

    QMap<QString, int> found;
    for (int kill = 1; kill <= Kills; ++kill) {
        QProcess saver;
        saver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        saver.start(QStringLiteral(KUMI16_SAVE_LOOP), {path});
        QVERIFY2(saver.waitForReadyRead(30000), "the saving process did not start saving");
        QCOMPARE(saver.readAll(), QByteArray("ready\n"));
        // Mostly within the next few saves; every tenth kill later on, so that
        // both designs turn up even when saves take longer than measured.
        const qint64 within = (kill % 10 == 0 ? 100 : 4) * saveMicroseconds;
        QThread::usleep(random.bounded(static_cast<quint32>(within)));
        saver.kill();
        QVERIFY(saver.waitForFinished(30000));
        QCOMPARE(saver.exitStatus(), QProcess::CrashExit);

        const QByteArray bytes = ReadBytes(path);
        PatternState read;
        ReadPatternFile(path, read);
        const QString design = DesignName(read);
        QVERIFY2(design != "neither",
                 qPrintable(QStringLiteral("kill %1 left a file that is neither design: %2 bytes")
                                .arg(kill)
                                .arg(bytes.size())));
        QCOMPARE(bytes, design == "old" ? oldBytes : newBytes);
        ++found[design];
    }
    qInfo("old design %d times, new design %d times", found.value("old"), found.value("new"));
    // Both show up when the kills land while saving is under way.
    QVERIFY(found.value("old") > 0);
    QVERIFY(found.value("new") > 0);
}

QTEST_GUILESS_MAIN(TestSaveFaults)
#include "tst_savefaults.moc"
