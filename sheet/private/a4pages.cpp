// SPDX-License-Identifier: MIT
#include "a4pages.h"

#include "productsettings.h"
#include "sheettext.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {

constexpr double SmallPrintPoints = 7;

}  // namespace

bool WriteA4Pdf(QIODevice& device, const QString& title, int pages,
                const std::function<void(QPainter&, int page)>& paint)
{
    QPdfWriter pdf(&device);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    pdf.setResolution(A4::Resolution);
    pdf.setTitle(title);
    pdf.setCreator(ProgramAndVersion);
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    const double dotsPerMm = A4::Resolution / 25.4;
    painter.scale(dotsPerMm, dotsPerMm);
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !pdf.newPage())
            return false;
        paint(painter, page);
    }
    return painter.end();
}

void PaintProgramName(QPainter& painter, QPointF baseline)
{
    DrawTextLine(painter, baseline, ProgramAndVersion, {SmallPrintPoints});
}

void PaintSwatch(QPainter& painter, const QRectF& box, const QColor& colour, double outlineWidth)
{
    painter.setPen(QPen(Qt::black, outlineWidth));
    painter.setBrush(colour);
    painter.drawRect(box);
}
