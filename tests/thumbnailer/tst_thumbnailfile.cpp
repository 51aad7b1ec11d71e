// SPDX-License-Identifier: MIT
#include "asuser.h"
#include "thumbnailfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Checks how WriteThumbnailFile delivers a picture: into a file the caller already made, or into a
// new private one, and what remains when it fails. The picture is 1200 bytes, so it can be cut in
// half by a limit and is shorter than the old content it replaces. Tests that need other rights or
// limits run the call in a separate process or as another user and get its result back as a
// number; the test process then inspects the folder.
const QByteArray Picture = QByteArray("\x89PNG a picture of some length ").repeated(40);

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

QStringList Entries(const QString& folder)
{
    const auto every = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    return QDir(folder).entryList(every);
}

// What a descriptor opened before reads from its start now.
QByteArray ReadThrough(int fd)
{
    QByteArray bytes(1 << 16, '\0');
    // pread takes its own offset, so it reads from the start although the earlier write left the
    // descriptor's position at the end.
    const ssize_t count = ::pread(fd, bytes.data(), size_t(bytes.size()), 0);
    bytes.resize(count < 0 ? 0 : count);
    return bytes;
}

// Runs 'piece' in a child process under a file size limit of 'limit' bytes,
// with SIGXFSZ ignored as the thumbnailer ignores it; its result, or -1.
int UnderFileSizeLimit(rlim_t limit, const std::function<bool()>& piece)
{
    // The limit and the ignored signal belong to the child alone; a lowered hard limit could not
    // be raised again by an ordinary user, and would hamper the tests that follow.
    const pid_t child = ::fork();
    if (child == 0) {
        // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with
        // EFBIG, so the code under test gets to handle the error.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{limit, limit};
        ::_exit(::setrlimit(RLIMIT_FSIZE, &small) == 0 ? int(piece()) : 3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // 0 means the piece returned false, 1 that it returned true, 3 that the limit could not be
    // set, and -1 that a signal ended the child.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

class TestThumbnailFile : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        dir_.emplace();  // a fresh folder for each test and row
        QVERIFY(dir_->isValid());
    }
    void writesIntoTheCallersFileInPlace();
    void makesAPrivateFileWhereThereIsNone();
    void failuresLeaveNoPicture_data();
    void failuresLeaveNoPicture();
    void aFileSizeLimitLeavesNoPicture_data();
    void aFileSizeLimitLeavesNoPicture();

private:
    QString Path(const QString& name) const { return dir_->filePath(name); }
    QString Folder() const { return dir_->path(); }
    std::optional<QTemporaryDir> dir_;
};

// As tumbler does it: the caller makes the file, keeps it open, and reads the
// picture through its own descriptor once the thumbnailer has ended.
void TestThumbnailFile::writesIntoTheCallersFileInPlace()
{
    const QString out = Path("tumbler-AbC123.png");
    // The second round starts with 3000 old bytes against 1200 new ones, so the file must also be
    // shortened or an old tail would follow the picture.
    for (const QByteArray& before : {QByteArray(), QByteArray("old and longer ").repeated(200)}) {
        const int held = ::open(QFile::encodeName(out), O_RDWR | O_CREAT | O_TRUNC, 0600);
        QVERIFY(held >= 0);
        QCOMPARE(::write(held, before.constData(), size_t(before.size())), before.size());
        struct stat made {};
        ::fstat(held, &made);

        QVERIFY(WriteThumbnailFile(QFile::encodeName(out), Picture));
        QCOMPARE(ReadThrough(held), Picture);
        struct stat after {};
        QCOMPARE(::stat(QFile::encodeName(out), &after), 0);
        // The same inode means the file was written in place. A rename over it would leave the
        // held descriptor on the old, nameless file, and the caller would never see the picture.
        QCOMPARE(after.st_ino, made.st_ino);
        ::close(held);
        QCOMPARE(Entries(Folder()), QStringList{"tumbler-AbC123.png"});
    }
}

void TestThumbnailFile::makesAPrivateFileWhereThereIsNone()
{
    const QString out = Path("new.png");
    QVERIFY(WriteThumbnailFile(QFile::encodeName(out), Picture));
    QCOMPARE(ReadBytes(out), Picture);
    // Qt reports the current user's rights besides the owner's. With those masked out, exactly
    // read and write for the owner must remain, which is mode 0600.
    QCOMPARE(QFileInfo(out).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(Entries(Folder()), QStringList{"new.png"});
}

void TestThumbnailFile::failuresLeaveNoPicture_data()
{
    // clang-format off
    QTest::addColumn<QString>("out");
    QTest::newRow("missing folder")        << "missing/out.png";
    QTest::newRow("folder is a file")      << "file/out.png";
    QTest::newRow("output is a folder")    << "folder";
    QTest::newRow("ends with a slash")     << "folder/";
    QTest::newRow("empty")                 << "";
    // The link points to "file", which must still be empty afterwards: the write may not go
    // through the link.
    QTest::newRow("a link to a file")      << "link";
    // Opening a FIFO for writing normally blocks until a reader comes, so a writer that waited
    // would hang here.
    QTest::newRow("a FIFO without reader") << "fifo";
    QTest::newRow("read-only folder")      << "folder/out.png";
    // clang-format on
}

// As an unprivileged user too: links, modes and a folder that takes no file.
void TestThumbnailFile::failuresLeaveNoPicture()
{
    QFETCH(QString, out);
    QVERIFY(QFile(Path("file")).open(QIODevice::WriteOnly));
    QVERIFY(QDir(Folder()).mkdir("folder"));
    QVERIFY(QFile::link(Path("file"), Path("link")));
    QCOMPARE(::mkfifo(QFile::encodeName(Path("fifo")), 0600), 0);
    // Without the write bit the folder takes no new entry, but root is not held to that, which is
    // why the call runs as another user.
    if (QTest::currentDataTag() == QByteArray("read-only folder"))
        QVERIFY(QFile::setPermissions(Path("folder"), QFile::ReadOwner | QFile::ExeOwner));
    const Identities ids = TestIdentities();
    // The folder and its entries are handed to that user, so a refusal comes from the case in the
    // row and not from foreign ownership.
    QCOMPARE(::chown(QFile::encodeName(Folder()), ids.saver, ids.saverGroup), 0);
    for (const char* name : {"file", "folder", "fifo"})
        QCOMPARE(::chown(QFile::encodeName(Path(name)), ids.saver, ids.saverGroup), 0);

    const QByteArray path = out.isEmpty() ? QByteArray() : QFile::encodeName(Path(out));
    QCOMPARE(RunAsSaver(ids, [&] { return int(WriteThumbnailFile(path, Picture)); }), 0);
    QCOMPARE(Entries(Folder()), (QStringList{"fifo", "file", "folder", "link"}));
    // An empty array, not "(none)": the file still exists and has received nothing.
    QCOMPARE(ReadBytes(Path("file")), QByteArray());
    QCOMPARE(Entries(Path("folder")), QStringList());
}

void TestThumbnailFile::aFileSizeLimitLeavesNoPicture_data()
{
    QTest::addColumn<bool>("callerMadeIt");
    QTest::addColumn<int>("limit");
    QTest::newRow("the caller's file, no room") << true << 0;
    // With room for 600 of the 1200 bytes, writing starts well and fails midway, so there is a
    // partial picture to get rid of.
    QTest::newRow("the caller's file, half") << true << int(Picture.size() / 2);
    QTest::newRow("a new file, no room") << false << 0;
    QTest::newRow("a new file, half") << false << int(Picture.size() / 2);
}

void TestThumbnailFile::aFileSizeLimitLeavesNoPicture()
{
    QFETCH(bool, callerMadeIt);
    QFETCH(int, limit);
    const QString out = Path("out.png");
    if (callerMadeIt)
        QVERIFY(QFile(out).open(QIODevice::WriteOnly));
    const int result = UnderFileSizeLimit(
        rlim_t(limit), [&] { return WriteThumbnailFile(QFile::encodeName(out), Picture); });
    QCOMPARE(result, 0);  // failed, and was not ended by SIGXFSZ
    // A file the caller made stays, emptied, since it is the caller's to remove; one that the call
    // made itself must be gone.
    QCOMPARE(Entries(Folder()), callerMadeIt ? QStringList{"out.png"} : QStringList());
    if (callerMadeIt)
        QCOMPARE(ReadBytes(out), QByteArray());
}

QTEST_APPLESS_MAIN(TestThumbnailFile)
#include "tst_thumbnailfile.moc"
