// SPDX-License-Identifier: MIT
// What a save keeps of the file it changes: its owner, group, mode, links and
// attributes, whichever way the save goes (a new file renamed over it, or the
// old file written in place). Each case runs as an unprivileged user, also
// where the tests run as root, and shows the file's bytes, owner, group, mode
// and link count afterwards.
#include "asuser.h"
#include "filefixtures.h"
#include "patternfile.h"
#include "wholefilewrite.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/xattr.h>

namespace {

enum class SavedBy { User, Root };
enum class Owner { Saver, Other };
enum class Group { OwnGroup, Braiders, Outsiders };
enum class Outcome { Saved, Refused };

// Where a case happens: a folder of the saver's own holding 'path'.
struct Scene {
    Identities ids;
    QString folder;
    QString path;          // the file the save is given and that must show the result
    QString secondName;    // a hard link to it, when there is one
    QByteArray attribute;  // an extended attribute that must be kept, when there is one
    QByteArray attributeValue;
};

// Makes a case's files; false when the file system cannot hold them.
using Setup = std::function<bool(Scene&)>;

bool Chown(const QString& path, uid_t owner, gid_t group)
{
    return ::chown(QFile::encodeName(path).constData(), owner, group) == 0;
}

// The old file: foreign.kumi with this owner, group and mode.
bool OldFile(const Scene& scene, uid_t owner, gid_t group, int mode)
{
    return WriteBytes(scene.path, Fixture("foreign.kumi")) && Chown(scene.path, owner, group)
           && SetMode(scene.path, mode);
}

bool SetAttribute(Scene& scene, const QByteArray& name, const QByteArray& value)
{
    scene.attribute = name;
    scene.attributeValue = value;
    const QByteArray path = QFile::encodeName(scene.path);
    const auto size = static_cast<size_t>(value.size());
    return ::setxattr(path.constData(), name.constData(), value.constData(), size, 0) == 0;
}

QByteArray Attribute(const QString& path, const QByteArray& name)
{
    QByteArray value(4096, '\0');
    const ssize_t size = ::getxattr(QFile::encodeName(path).constData(), name.constData(),
                                    value.data(), static_cast<size_t>(value.size()));
    return size < 0 ? QByteArray("none") : value.left(size);
}

// An access ACL that lets user 4321 read: the kernel's own form of
// system.posix_acl_access (version 2, then tag, permissions and id per entry).
QByteArray AclLettingAnotherUserRead()
{
    QByteArray acl;
    const auto add32 = [&acl](quint32 value) {
        for (int i = 0; i < 4; ++i)
            acl += char(value >> (8 * i));
    };
    const auto entry = [&](quint16 tag, quint16 permissions, quint32 id) {
        add32(tag | quint32(permissions) << 16);
        add32(id);
    };
    add32(2);
    entry(0x01, 6, ~0u);   // the owner: read and write
    entry(0x02, 4, 4321);  // user 4321: read
    entry(0x04, 4, ~0u);   // the group: read
    entry(0x10, 4, ~0u);   // the mask: read
    entry(0x20, 0, ~0u);   // others: nothing
    return acl;
}

// The saver's file in a folder of the saver's own, unless the case says otherwise.
Setup OwnFile(Group group, int mode)
{
    return [group, mode](Scene& s) {
        const gid_t gid = group == Group::Braiders    ? s.ids.braiders
                          : group == Group::Outsiders ? s.ids.outsiders
                                                      : s.ids.saverGroup;
        return OldFile(s, s.ids.saver, gid, mode);
    };
}

Setup OtherUsersFile(int mode)
{
    return [mode](Scene& s) { return OldFile(s, s.ids.other, s.ids.outsiders, mode); };
}

// Moves the file into a subfolder with this mode, owned by root.
Setup InFolder(int folderMode, Setup file)
{
    return [folderMode, file](Scene& s) {
        const QString folder = s.folder + "/inner";
        s.path = folder + "/design.kumi";
        return QDir().mkdir(folder) && file(s) && SetMode(folder, folderMode);
    };
}

Setup WithSecondName(Setup file)
{
    return [file](Scene& s) {
        s.secondName = s.folder + "/second-name.kumi";
        const QByteArray first = QFile::encodeName(s.path);
        return file(s)
               && ::link(first.constData(), QFile::encodeName(s.secondName).constData()) == 0;
    };
}

Setup WithAttribute(const QByteArray& name, const QByteArray& value, Setup file)
{
    return [name, value, file](Scene& s) { return file(s) && SetAttribute(s, name, value); };
}

// Saves as the user or as root: 0 saved, 1 refused with PatternFileError.
int Save(const Scene& scene, SavedBy saver)
{
    const auto save = [&scene] {
        try {
            WritePatternFile(scene.path, StateToWrite());
            return 0;
        } catch (const PatternFileError&) {
            return 1;
        } catch (...) {
            return 2;
        }
    };
    return saver == SavedBy::Root ? save() : RunAsSaver(scene.ids, save);
}

}  // namespace

Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(SavedBy)
Q_DECLARE_METATYPE(Owner)
Q_DECLARE_METATYPE(Group)
Q_DECLARE_METATYPE(Outcome)

