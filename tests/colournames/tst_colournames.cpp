// SPDX-License-Identifier: MIT
#include "colournames.h"
#include "englishcolournames.h"
#include "language.h"
#include "russiancolournames.h"

#include <QTest>

class TestColourNames : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void russianNamesAreTheEverydayOnes_data();
    void russianNamesAreTheEverydayOnes();
    void englishNamesAreTheEverydayOnes_data();
    void englishNamesAreTheEverydayOnes();
    void theSheetNamesInTheLanguageInUse();
};

void TestColourNames::cleanup() { UseLanguage(Language::Russian); }

// The colours of a yarn shop by the names Russian speakers give them: the pure
// web colours, and the yarn table's own shades, which keep their shop names.
void TestColourNames::russianNamesAreTheEverydayOnes_data()
{
    // clang-format off
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("name");
    QTest::newRow("pure red")      << QColor(0xFF, 0x00, 0x00) << "красный";
    QTest::newRow("pure blue")     << QColor(0x00, 0x00, 0xFF) << "синий";
    QTest::newRow("navy")          << QColor(0x00, 0x00, 0x80) << "тёмно-синий";
    QTest::newRow("orange")        << QColor(0xFF, 0xA5, 0x00) << "оранжевый";
    QTest::newRow("crimson")       << QColor(0xC0, 0x20, 0x30) << "красный";
    // The web's "brown" is a brick red: the study's Russian speakers named the
    // colours nearest it "красный" (ΔE₀₀ 4.2), their nearest "коричневый" is
    // 9 away; English speakers call it "red" too.
    QTest::newRow("web brown")     << QColor(0xA5, 0x2A, 0x2A) << "красный";
    QTest::newRow("saddle brown")  << QColor(0x8B, 0x45, 0x13) << "коричневый";
    QTest::newRow("white")         << QColor(0xFF, 0xFF, 0xFF) << "белый";
    QTest::newRow("window's grey") << QColor(0xF0, 0xF0, 0xF0) << "белый";
    QTest::newRow("black")         << QColor(0x00, 0x00, 0x00) << "чёрный";
    QTest::newRow("grey")          << QColor(0x80, 0x80, 0x80) << "серый";
    QTest::newRow("silver")        << QColor(0xC0, 0xC0, 0xC0) << "светло-серый";
    QTest::newRow("yellow")        << QColor(0xFF, 0xFF, 0x00) << "жёлтый";
    QTest::newRow("gold")          << QColor(0xFF, 0xD7, 0x00) << "жёлтый";
    QTest::newRow("green")         << QColor(0x00, 0x80, 0x00) << "зелёный";
    QTest::newRow("dark green")    << QColor(0x00, 0x64, 0x00) << "тёмно-зелёный";
    QTest::newRow("lime")          << QColor(0x00, 0xFF, 0x00) << "салатовый";
    QTest::newRow("sky blue")      << QColor(0x87, 0xCE, 0xEB) << "голубой";
    QTest::newRow("pale blue")     << QColor(0xAD, 0xD8, 0xE6) << "голубой";
    QTest::newRow("turquoise")     << QColor(0x40, 0xE0, 0xD0) << "бирюзовый";
    QTest::newRow("pink")          << QColor(0xFF, 0xC0, 0xCB) << "розовый";
    QTest::newRow("hot pink")      << QColor(0xFF, 0x69, 0xB4) << "розовый";
    QTest::newRow("magenta")       << QColor(0xFF, 0x00, 0xFF) << "фуксия";
    QTest::newRow("indigo")        << QColor(0x4B, 0x00, 0x82) << "фиолетовый";
    QTest::newRow("violet")        << QColor(0xEE, 0x82, 0xEE) << "сиреневый";
    QTest::newRow("burgundy")      << QColor(0x80, 0x00, 0x20) << "бордовый";
    QTest::newRow("olive")         << QColor(0x80, 0x80, 0x00) << "оливковый";
    QTest::newRow("mint")          << QColor(0x98, 0xFF, 0x98) << "мятный";
    QTest::newRow("beige yarn")    << QColor(0xD8, 0xC3, 0xA0) << "бежевый";
    QTest::newRow("gold yarn")     << QColor(0xE2, 0xA9, 0x2E) << "золотистый";
    QTest::newRow("teal yarn")     << QColor(0x00, 0x80, 0x7E) << "цвет морской волны";
    // clang-format on
}

