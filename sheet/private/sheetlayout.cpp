// SPDX-License-Identifier: MIT
#include "sheetlayout.h"

#include "cordunrolled.h"
#include "designpicture.h"
#include "diskslots.h"

#include <cmath>
#include <numbers>

namespace {

// Window pixels to millimetres, with the window point 'anchor' landing on 'at'.
QTransform ScaledAt(QPointF anchor, QPointF at)
{
    // Qt applies the leftmost factor first: the anchor moves to the origin, so scaling leaves it
    // there, and only then goes to 'at'. A point 100 pixels right of it lands 22 mm right of 'at'.
    return QTransform::fromTranslate(-anchor.x(), -anchor.y())
           * QTransform::fromScale(Sheet::MmPerPixel, Sheet::MmPerPixel)
           * QTransform::fromTranslate(at.x(), at.y());
}

}  // namespace

QTransform SheetDiskTransform()
{
    return ScaledAt(QRectF(DiskFigure()).center(), Sheet::DiskCentre);
}

QTransform SheetStripTransform(Twist twist)
{
    const QRectF area = UnrolledCordArea(twist);
    const QRectF& box = Sheet::StripBox;
    // Width and height scale separately, so the area fills the box exactly even where their
    // proportions differ.
    return QTransform::fromTranslate(-area.left(), -area.top())
           * QTransform::fromScale(box.width() / area.width(), box.height() / area.height())
           * QTransform::fromTranslate(box.left(), box.top());
}

QPointF DiskSlotPoint(double slot, double distance)
{
    const QPointF centre = QRectF(DiskFigure()).center();
    // Slot 1 gives half a step, 5.625 degrees clockwise from the top; slot 0.5 gives 0.
    const double angle = (slot - 0.5) * 2 * std::numbers::pi / DiskSlotCount;
    return centre + QPointF(std::sin(angle), -std::cos(angle)) * distance;
}
