// SPDX-License-Identifier: MIT
// Saving when the disk fails, another program moves the file or the saving
// process dies while it writes: the file on disk is always one whole design,
// the old one or the new one, or another program's file as that program left
// it. tst_savekills kills a save at every system call.
#include "asuser.h"
#include "filefixtures.h"
#include "filesaving.h"
#include "filesizelimitsetting.h"
#include "movingnames.h"
#include "ownmounts.h"
#include "patternfile.h"
#include "twodesigns.h"
#include "wholefilewrite.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <linux/fs.h>
#include <optional>
#include <sched.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

// Faults injected at the system calls that write a file. This program's own
// definitions stand in front of the C library's for the saving code linked
// into it; they pass every call on to the kernel until a test arms them.
namespace injected {

bool armed = false;
bool noFallocate = false;  // as on ext2, FAT or an NFS of old: EOPNOTSUPP
int failAt = 0;            // the call that fails, counted from 1 once armed; 0: none
int calls = 0;
bool killAtSync = false;  // the process kills itself (SIGKILL) when it syncs a file
bool writeFailsNext = false;
// Run once, at the first read of a file while armed (another program's move,
// made while a save reads the old content), or at the first sync.
std::function<void()> atFirstRead;
std::function<void()> atFirstSync;
bool noUnnamedFiles = false;  // as on NFS: open() refuses O_TMPFILE
int writtenMode = -1;         // every mode bit a file under a hidden name had while written
int syncedMode = -1;          // its mode when its content is synced

// Whether this call is the one to fail.
bool Fails() { return armed && ++calls == failAt; }

int Refuse(int error)
{
    errno = error;
    return -1;
}

// The mode of an open file that has a hidden name (a save's new file made
// with a name), or -1.
int ModeOfNamedFile(int fd)
{
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    const QFileInfo file(QFile::symLinkTarget(QString::fromLatin1(self)));
    struct stat info {};
    return file.fileName().startsWith('.') && ::fstat(fd, &info) == 0 ? int(info.st_mode & 07777)
                                                                      : -1;
}

// A write that fails writes half its bytes first, as one that meets a full disk does.
ssize_t WriteAt(int fd, const void* bytes, size_t count, off_t offset)
{
    if (const int mode = armed && noUnnamedFiles ? ModeOfNamedFile(fd) : -1; mode >= 0)
        writtenMode = std::max(writtenMode, 0) | mode;
    if (writeFailsNext) {
        writeFailsNext = false;
        return Refuse(ENOSPC);
    }
    if (Fails()) {
        if (count < 2)
            return Refuse(ENOSPC);
        writeFailsNext = true;
        count /= 2;
    }
    return ::syscall(SYS_pwrite64, fd, bytes, count, offset);
}

int Allocate(int fd, int mode, off_t offset, off_t length)
{
    if (armed && noFallocate)
        return Refuse(EOPNOTSUPP);
    if (Fails())
        return Refuse(ENOSPC);
    return static_cast<int>(::syscall(SYS_fallocate, fd, mode, offset, length));
}

int Truncate(int fd, off_t length)
{
    return Fails() ? Refuse(EIO) : static_cast<int>(::syscall(SYS_ftruncate, fd, length));
}

ssize_t Read(int fd, void* bytes, size_t count)
{
    if (armed && atFirstRead)
        std::exchange(atFirstRead, {})();
    return ::syscall(SYS_read, fd, bytes, count);
}

int OpenAt(int folder, const char* path, int flags, mode_t mode)
{
    if (armed && noUnnamedFiles && (flags & __O_TMPFILE) == __O_TMPFILE)
        return Refuse(EOPNOTSUPP);
    return static_cast<int>(::syscall(SYS_openat, folder, path, flags, mode));
}

int Sync(int fd)
{
    if (armed && noUnnamedFiles && ModeOfNamedFile(fd) >= 0)
        syncedMode = ModeOfNamedFile(fd);
    if (armed && killAtSync)
        ::raise(SIGKILL);
    if (armed && atFirstSync)
        std::exchange(atFirstSync, {})();
    return Fails() ? Refuse(EIO) : static_cast<int>(::syscall(SYS_fdatasync, fd));
}

}  // namespace injected

