// SPDX-License-Identifier: MIT
// The set-up sheet: one A4 page to set up the disk from, in vector form, that
// prints as well in black and white as in colour, in the language in use.
#include "setupsheet.h"

#include "a4pages.h"
#include "colourlegend.h"
#include "language.h"
#include "sheetguide.h"
#include "sheetinstructions.h"
#include "sheetlayout.h"
#include "sheetmoves.h"
#include "sheetparts.h"
#include "sheettext.h"
#include "sheetwords.h"
#include "twocolourdesigns.h"

#include <QPainter>

#include <set>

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
// whose threads take exactly two colours; otherwise empty. Every text the
// sheet says about the catalogue is here.
QString CatalogueNumberLine(const PatternState& state)
{
    std::set<TColor> colours;
    ThreadMask second = 0;  // the threads not in thread 1's colour
    for (int thread = 1; thread <= ThreadCount; ++thread) {
        colours.insert(state.ThreadColor(thread));
        if (state.ThreadColor(thread) != state.ThreadColor(1))
            second |= ThreadBit(thread);
    }
    if (colours.size() != 2)
        return {};
    const TwoColourCatalogue& catalogue = TwoColourCatalogue::OfRoundBraid();
    const std::optional<int> number = catalogue.NumberOf(second);
    if (!number)
        return {};
    return Tr("Sheet", "two-colour design no. %1 of %2").arg(*number).arg(catalogue.Count());
}

void PaintCatalogueNumber(QPainter& painter, const PatternState& state)
{
    const QString line = CatalogueNumberLine(state);
    if (line.isEmpty())
        return;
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
    return notes + SheetFileNotes(design);
}

// Returns where the notes end.
double PaintNotes(QPainter& painter, const SheetDesign& design, double top)
{
    double y = top + Sheet::NotesGap;
    for (const QString& note : Notes(design))
        y += DrawWrappedText(painter, {Sheet::Margin, y}, Sheet::LegendRight - Sheet::Margin, note,
                             {Sheet::NotePoints})
             + Sheet::NoteGap;
    return y;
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
    PaintCatalogueNumber(painter, design.state);
    PaintSheetDisk(painter, design.state);
    PaintSheetStrip(painter, design.state, design.twist);
    PaintSheetCord(painter, design.state, design.twist);
    PaintSheetFirstStep(painter, design.twist);
    PaintSheetColourLetters(painter, design.state, design.twist);
    const double notesEnd = PaintNotes(painter, design, PaintSheetLegend(painter, design.state));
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
