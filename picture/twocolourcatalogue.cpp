// SPDX-License-Identifier: MIT
#include "twocolourcatalogue.h"

#include "cordview.h"
#include "designfile.h"
#include "diskslots.h"
#include "inifileexception.h"
#include "nativepath.h"
#include "patternfile.h"
#include "productsettings.h"
#include "sheettext.h"
#include "wholefilewrite.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <cerrno>
#include <cstdio>
#include <string_view>

namespace {

// The page, in millimetres from its top left corner.
namespace Page {
constexpr double Width = 210;
constexpr double Height = 297;
constexpr double Margin = 12;
constexpr double HeadBaseline = 18;
constexpr double FirstRowTop = 30;
constexpr double FootBaseline = Height - 8;
constexpr int Resolution = 1200;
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

QString ProgramName() { return QString("Kumi16 %1").arg(ProgramVersion); }

TColor ToTColor(const QColor& colour)
{
    return TColor(colour.red() | colour.green() << 8 | colour.blue() << 16);
}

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
void PaintSwatch(QPainter& painter, const QColor& colour, QPointF baseline)
{
    painter.setPen(QPen(Qt::black, 0.2));
    painter.setBrush(colour);
    painter.drawRect(QRectF(baseline.x(), baseline.y() - Entry::SwatchSide, Entry::SwatchSide,
                            Entry::SwatchSide));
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
    PaintSwatch(painter, colours.second, {left, baseline});
    for (const QString& line : SlotLines(mask)) {
        DrawTextLine(painter, {left + Entry::SlotsIndent, baseline}, line, {Entry::SlotPoints});
        baseline += Entry::LineHeight;
    }
    baseline += 0.6;
    PaintSwatch(painter, colours.first, {left, baseline});
    DrawTextLine(painter, {left + Entry::SlotsIndent, baseline}, "остальные", {Entry::SlotPoints});
}

// What the entries show, with a swatch of each colour, at the top of a page.
void PaintPageHead(QPainter& painter, const CatalogueColours& colours, int page, int pages)
{
    const TextStyle body{9};
    DrawTextLine(painter, {Page::Margin, Page::HeadBaseline - 6},
                 "Все двухцветные узоры круглого шнура из 16 нитей", {12, true});
    const QRectF swatch(Page::Margin, Page::HeadBaseline - 3, 6, 4);
    painter.setPen(QPen(Qt::black, 0.2));
    painter.setBrush(colours.second);
    painter.drawRect(swatch);
    DrawTextLine(painter, {swatch.right() + 2, Page::HeadBaseline},
                 "второй цвет — в прорезях с этими номерами (диск: 32 прорези, 32|1 наверху);",
                 body);
    const QRectF other(Page::Margin, Page::HeadBaseline + 1.5, 6, 4);
    painter.setBrush(colours.first);
    painter.drawRect(other);
    DrawTextLine(painter, {other.right() + 2, Page::HeadBaseline + 4.5},
                 "первый цвет — в остальных прорезях. Шнур: спереди и сзади.", body);
    DrawTextLine(painter, {Page::Width - Page::Margin - 30, Page::FootBaseline},
                 QString("страница %1 из %2").arg(page).arg(pages), {7});
    DrawTextLine(painter, {Page::Margin, Page::FootBaseline}, ProgramName(), {7});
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

int Fail(const QByteArray& output, const QString& reason)
{
    std::fprintf(stderr, "kumi16: cannot write %s: %s\n", output.constData(), qPrintable(reason));
    return 1;
}

}  // namespace

PatternState TwoColourDesignState(ThreadMask secondColour, const CatalogueColours& colours)
{
    PatternState state;
    for (int thread = 1; thread <= ThreadCount; ++thread)
        state.SetThreadColor(
            thread, ToTColor(secondColour & ThreadBit(thread) ? colours.second : colours.first));
    for (int cell = 1; cell <= CellCount; ++cell)
        state.SetCellColor(cell, state.ThreadColor(ThreadMap[cell]));
    return state;
}

bool WriteTwoColourCatalogue(QIODevice& device, const CatalogueColours& colours)
{
    const TwoColourCatalogue& catalogue = TwoColourCatalogue::OfRoundBraid();
    const std::vector<Placed> placed = Layout(catalogue);
    const int pages = placed.back().page;
    QPdfWriter pdf(&device);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    pdf.setResolution(Page::Resolution);
    pdf.setTitle("Все двухцветные узоры круглого шнура из 16 нитей");
    pdf.setCreator(ProgramName());
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    const double dotsPerMm = Page::Resolution / 25.4;
    painter.scale(dotsPerMm, dotsPerMm);
    int page = 0;
    for (const Placed& item : placed) {
        if (item.page != page) {
            if (page > 0 && !pdf.newPage())
                return false;
            page = item.page;
            PaintPageHead(painter, colours, page, pages);
        }
        if (item.headerThreads > 0)
            PaintGroupHeader(painter, item.headerThreads,
                             catalogue.CountWithSecondColour(item.headerThreads),
                             item.number == Continued, item.topLeft.y());
        else
            PaintEntry(painter, item.number, catalogue.Design(item.number), colours, item.topLeft);
    }
    return painter.end();
}

// OUT is checked before the catalogue is drawn, which takes some seconds.
int ExportCatalogue(const QByteArray& output, const CatalogueColours& colours)
{
    if (QFileInfo(QFile::decodeName(output)).suffix().compare(u"pdf", Qt::CaseInsensitive) != 0)
        return Fail(output, "unknown format; the name must end in .pdf");
    if (const WriteFault fault = CheckOutput(NativePath::FromBytes(output)))
        return Fail(output, WriteFaultText(fault));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!WriteTwoColourCatalogue(buffer, colours))
        return Fail(output, "the catalogue could not be drawn");
    const QByteArray& bytes = buffer.data();
    if (const WriteFault fault = ReplaceWholeFile(
            NativePath::FromBytes(output), std::string_view(bytes.constData(), bytes.size())))
        return Fail(output, WriteFaultText(fault));
    return 0;
}

int ExportCatalogueDesign(int number, const QByteArray& output, const CatalogueColours& colours)
{
    const TwoColourCatalogue& catalogue = TwoColourCatalogue::OfRoundBraid();
    if (number < 1 || number > catalogue.Count())
        return Fail(output, QString("no design number %1").arg(number));
    const NativePath path = NativePath::FromBytes(output);
    if (const WriteFault fault = CheckOutput(path))
        return Fail(output, WriteFaultText(fault));
    if (const DesignRead old = ReadDesign(path); old.error != ENOENT && !old.HoldsDesign())
        return Fail(output, "it holds no design, and only a new file or a design file is written");
    try {
        WritePatternFile(path, TwoColourDesignState(catalogue.Design(number), colours),
                         SaveInto::DesignFile);
    } catch (const EIniFileException& error) {
        return Fail(output, error.message());
    }
    return 0;
}