extern "C" {
ssize_t pwrite(int fd, const void* bytes, size_t count, off_t offset)
{
    return injected::WriteAt(fd, bytes, count, offset);
}
ssize_t pwrite64(int fd, const void* bytes, size_t count, off_t offset)
{
    return injected::WriteAt(fd, bytes, count, offset);
}
int fallocate(int fd, int mode, off_t offset, off_t length)
{
    return injected::Allocate(fd, mode, offset, length);
}
int fallocate64(int fd, int mode, off_t offset, off_t length)
{
    return injected::Allocate(fd, mode, offset, length);
}
int ftruncate(int fd, off_t length) { return injected::Truncate(fd, length); }
int ftruncate64(int fd, off_t length) { return injected::Truncate(fd, length); }
int fdatasync(int fd) { return injected::Sync(fd); }
ssize_t read(int fd, void* bytes, size_t count) { return injected::Read(fd, bytes, count); }
int openat(int folder, const char* path, int flags, ...)
{
    mode_t mode = 0;
    if (flags & (O_CREAT | __O_TMPFILE)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    return injected::OpenAt(folder, path, flags, mode);
}
}

namespace {

// Arms the faults for one save: 'failAt' 0 counts the calls without failing any.
class InjectedFaults {
public:
    InjectedFaults(bool noFallocate, int failAt)
    {
        injected::noFallocate = noFallocate;
        injected::failAt = failAt;
        injected::calls = 0;
        injected::writeFailsNext = false;
        injected::armed = true;
    }
    ~InjectedFaults() { injected::armed = false; }
    int Calls() const { return injected::calls; }
};

// Whether a save of 'state' to 'path' was refused.
bool SaveRefused(const QString& path, const PatternState& state)
{
    try {
        WritePatternFile(path, state);
        return false;
    } catch (const PatternFileError&) {
        return true;
    }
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

bool Rename(const QString& from, const QString& to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Whether process 'pid' waits for the save lock of the file 'path': it has
// the file open and sleeps between tries to take the lock.
bool WaitsForTheLock(qint64 pid, const QString& path)
{
    const QString proc = QStringLiteral("/proc/%1/").arg(pid);
    QFile syscall(proc + "syscall");
    if (!syscall.open(QIODevice::ReadOnly))
        return false;
    const long number = syscall.readAll().split(' ').value(0).toLong();
    if (number != SYS_nanosleep && number != SYS_clock_nanosleep)
        return false;
    const QDir fds(proc + "fd");
    for (const QString& fd : fds.entryList(QDir::Files | QDir::System))
        if (QFileInfo(fds.filePath(fd)).symLinkTarget() == path)
            return true;
    return false;
}

// A second Kumi16 process saving the third design into 'path'. Returns once
// it has either finished or come to wait for the file, whichever it does.
class SecondSaver {
public:
    explicit SecondSaver(const QString& path)
    {
        process_.start(QStringLiteral(KUMI16_SAVE_ONCE), {"save", path, "third"});
        process_.waitForStarted(30000);
        QElapsedTimer waited;
        waited.start();
        while (process_.state() == QProcess::Running && !WaitsForTheLock(process_.processId(), path)
               && waited.elapsed() < 30000)
            process_.waitForFinished(1);
    }
    // What it printed once it ended: "ready\nsaved\n" when it saved.
    QByteArray Result()
    {
        process_.waitForFinished(30000);
        return process_.readAllStandardOutput();
    }

private:
    QProcess process_;
};

// A folder in which names can only be added (chattr +a), made ordinary again
// however the test ends so that it can be removed.
class AppendOnlyFolder {
public:
    explicit AppendOnlyFolder(const QString& path) : path_(path) { set_ = SetAppendOnly(true); }
    ~AppendOnlyFolder()
    {
        if (set_)
            SetAppendOnly(false);
    }
    bool Set() const { return set_; }

private:
    bool SetAppendOnly(bool on)
    {
        const int fd =
            ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        if (fd >= 0)
            ::close(fd);
        return done;
    }

    QString path_;
    bool set_ = false;
};

}  // namespace

class TestSaveFaults : public QObject {
    Q_OBJECT

private slots:
    void failedSaveLeavesTheFileSystemAsItWas_data();
    void failedSaveLeavesTheFileSystemAsItWas();
    void inPlaceSaveOnAFullDisk_data();
    void inPlaceSaveOnAFullDisk();
    void saveFailingAtAnyStepLeavesTheOldFile_data();
    void saveFailingAtAnyStepLeavesTheOldFile();
    void fileMovedWhileTheSaveRuns_data();
    void fileMovedWhileTheSaveRuns();
    void namedTemporaryFileIsNoWiderThanTheOld_data();
    void namedTemporaryFileIsNoWiderThanTheOld();
    void appendOnlyFolderKeepsNoHiddenCopy_data();
    void appendOnlyFolderKeepsNoHiddenCopy();
    void fileSizeLimitIsAWriteError_data();
    void fileSizeLimitIsAWriteError();
    void saveThatRunsOutOfMemoryLeavesTheFile();
    void saveKilledWhileWritingLeavesNoTemporaryFile_data();
    void saveKilledWhileWritingLeavesNoTemporaryFile();
    void savesIntoAFileBoundOntoItsName();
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
    } catch (const PatternFileError& error) {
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
        } catch (const PatternFileError&) {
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
        QCOMPARE(DesignIn(path), QStringLiteral("new"));
        QVERIFY(ReadBytes(path).startsWith(comment));
    } else {
        QCOMPARE(ReadBytes(path), before);
    }
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"design.kumi"});
}

