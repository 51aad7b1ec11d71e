// SPDX-License-Identifier: MIT
#include "sheetinstructions.h"

#include "colourlegend.h"
#include "cordstrip.h"
#include "diskslots.h"
#include "setupsheet.h"
#include "sheetlayout.h"
#include "sheettext.h"
#include "sheetwords.h"

#include <QPainter>

namespace {

std::vector<SheetWords::ColourThreads> ThreadsPerColour(const SheetDesign& design)
{
    std::vector<SheetWords::ColourThreads> colours;
    for (const LegendEntry& entry : ThreadColourLegend(design.state, design.unknownThreads))
        colours.push_back({entry.letter, int(entry.threads.size())});
    return colours;
}

// The slots of the threads whose colour is not known, ascending.
std::vector<int> UnknownSlots(const SheetDesign& design)
{
    std::vector<int> threads;
    for (int thread = 1; thread <= ThreadCount; ++thread)
        if (design.unknownThreads & ThreadBit(thread))
            threads.push_back(thread);
    return DiskSlotsOfThreads(threads);
}

// The values of cells the file holds but that could not be read.
UnreadableValues UnreadableCells(const SheetDesign& design)
{
    UnreadableValues cells;
    for (const UnreadableValue& value : design.unreadable)
        if (value.key.starts_with("Cell-"))
            cells.push_back(value);
    return cells;
}

QPointF StripNoteTopLeft()
{
    return {Sheet::DiagramTopLeft.x(), Sheet::StripBox.bottom() + Sheet::StripNoteGap};
}

double StripNoteWidth() { return Sheet::Right - StripNoteTopLeft().x(); }

// Where the strip and the note under it end: below it, text may take the
// page's whole width.
double StripEnd()
{
    return StripNoteTopLeft().y()
           + WrappedTextHeight(StripNoteWidth(), SheetWords::StripEnds(), {Sheet::SmallPoints});
}

struct Section {
    QString heading;
    QStringList paragraphs;
};

std::vector<Section> Sections(const SheetDesign& design)
{
    return {
        {SheetWords::BraidingHeading(design.twist), SheetWords::BraidingSteps(design.twist)},
        {SheetWords::CuttingHeading(),
         {SheetWords::LengthRule(design.cordLengthCm),
          SheetWords::FoldedThreads(ThreadsPerColour(design), design.cordLengthCm,
                                    UnknownSlots(design))}},
    };
}

// Lays the sections out from 'top' down, each a heading over paragraphs: beside
// the strip in the left column, below it across the page. Paints them where
// given a painter, and returns where they end.
double LayOut(const std::vector<Section>& sections, double top, double points, QPainter* painter)
{
    double y = top;
    for (const Section& section : sections) {
        y += Sheet::InstructionsGap;
        if (painter)
            DrawTextLine(*painter, {Sheet::Margin, y + Sheet::InstructionHeadingBaseline},
                         section.heading, {Sheet::InstructionHeadingPoints, true});
        y += Sheet::InstructionHeadingHeight;
        for (const QString& paragraph : section.paragraphs) {
            const double width = (y < StripEnd() ? Sheet::LegendRight : Sheet::Right)
                                 - Sheet::Margin;
            y += (painter
                      ? DrawWrappedText(*painter, {Sheet::Margin, y}, width, paragraph, {points})
                      : WrappedTextHeight(width, paragraph, {points}))
                 + Sheet::NoteGap;
        }
    }
    return y;
}

}  // namespace

QStringList SheetFileNotes(const SheetDesign& design)
{
    QStringList notes;
    if (const int unlike = int(CellsUnlikeTheirThread(design.state).size()))
        notes << SheetWords::UnlikeCellsNote(unlike, UnlikeCellMark);
    if (const UnreadableValues cells = UnreadableCells(design); !cells.empty())
        notes << SheetWords::UnreadableCellsNote(cells);
    if (const std::vector<int> unknown = UnknownSlots(design); !unknown.empty())
        notes << SheetWords::UnknownThreadsNote(unknown, UnknownColourMark);
    return notes;
}

bool SheetInstructionsFit(const SheetDesign& design, double top)
{
    return LayOut(Sections(design), top, Sheet::InstructionSmallestPoints, nullptr)
           <= Sheet::TextBottom;
}

// The type is made smaller, down to a floor, where a long legend leaves little room.
double PaintSheetInstructions(QPainter& painter, const SheetDesign& design, double top)
{
    DrawWrappedText(painter, StripNoteTopLeft(), StripNoteWidth(), SheetWords::StripEnds(),
                    {Sheet::SmallPoints});
    const std::vector<Section> sections = Sections(design);
    double points = Sheet::InstructionPoints;
    while (points > Sheet::InstructionSmallestPoints
           && LayOut(sections, top, points, nullptr) > Sheet::TextBottom)
        points -= Sheet::InstructionPointsStep;
    return LayOut(sections, top, points, &painter);
}
