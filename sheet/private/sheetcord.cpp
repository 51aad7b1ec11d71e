// SPDX-License-Identifier: MIT
// The round cord on the set-up sheet: front and back between the disk and the
// strip, the names of the views over them.
#include "cordview.h"
#include "language.h"
#include "sheetlayout.h"
#include "sheetparts.h"
#include "sheettext.h"

#include <QPainter>

namespace {

// Between the disk's slot numbers on the right and the strip's bracket.
constexpr double CordLeft = 120;
constexpr double CordWidth = 18;
constexpr double CordTop = 49;
constexpr double NamePoints = 7;

QTransform CordTransform()
{
    const QRectF area = CordViewArea();
    const double scale = CordWidth / area.width();
    return QTransform::fromTranslate(-area.left(), -area.top())
           * QTransform::fromScale(scale, scale) * QTransform::fromTranslate(CordLeft, CordTop);
}

void PaintViewName(QPainter& painter, CordSide side)
{
    const QRectF view = CordTransform().mapRect(CordViewBox(side));
    const TextStyle style{NamePoints};
    const QString name = CordViewName(side);
    DrawTextLine(painter,
                 {view.center().x() - TextWidth(name, style) / 2, Sheet::StripNoteBaseline}, name,
                 style);
}

}  // namespace

void PaintSheetCord(QPainter& painter, const PatternState& state, Twist twist)
{
    painter.save();
    painter.setTransform(CordTransform(), true);
    PaintCordViews(painter, state, false, twist);
    painter.restore();
    for (const CordSide side : {CordSide::Front, CordSide::Back})
        PaintViewName(painter, side);
    const double bottom = CordTransform().mapRect(QRectF(CordViewArea())).bottom();
    DrawTextLine(painter, {CordLeft, bottom + Sheet::StripEndGap}, Tr("Sheet", "the same repeat"),
                 {NamePoints});
}
