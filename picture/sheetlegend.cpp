// SPDX-License-Identifier: MIT
#include "colourlegend.h"
#include "sheetlayout.h"
#include "sheetparts.h"
#include "sheettext.h"

#include <QPainter>

#include <algorithm>

namespace {

// The top left corner of the n-th row (0-based): down the first column, then the second.
QPointF RowTopLeft(int row)
{
    const int column = row / Sheet::LegendRowsPerColumn;
    return {Sheet::Margin + column * Sheet::LegendColumnWidth,
            Sheet::LegendTop + (row % Sheet::LegendRowsPerColumn) * Sheet::LegendRowHeight};
}

void PaintSwatch(QPainter& painter, QPointF topLeft, const LegendEntry& entry)
{
    const QRectF swatch(topLeft, Sheet::SwatchSize);
    painter.save();
    painter.setPen(QPen(Qt::black, Sheet::OutlineWidth));
    painter.setBrush(entry.colour);
    painter.drawRect(swatch);
    painter.restore();
    PaintLetterOn(painter, swatch, entry.letter, entry.colour);
}

// The swatch with its letter, then "#C81E28  4 нити" over "Номера: 1, 2, 9, 10":
// all of it readable without the colour.
void PaintRow(QPainter& painter, QPointF topLeft, const LegendEntry& entry)
{
    PaintSwatch(painter, topLeft, entry);
    const double x = topLeft.x() + Sheet::LegendTextIndent;
    const double first = topLeft.y() + Sheet::LegendFirstLine;
    const TextStyle body{Sheet::BodyPoints};
    DrawTextLine(painter, {x, first}, ColourCode(entry.colour), {Sheet::BodyPoints, true, true});
    DrawTextLine(painter, {x + Sheet::LegendCountIndent, first},
                 ThreadCountText(int(entry.threads.size())), body);
    DrawTextLine(painter, {x, topLeft.y() + Sheet::LegendSecondLine},
                 (entry.threads.size() == 1 ? "Номер: " : "Номера: ") + SlotList(entry.threads),
                 body);
}

}  // namespace

double PaintSheetLegend(QPainter& painter, const PatternState& state)
{
    DrawTextLine(painter, {Sheet::Margin, Sheet::LegendTitleBaseline}, "Цвета нитей",
                 {Sheet::SectionPoints, true});
    const std::vector<LegendEntry> legend = ThreadColourLegend(state);
    for (int row = 0; row < int(legend.size()); ++row)
        PaintRow(painter, RowTopLeft(row), legend[row]);
    const int rows = std::min(int(legend.size()), Sheet::LegendRowsPerColumn);
    return Sheet::LegendTop + rows * Sheet::LegendRowHeight;
}