class TestSaveKeeps : public QObject {
    Q_OBJECT

private slots:
    void saveKeepsWhatTheFileHad_data();
    void saveKeepsWhatTheFileHad();
    void linkInASharedFolderIsFollowedOnlyWhenTrusted_data();
    void linkInASharedFolderIsFollowedOnlyWhenTrusted();
};

void TestSaveKeeps::saveKeepsWhatTheFileHad_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<bool>("needsOthers");
    QTest::addColumn<SavedBy>("saver");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<Owner>("owner");
    QTest::addColumn<Group>("group");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("links");

    const auto row = [](const char* name, Setup setup, bool needsOthers, SavedBy saver,
                        Outcome outcome, Owner owner, Group group, int mode, int links) {
        QTest::newRow(name) << setup << needsOthers << saver << outcome << owner << group << mode
                            << links;
    };
    using enum SavedBy;
    using enum Outcome;
    using enum Owner;
    using enum Group;
    // clang-format off
    // case, and under it set-up                  others saver outcome  owner  group      mode   links
    row("own file of the saver's group",
        OwnFile(OwnGroup, 0644),                  false, User, Saved,   Saver, OwnGroup,  0644,  1);
    row("own file, 0640, of a further group of the saver",
        OwnFile(Braiders, 0640),                  true,  User, Saved,   Saver, Braiders,  0640,  1);
    row("own file of a group the saver is not in",
        OwnFile(Outsiders, 0664),                 true,  User, Saved,   Saver, Outsiders, 0664,  1);
    row("the user's file, 0640, saved by root",
        OwnFile(Braiders, 0640),                  true,  Root, Saved,   Saver, Braiders,  0640,  1);
    row("set-group-ID bit",
        OwnFile(Braiders, 02660),                 true,  User, Saved,   Saver, Braiders,  02660, 1);
    row("a second hard link",
        WithSecondName(OwnFile(OwnGroup, 0644)),  false, User, Saved,   Saver, OwnGroup,  0644,  2);
    row("an extended attribute",
        WithAttribute("user.kumi16.note", "kept",
            OwnFile(OwnGroup, 0644)),             false, User, Saved,   Saver, OwnGroup,  0644,  1);
    row("an access ACL letting another user read",
        WithAttribute("system.posix_acl_access", AclLettingAnotherUserRead(),
            OwnFile(OwnGroup, 0640)),             false, User, Saved,   Saver, OwnGroup,  0640,  1);
    row("own file in a folder that takes no new file",
        InFolder(0555, OwnFile(OwnGroup, 0644)),  false, User, Saved,   Saver, OwnGroup,  0644,  1);
    row("another user's file writable by all, sticky folder",
        InFolder(01777, OtherUsersFile(0666)),    true,  User, Saved,   Other, Outsiders, 0666,  1);
    row("another user's file writable by all, own folder",
        OtherUsersFile(0666),                     true,  User, Saved,   Other, Outsiders, 0666,  1);
    row("another user's file the saver may only read",
        OtherUsersFile(0644),                     true,  User, Refused, Other, Outsiders, 0644,  1);
    row("own file without write permission",
        OwnFile(OwnGroup, 0444),                  false, User, Refused, Saver, OwnGroup,  0444,  1);
    row("own file without read permission",
        OwnFile(OwnGroup, 0200),                  false, User, Refused, Saver, OwnGroup,  0200,  1);
    // clang-format on
}

void TestSaveKeeps::saveKeepsWhatTheFileHad()
{
    QFETCH(Setup, setup);
    QFETCH(bool, needsOthers);
    QFETCH(SavedBy, saver);
    QFETCH(Outcome, outcome);
    QFETCH(Owner, owner);
    QFETCH(Group, group);
    QFETCH(int, mode);
    QFETCH(int, links);
    const Identities ids = TestIdentities();
    if ((needsOthers || saver == SavedBy::Root) && !ids.others)
        QSKIP(qPrintable(Identities::WhyNoOthers()));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(Chown(dir.path(), ids.saver, ids.saverGroup));
    Scene scene{ids, dir.path(), dir.filePath("design.kumi")};
    if (!setup(scene)) {
        if (!scene.attribute.isEmpty() && (errno == ENOTSUP || errno == EOPNOTSUPP))
            QSKIP(qPrintable("the temporary folder's file system keeps no " + scene.attribute));
        QFAIL(
            qPrintable("cannot set up the case: " + QString::fromLocal8Bit(std::strerror(errno))));
    }
    const QString folder = QFileInfo(scene.path).path();
    const QStringList namesBefore = Names(folder);

    QCOMPARE(Save(scene, saver), outcome == Outcome::Saved ? 0 : 1);

    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(scene.path).constData(), &info), 0);
    QCOMPARE(info.st_uid, owner == Owner::Saver ? ids.saver : ids.other);
    QCOMPARE(info.st_gid, group == Group::Braiders    ? ids.braiders
                          : group == Group::Outsiders ? ids.outsiders
                                                      : ids.saverGroup);
    QCOMPARE(int(info.st_mode & 07777), mode);
    QCOMPARE(int(info.st_nlink), links);
    if (!(mode & 0400))
        QVERIFY(SetMode(scene.path, mode | 0400));  // for a user running the tests to read it
    QCOMPARE(ReadBytes(scene.path),
             Fixture(outcome == Outcome::Saved ? "foreign-updated.kumi" : "foreign.kumi"));
    if (!scene.secondName.isEmpty())
        QCOMPARE(ReadBytes(scene.secondName), ReadBytes(scene.path));
    if (!scene.attribute.isEmpty())
        QCOMPARE(Attribute(scene.path, scene.attribute), scene.attributeValue);
    QCOMPARE(Names(folder), namesBefore);  // no temporary file left behind
    SetMode(folder, 0755);                 // for QTemporaryDir to remove it
}

