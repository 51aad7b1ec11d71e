// SPDX-License-Identifier: MIT
// The set-up sheet: one A4 page in Russian to set up the disk from, in vector
// form, that prints as well in black and white as in colour.
#include "colourlegend.h"
#include "designwriters.h"
#include "productsettings.h"
#include "sheetlayout.h"
#include "sheetparts.h"
#include "sheettext.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {

QString ProgramName() { return QString("Kumi16 %1").arg(ProgramVersion); }

// The title is the design file's name, shortened in the middle if it would run
// past the right margin, so that its start and its suffix stay.
void PaintHeading(QPainter& painter, const DesignToExport& design)
{
    const TextStyle title{Sheet::TitlePoints, true};
    DrawTextLine(painter, {Sheet::Margin, Sheet::TitleBaseline},
                 ElidedText(design.fileName, title, Sheet::Right - Sheet::Margin), title);
    DrawTextLine(painter, {Sheet::Margin, Sheet::SubtitleBaseline},
                 "Заправка станка для круглого шнура кумихимо из 16 нитей", {Sheet::BodyPoints});
}

// How to read the sheet, and a warning where the diagram shows cells that the
// threads as set up will not braid.
QStringList Notes(const PatternState& state)
{
    QStringList notes{
        "Нити пронумерованы по часовой стрелке, начиная от «Старт»: нить 1 — левая в верхней паре.",
        "Каждую нить кладите в прорезь с её номером; её цвет — в квадрате у прорези и в таблице.",
        "Буквы на квадратах и ячейках называют цвет по таблице — для печати без цвета.",
    };
    if (const int unlike = CellsUnlikeTheirThread(state))
        notes << QString("Ячеек рисунка, чей цвет не совпадает с цветом их нити: %1.").arg(unlike);
    return notes;
}

void PaintNotes(QPainter& painter, const PatternState& state, double top)
{
    double baseline = top + Sheet::NotesGap;
    for (const QString& note : Notes(state)) {
        DrawTextLine(painter, {Sheet::Margin, baseline}, note, {Sheet::BodyPoints});
        baseline += Sheet::NoteLineHeight;
    }
}

void PaintFoot(QPainter& painter)
{
    DrawTextLine(painter, {Sheet::Margin, Sheet::FootBaseline}, ProgramName(),
                 {Sheet::SmallPrintPoints});
}

void SetUpPage(QPdfWriter& pdf, const DesignToExport& design)
{
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    pdf.setResolution(Sheet::Resolution);
    pdf.setTitle(design.fileName);
    pdf.setCreator(ProgramName());
}

}  // namespace

bool WriteSetupSheet(QIODevice& device, const DesignToExport& design)
{
    QPdfWriter pdf(&device);
    SetUpPage(pdf, design);
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    const double dotsPerMm = Sheet::Resolution / 25.4;
    painter.scale(dotsPerMm, dotsPerMm);
    PaintHeading(painter, design);
    PaintSheetDisk(painter, design.state);
    PaintSheetDiagram(painter, design.state);
    PaintSheetColourLetters(painter, design.state);
    PaintNotes(painter, design.state, PaintSheetLegend(painter, design.state));
    PaintFoot(painter);
    return painter.end();
}