void TestSaveFaults::saveFailingAtAnyStepLeavesTheOldFile_data()
{
    // clang-format off
    QTest::addColumn<bool>("hardLinked");   // so the save writes the file in place
    QTest::addColumn<bool>("noFallocate");  // a file system without fallocate()
    QTest::addColumn<bool>("longer");       // the new content longer than the old
    QTest::newRow("in place, fallocate, longer")     << true  << false << true;
    QTest::newRow("in place, fallocate, shorter")    << true  << false << false;
    QTest::newRow("in place, no fallocate, longer")  << true  << true  << true;
    QTest::newRow("in place, no fallocate, shorter") << true  << true  << false;
    QTest::newRow("by rename, longer")               << false << false << true;
    // clang-format on
}

// Each step of a save (reserving room, each write, each sync, the cut to the
// new length) fails in turn, a write half way: after every one the save is
// refused and the file holds its old bytes at its old length, with nothing
// left beside it.
void TestSaveFaults::saveFailingAtAnyStepLeavesTheOldFile()
{
    QFETCH(bool, hardLinked);
    QFETCH(bool, noFallocate);
    QFETCH(bool, longer);
    QTemporaryDir dir;
    const QString path = dir.filePath("design.kumi");
    const PatternState before = longer ? OldDesign() : NewDesign();
    const PatternState after = longer ? NewDesign() : OldDesign();
    WritePatternFile(path, before);
    QVERIFY(WriteBytes(path, "; notes\r\n" + ReadBytes(path) + "[Other]\r\nKey=1\r\n"));
    if (hardLinked)
        QCOMPARE(::link(QFile::encodeName(path).constData(),
                        QFile::encodeName(dir.filePath("other name")).constData()),
                 0);
    const QByteArray old = ReadBytes(path);
    const QStringList listing = Listing(dir.path());

    int steps = 0;
    {
        const QString copy = dir.filePath("copy.kumi");
        QVERIFY(WriteBytes(copy, old));
        if (hardLinked)
            QCOMPARE(::link(QFile::encodeName(copy).constData(),
                            QFile::encodeName(dir.filePath("copy link")).constData()),
                     0);
        const InjectedFaults counting(noFallocate, 0);
        QVERIFY(!SaveRefused(copy, after));
        steps = counting.Calls();
        QFile::remove(copy);
        QFile::remove(dir.filePath("copy link"));
    }
    QVERIFY2(steps >= 2, qPrintable(QString::number(steps)));

    for (int step = 1; step <= steps; ++step) {
        bool refused = false;
        {
            const InjectedFaults faults(noFallocate, step);
            refused = SaveRefused(path, after);
        }
        QVERIFY2(refused, qPrintable(QString("step %1 of %2 failed unseen").arg(step).arg(steps)));
        QVERIFY2(ReadBytes(path) == old,
                 qPrintable(QString("step %1 of %2 changed the file").arg(step).arg(steps)));
        QCOMPARE(Listing(dir.path()), listing);
    }
}

