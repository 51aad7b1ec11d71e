// SPDX-License-Identifier: MIT
// The set-up sheet: one A4 page to set up the disk from, in vector form, that
// prints as well in black and white as in colour, in the language in use.
#include "setupsheet.h"

#include "a4pages.h"
#include "cataloguereference.h"
#include "colourlegend.h"
#include "language.h"
#include "sheetguide.h"
#include "sheetinstructions.h"
#include "sheetlayout.h"
#include "sheetmoves.h"
#include "sheetparts.h"
#include "sheettext.h"
#include "sheetwords.h"

#include <QPainter>

#include <optional>

namespace {

constexpr int PagesPerDesign = 2;  // the sheet and, overleaf, braiding it

// The title is the design file's name, shortened in the middle if it would run
// past the right margin, so that its start and its suffix stay.
void PaintHeading(QPainter& painter, const SheetDesign& design)
{
    const TextStyle title{Sheet::TitlePoints, true};
    DrawTextLine(painter, {Sheet::Margin, Sheet::TitleBaseline},
                 ElidedText(design.fileName, title, Sheet::Right - Sheet::Margin), title);
    DrawTextLine(painter, {Sheet::Margin, Sheet::SubtitleBaseline},
                 Tr("Sheet", "Setting up the disk for a round kumihimo cord of 16 threads"),
                 {Sheet::BodyPoints});
}

// The design's number in the catalogue of two-colour designs, for a design
// whose threads take exactly two colours, all of them known.
std::optional<CatalogueReference> KnownCatalogueReference(const SheetDesign& design)
{
    if (design.unknownThreads)
        return std::nullopt;
    return CatalogueReferenceOf(design.state);
}

void PaintCatalogueNumber(QPainter& painter, const SheetDesign& design)
{
    const std::optional<CatalogueReference> reference = KnownCatalogueReference(design);
    if (!reference)
        return;
    const QString line = CatalogueNumberText(reference->number);
    const TextStyle style{Sheet::BodyPoints, true};
    DrawTextLine(painter, {Sheet::Right - TextWidth(line, style), Sheet::SubtitleBaseline}, line,
                 style);
}

// How to read the sheet, and what the file holds that the threads as set up
// will not braid.
QStringList Notes(const SheetDesign& design)
{
    QStringList notes{
        Tr("Sheet", "You need an ordinary round kumihimo disk with 32 slots numbered clockwise. "
                    "Hold it with the mark between slots 32 and 1 at the top, above the word "
                    "“Start”."),
        Tr("Sheet", "Put each thread in the slot whose number stands beside its square; the "
                    "thread's colour is in the square and in the table."),
        Tr("Sheet", "The letters on the squares and cells stand for the colours of the table, "
                    "for printing in black and white."),
    };
    if (const std::optional<CatalogueReference> reference = KnownCatalogueReference(design))
        notes << CatalogueNote(*reference);
    return notes + SheetFileNotes(design);
}

// Returns where the notes end; paints them where given a painter.
double LayOutNotes(const SheetDesign& design, double top, double points, QPainter* painter)
{
    constexpr double Width = Sheet::LegendRight - Sheet::Margin;
    double y = top + Sheet::NotesGap;
    for (const QString& note : Notes(design))
        y += (painter ? DrawWrappedText(*painter, {Sheet::Margin, y}, Width, note, {points})
                      : WrappedTextHeight(Width, note, {points}))
             + Sheet::NoteGap;
    return y;
}

// The notes in their own type where the instructions below them fit, or else
// in smaller type, down to the instructions' floor, so that nothing runs into
// the foot (a file with many colours and notes). Returns where they end.
double PaintNotes(QPainter& painter, const SheetDesign& design, double top)
{
    double points = Sheet::NotePoints;
    while (points > Sheet::InstructionSmallestPoints
           && !SheetInstructionsFit(design, LayOutNotes(design, top, points, nullptr)))
        points -= Sheet::InstructionPointsStep;
    return LayOutNotes(design, top, points, &painter);
}

// The document's title: the design's name, or for a booklet the first's and how many.
QString DocumentTitle(const std::vector<SheetDesign>& designs)
{
    if (designs.size() == 1)
        return designs.front().fileName;
    return Tr("Sheet", "%1 and %2 more").arg(designs.front().fileName).arg(designs.size() - 1);
}

void PaintSheet(QPainter& painter, const SheetDesign& design)
{
    PaintHeading(painter, design);
    PaintCatalogueNumber(painter, design);
    PaintSheetDisk(painter, design.state);
    PaintSheetStrip(painter, design.state, design.twist);
    PaintSheetCord(painter, design.state, design.twist);
    PaintSheetFirstStep(painter, design.twist);
    PaintSheetColourLetters(painter, design.state, design.twist, design.unknownThreads);
    const double notesEnd =
        PaintNotes(painter, design, PaintSheetLegend(painter, design.state, design.unknownThreads));
    PaintSheetInstructions(painter, design, notesEnd);
    PaintProgramName(painter, {Sheet::Margin, Sheet::FootBaseline});
    const QString overleaf = SheetWords::Overleaf();
    const TextStyle small{Sheet::SmallPoints};
    DrawTextLine(painter, {Sheet::Right - TextWidth(overleaf, small), Sheet::FootBaseline},
                 overleaf, small);
}

}  // namespace

bool WriteSetupSheets(QIODevice& device, const std::vector<SheetDesign>& designs)
{
    if (designs.empty())
        return false;
    return WriteA4Pdf(device, DocumentTitle(designs), int(designs.size()) * PagesPerDesign,
                      [&](QPainter& painter, int page) {
                          const SheetDesign& design = designs[page / PagesPerDesign];
                          page % PagesPerDesign == 0 ? PaintSheet(painter, design)
                                                     : PaintSheetGuide(painter, design);
                      });
}
