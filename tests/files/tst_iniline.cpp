// SPDX-License-Identifier: MIT
#include "iniline.h"

#include <QTest>

class TestIniLine : public QObject {
    Q_OBJECT

private slots:
    void readsOneLine_data();
    void readsOneLine();
    void namesMatchWithoutAsciiCase_data();
    void namesMatchWithoutAsciiCase();
};

namespace {

std::u16string_view Units(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QString FromUnits(std::u16string_view units)
{
    return QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()));
}

// "nothing", "section <name>" or "entry <name> = [<value>]".
QString Describe(const IniLine& line)
{
    const QString name = FromUnits(line.name);
    switch (line.kind) {
    case IniLine::Kind::Nothing:
        return QStringLiteral("nothing");
    case IniLine::Kind::Section:
        return QStringLiteral("section ") + name;
    case IniLine::Kind::Entry:
        return QStringLiteral("entry %1 = [%2]").arg(name, FromUnits(line.value));
    }
    return {};
}

QString Repeat(QChar c, int count) { return QString(count, c); }

}  // namespace

void TestIniLine::readsOneLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("meaning");

    // clang-format off
    QTest::newRow("empty") << "" << "nothing";
    QTest::newRow("blanks and tabs") << " \t \t" << "nothing";
    QTest::newRow("comment") << "; Cell-1=5" << "nothing";
    QTest::newRow("comment after blanks") << " \t;Cell-1=5" << "nothing";
    QTest::newRow("no equals sign") << "Cell-1 5" << "nothing";

    QTest::newRow("section") << "[Pattern]" << "section Pattern";
    QTest::newRow("section, all trimmed") << " \t[ \tPattern\t ]  " << "section Pattern";
    QTest::newRow("header without ]") << "[Stencil  " << "section Stencil";
    QTest::newRow("text after ]") << "[Pattern] old" << "section Pattern";
    QTest::newRow("name ends at the first ]") << "[a]b] c" << "section a";
    QTest::newRow("[Pattern]] names Pattern") << "[Pattern]]" << "section Pattern";
    QTest::newRow("vertical tab and form feed round a header")
        << "\v\f[\vPattern\f]" << "section Pattern";
    QTest::newRow("= in a header") << "[x=y" << "section x=y";
    QTest::newRow("inner blanks kept") << "[my  pattern]" << "section my  pattern";

    QTest::newRow("entry") << "Cell-1=42" << "entry Cell-1 = [42]";
    QTest::newRow("blanks and tabs round key and value") << "  Cell-1 \t=\t 42 \t" << "entry Cell-1 = [42]";
    QTest::newRow("vertical tabs and form feeds round key and value")
        << "\vCell-1\f=\v42\f\v" << "entry Cell-1 = [42]";
    QTest::newRow("vertical tab and form feed before a comment") << "\v\f; Cell-1=5" << "nothing";
    QTest::newRow("inner blank of a key kept") << "Cell 1=2" << "entry Cell 1 = [2]";
    QTest::newRow("empty value") << "Cell-1=" << "entry Cell-1 = []";
    QTest::newRow("empty key") << "=5" << "entry  = [5]";
    QTest::newRow("second = is value") << "Cell-1==5" << "entry Cell-1 = [=5]";
    QTest::newRow("; after = is value") << "Cell-1=5 ; five" << "entry Cell-1 = [5 ; five]";
    QTest::newRow("double quotes") << "Cell-1=\"42 \"" << "entry Cell-1 = [42 ]";
    QTest::newRow("single quotes") << "Cell-1=' 42'" << "entry Cell-1 = [ 42]";
    QTest::newRow("quotes then blanks") << "Cell-1='42'  " << "entry Cell-1 = [42]";
    QTest::newRow("mismatched quotes kept") << "Cell-1=\"42'" << "entry Cell-1 = [\"42']";
    QTest::newRow("one quote alone kept") << "Cell-1=\"" << "entry Cell-1 = [\"]";
    QTest::newRow("empty quotes") << "Cell-1=''" << "entry Cell-1 = []";
    QTest::newRow("one pair only") << "Cell-1=\"\"5\"\"" << "entry Cell-1 = [\"5\"]";
    QTest::newRow("quote inside only") << "Cell-1=4\"2\"" << "entry Cell-1 = [4\"2\"]";

    // Long lines: trimming, the cut and the quotes over the whole line.
    const QString pad = Repeat(' ', 100000);
    QTest::newRow("long blank runs round key and value")
        << "Cell-1" + pad + "=" + pad + "7" + pad << "entry Cell-1 = [7]";
    QTest::newRow("long run of blanks after a quoted value")
        << "Cell-1='7'" + Repeat('\t', 100000) << "entry Cell-1 = [7]";
    QTest::newRow("value cut to 2047 units")
        << "Cell-1=" + Repeat('0', 3000) + "5" << "entry Cell-1 = [" + Repeat('0', 2047) + "]";
    QTest::newRow("quoted value of 2048 units cut")
        << "Cell-1=\"" + Repeat('0', 2046) + "12\"" << "entry Cell-1 = [" + Repeat('0', 2046) + "1]";
    QTest::newRow("quoted value of 2047 units whole")
        << "Cell-1=\"" + Repeat('0', 2045) + "12\"" << "entry Cell-1 = [" + Repeat('0', 2045) + "12]";
    QTest::newRow("quotes far apart")
        << "Cell-1=\"" + pad + "5\"" << "entry Cell-1 = [" + Repeat(' ', 2047) + "]";
    QTest::newRow("long blank runs inside a header")
        << "[" + pad + "Pattern" + pad + "]" << "section Pattern";
    QTest::newRow("long text after ]") << "[Pattern]" + Repeat('x', 100000) << "section Pattern";
    QTest::newRow("a far ] after the first changes nothing")
        << "[Pattern]" + pad + "]" << "section Pattern";
    QTest::newRow("long name") << "[Pattern" + Repeat('x', 100000)
                               << "section Pattern" + Repeat('x', 100000);
    QTest::newRow("long key with an inner run of blanks")
        << "k" + Repeat(' ', 100000) + "k=1" << "entry k" + Repeat(' ', 100000) + "k = [1]";
    // clang-format on
}

void TestIniLine::readsOneLine()
{
    QFETCH(QString, line);
    QFETCH(QString, meaning);

    QCOMPARE(Describe(ReadIniLine(Units(line))), meaning);
}

void TestIniLine::namesMatchWithoutAsciiCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<bool>("matches");
    // clang-format off
    QTest::newRow("same") << "Pattern" << "Pattern" << true;
    QTest::newRow("upper case") << "PATTERN" << "Pattern" << true;
    QTest::newRow("mixed case") << "tHREAD-16" << "Thread-16" << true;
    QTest::newRow("shorter") << "Patter" << "Pattern" << false;
    QTest::newRow("longer") << "Patterns" << "Pattern" << false;
    QTest::newRow("Kelvin sign is no K") << QString::fromUtf16(u"\u212Aey") << "Key" << false;
    QTest::newRow("dotless i is no i") << QString::fromUtf16(u"Th\u0131s") << "This" << false;
    QTest::newRow("a with acute is no a") << QString::fromUtf16(u"P\u00E1ttern") << "Pattern" << false;
    // clang-format on
}

void TestIniLine::namesMatchWithoutAsciiCase()
{
    QFETCH(QString, name);
    QFETCH(QString, wanted);
    QFETCH(bool, matches);
    QCOMPARE(IniNameIs(Units(name), wanted.toStdString()), matches);
}

QTEST_APPLESS_MAIN(TestIniLine)
#include "tst_iniline.moc"