void TestSaveFaults::fileMovedWhileTheSaveRuns_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("at");    // when: "read", "sync", "link" or "rename"
    QTest::addColumn<QString>("way");   // how the save writes the file
    QTest::addColumn<bool>("asSaver");  // saved by an unprivileged user, not by the test
    const auto rows = [](const char* name, const char* move, const char* at, const char* way) {
        QTest::addRow("%s, as the test runs", name) << QString(move) << at << way << false;
        QTest::addRow("%s, as an unprivileged user", name) << QString(move) << at << way << true;
    };
    // clang-format off
    //                                                                  move        at        way
    rows("removed while read, by rename",                               "removed",  "read",   "unnamed");
    rows("removed while read, in place",                                "removed",  "read",   "in place");
    rows("removed as the new file is named",                            "removed",  "link",   "unnamed");
    rows("removed at the exchange",                                     "removed",  "rename", "unnamed");
    rows("removed at the exchange, a new file made with a name",        "removed",  "rename", "named");
    rows("another file renamed over it while read, by rename",          "replaced", "read",   "unnamed");
    rows("another file renamed over it while read, in place",           "replaced", "read",   "in place");
    rows("another file renamed over it as the new file is named",       "replaced", "link",   "unnamed");
    rows("another file renamed over it at the exchange",                "replaced", "rename", "unnamed");
    rows("another file renamed over it at the exchange, a named file",  "replaced", "rename", "named");
    rows("another file renamed over it at the sync, no exchange",       "replaced", "sync",   "no exchange");
    rows("a second Kumi16 saves into it, by rename",                    "saved",    "read",   "unnamed");
    rows("a second Kumi16 saves into it, in place",                     "saved",    "read",   "in place");
    // clang-format on
}

namespace {

// How a save that met another program's move ended.
enum MovedSaveEnd {
    Saved = 0,                 // and a second Kumi16's save after it, where one came
    RefusedUnableToWrite = 1,  // "Unable to write to PATH"
    RefusedOtherwise = 2,
    SecondSaveLost = 3,
};

// Saves into 'path' while 'move' happens to it at the moment 'at' names:
// the save's first read of the old content, the sync of its new file, the
// link that gives the new file a hidden name, or the exchange of names.
int SaveWhileTheFileMoves(const QString& move, const QString& at, const QString& path,
                          const QString& intruder)
{
    std::optional<SecondSaver> second;
    const auto moveIt = [&] {
        if (move == "removed")
            QFile::remove(path);
        else if (move == "replaced")
            Rename(intruder, path);
        else
            second.emplace(path);
    };
    if (at == "read")
        injected::atFirstRead = moveIt;
    else if (at == "sync")
        injected::atFirstSync = moveIt;
    else
        movingnames::OnNext(at == "link" ? movingnames::At::Link : movingnames::At::Rename, moveIt);
    QString message;
    {
        const InjectedFaults watching(false, 0);
        if (move == "saved") {
            const bool saved = SaveFile(path, [](std::optional<std::string_view> oldContent) {
                return std::optional(std::string(oldContent.value_or("")) + "; saved first\r\n");
            });
            if (!saved)
                message = "the first save failed";
        } else {
            try {
                WritePatternFile(path, NewDesign());
            } catch (const PatternFileError& error) {
                message = error.message();
            }
        }
    }
    const bool moved = !injected::atFirstRead && !injected::atFirstSync && !movingnames::next.move;
    injected::atFirstRead = nullptr;
    injected::atFirstSync = nullptr;
    movingnames::next = {};
    if (!moved)
        qWarning("the save never came to the moment of the move");
    if (!message.isEmpty() && message != "Unable to write to " + path)
        qWarning("the save said: %s", qPrintable(message));
    if (!moved || (!message.isEmpty() && message != "Unable to write to " + path))
        return RefusedOtherwise;
    if (!message.isEmpty())
        return RefusedUnableToWrite;
    if (move == "saved") {
        const QByteArray result = second ? second->Result() : QByteArray("no second saver");
        if (result != "ready\nsaved\n") {
            qWarning("the second Kumi16 said: %s", result.constData());
            return SecondSaveLost;
        }
    }
    return Saved;
}

}  // namespace

