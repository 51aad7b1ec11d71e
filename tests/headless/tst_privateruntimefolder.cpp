// SPDX-License-Identifier: MIT
#include "privateruntimefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// What the row's XDG_RUNTIME_DIR names, made in 'dir'; an empty name unsets it.
using Maker = QString (*)(const QTemporaryDir& dir);

QString FitFolder(const QTemporaryDir& dir)
{
    const QString path = dir.filePath("fit");
    QDir().mkdir(path);
    ::chmod(QFile::encodeName(path), 0700);
    return path;
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

Q_DECLARE_METATYPE(Maker)

class TestPrivateRuntimeFolder : public QObject {
    Q_OBJECT

private slots:
    void givesQtAFolderOnlyWhereNoneIsFit_data();
    void givesQtAFolderOnlyWhereNoneIsFit();
    void goesOnceQtHasStartedAndQtMakesNoOther_data();
    void goesOnceQtHasStartedAndQtMakesNoOther();
};

void TestPrivateRuntimeFolder::givesQtAFolderOnlyWhereNoneIsFit_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<bool>("fit");

    // clang-format off
    QTest::newRow("unset")          << Maker([](const QTemporaryDir&) { return QString(); }) << false;
    QTest::newRow("missing")        << Maker([](const QTemporaryDir& d) { return d.filePath("missing"); }) << false;
    QTest::newRow("mode 0755")      << Maker([](const QTemporaryDir& d) { const QString p = FitFolder(d); ::chmod(QFile::encodeName(p), 0755); return p; }) << false;
    QTest::newRow("a link to one")  << Maker([](const QTemporaryDir& d) { QFile::link(FitFolder(d), d.filePath("link")); return d.filePath("link"); }) << false;
    QTest::newRow("a file")         << Maker([](const QTemporaryDir& d) { QFile(d.filePath("file")).open(QIODevice::WriteOnly); return d.filePath("file"); }) << false;
    QTest::newRow("fit")            << Maker(FitFolder) << true;
    // clang-format on
}

// Where XDG_RUNTIME_DIR names a fit folder Qt makes nothing, and neither does
// this; otherwise a new private folder stands in for the run, and goes after.
void TestPrivateRuntimeFolder::givesQtAFolderOnlyWhereNoneIsFit()
{
    QFETCH(Maker, make);
    QFETCH(bool, fit);
    QTemporaryDir temporary;
    QTemporaryDir dir;
    const QString named = make(dir);
    if (named.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(named));
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    const QStringList before = Entries(dir.path());
    {
        PrivateRuntimeFolder runtime;
        const QString given = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (fit) {
            QCOMPARE(given, named);
            QCOMPARE(Entries(temporary.path()), QStringList());
        } else {
            QCOMPARE(QFileInfo(given).path(), temporary.path());
            struct stat info {};
            QCOMPARE(::lstat(QFile::encodeName(given), &info), 0);
            QVERIFY(S_ISDIR(info.st_mode));
            QCOMPARE(info.st_mode & 07777, mode_t(0700));
        }
    }
    QCOMPARE(qEnvironmentVariable("XDG_RUNTIME_DIR"), named);
    QCOMPARE(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"), !named.isEmpty());
    QCOMPARE(Entries(temporary.path()), QStringList());
    QCOMPARE(Entries(dir.path()), before);
    qunsetenv("TMPDIR");
}

void TestPrivateRuntimeFolder::goesOnceQtHasStartedAndQtMakesNoOther_data()
{
    QTest::addColumn<bool>("fitNamed");
    QTest::newRow("none named: the one made goes") << false;
    QTest::newRow("a fit one named: it stays") << true;
}

// Qt's application object takes what it needs of the runtime folder while it
// is made; from then on the folder made for it is gone, so that not even
// SIGKILL can leave it. Asked again, Qt makes it anew where XDG_RUNTIME_DIR
// names it; the end of the object removes that one too, and nothing else is
// left in the temporary folder (such as Qt's runtime-USER).
void TestPrivateRuntimeFolder::goesOnceQtHasStartedAndQtMakesNoOther()
{
    QFETCH(bool, fitNamed);
    QTemporaryDir temporary;
    QTemporaryDir dir;
    const QString named = fitNamed ? FitFolder(dir) : QString();
    if (fitNamed)
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(named));
    else
        qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    {
        PrivateRuntimeFolder runtime;
        const QString given = qEnvironmentVariable("XDG_RUNTIME_DIR");
        QVERIFY(QFileInfo(given).isDir());
        PrivateRuntimeFolder::QtHasStarted();
        QCOMPARE(qEnvironmentVariable("XDG_RUNTIME_DIR"), given);
        QCOMPARE(QFileInfo(given).isDir(), fitNamed);
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), given);
    }
    QCOMPARE(Entries(temporary.path()), QStringList());
    QCOMPARE(qEnvironmentVariable("XDG_RUNTIME_DIR"), named);
    if (fitNamed)
        QVERIFY(QFileInfo(named).isDir());
    qunsetenv("TMPDIR");
}

QTEST_APPLESS_MAIN(TestPrivateRuntimeFolder)
#include "tst_privateruntimefolder.moc"