namespace {

enum class Writer { Save, WholeFile };  // a design saved, or an export's output written
enum class Holder { Root, Saver, Other };

uid_t IdOf(Holder holder, const Identities& ids)
{
    return holder == Holder::Root ? 0 : holder == Holder::Saver ? ids.saver : ids.other;
}

}  // namespace

Q_DECLARE_METATYPE(Writer)
Q_DECLARE_METATYPE(Holder)

void TestSaveKeeps::linkInASharedFolderIsFollowedOnlyWhenTrusted_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<Holder>("folderOwner");
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<Holder>("linkOwner");
    QTest::addColumn<Outcome>("outcome");
    using enum Writer;
    using enum Holder;
    using enum Outcome;
    // clang-format off
    for (const Writer writer : {Save, WholeFile}) {
        const QByteArray how = writer == Save ? "save: " : "export: ";
        QTest::newRow(how + "another user's link in /tmp-like folder of root's")
            << writer << Root  << 01777 << Other << Refused;
        QTest::newRow(how + "the saver's own link there")
            << writer << Root  << 01777 << Saver << Saved;
        QTest::newRow(how + "the link of the folder's owner")
            << writer << Other << 01777 << Other << Saved;
        QTest::newRow(how + "another user's link in a folder that is not sticky")
            << writer << Root  << 0777  << Other << Saved;
        QTest::newRow(how + "own link in an own sticky folder")
            << writer << Saver << 01777 << Saver << Saved;
    }
    // clang-format on
}

// Another user plants "braid.kumi -> the saver's notes" in a shared sticky
// folder such as /tmp; saving or exporting to that name as the saver must not
// write into the notes. The kernel's rule for such folders decides which links
// are followed. Run as the saver, an unprivileged user.
void TestSaveKeeps::linkInASharedFolderIsFollowedOnlyWhenTrusted()
{
    QFETCH(Writer, writer);
    QFETCH(Holder, folderOwner);
    QFETCH(int, folderMode);
    QFETCH(Holder, linkOwner);
    QFETCH(Outcome, outcome);
    const Identities ids = TestIdentities();
    if ((folderOwner != Holder::Saver || linkOwner != Holder::Saver) && !ids.others)
        QSKIP(qPrintable(Identities::WhyNoOthers()));

    QTemporaryDir dir;
    QVERIFY(Chown(dir.path(), ids.saver, ids.saverGroup));
    const QString notes = dir.filePath("notes.txt");
    const QString shared = dir.filePath("shared");
    const QString link = shared + "/braid.kumi";
    const QByteArray notesBytes = "the saver's own notes\n";
    QVERIFY(WriteBytes(notes, notesBytes) && Chown(notes, ids.saver, ids.saverGroup));
    QVERIFY(QDir().mkdir(shared) && Chown(shared, IdOf(folderOwner, ids), ids.saverGroup)
            && SetMode(shared, folderMode));
    QVERIFY(QFile::link(notes, link));
    QCOMPARE(::lchown(QFile::encodeName(link).constData(), IdOf(linkOwner, ids), ids.saverGroup),
             0);

    const int result = RunAsSaver(ids, [&link, writer] {
        if (writer == Writer::WholeFile)
            return ReplaceWholeFile(link, "a picture") ? 1 : 0;
        try {
            WritePatternFile(link, StateToWrite());
            return 0;
        } catch (const PatternFileError&) {
            return 1;
        }
    });

    QCOMPARE(result, outcome == Outcome::Saved ? 0 : 1);
    QCOMPARE(QFileInfo(link).symLinkTarget(), notes);
    if (outcome == Outcome::Refused)
        QCOMPARE(ReadBytes(notes), notesBytes);
    else if (writer == Writer::WholeFile)
        QCOMPARE(ReadBytes(notes), QByteArray("a picture"));
    else
        QVERIFY(ReadBytes(notes).startsWith(notesBytes + "[Pattern]"));
    QCOMPARE(Names(shared), QStringList{"braid.kumi"});
    QCOMPARE(Names(dir.path()), (QStringList{"notes.txt", "shared"}));
}

QTEST_GUILESS_MAIN(TestSaveKeeps)
#include "tst_savekeeps.moc"