// While a save runs, another program removes the file or renames another
// file over it (a sync client, an editor): the save must not report success,
// nor touch the file now at the name, up to the very moment its new file
// takes the name. A second Kumi16 saving into the same file waits for the
// first and saves on top of what it left, so that neither save is lost. As an
// unprivileged user too, who owns the folder and the files, and whose second
// Kumi16 is that user's as well.
void TestSaveFaults::fileMovedWhileTheSaveRuns()
{
    QFETCH(QString, move);
    QFETCH(QString, at);
    QFETCH(QString, way);
    QFETCH(bool, asSaver);
    const Identities ids = TestIdentities();
    if (!asSaver && ::geteuid() != 0)
        QSKIP("the test runs as a user: the row as an unprivileged user saves as this user");
    QTemporaryDir dir;
    const QString path = dir.filePath("design.kumi");
    const QString secondName = dir.filePath("second name.kumi");
    WritePatternFile(path, OldDesign());
    const QByteArray old = ReadBytes(path);
    const bool hardLinked = way == "in place";
    if (hardLinked)
        QCOMPARE(
            ::link(QFile::encodeName(path).constData(), QFile::encodeName(secondName).constData()),
            0);
    const QByteArray intruder = "[Other]\r\nWritten=elsewhere\r\n";
    QVERIFY(WriteBytes(dir.filePath("intruder"), intruder));
    if (asSaver)
        for (const QString& made : {dir.path(), path, dir.filePath("intruder")})
            QCOMPARE(::chown(QFile::encodeName(made).constData(), ids.saver, ids.saverGroup), 0);

    const auto save = [&] {
        injected::noUnnamedFiles = way == "named";
        movingnames::noExchange = way == "no exchange";
        const int end = SaveWhileTheFileMoves(move, at, path, dir.filePath("intruder"));
        injected::noUnnamedFiles = false;
        movingnames::noExchange = false;
        return end;
    };
    const int end = asSaver ? RunAsSaver(ids, save) : save();

    QStringList names = hardLinked ? QStringList{"design.kumi", "second name.kumi"}
                                   : QStringList{"design.kumi"};
    if (move == "removed") {
        QCOMPARE(end, int(RefusedUnableToWrite));
        names.removeOne("design.kumi");
    } else if (move == "replaced") {
        QCOMPARE(end, int(RefusedUnableToWrite));
        QCOMPARE(ReadBytes(path), intruder);
    } else {
        QCOMPARE(end, int(Saved));
        QVERIFY2(ReadDesign(path).design == ThirdDesign(),
                 "the second save's design is not in the file");
        QVERIFY2(ReadBytes(path).contains("; saved first"), "the first save was lost");
    }
    if (move != "replaced")
        names << "intruder";
    names.sort();
    if (hardLinked && move != "saved")
        QCOMPARE(ReadBytes(secondName), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             names);
}

void TestSaveFaults::namedTemporaryFileIsNoWiderThanTheOld_data()
{
    QTest::addColumn<bool>("exporting");
    QTest::addColumn<int>("oldMode");  // -1: no old file
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("newMode");  // the mode the file has after
    // clang-format off
    QTest::newRow("save over a file 0644")        << false << 0644 << 022 << 0644;
    QTest::newRow("save over a file 0640")        << false << 0640 << 022 << 0640;
    QTest::newRow("save over a file 0604")        << false << 0604 << 022 << 0604;
    QTest::newRow("save, a new file, umask 022")  << false << -1   << 022 << 0644;
    QTest::newRow("save, a new file, umask 077")  << false << -1   << 077 << 0600;
    QTest::newRow("export over a file 0644")      << true  << 0644 << 022 << 0644;
    QTest::newRow("export, a new file")           << true  << -1   << 022 << 0644;
    // clang-format on
}

