// SPDX-License-Identifier: MIT
#include "colorvalue.h"

#include <QTest>

#include <algorithm>
#include <climits>

// Checks ParseColorValue and FormatColorValue against tables of examples. Qt Test runs each _data
// slot first, then calls the slot of the same name without that suffix once for each row. Parse
// rows cover accepted and rejected spellings, and results are compared as text so that a rejected
// value can be compared too. Format rows are also parsed back, which ties the two functions to
// each other.
class TestColorValue : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void format_data();
    void format();
};

namespace {

// "invalid" or the number, so that a failure shows both sides.
QString Show(std::optional<TColor> color)
{
    return color ? QString::number(*color) : QStringLiteral("invalid");
}

// Values are streamed in the order parse_data() adds its columns: text, valid, color.
void Valid(const char* name, const QString& text, int color)
{
    QTest::newRow(name) << text << true << color;
}

// The 0 only fills the color column; parse() ignores it when valid is false.
void Invalid(const char* name, const QString& text) { QTest::newRow(name) << text << false << 0; }

}  // namespace

void TestColorValue::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("color");

    // The examples of the file format's table.
    Valid("16777215", "16777215", 16777215);
    Valid("-16777188", "-16777188", -16777188);
    Valid("' 42'", " 42", 42);
    Valid("+7", "+7", 7);
    Valid("0123", "0123", 123);
    Valid("$1F", "$1F", 31);
    Valid("x1F", "x1F", 31);
    Valid("X1f", "X1f", 31);
    Valid("0x1f", "0x1f", 31);
    Valid("0X1F", "0X1F", 31);
    Valid("-$10", "-$10", -16);
    Valid("-0x10", "-0x10", -16);
    // Eight hex digits fill all 32 bits and are read as two's complement: 4278190108 - 4294967296
    // = -16777188.
    Valid("$FF00001C", "$FF00001C", -16777188);
    Valid("2147483647", "2147483647", INT_MAX);
    Valid("-2147483648", "-2147483648", INT_MIN);
    Invalid("2147483648", "2147483648");
    Invalid("$100000000", "$100000000");
    Invalid("(empty)", "");
    Invalid("'42 '", "42 ");
    Invalid("1e3", "1e3");
    Invalid("12abc", "12abc");
    Invalid("1,5", "1,5");
    Invalid("1.5", "1.5");
    Invalid("--5", "--5");
    Invalid("+-5", "+-5");
    Invalid("'- 5'", "- 5");
    Invalid("0x", "0x");
    Invalid("$", "$");
    Invalid("-", "-");

    // More edges of the same rules.
    Valid("$000000001 (leading zeros are not significant)", "$000000001", 1);
    // Nine digits, but the leading zero does not count, so eight significant ones remain.
    Valid("$0FFFFFFFF", "$0FFFFFFFF", -1);
    Invalid("$123456789 (9 significant digits)", "$123456789");
    Valid("$FFFFFFFF", "$FFFFFFFF", -1);
    Valid("-$80000000", "-$80000000", INT_MIN);
    // 4294967295 negated modulo 4294967296 leaves 1. Decimal text gets no such wrapping:
    // -2147483649 below is rejected.
    Valid("-$FFFFFFFF (negated modulo 2^32)", "-$FFFFFFFF", 1);
    Valid("-0", "-0", 0);
    Valid("' +5'", " +5", 5);
    Valid("'   -x10' (blanks, sign, prefix)", "   -x10", -16);
    Invalid("'+ 5'", "+ 5");
    Invalid("tab before digits", "\t5");
    Invalid("blanks only", "   ");
    Invalid("+", "+");
    Invalid("x", "x");
    Invalid("0X", "0X");
    Invalid("0x-5", "0x-5");
    Invalid("$G", "$G");
    Invalid("-2147483649", "-2147483649");
    // This number exceeds even 64 bits, so a range check made only after adding up all digits
    // could miss it.
    Invalid("20 digits do not wrap round", "99999999999999999999");
    Valid("many leading zeros", "000000000000000000000042", 42);
    Invalid("'5+'", "5+");
    Invalid("Arabic-Indic digit", QString::fromUtf16(u"4\u0662"));
    Invalid("fullwidth digits", QString::fromUtf16(u"\uFF14\uFF12"));
    Invalid("Latin-1 superscript two", QString::fromUtf16(u"4\u00B2"));
    Invalid("no-break space before digits", QString::fromUtf16(u"\u00A042"));
}

void TestColorValue::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, color);

    const QString expected = valid ? QString::number(color) : QStringLiteral("invalid");
    // The view borrows the buffer of text, which must stay unchanged while it is in use.
    const std::u16string_view units(reinterpret_cast<const char16_t*>(text.utf16()),
                                    static_cast<std::size_t>(text.size()));
    QCOMPARE(Show(ParseColorValue(units)), expected);

    // The same rules over 8-bit text, where bytes above 0x7F are no digits either.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x100; })) {
        // Only text wholly below 0x100 gets here, as toLatin1() cannot represent other characters.
        // The named array keeps the bytes alive for the view.
        const QByteArray bytes = text.toLatin1();
        QCOMPARE(Show(ParseColorValue(std::string_view(bytes.constData(), bytes.size()))),
                 expected);
    }
}

void TestColorValue::format_data()
{
    // clang-format off
    QTest::addColumn<int>("color");
    // Qt Test turns the string literals below into QString for this column.
    QTest::addColumn<QString>("text");
    QTest::newRow("lowest") << INT_MIN << "-2147483648";
    QTest::newRow("-1") << -1 << "-1";
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("white") << 16777215 << "16777215";
    QTest::newRow("system colour 28") << -16777188 << "-16777188";
    QTest::newRow("highest") << INT_MAX << "2147483647";
    // clang-format on
}

void TestColorValue::format()
{
    QFETCH(int, color);
    QFETCH(QString, text);
    const std::string written = FormatColorValue(color);
    QCOMPARE(QString::fromStdString(written), text);
    // Reading the written text back must give the same number, at both ends of the int range too.
    QCOMPARE(Show(ParseColorValue(written)), QString::number(color));
}

QTEST_APPLESS_MAIN(TestColorValue)
#include "tst_colorvalue.moc"
