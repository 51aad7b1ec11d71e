// SPDX-License-Identifier: MIT
#include "colourlegend.h"
#include "colournames.h"
#include "language.h"
#include "patternstate.h"

#include <QTest>

class TestColourLegend : public QObject {
    Q_OBJECT

private slots:
    void groupsThreadsByTheColourTheyPrintIn();
    void lettersSixteenColoursApart();
    void unknownThreadsCarryNoColour();
};

namespace {

constexpr TColor Red = 0x0000C8;
constexpr TColor Navy = 0x782814;
const QColor InactiveCaptionGradient(215, 228, 242);  // system colour 28's default

}  // namespace

// Entries in the order of their first thread; a system colour and the RGB value
// it draws in are one colour.
void TestColourLegend::groupsThreadsByTheColourTheyPrintIn()
{
    PatternState state;
    for (int t : {9, 1, 2, 10})
        state.RecolorThread(t, Red);
    state.RecolorThread(4, Navy);
    state.RecolorThread(5, clGradientInactiveCaption);
    state.RecolorThread(6, 0xF2E4D7);  // 215, 228, 242 written as RGB

    const std::vector<LegendEntry> legend = ThreadColourLegend(state);
    QCOMPARE(legend.size(), std::size_t(4));
    QCOMPARE(legend[0].colour, QColor(0xC8, 0, 0));
    QCOMPARE(legend[0].threads, (std::vector<int>{1, 2, 9, 10}));
    QCOMPARE(legend[1].colour, QColor(Qt::white));
    QCOMPARE(legend[1].threads, (std::vector<int>{3, 7, 8, 11, 12, 13, 14, 15, 16}));
    QCOMPARE(legend[2].threads, (std::vector<int>{4}));
    QCOMPARE(ColourCode(legend[2].colour), QString("#142878"));
    QCOMPARE(legend[3].colour, InactiveCaptionGradient);
    QCOMPARE(legend[3].threads, (std::vector<int>{5, 6}));

    // Letters in the legend's order, found again by colour; none for a colour no thread has.
    QString letters;
    for (const LegendEntry& entry : legend)
        letters += entry.letter;
    QCOMPARE(letters, QString("АБВГ"));
    QCOMPARE(LetterOf(legend, InactiveCaptionGradient), QChar(u'Г'));
    QVERIFY(LetterOf(legend, QColor(1, 2, 3)).isNull());
}

// Sixteen colours take sixteen different letters, none like a digit, in the
// sheet's language.
void TestColourLegend::lettersSixteenColoursApart()
{
    PatternState state;
    for (int t = 1; t <= ThreadCount; ++t)
        state.RecolorThread(t, t);
    QString letters;
    for (const LegendEntry& entry : ThreadColourLegend(state))
        letters += entry.letter;
    QCOMPARE(letters, QString("АБВГДЕЖИКЛМНПРСТ"));

    UseLanguage(Language::English);
    letters.clear();
    for (const LegendEntry& entry : ThreadColourLegend(state))
        letters += entry.letter;
    UseLanguage(Language::Russian);
    QCOMPARE(letters, QString("ABCDEFGHJKLMNPRS"));
}

// A thread whose colour the file does not give is in no entry, even where the
// colour it shows in happens to be another thread's: no letter is spent on it.
void TestColourLegend::unknownThreadsCarryNoColour()
{
    PatternState state;
    for (int t = 1; t <= ThreadCount; ++t)
        state.RecolorThread(t, t <= 8 ? Red : Navy);
    state.RecolorThread(3, 100);  // as read for a missing line
    const std::vector<LegendEntry> legend =
        ThreadColourLegend(state, ThreadBit(3) | ThreadBit(9) | ThreadBit(16));
    QCOMPARE(legend.size(), std::size_t(2));
    QCOMPARE(legend[0].threads, (std::vector<int>{1, 2, 4, 5, 6, 7, 8}));
    QCOMPARE(legend[1].threads, (std::vector<int>{10, 11, 12, 13, 14, 15}));
    QCOMPARE(QString() + legend[0].letter + legend[1].letter, QString("АБ"));
}

QTEST_MAIN(TestColourLegend)
#include "tst_colourlegend.moc"