void TestColourNames::russianNamesAreTheEverydayOnes()
{
    QFETCH(QColor, colour);
    QFETCH(QString, name);
    QCOMPARE(RussianColourName(colour), name);
}

// The colours of a yarn shop by the names English speakers give them; the web
// colours among them by their own names where those are everyday words.
void TestColourNames::englishNamesAreTheEverydayOnes_data()
{
    // clang-format off
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("name");
    QTest::newRow("pure red")      << QColor(0xFF, 0x00, 0x00) << "red";
    QTest::newRow("crimson")       << QColor(0xC0, 0x20, 0x30) << "red";
    QTest::newRow("pure blue")     << QColor(0x00, 0x00, 0xFF) << "blue";
    QTest::newRow("midnight blue") << QColor(0x19, 0x19, 0x70) << "dark blue";
    QTest::newRow("sky blue")      << QColor(0x87, 0xCE, 0xEB) << "light blue";
    QTest::newRow("pale blue")     << QColor(0xAD, 0xD8, 0xE6) << "light blue";
    QTest::newRow("orange")        << QColor(0xFF, 0xA5, 0x00) << "orange";
    QTest::newRow("white")         << QColor(0xFF, 0xFF, 0xFF) << "white";
    QTest::newRow("black")         << QColor(0x00, 0x00, 0x00) << "black";
    QTest::newRow("grey")          << QColor(0x80, 0x80, 0x80) << "grey";
    QTest::newRow("silver")        << QColor(0xC0, 0xC0, 0xC0) << "light grey";
    QTest::newRow("charcoal")      << QColor(0x40, 0x40, 0x40) << "dark grey";
    QTest::newRow("pink")          << QColor(0xFF, 0xC0, 0xCB) << "pink";
    QTest::newRow("hot pink")      << QColor(0xFF, 0x69, 0xB4) << "pink";
    QTest::newRow("yellow")        << QColor(0xFF, 0xFF, 0x00) << "yellow";
    QTest::newRow("gold")          << QColor(0xFF, 0xD7, 0x00) << "yellow";
    QTest::newRow("green")         << QColor(0x00, 0x80, 0x00) << "green";
    QTest::newRow("lime")          << QColor(0x00, 0xFF, 0x00) << "lime green";
    QTest::newRow("light green")   << QColor(0x90, 0xEE, 0x90) << "light green";
    QTest::newRow("purple")        << QColor(0x80, 0x00, 0x80) << "purple";
    QTest::newRow("beige yarn")    << QColor(0xD8, 0xC3, 0xA0) << "beige";
    QTest::newRow("brown")         << QColor(0x8B, 0x45, 0x13) << "brown";
    QTest::newRow("turquoise")     << QColor(0x40, 0xE0, 0xD0) << "turquoise";
    QTest::newRow("magenta")       << QColor(0xFF, 0x00, 0xFF) << "magenta";
    QTest::newRow("teal")          << QColor(0x00, 0x80, 0x80) << "teal";
    QTest::newRow("burgundy")      << QColor(0x80, 0x00, 0x20) << "burgundy";
    QTest::newRow("lilac")         << QColor(0xC8, 0xA2, 0xC8) << "lilac";
    QTest::newRow("olive")         << QColor(0x80, 0x80, 0x00) << "olive";
    QTest::newRow("salmon")        << QColor(0xFA, 0x80, 0x72) << "salmon";
    QTest::newRow("peach")         << QColor(0xFF, 0xDA, 0xB9) << "peach";
    // clang-format on
}

void TestColourNames::englishNamesAreTheEverydayOnes()
{
    QFETCH(QColor, colour);
    QFETCH(QString, name);
    QCOMPARE(EnglishColourName(colour), name);
}

void TestColourNames::theSheetNamesInTheLanguageInUse()
{
    const QColor white(Qt::white);
    UseLanguage(Language::Russian);
    QCOMPARE(SheetColourName(white), QString("белый"));
    UseLanguage(Language::English);
    QCOMPARE(SheetColourName(white), QString("white"));
}

QTEST_GUILESS_MAIN(TestColourNames)
#include "tst_colournames.moc"
