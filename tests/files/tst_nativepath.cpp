// SPDX-License-Identifier: MIT
// Paths as the file system's bytes: from a dropped address, and from the
// text a file dialog shows.
#include "nativepath.h"
#include "shownpath.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestNativePath : public QObject {
    Q_OBJECT

private slots:
    void fileUrlGivesTheBytesOfItsPath_data();
    void fileUrlGivesTheBytesOfItsPath();
    void shownTextFindsTheOneNameThatShowsSo_data();
    void shownTextFindsTheOneNameThatShowsSo();
};

void TestNativePath::fileUrlGivesTheBytesOfItsPath_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("url");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Latin-1 byte") << QByteArray("file:///home/o/caf%E9.kumi")
                                  << QByteArray("/home/o/caf\xe9.kumi")
                                  << u"/home/o/caf\uFFFD.kumi"_qs;
    QTest::newRow("UTF-8 name") << QByteArray("file:///home/o/%D1%83%D0%B7%D0%BE%D1%80.kumi")
                                << QByteArray("/home/o/\xd1\x83\xd0\xb7\xd0\xbe\xd1\x80.kumi")
                                << u"/home/o/\u0443\u0437\u043e\u0440.kumi"_qs;
    QTest::newRow("escaped blank, percent and hash")
        << QByteArray("file:///a%20b/100%25%23.kumi") << QByteArray("/a b/100%#.kumi")
        << "/a b/100%#.kumi";
    QTest::newRow("localhost") << QByteArray("file://localhost/x.kumi") << QByteArray("/x.kumi")
                               << "/x.kumi";
    QTest::newRow("another host") << QByteArray("file://server/share/x.kumi")
                                  << QByteArray("//server/share/x.kumi") << "//server/share/x.kumi";
    QTest::newRow("not a local file")
        << QByteArray("https://kumi.test/x.kumi") << QByteArray() << "";
    // clang-format on
}

void TestNativePath::fileUrlGivesTheBytesOfItsPath()
{
    QFETCH(QByteArray, url);
    QFETCH(QByteArray, path);
    QFETCH(QString, shown);
    const NativePath native = NativePath::FromFileUrl(QUrl::fromEncoded(url));
    QCOMPARE(native.Bytes(), path);
    QCOMPARE(native.DisplayText(), shown);
}

void TestNativePath::shownTextFindsTheOneNameThatShowsSo_data()
{
    // clang-format off
    QTest::addColumn<QList<QByteArray>>("names");  // made in a fresh folder; "/" ends a folder
    QTest::addColumn<QString>("shown");            // chosen in the dialog, under that folder
    QTest::addColumn<QByteArray>("path");          // the bytes that reach the file system
    QTest::newRow("one name shows so") << QList<QByteArray>{"caf\xe9.kumi", "cafe.kumi"}
                                       << u"caf\uFFFD.kumi"_qs << QByteArray("caf\xe9.kumi");
    QTest::newRow("in a folder that shows so too")
        << QList<QByteArray>{"\xc0t\xe9/", "\xc0t\xe9/\xfc.kumi"} << u"\uFFFDt\uFFFD/\uFFFD.kumi"_qs
        << QByteArray("\xc0t\xe9/\xfc.kumi");
    QTest::newRow("two names show so: the text as it is")
        << QList<QByteArray>{"caf\xe9.kumi", "caf\xe8.kumi"} << u"caf\uFFFD.kumi"_qs
        << QByteArray("caf\xef\xbf\xbd.kumi");
    QTest::newRow("the text names a file as UTF-8")
        << QList<QByteArray>{"caf\xef\xbf\xbd.kumi", "caf\xe9.kumi"} << u"caf\uFFFD.kumi"_qs
        << QByteArray("caf\xef\xbf\xbd.kumi");
    QTest::newRow("a new name") << QList<QByteArray>{} << u"caf\u00e9.kumi"_qs
                                << QByteArray("caf\xc3\xa9.kumi");
    // clang-format on
}

void TestNativePath::shownTextFindsTheOneNameThatShowsSo()
{
    QFETCH(QList<QByteArray>, names);
    QFETCH(QString, shown);
    QFETCH(QByteArray, path);
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    for (const QByteArray& name : names) {
        const QByteArray made = folder + name;
        if (name.endsWith('/'))
            QCOMPARE(::mkdir(made.constData(), 0700), 0);
        else
            QVERIFY(::close(::open(made.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600)) == 0);
    }

    QCOMPARE(PathShownAs(dir.path() + '/' + shown).Bytes(), folder + path);

    // QTemporaryDir cannot remove names that are not UTF-8.
    for (auto name = names.crbegin(); name != names.crend(); ++name)
        name->endsWith('/') ? ::rmdir((folder + *name).constData())
                            : ::unlink((folder + *name).constData());
}

QTEST_GUILESS_MAIN(TestNativePath)
#include "tst_nativepath.moc"
