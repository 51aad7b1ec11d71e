// SPDX-License-Identifier: MIT
#include "a4pages.h"
#include "colourlegend.h"
#include "colournames.h"
#include "diskslots.h"
#include "language.h"
#include "sheetlayout.h"
#include "sheetparts.h"
#include "sheettext.h"
#include "sheetwords.h"

#include <QPainter>

#include <optional>

namespace {

// One column for a few colours, two halves of the list for more, so that the
// legend leaves room under it for the notes and the braiding instructions.
int ColumnsFor(int rows) { return rows > Sheet::LegendRowsInOneColumn ? 2 : 1; }

int RowsPerColumn(int rows) { return (rows + ColumnsFor(rows) - 1) / ColumnsFor(rows); }

double ColumnWidth(int columns) { return (Sheet::LegendRight - Sheet::Margin) / columns; }

// A long legend takes a line a colour, so that the page keeps room for the notes.
bool IsCompact(int rows) { return RowsPerColumn(rows) > Sheet::LegendRowsInFull; }

double RowHeight(int rows)
{
    return IsCompact(rows) ? Sheet::CompactLegendRowHeight : Sheet::LegendRowHeight;
}

// The top left corner of the n-th row (0-based) of 'rows': down the first
// column, then the second.
QPointF RowTopLeft(int row, int rows)
{
    const int column = row / RowsPerColumn(rows);
    return {Sheet::Margin + column * ColumnWidth(ColumnsFor(rows)),
            Sheet::LegendTop + (row % RowsPerColumn(rows)) * RowHeight(rows)};
}

void PaintLetteredSwatch(QPainter& painter, QPointF topLeft, const LegendEntry& entry,
                         QSizeF size = Sheet::SwatchSize)
{
    const QRectF swatch(topLeft, size);
    painter.save();
    if (entry.colour.isValid())
        PaintSwatch(painter, swatch, entry.colour, Sheet::OutlineWidth);
    else
        PaintUnknownSwatch(painter, swatch);
    painter.restore();
    PaintLetterOn(painter, swatch, entry.letter, entry.colour.isValid() ? entry.colour : Qt::white);
}

// The code after a colour's name; none for the unknown threads.
QString CodeText(const LegendEntry& entry)
{
    return entry.colour.isValid() ? ColourCode(entry.colour) : QString();
}

// The threads whose colour is not known, as a row of their own: no colour, no name of a yarn.
std::optional<LegendEntry> UnknownThreadsEntry(ThreadMask unknown)
{
    LegendEntry entry{QColor(), {}, UnknownColourMark};
    for (int thread = 1; thread <= ThreadCount; ++thread)
        if (unknown & ThreadBit(thread))
            entry.threads.push_back(thread);
    if (entry.threads.empty())
        return std::nullopt;
    return entry;
}

// "slot 9", "slots 1, 16, 17, 32"
QString SlotsText(const LegendEntry& entry)
{
    return SheetWords::SlotList(DiskSlotsOfThreads(entry.threads));
}

// The swatch with its letter, then "тёмно-красный #640000" over
// "4 нити: прорези 1, 16, 17, 32": all of it readable without the colour.
void PaintRow(QPainter& painter, QPointF topLeft, double width, const LegendEntry& entry,
              const QString& colourName)
{
    PaintLetteredSwatch(painter, topLeft, entry);
    const double x = topLeft.x() + Sheet::LegendTextIndent;
    const double first = topLeft.y() + Sheet::LegendFirstLine;
    const double room = topLeft.x() + width - x - Sheet::LegendCodeGap;
    const QString code = CodeText(entry);
    const TextStyle codeStyle{Sheet::BodyPoints, false, true};
    const double nameRoom = room - TextWidth(code, codeStyle) - Sheet::LegendCodeGap;
    const TextStyle name =
        FittedStyle(colourName, {Sheet::BodyPoints, true}, nameRoom, Sheet::LegendSmallestPoints);
    DrawTextLine(painter, {x, first}, colourName, name);
    DrawTextLine(painter, {x + TextWidth(colourName, name) + Sheet::LegendCodeGap, first}, code,
                 codeStyle);
    const QString slotLine = Tr("Sheet", "%n thread(s)", nullptr, int(entry.threads.size())) + ": "
                             + SlotsText(entry);
    DrawTextLine(painter, {x, topLeft.y() + Sheet::LegendSecondLine}, slotLine,
                 FittedStyle(slotLine, {Sheet::BodyPoints}, room, Sheet::LegendSmallestPoints));
}

// The same in one line: the swatch, then "тёмно-красный #640000 — прорезь 9",
// all of it made smaller where it would not fit.
void PaintCompactRow(QPainter& painter, QPointF topLeft, double width, const LegendEntry& entry,
                     const QString& colourName)
{
    PaintLetteredSwatch(painter, topLeft, entry, Sheet::CompactSwatchSize);
    const double x = topLeft.x() + Sheet::CompactLegendTextIndent;
    const double baseline = topLeft.y() + Sheet::CompactLegendBaseline;
    const double room = topLeft.x() + width - x - Sheet::LegendCodeGap;
    const QString rest = (entry.colour.isValid() ? CodeText(entry) + " — " : QString())
                         + SlotsText(entry);
    TextStyle name{Sheet::SmallPoints, true};
    TextStyle plain{Sheet::SmallPoints};
    while (name.points > Sheet::LegendSmallestPoints
           && TextWidth(colourName, name) + Sheet::LegendCodeGap + TextWidth(rest, plain) > room)
        name.points = plain.points -= 0.25;
    DrawTextLine(painter, {x, baseline}, colourName, name);
    DrawTextLine(painter, {x + TextWidth(colourName, name) + Sheet::LegendCodeGap, baseline}, rest,
                 plain);
}

}  // namespace

double PaintSheetLegend(QPainter& painter, const PatternState& state, ThreadMask unknown)
{
    DrawTextLine(painter, {Sheet::Margin, Sheet::LegendTitleBaseline},
                 Tr("Sheet", "Thread colours"), {Sheet::SectionPoints, true});
    std::vector<LegendEntry> legend = ThreadColourLegend(state, unknown);
    std::vector<QColor> colours;
    for (const LegendEntry& entry : legend)
        colours.push_back(entry.colour);
    QStringList names = SheetColourNames(colours);
    if (const std::optional<LegendEntry> entry = UnknownThreadsEntry(unknown)) {
        legend.push_back(*entry);
        names << Tr("Sheet", "colour not known");
    }
    const int rows = int(legend.size());
    const auto paintRow = IsCompact(rows) ? PaintCompactRow : PaintRow;
    for (int row = 0; row < rows; ++row)
        paintRow(painter, RowTopLeft(row, rows), ColumnWidth(ColumnsFor(rows)), legend[row],
                 names[row]);
    return Sheet::LegendTop + RowsPerColumn(rows) * RowHeight(rows);
}
