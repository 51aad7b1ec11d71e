// SPDX-License-Identifier: MIT
#include "colournames.h"
#include "language.h"
#include "yarncolours.h"

#include <QTest>

#include <set>

class TestColourNames : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void namesAColourAlikeInBothLanguages_data();
    void namesAColourAlikeInBothLanguages();
    void tellsTheColoursOfOneSheetApart_data();
    void tellsTheColoursOfOneSheetApart();
    void bothLanguagesNameOneYarn();
    void theSheetNamesInTheLanguageInUse();
};

namespace {

std::vector<QColor> Colours(const QStringList& codes)
{
    std::vector<QColor> colours;
    for (const QString& code : codes)
        colours.push_back(QColor(code));
    return colours;
}

// Every name the sheet may give a yarn colour, with its other language's:
// plain, lighter or darker as a shop says it, or numbered.
std::set<std::pair<QString, QString>> YarnNamePairs()
{
    std::set<std::pair<QString, QString>> pairs;
    for (const YarnColour& yarn : YarnColours()) {
        const QString english = QString::fromUtf8(yarn.english);
        const QString russian = QString::fromUtf8(yarn.russian);
        pairs.insert({english, russian});
        pairs.insert({"light " + english, "светло-" + russian});
        pairs.insert({"dark " + english, "тёмно-" + russian});
        for (int number = 2; number <= 16; ++number)
            pairs.insert(
                {english + ' ' + QString::number(number), russian + ' ' + QString::number(number)});
    }
    return pairs;
}

}  // namespace

void TestColourNames::cleanup() { UseLanguage(Language::Russian); }

// One colour, one yarn: its name in English and in Russian mean the same.
void TestColourNames::namesAColourAlikeInBothLanguages_data()
{
    // clang-format off
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");
    // Where the two languages' own models used to disagree.
    QTest::newRow("the zigzag's cream")  << QColor(0xF6, 0xEA, 0xCC) << "cream"      << "молочный";
    QTest::newRow("the starters' gold")  << QColor(0xEE, 0xB0, 0x24) << "gold"       << "золотистый";
    QTest::newRow("the lattice's black") << QColor(0x2C, 0x2C, 0x38) << "black"      << "чёрный";
    QTest::newRow("a pale lilac")        << QColor(0xE8, 0xDE, 0xF6) << "white"      << "белый";
    // The catalogue's cream is nearer the English answers' beige (ΔE₀₀ 4.1)
    // than their cream (4.9).
    QTest::newRow("the catalogue's cream") << QColor(0xF2, 0xE8, 0xCF) << "beige"  << "бежевый";
    QTest::newRow("a peach")             << QColor(0xFF, 0xAF, 0x7F) << "peach"      << "персиковый";
    // The common yarn colours.
    QTest::newRow("white")               << QColor(0xFF, 0xFF, 0xFF) << "white"      << "белый";
    QTest::newRow("window's grey")       << QColor(0xF0, 0xF0, 0xF0) << "white"      << "белый";
    QTest::newRow("silver")              << QColor(0xC0, 0xC0, 0xC0) << "light grey" << "светло-серый";
    QTest::newRow("grey")                << QColor(0x80, 0x80, 0x80) << "grey"       << "серый";
    QTest::newRow("charcoal")            << QColor(0x40, 0x40, 0x40) << "dark grey"  << "тёмно-серый";
    QTest::newRow("black")               << QColor(0x00, 0x00, 0x00) << "black"      << "чёрный";
    QTest::newRow("ivory")               << QColor(0xFF, 0xFD, 0xD0) << "cream"      << "молочный";
    QTest::newRow("yellow")              << QColor(0xFF, 0xFF, 0x00) << "yellow"     << "жёлтый";
    QTest::newRow("web gold")            << QColor(0xFF, 0xD7, 0x00) << "yellow"     << "жёлтый";
    QTest::newRow("goldenrod")           << QColor(0xDA, 0xA5, 0x20) << "mustard"    << "горчичный";
    QTest::newRow("orange")              << QColor(0xFF, 0xA5, 0x00) << "orange"     << "оранжевый";
    QTest::newRow("peach puff")          << QColor(0xFF, 0xDA, 0xB9) << "peach"      << "персиковый";
    QTest::newRow("salmon")              << QColor(0xFA, 0x80, 0x72) << "coral"      << "коралловый";
    QTest::newRow("pure red")            << QColor(0xFF, 0x00, 0x00) << "red"        << "красный";
    QTest::newRow("crimson")             << QColor(0xC0, 0x20, 0x30) << "red"        << "красный";
    QTest::newRow("web brown")           << QColor(0xA5, 0x2A, 0x2A) << "red"        << "красный";
    QTest::newRow("burgundy")            << QColor(0x80, 0x00, 0x20) << "burgundy"   << "бордовый";
    QTest::newRow("what cannot be read") << QColor(0x64, 0x00, 0x00) << "burgundy"   << "бордовый";
    QTest::newRow("pink")                << QColor(0xFF, 0xC0, 0xCB) << "light pink" << "светло-розовый";
    QTest::newRow("hot pink")            << QColor(0xFF, 0x69, 0xB4) << "pink"       << "розовый";
    QTest::newRow("magenta")             << QColor(0xFF, 0x00, 0xFF) << "fuchsia"    << "фуксия";
    QTest::newRow("lilac")               << QColor(0xC8, 0xA2, 0xC8) << "light purple" << "лиловый";
    QTest::newRow("indigo")              << QColor(0x4B, 0x00, 0x82) << "purple"     << "фиолетовый";
    QTest::newRow("web purple")          << QColor(0x80, 0x00, 0x80) << "dark purple" << "тёмно-фиолетовый";
    QTest::newRow("sky blue")            << QColor(0x87, 0xCE, 0xEB) << "light blue" << "голубой";
    QTest::newRow("pale blue")           << QColor(0xAD, 0xD8, 0xE6) << "light blue" << "голубой";
    QTest::newRow("pure blue")           << QColor(0x00, 0x00, 0xFF) << "royal blue" << "ярко-синий";
    QTest::newRow("navy")                << QColor(0x00, 0x00, 0x80) << "navy"       << "тёмно-синий";
    QTest::newRow("midnight blue")       << QColor(0x19, 0x19, 0x70) << "navy"       << "тёмно-синий";
    QTest::newRow("turquoise")           << QColor(0x40, 0xE0, 0xD0) << "turquoise"  << "бирюзовый";
    QTest::newRow("teal")                << QColor(0x00, 0x80, 0x80) << "teal"       << "цвет морской волны";
    QTest::newRow("mint")                << QColor(0x98, 0xFF, 0x98) << "mint"       << "мятный";
    QTest::newRow("lime")                << QColor(0x00, 0xFF, 0x00) << "lime green" << "салатовый";
    QTest::newRow("light green")         << QColor(0x90, 0xEE, 0x90) << "light green" << "светло-зелёный";
    QTest::newRow("forest green")        << QColor(0x22, 0x8B, 0x22) << "green"      << "зелёный";
    QTest::newRow("dark green")          << QColor(0x00, 0x64, 0x00) << "dark green" << "тёмно-зелёный";
    QTest::newRow("olive")               << QColor(0x80, 0x80, 0x00) << "olive"      << "оливковый";
    QTest::newRow("saddle brown")        << QColor(0x8B, 0x45, 0x13) << "brown"      << "коричневый";
    QTest::newRow("tan")                 << QColor(0xD2, 0xB4, 0x8C) << "light brown" << "светло-коричневый";
    // clang-format on
}

