// SPDX-License-Identifier: MIT
#include "twocolourcatalogue.h"

#include "a4pages.h"
#include "cordview.h"
#include "diskslots.h"
#include "screencolor.h"
#include "sheettext.h"

#include <QImage>
#include <QPainter>

namespace {

// The page, in millimetres from its top left corner.
namespace Page {
constexpr double Width = A4::PageSize.width();
constexpr double Height = A4::PageSize.height();
constexpr double Margin = 12;
constexpr double HeadBaseline = 18;
constexpr double FirstRowTop = 30;
constexpr double FootBaseline = Height - 8;
constexpr double SwatchOutline = 0.2;
}  // namespace Page

// One design: the cord on the left, its number and slots on the right.
namespace Entry {
constexpr int Columns = 5;
constexpr double Width = (Page::Width - 2 * Page::Margin) / Columns;
constexpr double Height = 40;
constexpr double CordHeight = 35.5;
constexpr double CordDotsPerInch = 160;
constexpr double TextLeft = 13.5;  // from the entry's left
constexpr double SwatchSide = 2.8;
constexpr double SlotsIndent = 4;  // from the text's left, after the swatch
constexpr double NumberPoints = 10;
constexpr double SlotPoints = 9;
constexpr double LineHeight = 3.9;
constexpr int SlotsPerLine = 3;
}  // namespace Entry

constexpr double GroupHeaderHeight = 9;
constexpr double GroupHeaderPoints = 11;

const QString Title = QStringLiteral("Все двухцветные узоры круглого шнура из 16 нитей");

// The slots of the second colour, a few to a line.
QStringList SlotLines(ThreadMask mask)
{
    std::vector<int> threads;
    for (int thread = 1; thread <= ThreadCount; ++thread)
        if (mask & ThreadBit(thread))
            threads.push_back(thread);
    QStringList lines;
    QStringList line;
    for (const int slot : DiskSlotsOfThreads(threads)) {
        line << QString::number(slot);
        if (line.size() == Entry::SlotsPerLine) {
            lines << line.join(", ");
            line.clear();
        }
    }
    if (!line.isEmpty())
        lines << line.join(", ");
    return lines;
}

// The cord drawn into a picture of its own first: drawn straight onto the
// page, each of its thousand shaded stitches would be a shading of its own in
// the PDF, hundreds of megabytes for the catalogue.
void PaintCord(QPainter& painter, const PatternState& state, QPointF topLeft)
{
    const QRect area = CordViewArea();
    const double pixelsPerUnit = Entry::CordHeight / 25.4 * Entry::CordDotsPerInch / area.height();
    QImage image((QSizeF(area.size()) * pixelsPerUnit).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter cord(&image);
    cord.scale(pixelsPerUnit, pixelsPerUnit);
    PaintCordViews(cord, state, false);
    cord.end();
    const double width = Entry::CordHeight * area.width() / area.height();
    painter.drawImage(QRectF(topLeft, QSizeF(width, Entry::CordHeight)), image);
}

// A small square of a colour, standing on a text line's baseline.
void PaintEntrySwatch(QPainter& painter, TColor colour, QPointF baseline)
{
    PaintSwatch(painter,
                QRectF(baseline.x(), baseline.y() - Entry::SwatchSide, Entry::SwatchSide,
                       Entry::SwatchSide),
                ScreenColor(colour), Page::SwatchOutline);
}

void PaintEntry(QPainter& painter, int number, ThreadMask mask, const CatalogueColours& colours,
                QPointF topLeft)
{
    PaintCord(painter, TwoColourDesignState(mask, colours), topLeft);
    const double left = topLeft.x() + Entry::TextLeft;
    double baseline = topLeft.y() + 4;
    DrawTextLine(painter, {left, baseline}, QString("№ %1").arg(number),
                 {Entry::NumberPoints, true});
    baseline += Entry::LineHeight + 1;
    PaintEntrySwatch(painter, colours.second, {left, baseline});
    for (const QString& line : SlotLines(mask)) {
        DrawTextLine(painter, {left + Entry::SlotsIndent, baseline}, line, {Entry::SlotPoints});
        baseline += Entry::LineHeight;
    }
    baseline += 0.6;
    PaintEntrySwatch(painter, colours.first, {left, baseline});
    DrawTextLine(painter, {left + Entry::SlotsIndent, baseline}, "остальные", {Entry::SlotPoints});
}

// What the entries show, with a swatch of each colour, at the top of a page.
void PaintPageHead(QPainter& painter, const CatalogueColours& colours, int page, int pages)
{
    const TextStyle body{9};
    DrawTextLine(painter, {Page::Margin, Page::HeadBaseline - 6}, Title, {12, true});
    const QRectF swatch(Page::Margin, Page::HeadBaseline - 3, 6, 4);
    PaintSwatch(painter, swatch, ScreenColor(colours.second), Page::SwatchOutline);
    DrawTextLine(painter, {swatch.right() + 2, Page::HeadBaseline},
                 "второй цвет — в прорезях с этими номерами (диск: 32 прорези, 32|1 наверху);",
                 body);
    const QRectF other(Page::Margin, Page::HeadBaseline + 1.5, 6, 4);
    PaintSwatch(painter, other, ScreenColor(colours.first), Page::SwatchOutline);
    DrawTextLine(painter, {other.right() + 2, Page::HeadBaseline + 4.5},
                 "первый цвет — в остальных прорезях. Шнур: спереди и сзади.", body);
    DrawTextLine(painter, {Page::Width - Page::Margin - 30, Page::FootBaseline},
                 QString("страница %1 из %2").arg(page).arg(pages), {7});
    PaintProgramName(painter, {Page::Margin, Page::FootBaseline});
}

void PaintGroupHeader(QPainter& painter, int threads, int count, bool continued, double top)
{
    const QString header = QString("Нитей второго цвета: %1 — узоров: %2").arg(threads).arg(count);
    DrawTextLine(painter, {Page::Margin, top + 6}, continued ? header + " (продолжение)" : header,
                 {GroupHeaderPoints, true});
    painter.setPen(QPen(Qt::black, 0.3));
    painter.drawLine(QPointF(Page::Margin, top + 7.5),
                     QPointF(Page::Width - Page::Margin, top + 7.5));
}

// Where everything goes: a header before each group, entries in rows of five,
// a new page when the next row (with its header) would not fit.
struct Placed {
    int page;
    QPointF topLeft;
    int headerThreads;  // a group header here, or 0 for an entry
    int number;         // the entry's, or for a header Continued on a new page
};
constexpr int Continued = -1;

std::vector<Placed> Layout(const TwoColourCatalogue& catalogue)
{
    std::vector<Placed> placed;
    int page = 1;
    double y = Page::FirstRowTop;
    int column = Entry::Columns;
    const double bottom = Page::FootBaseline - 6;
    for (int number = 1; number <= catalogue.Count(); ++number) {
        const int threads = SecondColourCount(catalogue.Design(number));
        const bool newGroup = number == 1
                              || SecondColourCount(catalogue.Design(number - 1)) != threads;
        if (newGroup) {
            if (column < Entry::Columns)
                y += Entry::Height;
            if (y + GroupHeaderHeight + Entry::Height > bottom)
                ++page, y = Page::FirstRowTop;
            placed.push_back({page, {Page::Margin, y}, threads, 0});
            y += GroupHeaderHeight;
            column = 0;
        } else if (column == Entry::Columns) {
            y += Entry::Height;
            column = 0;
            if (y + Entry::Height > bottom) {
                ++page, y = Page::FirstRowTop;
                placed.push_back({page, {Page::Margin, y}, threads, Continued});
                y += GroupHeaderHeight;
            }
        }
        placed.push_back({page, {Page::Margin + column * Entry::Width, y}, 0, number});
        ++column;
    }
    return placed;
}

}  // namespace

PatternState TwoColourDesignState(ThreadMask secondColour, const CatalogueColours& colours)
{
    PatternState state;
    for (int thread = 1; thread <= ThreadCount; ++thread)
        state.SetThreadColor(thread,
                             secondColour & ThreadBit(thread) ? colours.second : colours.first);
    for (int cell = 1; cell <= CellCount; ++cell)
        state.SetCellColor(cell, state.ThreadColor(ThreadMap[cell]));
    return state;
}

bool WriteTwoColourCatalogue(QIODevice& device, const CatalogueColours& colours)
{
    const TwoColourCatalogue& catalogue = TwoColourCatalogue::OfRoundBraid();
    const std::vector<Placed> placed = Layout(catalogue);
    const int pages = placed.back().page;
    auto item = placed.begin();
    return WriteA4Pdf(device, Title, pages, [&](QPainter& painter, int page) {
        PaintPageHead(painter, colours, page + 1, pages);
        for (; item != placed.end() && item->page == page + 1; ++item) {
            if (item->headerThreads > 0)
                PaintGroupHeader(painter, item->headerThreads,
                                 catalogue.CountWithSecondColour(item->headerThreads),
                                 item->number == Continued, item->topLeft.y());
            else
                PaintEntry(painter, item->number, catalogue.Design(item->number), colours,
                           item->topLeft);
        }
    });
}