// Where no unnamed file can be made (NFS, CIFS, 9p, sshfs) the new file is
// made under a hidden name and can be opened by name while it is written: it
// has no more than the old file's owner bits, never wider than 0600, until
// its content is complete, so that it is never open to more users than the
// old file is; only then does it get the old file's mode, or a new file's.
// Run as an unprivileged user.
void TestSaveFaults::namedTemporaryFileIsNoWiderThanTheOld()
{
    QFETCH(bool, exporting);
    QFETCH(int, oldMode);
    QFETCH(int, umask);
    QFETCH(int, newMode);
    const Identities ids = TestIdentities();
    QTemporaryDir dir;
    QCOMPARE(::chown(QFile::encodeName(dir.path()).constData(), ids.saver, ids.saverGroup), 0);
    const QString path = dir.filePath("design.kumi");
    if (oldMode >= 0) {
        WritePatternFile(path, OldDesign());
        QCOMPARE(::chown(QFile::encodeName(path).constData(), ids.saver, ids.saverGroup), 0);
        QVERIFY(SetMode(path, oldMode));
    }

    // 0 saved; 1 refused; 2 no named file was written; 3 wider than the old
    // file's owner bits while written; 4 wider than it ends when complete.
    const int result = RunAsSaver(ids, [&] {
        ::umask(mode_t(umask));
        injected::noUnnamedFiles = true;
        injected::writtenMode = -1;
        injected::syncedMode = -1;
        bool saved = false;
        {
            const InjectedFaults watching(false, 0);
            saved = exporting ? !ReplaceWholeFile(path, "a picture")
                              : !SaveRefused(path, NewDesign());
        }
        const int written = injected::writtenMode;
        const int complete = injected::syncedMode;
        if (!saved)
            return 1;
        if (written < 0 || complete < 0)
            return 2;
        if ((written & ~(oldMode < 0 ? 0600 : oldMode & 0600)) != 0)
            return 3;
        return (complete & ~newMode) == 0 ? 0 : 4;
    });

    QCOMPARE(result, 0);
    QCOMPARE(Mode(path), newMode);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"design.kumi"});
}

void TestSaveFaults::appendOnlyFolderKeepsNoHiddenCopy_data()
{
    QTest::addColumn<bool>("exporting");
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<bool>("written");
    // clang-format off
    QTest::newRow("save over a file: in place")       << false << true  << true;
    QTest::newRow("save, a new file")                 << false << false << true;
    QTest::newRow("export over a file: refused")      << true  << true  << false;
    QTest::newRow("export, a new file")               << true  << false << true;
    // clang-format on
}

// In a folder that removes and renames no names (chattr +a) a new file
// renamed over the old one would stay under its hidden name for good: a save
// writes the file in place there, and an export that cannot replace OUT is
// refused before it makes anything.
void TestSaveFaults::appendOnlyFolderKeepsNoHiddenCopy()
{
    QFETCH(bool, exporting);
    QFETCH(bool, oldFile);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString folder = dir.filePath("kept");
    const QString path = folder + "/design.kumi";
    QVERIFY(QDir().mkdir(folder));
    if (oldFile && exporting)
        QVERIFY(WriteBytes(path, "an old picture"));
    else if (oldFile)
        WritePatternFile(path, OldDesign());
    const QByteArray old = ReadBytes(path);
    const AppendOnlyFolder appendOnly(folder);
    if (!appendOnly.Set())
        QSKIP(qPrintable("cannot make a folder append-only here ("
                         + QString::fromLocal8Bit(std::strerror(errno))
                         + "); it takes root and a file system such as ext4"));

    const bool done = exporting ? !ReplaceWholeFile(path, "a picture")
                                : !SaveRefused(path, NewDesign());

    QCOMPARE(done, written);
    if (!written) {
        QCOMPARE(ReadBytes(path), old);
    } else if (exporting) {
        QCOMPARE(ReadBytes(path), QByteArray("a picture"));
    } else {
        QCOMPARE(DesignIn(path), QStringLiteral("new"));
    }
    QCOMPARE(Names(folder), QStringList{"design.kumi"});
}

void TestSaveFaults::fileSizeLimitIsAWriteError_data()
{
    // clang-format off
    QTest::addColumn<QString>("way");
    QTest::newRow("in place (hard-linked)") << "in place";
    QTest::newRow("by rename")              << "by rename";
    QTest::newRow("a new file")             << "new file";
    // clang-format on
}

