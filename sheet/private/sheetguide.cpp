// SPDX-License-Identifier: MIT
#include "sheetguide.h"

#include "a4pages.h"
#include "cordsurface.h"
#include "cordunrolled.h"
#include "guidewords.h"
#include "setupsheet.h"
#include "sheetlayout.h"
#include "sheettext.h"
#include "sheetwords.h"

#include <QPainter>

namespace {

constexpr double PageTextWidth = Sheet::Right - Sheet::Margin;
constexpr double FirstSectionTop = 38;
constexpr double TableCellWidth = 9.5;
constexpr double TableRowHeight = 5;
constexpr double TableNameWidth = TableCellWidth * 2;
// Sets both the height of the drawing and the number in its caption.
constexpr int DrawnRounds = 6;
constexpr double DrawingWidth = 60;

// A TColor holds blue in its high byte and red in its low one, so this is red 0x1e, green 0x3a,
// blue 0x7a.
constexpr TColor Navy = 0x7a3a1e;
constexpr TColor Cream = 0xcceaf6;

// Returns where the sections end.
double PaintSections(QPainter& painter, const std::vector<GuideWords::Section>& sections,
                     double top, double width)
{
    // Runs down the page in millimetres. Each paragraph's height is known only once it is wrapped,
    // so drawing it also moves the position on; the end returned includes the gap after the last
    // paragraph.
    double y = top;
    for (const GuideWords::Section& section : sections) {
        y += Sheet::InstructionsGap;
        DrawTextLine(painter, {Sheet::Margin, y + Sheet::InstructionHeadingBaseline},
                     section.heading, {Sheet::InstructionHeadingPoints, true});
        y += Sheet::InstructionHeadingHeight;
        for (const QString& paragraph : section.paragraphs)
            y += DrawWrappedText(painter, {Sheet::Margin, y}, width, paragraph, {Sheet::BodyPoints})
                 + Sheet::NoteGap;
    }
    return y;
}

void PaintTableCell(QPainter& painter, const QRectF& box, const QString& text, bool bold)
{
    painter.setPen(QPen(Qt::black, Sheet::OutlineWidth));
    // Without this the box would be filled with whatever brush the painter last had.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    DrawTextInBox(painter, box, Qt::AlignCenter, text, {Sheet::BodyPoints - 1, bold});
}

// Rounds 1.. on the first row, the followed thread's slot under each.
double PaintRoundTable(QPainter& painter, Twist twist, double top)
{
    const std::vector<int> slotsAfter = GuideWords::SlotOfFirstSlotsThreadAfterEachRound(twist);
    const QRectF roundName(Sheet::Margin, top, TableNameWidth, TableRowHeight);
    PaintTableCell(painter, roundName, GuideWords::RoundRowName(), true);
    PaintTableCell(painter, roundName.translated(0, TableRowHeight), GuideWords::SlotRowName(),
                   true);
    // One column for each round of the repeat, so the table's width follows the simulation. Index
    // 0 is round 1, hence the + 1 in the upper row.
    for (std::size_t round = 0; round < slotsAfter.size(); ++round) {
        const QRectF box(Sheet::Margin + TableNameWidth + round * TableCellWidth, top,
                         TableCellWidth, TableRowHeight);
        PaintTableCell(painter, box, QString::number(round + 1), false);
        PaintTableCell(painter, box.translated(0, TableRowHeight),
                       QString::number(slotsAfter[round]), true);
    }
    return top + 2 * TableRowHeight + Sheet::NoteGap;
}

// The spiral, the top and bottom pairs in one colour, as the twist braids it:
// a few rounds of the cord under the disk, unrolled.
PatternState Spiral()
{
    PatternState state;
    for (int thread = 1; thread <= ThreadCount; ++thread) {
        // Threads 1 and 2 are the top pair; 9 and 10, eight threads or half the disk further on,
        // are the bottom pair.
        const bool topOrBottom = thread <= 2 || thread == 9 || thread == 10;
        state.RecolorThread(thread, topOrBottom ? Navy : Cream);
    }
    return state;
}

double PaintTwistDrawing(QPainter& painter, Twist twist, double top)
{
    // Millimetres for each unit of the cord's own measure, chosen so that the whole way round the
    // cord fills DrawingWidth. The height uses the same scale, so the stitches keep their
    // proportions.
    const double scale = DrawingWidth / CordSurface::Circumference;
    const double height = DrawnRounds * CordSurface::MovesPerRound * CordSurface::MovePitch * scale;
    const QRectF disk(Sheet::Margin - 1, top, DrawingWidth + 2, Sheet::StripDiskHeight);
    const QRectF cord(Sheet::Margin, disk.bottom() + 0.5, DrawingWidth, height);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Cuts the unrolled cord off after the drawn rounds. The box is in page millimetres, so the
    // clip has to be set before the painter is moved and scaled.
    painter.setClipRect(cord);
    painter.translate(cord.topLeft());
    painter.scale(scale, scale);
    PaintUnrolledCord(painter, Spiral(), twist);
    painter.restore();
    // The disk is drawn in page millimetres again, free of the clip, which would hide it: it lies
    // wholly above the cord's box.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 90), Sheet::OutlineWidth));
    painter.setBrush(QColor(226, 232, 240));
    painter.drawRoundedRect(disk, 1, 1);
    DrawTextInBox(painter, disk, Qt::AlignCenter, SheetWords::StripDiskEnd(), {Sheet::SmallPoints});
    painter.restore();
    // The caption takes the width left between the cord and the right margin, with 4 mm between
    // them.
    DrawWrappedText(painter, {cord.right() + 4, cord.top()}, Sheet::Right - cord.right() - 4,
                    GuideWords::DrawingCaption(twist, DrawnRounds), {Sheet::SmallPoints});
    return cord.bottom();
}

}  // namespace

void PaintSheetGuide(QPainter& painter, const SheetDesign& design)
{
    const TextStyle title{Sheet::TitlePoints, true};
    DrawTextLine(painter, {Sheet::Margin, Sheet::TitleBaseline},
                 ElidedText(design.fileName, title, PageTextWidth), title);
    DrawTextLine(painter, {Sheet::Margin, Sheet::SubtitleBaseline},
                 GuideWords::Subtitle(design.twist), {Sheet::BodyPoints});
    // Each part starts where the one before it ended, so longer words in another language push the
    // rest down. The table has to come between the two groups of sections, since the first ends
    // with the line that introduces it. Only the title, the subtitle and the program's name at the
    // foot have fixed places.
    double y = PaintSections(painter, GuideWords::BeforeTheCheck(design.twist), FirstSectionTop,
                             PageTextWidth);
    y = PaintRoundTable(painter, design.twist, y);
    y = PaintSections(painter, GuideWords::AfterTheCheck(design.twist), y, PageTextWidth);
    PaintTwistDrawing(painter, design.twist, y + Sheet::NoteGap);
    PaintProgramName(painter, {Sheet::Margin, Sheet::FootBaseline});
}
