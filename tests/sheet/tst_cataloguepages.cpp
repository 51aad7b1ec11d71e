// SPDX-License-Identifier: MIT
#include "cataloguepages.h"
#include "cataloguereference.h"
#include "diskslots.h"
#include "language.h"
#include "patternstate.h"
#include "twocolourdesigns.h"

#include <QTest>

#include <set>

Q_DECLARE_METATYPE(Language)

class TestCataloguePages : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void nothingOverlapsOnAnyPage_data();
    void nothingOverlapsOnAnyPage();
    void sheetSaysHowItsSlotsStandToTheEntry_data();
    void sheetSaysHowItsSlotsStandToTheEntry();
};

void TestCataloguePages::cleanup() { UseLanguage(Language::Russian); }

namespace {

const char* KindName(CatalogueItem::Kind kind)
{
    using Kind = CatalogueItem::Kind;
    switch (kind) {
    case Kind::Text:
        return "text";
    case Kind::Paragraph:
        return "paragraph";
    case Kind::Swatch:
        return "swatch";
    case Kind::Cord:
        return "cord";
    case Kind::Disk:
        return "disk";
    case Kind::Rule:
        return "rule";
    }
    return "?";
}

QString Described(const CatalogueItem& item)
{
    const QRectF& b = item.box;
    return QString("%1 \"%2\" at %3,%4 %5×%6")
        .arg(KindName(item.kind), item.text)
        .arg(b.x(), 0, 'f', 1)
        .arg(b.y(), 0, 'f', 1)
        .arg(b.width(), 0, 'f', 1)
        .arg(b.height(), 0, 'f', 1);
}

// Boxes that share more than an edge (a hundredth of a millimetre each way).
bool Overlap(const QRectF& a, const QRectF& b)
{
    constexpr double Slack = 0.01;
    return a.intersects(b.adjusted(Slack, Slack, -Slack, -Slack));
}

}  // namespace

void TestCataloguePages::nothingOverlapsOnAnyPage_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("ru") << Language::Russian;
    QTest::newRow("en") << Language::English;
}

// Every page of the whole catalogue, as laid out to be drawn: each text, cord,
// disk and swatch inside the margins and clear of every other; and every
// design is on it once, its cord and its disk of its own mask.
void TestCataloguePages::nothingOverlapsOnAnyPage()
{
    QFETCH(Language, language);
    UseLanguage(language);
    const std::vector<CataloguePage> pages = CataloguePages({});
    const QRectF area = CataloguePrintArea();
    const TwoColourCatalogue& catalogue = TwoColourCatalogue::OfRoundBraid();
    std::multiset<ThreadMask> cords;
    std::multiset<ThreadMask> disks;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const CataloguePage& items = pages[page];
        for (std::size_t i = 0; i < items.size(); ++i) {
            const QString where = QString("page %1: ").arg(page + 1) + Described(items[i]);
            QVERIFY2(!items[i].box.isEmpty() && area.contains(items[i].box), qPrintable(where));
            for (std::size_t j = i + 1; j < items.size(); ++j)
                QVERIFY2(!Overlap(items[i].box, items[j].box),
                         qPrintable(where + " and " + Described(items[j])));
            if (items[i].kind == CatalogueItem::Kind::Cord)
                cords.insert(items[i].mask);
            if (items[i].kind == CatalogueItem::Kind::Disk)
                disks.insert(items[i].mask);
        }
    }
    const std::multiset<ThreadMask> designs(catalogue.Designs().begin(), catalogue.Designs().end());
    QCOMPARE(cords, designs);
    QCOMPARE(disks, designs);
}

namespace {

// The design with the threads in these slots red, the others white.
PatternState RedInSlots(const std::set<int>& slotNumbers)
{
    PatternState state;
    for (int thread = 1; thread <= ThreadCount; ++thread)
        state.RecolorThread(thread,
                            slotNumbers.count(DiskSlotOfThread(thread)) ? 0x0000FF : clWhite);
    return state;
}

std::set<int> SecondColourSlots(ThreadMask mask)
{
    std::set<int> slotNumbers;
    for (int thread = 1; thread <= ThreadCount; ++thread)
        if (mask & ThreadBit(thread))
            slotNumbers.insert(DiskSlotOfThread(thread));
    return slotNumbers;
}

}  // namespace

void TestCataloguePages::sheetSaysHowItsSlotsStandToTheEntry_data()
{
    QTest::addColumn<QList<int>>("redSlots");
    QTest::addColumn<int>("turned");  // -1: another set-up
    // An entry shows the lowest set-up: one thread of the second colour is thread 1, in slot 32.
    QTest::newRow("one thread: the entry's own") << QList<int>{32} << 0;
    QTest::newRow("one thread, moved a pair") << QList<int>{4} << 28;
    QTest::newRow("fifteen threads: the colours the other way")
        << QList<int>{1, 4, 5, 8, 9, 12, 13, 16, 17, 20, 21, 24, 25, 28, 29} << 0;
    QTest::newRow("a spiral, turned half round") << QList<int>{16, 17, 20, 21} << 16;
}

// Where the sheet's slots are the entry's moved round the disk, it says by how
// many slots, and those slots moved so are the entry's; where they are the
// entry's, either colour may take them.
void TestCataloguePages::sheetSaysHowItsSlotsStandToTheEntry()
{
    QFETCH(QList<int>, redSlots);
    QFETCH(int, turned);
    const std::set<int> red(redSlots.begin(), redSlots.end());
    const std::optional<CatalogueReference> reference = CatalogueReferenceOf(RedInSlots(red));
    QVERIFY(reference.has_value());
    const std::set<int> entry =
        SecondColourSlots(TwoColourCatalogue::OfRoundBraid().Design(reference->number));
    std::set<int> moved;
    std::set<int> white;
    for (int thread = 1; thread <= ThreadCount; ++thread) {
        const int slot = DiskSlotOfThread(thread);
        const int colourSlot = (slot - 1 + std::max(turned, 0)) % DiskSlotCount + 1;
        (red.count(slot) ? moved : white).insert(colourSlot);
    }
    QVERIFY(moved == entry || white == entry);
    QCOMPARE(reference->setUp,
             turned == 0 ? CatalogueReference::SetUp::Same : CatalogueReference::SetUp::Turned);
    QCOMPARE(reference->slotsTurned, turned);
}

QTEST_MAIN(TestCataloguePages)
#include "tst_cataloguepages.moc"
