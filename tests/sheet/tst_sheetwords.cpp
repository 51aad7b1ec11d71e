// SPDX-License-Identifier: MIT
#include "language.h"
#include "sheetwords.h"

#include <QTest>

Q_DECLARE_METATYPE(Language)

class TestSheetWords : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void yarnForEachColourAndInAll_data();
    void yarnForEachColourAndInAll();
};

void TestSheetWords::cleanup() { UseLanguage(Language::Russian); }

namespace {

// "A8 B4 C4": a letter and its colour's number of threads, each.
std::vector<SheetWords::ColourThreads> Colours(const QString& text)
{
    std::vector<SheetWords::ColourThreads> colours;
    for (const QString& colour : text.split(' '))
        colours.push_back({colour.front(), colour.mid(1).toInt()});
    return colours;
}

}  // namespace

void TestSheetWords::yarnForEachColourAndInAll_data()
{
    // clang-format off
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("colours");
    QTest::addColumn<int>("length");        // of the cord in cm; 0: not given
    QTest::addColumn<std::vector<int>>("unknownSlots");
    QTest::addColumn<QString>("expected");
    // 3 × 50 + 20 = 170 cm a slot: two slots 340 cm, 3.4 m.
    QTest::newRow("four colours alike, en") << Language::English << "A4 B4 C4 D4" << 50
        << std::vector<int>{}
        << "By colour: A, B, C, D — 2 folded threads for each colour, 6.8 m of yarn for each "
           "colour. 27.2 m of yarn in all.";
    QTest::newRow("four colours alike, ru") << Language::Russian << QString("А4 Б4 В4 Г4") << 50
        << std::vector<int>{}
        << QString("По цветам: А, Б, В, Г — на каждый цвет 2 сложенные, 6,8 м пряжи на каждый "
                   "цвет. Всего 27,2 м пряжи.");
    // 3 × 33 + 20 = 119 cm a slot; each colour rounded up to a tenth, the whole their sum.
    QTest::newRow("groups of their own, odd counts") << Language::English << "A8 B5 C3" << 33
        << std::vector<int>{}
        << "By colour: A — 4 folded threads, 9.6 m of yarn; B — 2 folded threads and 1 single "
           "thread, 6.0 m of yarn; C — 1 folded thread and 1 single thread, 3.6 m of yarn. "
           "19.2 m of yarn in all.";
    QTest::newRow("no length: no yarn") << Language::English << "A8 B4 C4" << 0
        << std::vector<int>{} << "By colour: A — 4 folded threads; B, C — 2 folded threads for "
                                 "each colour.";
    QTest::newRow("an unknown thread is not priced") << Language::English << "A8 B7" << 50
        << std::vector<int>{12}
        << "By colour: A — 4 folded threads, 13.6 m of yarn; B — 3 folded threads and 1 single "
           "thread, 11.9 m of yarn. 25.5 m of yarn in all. Not counted: slot 12.";
    QTest::newRow("unknown threads, ru") << Language::Russian << QString("А14") << 0
        << std::vector<int>{8, 20}
        << QString("По цветам: А — 7 сложенных. Не учтены: прорези 8, 20.");
    // clang-format on
}

// The yarn of each colour is said to be for each colour where several share a
// count, and one total for the whole cord follows: the words cannot be read as
// a grand total per group.
void TestSheetWords::yarnForEachColourAndInAll()
{
    QFETCH(Language, language);
    QFETCH(QString, colours);
    QFETCH(int, length);
    QFETCH(std::vector<int>, unknownSlots);
    QFETCH(QString, expected);
    UseLanguage(language);
    QCOMPARE(SheetWords::FoldedThreads(Colours(colours),
                                       length ? std::optional<int>(length) : std::nullopt,
                                       unknownSlots),
             expected);
}

QTEST_GUILESS_MAIN(TestSheetWords)
#include "tst_sheetwords.moc"
