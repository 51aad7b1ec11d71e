// SPDX-License-Identifier: MIT
// The catalogue's pages, laid out as items in boxes and drawn from them.
#include "cataloguepages.h"

#include "a4pages.h"
#include "cataloguereference.h"
#include "cordview.h"
#include "diskslots.h"
#include "gallerydesigns.h"
#include "language.h"
#include "productsettings.h"
#include "screencolor.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Kind = CatalogueItem::Kind;

// The page, in millimetres from its top left corner.
namespace Page {
constexpr double Width = A4::PageSize.width();
constexpr double Height = A4::PageSize.height();
constexpr double Margin = 12;
constexpr double Right = Width - Margin;
constexpr double TitleBaseline = 17;
constexpr double KeyBaseline = 24;  // the two colours' key under the title
constexpr double FirstRowTop = 29;
constexpr double FootBaseline = Height - Margin - 1.5;
constexpr double Bottom = FootBaseline - 4.5;  // where entries end at the latest
constexpr double Outline = 0.2;
constexpr double TitlePoints = 11;
constexpr double KeyPoints = 8;
constexpr double FootPoints = 7;
}  // namespace Page

// One design: the cord on the left; its number, a small disk and its slots on the right.
namespace Entry {
constexpr int Columns = 4;
constexpr double Width = (Page::Right - Page::Margin) / Columns;
constexpr double CordHeight = 70;  // at most; a wide cord picture takes less
constexpr double CordDotsPerInch = 105;
constexpr double Height = CordHeight + 5;
constexpr double TextGap = 2.5;   // from the cord to the text
constexpr double RightGap = 1.5;  // from the text to the next entry
constexpr double NumberBaseline = 3.8;
constexpr double NumberPoints = 10;
constexpr double DiskTop = 6;
constexpr double DiskSide = 21;   // at most
constexpr double SlotsGap = 4.2;  // from the disk to the first baseline of slots
constexpr double SlotPoints = 7.5;
constexpr double LineHeight = 3.2;
constexpr double ColourGap = 0.9;  // between the two colours' slots
constexpr double SwatchSide = 2.4;
constexpr double SlotsIndent = 3.4;  // from the swatch's left to the numbers
}  // namespace Entry

namespace Group {
constexpr double Height = 9;
constexpr double Baseline = 6;
constexpr double RuleY = 7.5;
constexpr double Points = 11;
}  // namespace Group

// The first page's text.
namespace Guide {
constexpr double TitleBaseline = 20;
constexpr double TitlePoints = 14;
constexpr double FirstTop = 27;
constexpr double Points = 9.5;
constexpr double ParagraphGap = 2.5;
constexpr double HeadingGap = 5;
constexpr double LineHeight = 4.6;
}  // namespace Guide

constexpr double RuleWidth = 0.3;

CatalogueItem TextItem(QPointF baseline, const QString& text, TextStyle style)
{
    return {.kind = Kind::Text,
            .box = TextLineBox(baseline, text, style),
            .at = baseline,
            .text = text,
            .style = style};
}

CatalogueItem SwatchItem(const QRectF& box, const QColor& colour)
{
    return {.kind = Kind::Swatch, .box = box, .colour = colour};
}

// The cord's picture fitted into the entry's room for it, its shape kept.
QSizeF CordSize()
{
    const QSizeF area = QRectF(CordViewArea()).size();
    const double room = Entry::Width / 2;
    const double height = std::min(Entry::CordHeight, room * area.height() / area.width());
    return {height * area.width() / area.height(), height};
}

std::vector<int> SlotsOf(ThreadMask mask, bool inMask)
{
    std::vector<int> threads;
    for (int thread = 1; thread <= ThreadCount; ++thread)
        if (bool(mask & ThreadBit(thread)) == inMask)
            threads.push_back(thread);
    return DiskSlotsOfThreads(threads);
}