// Under "ulimit -f 1" a save that would make the file pass 1024 bytes is
// refused like one that meets a full disk; the process is not killed and the
// old file is whole, with nothing left beside it.
void TestSaveFaults::fileSizeLimitIsAWriteError()
{
    QFETCH(QString, way);
    QTemporaryDir dir;
    const QString path = dir.filePath("design.kumi");
    if (way != "new file")
        WritePatternFile(path, OldDesign());
    if (way == "in place")
        QCOMPARE(::link(QFile::encodeName(path).constData(),
                        QFile::encodeName(dir.filePath("other name")).constData()),
                 0);
    const QByteArray old = ReadBytes(path);
    QVERIFY(old.size() < 1024);
    const QStringList listing = Listing(dir.path());

    const pid_t child = ::fork();
    if (child == 0) {
        TakeFileSizeLimitAsWriteError();
        const rlimit limit{1024, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(SaveRefused(path, NewDesign()) ? 1 : 0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status), qPrintable(QString("ended by signal %1").arg(WTERMSIG(status))));
    QCOMPARE(WEXITSTATUS(status), 1);
    QCOMPARE(ReadBytes(path), old);
    QCOMPARE(Listing(dir.path()), listing);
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
    const QByteArray before(LargestDesignFile - 4096, '\n');  // room for the design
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

void TestSaveFaults::saveKilledWhileWritingLeavesNoTemporaryFile_data()
{
    QTest::addColumn<bool>("oldFile");
    QTest::newRow("over an old file") << true;
    QTest::newRow("a new file") << false;
}

// "kill -9" while the new content is written and synced, the longest part of
// a save: the new file has no name yet, so nothing is left beside the old one.
void TestSaveFaults::saveKilledWhileWritingLeavesNoTemporaryFile()
{
    QFETCH(bool, oldFile);
    QTemporaryDir dir;
    const int unnamed =
        ::open(QFile::encodeName(dir.path()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (unnamed < 0)
        QSKIP(qPrintable("the temporary folder's file system makes no unnamed files (O_TMPFILE: "
                         + QString::fromLocal8Bit(std::strerror(errno))
                         + "), so a save names its new file while it writes it"));
    ::close(unnamed);
    const QString path = dir.filePath("design.kumi");
    if (oldFile)
        WritePatternFile(path, OldDesign());
    const QByteArray old = ReadBytes(path);
    const QStringList listing = Listing(dir.path());

    const pid_t child = ::fork();
    if (child == 0) {
        injected::killAtSync = true;
        injected::armed = true;
        SaveRefused(path, NewDesign());
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    QCOMPARE(ReadBytes(path), old);
    QCOMPARE(Listing(dir.path()), listing);
}

// A single file bound onto a name, as a container gets a file of its host:
// the name cannot be renamed over (EBUSY), so the save writes the file in place.
void TestSaveFaults::savesIntoAFileBoundOntoItsName()
{
    if (!Mounting.granted)
        QSKIP(qPrintable("cannot mount here (" + QString::fromStdString(Mounting.refusal)
                         + "); run as root or where user namespaces are allowed"));
    QTemporaryDir host;
    QTemporaryDir container;
    const QString hostFile = host.filePath("design.kumi");
    const QString path = container.filePath("design.kumi");
    WritePatternFile(hostFile, OldDesign());
    QVERIFY(WriteBytes(path, {}));
    QVERIFY2(::mount(QFile::encodeName(hostFile).constData(), QFile::encodeName(path).constData(),
                     nullptr, MS_BIND, nullptr)
                 == 0,
             std::strerror(errno));

    const bool refused = SaveRefused(path, NewDesign());
    ::umount2(QFile::encodeName(path).constData(), MNT_DETACH);

    QVERIFY(!refused);
    QCOMPARE(DesignIn(hostFile), QStringLiteral("new"));
    QCOMPARE(
        QDir(container.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{"design.kumi"});
    QCOMPARE(QDir(host.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"design.kumi"});
}

QTEST_GUILESS_MAIN(TestSaveFaults)
#include "tst_savefaults.moc"
