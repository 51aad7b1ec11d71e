// SPDX-License-Identifier: MIT
#include "cordview.h"

#include "cordlattice.h"
#include "cordround.h"
#include "language.h"
#include "patternstate.h"
#include "screencolor.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The cylinder, in the picture's units.
constexpr double Radius = 44;
constexpr double RowPitch = 20;  // one row of the diagram down the cord
constexpr double ViewGap = 40;
constexpr double LabelHeight = 24;
constexpr double LabelPixels = 14;
constexpr double Top = LabelHeight + 4;  // where the first row's stitches begin

constexpr double HalfColumnDegrees = 360.0 / CordHalfColumns;
constexpr double RowsPerTurn = 2;                 // nine cells right along a row is two rows down
constexpr double BottomRow = CordRepeatRows + 1;  // the views end here, one repeat below the top
constexpr int LastRow = CordRepeatRows + 1;

// Light comes from the upper left of the viewer.
constexpr double LightDegrees = -35;

struct ViewGeometry {
    double centreX;
    int centreHalfColumn;  // the half-column that faces the viewer
};

ViewGeometry GeometryOf(CordSide side)
{
    constexpr int front = (LatticeColumns - 1) / 2;
    return side == CordSide::Front ? ViewGeometry{Radius, front}
                                   : ViewGeometry{3 * Radius + ViewGap, front + LatticeColumns};
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

// The angle from the view's middle at which a half-column (possibly
// fractional) faces, in degrees; -90..90 is on the viewer's side.
double AngleInView(CordSide side, double halfColumn)
{
    return (halfColumn - GeometryOf(side).centreHalfColumn) * HalfColumnDegrees;
}

// How far down the cord a place lies, in rows: the rows go round as a helix.
double Depth(double row, double halfColumn)
{
    return row + halfColumn * RowsPerTurn / CordHalfColumns;
}

QPointF PointOnCord(CordSide side, double row, double halfColumn)
{
    const double angle = Radians(AngleInView(side, halfColumn));
    return {GeometryOf(side).centreX + Radius * std::sin(angle),
            Top + (Depth(row, halfColumn) + 1) * RowPitch};
}

double BottomY() { return Top + (BottomRow + 1) * RowPitch; }

QRectF Silhouette(CordSide side)
{
    const double x = GeometryOf(side).centreX;
    return QRectF(x - Radius, Top, 2 * Radius, BottomY() - Top);
}

// The cord as the view shows it: its end at the disk is the helix along the
// top of the last row made, its other end one repeat further down.
QPainterPath CordOutline(CordSide side)
{
    constexpr int Points = 32;
    const double middle = GeometryOf(side).centreHalfColumn;
    const double edge = CordHalfColumns / 4.0;
    QPainterPath outline;
    for (int i = 0; i <= Points; ++i) {
        const double halfColumn = middle - edge + 2 * edge * i / Points;
        const QPointF point = PointOnCord(side, -1, halfColumn);
        i == 0 ? outline.moveTo(point) : outline.lineTo(point);
    }
    const QRectF cord = Silhouette(side);
    outline.lineTo(cord.bottomRight());
    outline.lineTo(cord.bottomLeft());
    outline.closeSubpath();
    return outline;
}

// The stitch's outline on the cord: a rounded lozenge one half-column and one
// row from its centre to its points, a little smaller, so the dark between
// stitches shows; the part round the back of the view is cut off.
QPainterPath StitchOutline(CordSide side, int row, int halfColumn)
{
    constexpr int Points = 48;
    constexpr double Size = 0.97;
    constexpr double Roundness = 1.25;
    QPainterPath outline;
    for (int i = 0; i <= Points; ++i) {
        const double t = 2 * std::numbers::pi * i / Points;
        const double c = std::cos(t);
        const double s = std::sin(t);
        // |x|^r + |y|^r = 1: a lozenge (r = 1) with its points rounded off.
        const double x = std::copysign(std::pow(std::abs(c), 2 / Roundness), c) * Size;
        const double y = std::copysign(std::pow(std::abs(s), 2 / Roundness), s) * Size;
        const double edge = CordHalfColumns / 4.0;  // a quarter turn from the middle
        const double middle = GeometryOf(side).centreHalfColumn;
        const double along = std::clamp(halfColumn + x, middle - edge, middle + edge);
        const QPointF point = PointOnCord(side, row + y, along);
        i == 0 ? outline.moveTo(point) : outline.lineTo(point);
    }
    outline.closeSubpath();
    return outline;
}

QColor Shaded(const QColor& colour, double light, double towardsWhite = 0)
{
    const auto channel = [&](int value) {
        const double lit = value * light;
        return int(std::clamp(lit + (255 - lit) * towardsWhite, 0.0, 255.0));
    };
    return QColor(channel(colour.red()), channel(colour.green()), channel(colour.blue()));
}

// Brighter where the cord turns towards the light, darker towards its edges
// (drawn in each stitch, with no see-through layer over the cord: a PDF
// viewer may not blend one).
double LightAt(double angleDegrees)
{
    const double facing = std::max(0.0, std::cos(Radians(angleDegrees - LightDegrees)));
    return 0.3 + 0.7 * std::pow(facing, 0.7);
}

void PaintStitch(QPainter& painter, CordSide side, int row, int halfColumn, const QColor& colour)
{
    const QPainterPath outline = StitchOutline(side, row, halfColumn);
    const QRectF box = outline.boundingRect();
    const QPointF centre = CordViewStitchCentre(side, row, halfColumn);
    const double light = LightAt(AngleInView(side, halfColumn));
    const double reach = std::max(box.width(), box.height()) * 0.6;
    QRadialGradient gradient(centre, reach, centre - QPointF(box.width(), box.height()) * 0.18);
    gradient.setColorAt(0, Shaded(colour, light, 0.35));
    gradient.setColorAt(0.45, Shaded(colour, light));
    gradient.setColorAt(1, Shaded(colour, light * 0.45));
    painter.setPen(QPen(Shaded(colour, light * 0.35), 0.8));
    painter.setBrush(gradient);
    painter.drawPath(outline);
}

void PaintLabel(QPainter& painter, CordSide side)
{
    QFont font("Liberation Sans");
    font.setPixelSize(int(LabelPixels));
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRectF box(GeometryOf(side).centreX - Radius - ViewGap / 2, 0, 2 * Radius + ViewGap,
                     LabelHeight);
    painter.drawText(box, Qt::AlignCenter, CordViewName(side));
}

void PaintView(QPainter& painter, const CordRound& cord, const PatternState& state, CordSide side,
               bool named)
{
    painter.save();
    painter.setClipPath(CordOutline(side));
    painter.fillRect(Silhouette(side), QColor(40, 40, 40));
    for (int row = 0; row <= LastRow; ++row)
        for (int halfColumn = 0; halfColumn < CordHalfColumns; ++halfColumn)
            if ((row + halfColumn) % 2 == 0
                && std::abs(AngleInView(side, halfColumn)) < 90 + HalfColumnDegrees)
                PaintStitch(painter, side, row, halfColumn,
                            ScreenColor(state.ThreadColor(cord.ThreadAt(row, halfColumn))));
    painter.restore();
    if (named)
        PaintLabel(painter, side);
}

}  // namespace

QRect CordViewArea() { return QRectF(0, 0, 4 * Radius + ViewGap, BottomY() + 2).toAlignedRect(); }

QPointF CordViewStitchCentre(CordSide side, int row, int halfColumn)
{
    return PointOnCord(side, row, halfColumn);
}

QRectF CordViewBox(CordSide side) { return Silhouette(side); }

QString CordViewName(CordSide side)
{
    return side == CordSide::Front ? Tr("Sheet", "front") : Tr("Sheet", "back");
}

void PaintCordViews(QPainter& painter, const PatternState& state, bool named)
{
    static const CordRound cord(Twist::Z);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const CordSide side : {CordSide::Front, CordSide::Back})
        PaintView(painter, cord, state, side, named);
    painter.restore();
}