void TestColourNames::namesAColourAlikeInBothLanguages()
{
    QFETCH(QColor, colour);
    QFETCH(QString, english);
    QFETCH(QString, russian);
    const std::vector<YarnName> names = YarnNames({colour});
    QCOMPARE(names.front().english, english);
    QCOMPARE(names.front().russian, russian);
}

// Colours that alone would share a name, on one sheet: each gets its own, as
// a shop tells them apart.
void TestColourNames::tellsTheColoursOfOneSheetApart_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("colours");
    QTest::addColumn<QStringList>("english");
    QTest::addColumn<QStringList>("russian");
    QTest::newRow("a dark red and a mauve")
        << QStringList{"#990000", "#994C69"}
        << QStringList{"burgundy", "red"} << QStringList{"бордовый", "красный"};
    QTest::newRow("red and a darker red")
        << QStringList{"#FF0000", "#C02030"}
        << QStringList{"red", "dark red"} << QStringList{"красный", "тёмно-красный"};
    QTest::newRow("two pinks")
        << QStringList{"#FFC0CB", "#FF69B4"}
        << QStringList{"light pink", "pink"} << QStringList{"светло-розовый", "розовый"};
    QTest::newRow("three pinks")
        << QStringList{"#FF69B4", "#FF1493", "#C71585"}
        << QStringList{"light pink", "pink", "raspberry"}
        << QStringList{"светло-розовый", "розовый", "малиновый"};
    QTest::newRow("two lime greens")
        << QStringList{"#32CD32", "#9ACD32"}
        << QStringList{"green", "lime green"} << QStringList{"зелёный", "салатовый"};
    QTest::newRow("three bright greens")
        << QStringList{"#00FF00", "#7CFC00", "#ADFF2F"}
        << QStringList{"light green", "lime green", "lime green 2"}
        << QStringList{"светло-зелёный", "салатовый", "салатовый 2"};
    QTest::newRow("two blues")
        << QStringList{"#0000FF", "#4169E1"}
        << QStringList{"royal blue", "blue"} << QStringList{"ярко-синий", "синий"};
    QTest::newRow("three blues")
        << QStringList{"#2660B2", "#1E3A7A", "#0000FF"}
        << QStringList{"royal blue", "navy", "blue"} << QStringList{"ярко-синий", "тёмно-синий", "синий"};
    // Light blue has no lighter name of its own: "light light blue" is none.
    QTest::newRow("two light blues")
        << QStringList{"#87CEEB", "#ADD8E6"}
        << QStringList{"light blue", "light blue 2"} << QStringList{"голубой", "голубой 2"};
    QTest::newRow("white and the window's grey")
        << QStringList{"#FFFFFF", "#F0F0F0"}
        << QStringList{"white", "light grey"} << QStringList{"белый", "светло-серый"};
    QTest::newRow("three greys")
        << QStringList{"#808080", "#A9A9A9", "#696969"}
        << QStringList{"grey", "grey 2", "dark grey"} << QStringList{"серый", "серый 2", "тёмно-серый"};
    QTest::newRow("black and the lattice's")
        << QStringList{"#000000", "#2C2C38"}
        << QStringList{"black", "dark grey"} << QStringList{"чёрный", "тёмно-серый"};
    QTest::newRow("the two creams")
        << QStringList{"#F6EACC", "#F2E8CF"}
        << QStringList{"cream", "beige"} << QStringList{"молочный", "бежевый"};
    QTest::newRow("two golds")
        << QStringList{"#FFD700", "#FFFF00"}
        << QStringList{"gold", "yellow"} << QStringList{"золотистый", "жёлтый"};
    QTest::newRow("two greens")
        << QStringList{"#008000", "#006400"}
        << QStringList{"green", "dark green"} << QStringList{"зелёный", "тёмно-зелёный"};
    QTest::newRow("a colour twice is one colour")
        << QStringList{"#FF0000", "#FF0000"}
        << QStringList{"red", "red"} << QStringList{"красный", "красный"};
    // clang-format on
}

