// SPDX-License-Identifier: MIT
#include "textcoding.h"

#include <QTest>

Q_DECLARE_METATYPE(TextEncoding)

class TestTextCoding : public QObject {
    Q_OBJECT

private slots:
    void decodesAndEncodesBack_data();
    void decodesAndEncodesBack();
};

namespace {

QString FromUnits(const std::u16string& units)
{
    return QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()));
}

}  // namespace

void TestTextCoding::decodesAndEncodesBack_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("units");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("leftover");

    const auto row = [](const char* name, QByteArray bytes, QString units, TextEncoding encoding,
                        QByteArray leftover = {}) {
        // clang-format off
        QTest::newRow(name) << bytes << units << encoding << leftover;
    };
    row("empty", "", "", TextEncoding::Bytes);
    row("bytes: one unit each, high bytes kept", "a=\xE9\x80", QString::fromUtf16(u"a=\u00E9\u0080"),
        TextEncoding::Bytes);
    row("UTF-8 mark is skipped", "\xEF\xBB\xBF" "a\xD0\xBF", QString::fromUtf16(u"a\u00D0\u00BF"),
        TextEncoding::Utf8WithMark);
    row("UTF-8 mark alone", "\xEF\xBB\xBF", "", TextEncoding::Utf8WithMark);
    row("UTF-16LE", QByteArray("\xFF\xFE" "a\0\x3A\x04", 6), QString::fromUtf16(u"a\u043A"),
        TextEncoding::Utf16LE);
    row("UTF-16BE", QByteArray("\xFE\xFF\0a\x04\x3A", 6), QString::fromUtf16(u"a\u043A"),
        TextEncoding::Utf16BE);
    row("UTF-16LE with an odd last byte", QByteArray("\xFF\xFE" "a\0b", 5), "a",
        TextEncoding::Utf16LE, "b");
    row("UTF-16LE mark alone", "\xFF\xFE", "", TextEncoding::Utf16LE);
    row("shorter than the UTF-8 mark", "\xEF\xBB", QString::fromUtf16(u"\u00EF\u00BB"),
        TextEncoding::Bytes);
    row("a lone FF", "\xFF", QString::fromUtf16(u"\u00FF"), TextEncoding::Bytes);
    row("a mark after the start is text", "a\xFF\xFE", QString::fromUtf16(u"a\u00FF\u00FE"),
        TextEncoding::Bytes);
    row("half a UTF-16 mark, then text", "\xFF" "a", QString::fromUtf16(u"\u00FF" "a"),
        TextEncoding::Bytes);
    // clang-format on
}

void TestTextCoding::decodesAndEncodesBack()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, units);
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, leftover);

    const DecodedText decoded = DecodeText(std::string_view(bytes.constData(), bytes.size()));
    QCOMPARE(FromUnits(decoded.units), units);
    QCOMPARE(decoded.encoding, encoding);
    QCOMPARE(QByteArray(decoded.leftoverByte ? 1 : 0, decoded.leftoverByte.value_or(0)), leftover);

    // Encoding gives the original bytes back, mark included.
    const std::string encoded = EncodeText(decoded.units, decoded.encoding);
    QCOMPARE(QByteArray::fromStdString(encoded) + leftover, bytes);
}

QTEST_APPLESS_MAIN(TestTextCoding)
#include "tst_textcoding.moc"