// Slot numbers as lines that fit 'width': "9, 12, 13," over "17, 20".
QStringList SlotLines(const std::vector<int>& slotNumbers, double width, TextStyle style)
{
    QStringList lines;
    QString line;
    for (std::size_t i = 0; i < slotNumbers.size(); ++i) {
        const QString number = QString::number(slotNumbers[i])
                               + (i + 1 < slotNumbers.size() ? "," : "");
        const QString longer = line.isEmpty() ? number : line + ' ' + number;
        if (!line.isEmpty() && TextWidth(longer, style) > width) {
            lines << line;
            line = number;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

void AddEntry(CataloguePage& page, int number, ThreadMask mask, const CatalogueColours& colours,
              QPointF topLeft)
{
    const QSizeF cord = CordSize();
    page.push_back({.kind = Kind::Cord, .box = QRectF(topLeft, cord), .mask = mask});
    const double left = topLeft.x() + cord.width() + Entry::TextGap;
    const double room = topLeft.x() + Entry::Width - Entry::RightGap - left;
    page.push_back(TextItem({left, topLeft.y() + Entry::NumberBaseline},
                            Tr("Catalogue", "no. %1").arg(number), {Entry::NumberPoints, true}));
    const double side = std::min(room, Entry::DiskSide);
    const QRectF disk(left, topLeft.y() + Entry::DiskTop, side, side);
    page.push_back({.kind = Kind::Disk, .box = disk, .mask = mask});
    double baseline = disk.bottom() + Entry::SlotsGap;
    const TextStyle slotStyle{Entry::SlotPoints};
    for (const bool second : {true, false}) {
        page.push_back(SwatchItem(
            QRectF(left, baseline - Entry::SwatchSide, Entry::SwatchSide, Entry::SwatchSide),
            ScreenColor(second ? colours.second : colours.first)));
        for (const QString& line :
             SlotLines(SlotsOf(mask, second), room - Entry::SlotsIndent, slotStyle)) {
            page.push_back(TextItem({left + Entry::SlotsIndent, baseline}, line, slotStyle));
            baseline += Entry::LineHeight;
        }
        baseline += Entry::ColourGap;
    }
}

void AddGroupHeader(CataloguePage& page, int threads, int count, bool continued, double top)
{
    QString header =
        Tr("Catalogue", "Threads of the second colour: %1 — designs: %2").arg(threads).arg(count);
    if (continued)
        header += Tr("Catalogue", " (continued)");
    page.push_back(TextItem({Page::Margin, top + Group::Baseline}, header, {Group::Points, true}));
    page.push_back({.kind = Kind::Rule,
                    .box = QRectF(Page::Margin, top + Group::RuleY - RuleWidth / 2,
                                  Page::Right - Page::Margin, RuleWidth)});
}

// The two colours' key under the title, in one line made smaller where it
// would not fit.
void AddColourKey(CataloguePage& page, const CatalogueColours& colours)
{
    const QString second = Tr("Catalogue", "second colour: the slots listed first");
    const QString first = Tr("Catalogue", "first colour: the slots listed second");
    const QString cord = Tr("Catalogue", "cord: front and back, the end at the disk at the top");
    constexpr double SwatchWidth = 5;
    constexpr double Gap = 1.5;
    constexpr double PartGap = 5;
    TextStyle style{Page::KeyPoints};
    const auto width = [&] {
        return 2 * (SwatchWidth + Gap + PartGap) + TextWidth(second, style)
               + TextWidth(first, style) + TextWidth(cord, style);
    };
    while (style.points > 6 && width() > Page::Right - Page::Margin)
        style.points -= 0.25;
    double x = Page::Margin;
    for (const auto& [colour, text] : {std::pair{colours.second, second}, {colours.first, first}}) {
        page.push_back(
            SwatchItem(QRectF(x, Page::KeyBaseline - 2.6, SwatchWidth, 3.2), ScreenColor(colour)));
        x += SwatchWidth + Gap;
        page.push_back(TextItem({x, Page::KeyBaseline}, text, style));
        x += TextWidth(text, style) + PartGap;
    }
    page.push_back(TextItem({x, Page::KeyBaseline}, cord, style));
}

void AddFoot(CataloguePage& page, int number, int pages)
{
    const TextStyle style{Page::FootPoints};
    page.push_back(TextItem({Page::Margin, Page::FootBaseline}, ProgramAndVersion, style));
    const QString of = Tr("Catalogue", "page %1 of %2").arg(number).arg(pages);
    page.push_back(TextItem({Page::Right - TextWidth(of, style), Page::FootBaseline}, of, style));
}

// Where the entries go: a header before each group, entries in rows, a new
// page when the next row (with its header) would not fit.
std::vector<CataloguePage> EntryPages(const CatalogueColours& colours)
{
    const TwoColourCatalogue& catalogue = TwoColourCatalogue::OfRoundBraid();
    std::vector<CataloguePage> pages(1);
    double y = Page::FirstRowTop;
    int column = 0;
    const auto newPage = [&] {
        pages.emplace_back();
        y = Page::FirstRowTop;
    };
    for (int number = 1; number <= catalogue.Count(); ++number) {
        const int threads = SecondColourCount(catalogue.Design(number));
        const bool newGroup = number == 1
                              || SecondColourCount(catalogue.Design(number - 1)) != threads;
        if (newGroup || column == Entry::Columns) {
            if (number > 1)
                y += Entry::Height;  // below the row before, full or not
            column = 0;
            const double needed = Entry::Height + (newGroup ? Group::Height : 0);
            const bool turnPage = y + needed > Page::Bottom;
            if (turnPage)
                newPage();
            if (newGroup || turnPage) {
                AddGroupHeader(pages.back(), threads, catalogue.CountWithSecondColour(threads),
                               !newGroup, y);
                y += Group::Height;
            }
        }
        AddEntry(pages.back(), number, catalogue.Design(number), colours,
                 {Page::Margin + column * Entry::Width, y});
        ++column;
    }
    return pages;
}

QStringList GuideParagraphs()
{
    const TwoColourCatalogue& catalogue = TwoColourCatalogue::OfRoundBraid();
    return {
        Tr("Catalogue", "Every design of the round kumihimo cord of 16 threads in two colours: "
                        "%1 entries, each a different cord. Choose a cord, then set up the disk "
                        "from its entry.")
            .arg(catalogue.Count()),
        Tr("Catalogue", "Order: by how many threads take the second colour, 1 to 8, each group "
                        "under a header; within a group, by the slots of the second colour, the "
                        "lowest first. Of the set-ups that braid one cord, an entry shows the one "
                        "with the fewest threads of the second colour and the lowest slots."),
        Tr("Catalogue", "An entry: its number; the cord over one whole repeat from the front and "
                        "the back, %1 mm tall, the end at the disk at the top; a small disk, the "
                        "mark between slots 32 and 1 at the top, with a dot in the colour of its "
                        "thread in each of the 16 slots that take one (the other 16 stay empty); "
                        "then the numbers of the slots of the second colour, and of the first.")
            .arg(QString::number(CordSize().height(), 'f', 0)),
        Tr("Catalogue", "The same cord from other slots: a set-up turned half round the disk "
                        "(16 slots), turned end for end or with its two colours swapped braids "
                        "the same cord as its entry. The set-up sheet of a two-colour design "
                        "(kumi16 --export) names its entry and says how its slots differ from "
                        "the entry's."),
        Tr("Catalogue", "kumi16 --catalogue-design N DESIGN.kumi writes entry N as a design file "
                        "to open in Kumi16 and recolour."),
    };
}

// "Spiral (spiral.kumi): entry 905, turned"
QString StarterLine(const GalleryDesign& design)
{
    const QString name = QString::fromUtf8(
        LanguageInUse() == Language::English ? design.englishName : design.russianName);
    const std::optional<CatalogueReference> reference =
        CatalogueReferenceOf(GalleryPattern(design));
    if (!reference)
        return Tr("Catalogue", "%1 (%2): more than two colours").arg(name, design.fileName);
    using SetUp = CatalogueReference::SetUp;
    const QString how = reference->setUp == SetUp::Same ? Tr("Catalogue", "in the same slots")
                                                        : Tr("Catalogue", "from other slots");
    return Tr("Catalogue", "%1 (%2): entry %3, %4")
        .arg(name, design.fileName, QString::number(reference->number), how);
}

CataloguePage GuidePage()
{
    CataloguePage page;
    page.push_back(TextItem({Page::Margin, Guide::TitleBaseline}, CatalogueTitle(),
                            {Guide::TitlePoints, true}));
    const double width = Page::Right - Page::Margin;
    double y = Guide::FirstTop;
    for (const QString& paragraph : GuideParagraphs()) {
        const TextStyle style{Guide::Points};
        const double height = WrappedTextHeight(width, paragraph, style);
        page.push_back({.kind = Kind::Paragraph,
                        .box = QRectF(Page::Margin, y, width, height),
                        .at = {Page::Margin, y},
                        .text = paragraph,
                        .style = style});
        y += height + Guide::ParagraphGap;
    }
    y += Guide::HeadingGap;
    page.push_back(
        TextItem({Page::Margin, y}, Tr("Catalogue", "The starter designs"), {Group::Points, true}));
    for (const GalleryDesign& design : GalleryDesigns()) {
        y += Guide::LineHeight;
        page.push_back(TextItem({Page::Margin, y}, StarterLine(design), {Guide::Points}));
    }
    return page;
}

// The cord drawn into a picture of its own first: drawn straight onto the
// page, each of its thousand shaded stitches would be a shading of its own in
// the PDF, hundreds of megabytes for the catalogue.
void PaintCord(QPainter& painter, const QRectF& box, ThreadMask mask,
               const CatalogueColours& colours)
{
    const QRect area = CordViewArea();
    const double pixelsPerUnit = box.height() / 25.4 * Entry::CordDotsPerInch / area.height();
    QImage image((QSizeF(area.size()) * pixelsPerUnit).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter cord(&image);
    cord.scale(pixelsPerUnit, pixelsPerUnit);
    PaintCordViews(cord, TwoColourDesignState(mask, colours), false);
    cord.end();
    painter.drawImage(box, image);
}

// A point at 'distance' from the centre towards a slot (1..32, 0.5 between 32 and 1).
QPointF SlotPoint(QPointF centre, double slot, double distance)
{
    const double angle = (slot - 0.5) * 2 * std::numbers::pi / DiskSlotCount;
    return centre + QPointF(std::sin(angle), -std::cos(angle)) * distance;
}

// The disk from above, the mark between slots 32 and 1 at the top: every
// slot a tick on the rim, the 16 in use a dot each in its thread's colour.
void PaintDisk(QPainter& painter, const QRectF& box, ThreadMask mask,
               const CatalogueColours& colours)
{
    const QPointF centre = box.center();
    const double radius = box.width() / 2;
    const double rim = radius * 0.8;
    const double dot = radius * 0.12;
    painter.save();
    painter.setPen(QPen(Qt::black, Page::Outline));
    painter.setBrush(QColor(0xf4, 0xf4, 0xf4));
    painter.drawEllipse(centre, rim, rim);
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius * 0.22, radius * 0.22);
    for (int slot = 1; slot <= DiskSlotCount; ++slot)
        painter.drawLine(SlotPoint(centre, slot, rim * 0.82), SlotPoint(centre, slot, rim));
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygonF{SlotPoint(centre, 0.5, rim * 0.8),
                                  SlotPoint(centre, 0.1, rim * 0.6),
                                  SlotPoint(centre, 0.9, rim * 0.6)});
    for (int thread = 1; thread <= ThreadCount; ++thread) {
        painter.setBrush(ScreenColor(mask & ThreadBit(thread) ? colours.second : colours.first));
        painter.drawEllipse(SlotPoint(centre, DiskSlotOfThread(thread), rim + dot * 0.6), dot, dot);
    }
    painter.restore();
}

}  // namespace

QRectF CataloguePrintArea()
{
    return {Page::Margin, Page::Margin, Page::Width - 2 * Page::Margin,
            Page::Height - 2 * Page::Margin};
}

QString CatalogueTitle()
{
    return Tr("Catalogue", "All two-colour designs of the round cord of 16 threads");
}

std::vector<CataloguePage> CataloguePages(const CatalogueColours& colours)
{
    std::vector<CataloguePage> pages{GuidePage()};
    for (CataloguePage& page : EntryPages(colours)) {
        page.push_back(TextItem({Page::Margin, Page::TitleBaseline}, CatalogueTitle(),
                                {Page::TitlePoints, true}));
        AddColourKey(page, colours);
        pages.push_back(std::move(page));
    }
    for (std::size_t page = 0; page < pages.size(); ++page)
        AddFoot(pages[page], int(page) + 1, int(pages.size()));
    return pages;
}

void PaintCatalogueItem(QPainter& painter, const CatalogueItem& item,
                        const CatalogueColours& colours)
{
    switch (item.kind) {
    case Kind::Text:
        DrawTextLine(painter, item.at, item.text, item.style);
        break;
    case Kind::Paragraph:
        DrawWrappedText(painter, item.at, item.box.width(), item.text, item.style);
        break;
    case Kind::Swatch:
        painter.save();
        PaintSwatch(painter, item.box, item.colour, Page::Outline);
        painter.restore();
        break;
    case Kind::Cord:
        PaintCord(painter, item.box, item.mask, colours);
        break;
    case Kind::Disk:
        PaintDisk(painter, item.box, item.mask, colours);
        break;
    case Kind::Rule:
        painter.save();
        painter.setPen(QPen(Qt::black, RuleWidth));
        painter.drawLine(QPointF(item.box.left(), item.box.center().y()),
                         QPointF(item.box.right(), item.box.center().y()));
        painter.restore();
        break;
    }
}