void TestColourNames::tellsTheColoursOfOneSheetApart()
{
    QFETCH(QStringList, colours);
    QFETCH(QStringList, english);
    QFETCH(QStringList, russian);
    QStringList gotEnglish, gotRussian;
    for (const YarnName& name : YarnNames(Colours(colours))) {
        gotEnglish << name.english;
        gotRussian << name.russian;
    }
    QCOMPARE(gotEnglish, english);
    QCOMPARE(gotRussian, russian);
}

// Over colours from all of sRGB, the starters' and the catalogue's, one at a
// time and sixteen to a sheet: the English and the Russian sheet name the same
// yarn, and no two colours of a sheet alike in either language.
void TestColourNames::bothLanguagesNameOneYarn()
{
    std::vector<QColor> sample = Colours(
        {"#FFFFFF", "#EEB024", "#801840", "#1E3A7A", "#2660B2", "#F48C24", "#C02030", "#2E8B57",
         "#2C2C38", "#FCD040", "#7038A0", "#E8DEF6", "#F6EACC", "#008080", "#1F2A44", "#F2E8CF"});
    for (int r = 0; r <= 255; r += 51)
        for (int g = 0; g <= 255; g += 51)
            for (int b = 0; b <= 255; b += 51)
                sample.push_back(QColor(r, g, b));
    const auto pairs = YarnNamePairs();
    const auto checkSheet = [&](const std::vector<QColor>& sheet) {
        UseLanguage(Language::English);
        const QStringList english = SheetColourNames(sheet);
        UseLanguage(Language::Russian);
        const QStringList russian = SheetColourNames(sheet);
        QCOMPARE(std::set<QString>(english.begin(), english.end()).size(), sheet.size());
        QCOMPARE(std::set<QString>(russian.begin(), russian.end()).size(), sheet.size());
        for (std::size_t i = 0; i < sheet.size(); ++i)
            QVERIFY2(pairs.count({english[i], russian[i]}),
                     qPrintable(sheet[i].name() + ": " + english[i] + " / " + russian[i]));
    };
    for (const QColor& colour : sample) {
        checkSheet({colour});
        if (QTest::currentTestFailed())
            return;
    }
    for (std::size_t first = 0; first + 16 <= sample.size(); first += 16) {
        checkSheet({sample.begin() + first, sample.begin() + first + 16});
        if (QTest::currentTestFailed())
            return;
    }
}

void TestColourNames::theSheetNamesInTheLanguageInUse()
{
    const std::vector<QColor> cream = Colours({"#F6EACC", "#FFFFFF"});
    UseLanguage(Language::Russian);
    QCOMPARE(SheetColourNames(cream), (QStringList{"молочный", "белый"}));
    QCOMPARE(SheetColourName(cream.front()), QString("молочный"));
    UseLanguage(Language::English);
    QCOMPARE(SheetColourNames(cream), (QStringList{"cream", "white"}));
    QCOMPARE(SheetColourName(cream.front()), QString("cream"));
}

QTEST_GUILESS_MAIN(TestColourNames)
#include "tst_colournames.moc"
