// SPDX-License-Identifier: MIT
#include "bytefixtures.h"
#include "initext.h"

#include <QTest>

class TestIniText : public QObject {
    Q_OBJECT

private slots:
    void keepsBytesItDoesNotChange_data();
    void keepsBytesItDoesNotChange();
    void setsValues_data();
    void setsValues();
};

namespace {

std::string_view View(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

void TestIniText::keepsBytesItDoesNotChange_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("mixed line ends, no last one") << QByteArray("[a]\r\nb=1\nc=2\r\r\nd");
    QTest::newRow("NUL and high bytes") << QByteArray("x\0y\xFF\xFE=\x80\n", 9);
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF[\xD0\xB0]\r\n");
    QTest::newRow("UTF-16LE, odd last byte") << Utf16LE("[Pattern]\r\nCell-1=1") + "x";
    QTest::newRow("UTF-16BE") << Utf16BE(QString::fromUtf16(u"[\u0443\u0437\u043E\u0440]\r\n"));
    // clang-format on
}

void TestIniText::keepsBytesItDoesNotChange()
{
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(IniText::FromBytes(View(bytes)).ToBytes()), bytes);
}

void TestIniText::setsValues_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QStringList>("changes");  // "section/key=value", in order
    QTest::addColumn<QByteArray>("after");

    const QStringList cell1 = {"Pattern/Cell-1=5"};

    // clang-format off
    QTest::newRow("empty text: sections and keys in order, CRLF")
        << QByteArray() << QStringList{"Pattern/Cell-1=5", "Pattern/Cell-2=6", "Stencil/Thread-1=7"}
        << QByteArray("[Pattern]\r\nCell-1=5\r\nCell-2=6\r\n[Stencil]\r\nThread-1=7\r\n");
    QTest::newRow("in place: spelling and text up to = kept")
        << QByteArray("; c\r\n[pattern]\r\n  cELL-1 \t= 7 ; old\r\nX=1\r\n") << cell1
        << QByteArray("; c\r\n[pattern]\r\n  cELL-1 \t=5\r\nX=1\r\n");
    QTest::newRow("first key of the first section only")
        << QByteArray("[Pattern]\nCell-1=1\nCell-1=2\n[PATTERN]\nCell-1=3\n") << cell1
        << QByteArray("[Pattern]\nCell-1=5\nCell-1=2\n[PATTERN]\nCell-1=3\n");
    QTest::newRow("new key after the last entry of its section")
        << QByteArray("[Pattern]\nA=1\n; a=2\nno key here\n\n[Other]\nB=2\n") << cell1
        << QByteArray("[Pattern]\nA=1\nCell-1=5\n; a=2\nno key here\n\n[Other]\nB=2\n");
    QTest::newRow("several keys: known ones in place, new ones in order after the last entry")
        << QByteArray("[Pattern]\nCell-2=0\nA=1\n\n[Stencil]\n")
        << QStringList{"Pattern/Cell-1=5", "Pattern/Cell-2=6", "Pattern/Cell-3=7"}
        << QByteArray("[Pattern]\nCell-2=6\nA=1\nCell-1=5\nCell-3=7\n\n[Stencil]\n");
    QTest::newRow("new key right after a header without entries")
        << QByteArray("[Pattern\n;Cell-1=1\nCell-1\n[Other]\n") << cell1
        << QByteArray("[Pattern\nCell-1=5\n;Cell-1=1\nCell-1\n[Other]\n");
    QTest::newRow("keys before any section do not count")
        << QByteArray("Cell-1=1\n[Pattern]\n") << cell1
        << QByteArray("Cell-1=1\n[Pattern]\nCell-1=5\n");
    QTest::newRow("entry on a last line without line end")
        << QByteArray("[Pattern]\r\nA=1") << cell1 << QByteArray("[Pattern]\r\nA=1\r\nCell-1=5\r\n");
    QTest::newRow("header on a last line without line end")
        << QByteArray("[Pattern]") << cell1 << QByteArray("[Pattern]\r\nCell-1=5\r\n");
    QTest::newRow("new section at the end, after a line end")
        << QByteArray("[Other]\nB=2") << cell1 << QByteArray("[Other]\nB=2\n[Pattern]\nCell-1=5\n");
    QTest::newRow("CR alone") << QByteArray("[Other]\r") << cell1
                              << QByteArray("[Other]\r[Pattern]\rCell-1=5\r");
    QTest::newRow("the first line end is the file's")
        << QByteArray("[Other]\nB=2\r\n") << cell1 << QByteArray("[Other]\nB=2\r\n[Pattern]\nCell-1=5\n");
    QTest::newRow("high bytes around the change kept")
        << QByteArray("; \xE9t\xE9\r\n[Pattern]\r\nCell-1=\xFF\r\n") << cell1
        << QByteArray("; \xE9t\xE9\r\n[Pattern]\r\nCell-1=5\r\n");
    QTest::newRow("UTF-16LE stays UTF-16LE")
        << Utf16LE(QString::fromUtf16(u"; \u0443\u0437\u043E\u0440\r\n[Pattern]\r\nCell-1=1\r\n"))
        << QStringList{"Pattern/Cell-1=5", "Stencil/Thread-1=7"}
        << Utf16LE(QString::fromUtf16(
               u"; \u0443\u0437\u043E\u0440\r\n[Pattern]\r\nCell-1=5\r\n[Stencil]\r\nThread-1=7\r\n"));
    QTest::newRow("UTF-16BE stays UTF-16BE")
        << Utf16BE("[Pattern]\nA=1\n") << cell1 << Utf16BE("[Pattern]\nA=1\nCell-1=5\n");
    QTest::newRow("UTF-8 mark kept") << QByteArray("\xEF\xBB\xBF[Pattern]\nCell-1=1\n") << cell1
                                     << QByteArray("\xEF\xBB\xBF[Pattern]\nCell-1=5\n");
    QTest::newRow("a mark alone keeps its encoding")
        << Utf16LE("") << cell1 << Utf16LE("[Pattern]\r\nCell-1=5\r\n");
    // clang-format on
}

void TestIniText::setsValues()
{
    QFETCH(QByteArray, before);
    QFETCH(QStringList, changes);
    QFETCH(QByteArray, after);

    // One change at a time, and each run of changes to one section at once.
    IniText oneByOne = IniText::FromBytes(View(before));
    IniText together = IniText::FromBytes(View(before));
    std::string runSection;
    std::vector<IniText::Entry> run;
    for (const QString& change : changes) {
        const qsizetype slash = change.indexOf('/');
        const qsizetype equals = change.indexOf('=');
        const std::string section = change.left(slash).toStdString();
        const IniText::Entry entry{change.mid(slash + 1, equals - slash - 1).toStdString(),
                                   change.mid(equals + 1).toStdString()};
        oneByOne.SetValues(section, {entry});
        if (section != runSection && !run.empty()) {
            together.SetValues(runSection, run);
            run.clear();
        }
        runSection = section;
        run.push_back(entry);
    }
    together.SetValues(runSection, run);

    QCOMPARE(QByteArray::fromStdString(oneByOne.ToBytes()), after);
    QCOMPARE(QByteArray::fromStdString(together.ToBytes()), after);
}

QTEST_APPLESS_MAIN(TestIniText)
#include "tst_initext.moc"
