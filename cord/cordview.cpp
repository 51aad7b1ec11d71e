// SPDX-License-Identifier: MIT
#include "cordview.h"

#include "cordsurface.h"
#include "language.h"
#include "patternstate.h"
#include "screencolor.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using CordSurface::Radius;

constexpr double ViewGap = 40;
constexpr double NameHeight = 22;
constexpr double NamePixels = 14;
constexpr double DiskTop = NameHeight;
constexpr double DiskHeight = 20;
constexpr double DiskPixels = 13;
constexpr double CordTop = DiskTop + DiskHeight;
constexpr double FadeLength = 2 * CordSurface::MovesPerRound * CordSurface::MovePitch;
constexpr double EndWave = 5;  // how far the far end's cut edge waves
constexpr double PictureWidth = 4 * Radius + ViewGap;

// Light comes from the upper left of the viewer.
constexpr double LightDegrees = -35;

struct ViewGeometry {
    double centreX;
    double facing;  // the angle, in slots, that faces the viewer
};

ViewGeometry GeometryOf(CordSide side)
{
    return side == CordSide::Front ? ViewGeometry{Radius, SlotsPerTurn / 2.0}
                                   : ViewGeometry{3 * Radius + ViewGap, 0};
}

double CordLength(Twist twist) { return CordSurface::Length(twist); }

double Bottom(Twist twist) { return CordTop + CordLength(twist) + EndWave; }

// A point of the unrolled surface (x from the middle of the view, y from the
// disk end) on the cylinder; x beyond a quarter turn stays on the edge.
QPointF OnCylinder(CordSide side, QPointF surface)
{
    const double quarter = std::numbers::pi * Radius / 2;
    const double x = std::clamp(surface.x(), -quarter, quarter);
    return {GeometryOf(side).centreX + Radius * std::sin(x / Radius), CordTop + surface.y()};
}

QPainterPath OnCylinder(CordSide side, const QPainterPath& surface)
{
    QPainterPath path;
    for (int i = 0; i < surface.elementCount(); ++i) {
        const QPainterPath::Element element = surface.elementAt(i);
        const QPointF point = OnCylinder(side, QPointF(element.x, element.y));
        element.isMoveTo() ? path.moveTo(point) : path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// The cord's outline: straight under the disk, its far end cut in a wave so it
// reads as going on, not as an end.
QPainterPath CordOutline(CordSide side, Twist twist)
{
    constexpr int Points = 24;
    const double left = GeometryOf(side).centreX - Radius;
    const double end = CordTop + CordLength(twist);
    QPainterPath outline;
    outline.moveTo(left, CordTop);
    outline.lineTo(left + 2 * Radius, CordTop);
    for (int i = Points; i >= 0; --i) {
        const double x = left + 2 * Radius * i / Points;
        outline.lineTo(x, end + EndWave * std::sin(i * std::numbers::pi / 4));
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
double LightAt(double x)
{
    const double degrees = x / Radius * 180 / std::numbers::pi;
    const double facing =
        std::max(0.0, std::cos((degrees - LightDegrees) * std::numbers::pi / 180));
    return 0.3 + 0.7 * std::pow(facing, 0.7);
}

// Towards the far end the cord fades into the paper.
double FadeAt(double y, Twist twist)
{
    return std::clamp((y - (CordLength(twist) - FadeLength)) / FadeLength, 0.0, 1.0) * 0.85;
}

void PaintStitch(QPainter& painter, CordSide side, QPointF surface, Lean lean, const QColor& colour,
                 Twist twist)
{
    const QPainterPath outline = OnCylinder(side, CordSurface::StitchOutline(surface, lean));
    const QRectF box = outline.boundingRect();
    const QPointF centre = OnCylinder(side, surface);
    const double light = LightAt(surface.x());
    const double fade = FadeAt(surface.y(), twist);
    const double reach = std::max(box.width(), box.height()) * 0.6;
    QRadialGradient gradient(centre, reach, centre - QPointF(box.width(), box.height()) * 0.15);
    gradient.setColorAt(0, Shaded(colour, light, std::max(0.35, fade)));
    gradient.setColorAt(0.45, Shaded(colour, light, fade));
    gradient.setColorAt(1, Shaded(colour, light * 0.45, fade));
    painter.setPen(QPen(Shaded(colour, light * 0.35, fade), 0.8));
    painter.setBrush(gradient);
    painter.drawPath(outline);
}

void PaintBackground(QPainter& painter, CordSide side, Twist twist)
{
    const QRectF box = CordViewBox(side);
    QLinearGradient fade(0, CordTop + CordLength(twist) - FadeLength, 0, Bottom(twist));
    fade.setColorAt(0, QColor(40, 40, 40));
    fade.setColorAt(1, QColor(215, 215, 215));
    painter.fillRect(box.adjusted(0, 0, 0, EndWave), fade);
}

// The oldest stitches first, so that each newer one lies over those below it.
void PaintView(QPainter& painter, const PatternState& state, CordSide side, Twist twist)
{
    const BraidSimulation& braid = CordSurface::Repeat(twist);
    const double visible = std::numbers::pi * Radius / 2 + 2.5 * CordSurface::SlotWidth;
    painter.save();
    painter.setClipPath(CordOutline(side, twist));
    PaintBackground(painter, side, twist);
    for (auto stitch = braid.Stitches().rbegin(); stitch != braid.Stitches().rend(); ++stitch) {
        const QPointF surface = CordSurface::StitchCentre(braid, *stitch, GeometryOf(side).facing);
        if (std::abs(surface.x()) < visible)
            PaintStitch(painter, side, surface, stitch->lean,
                        ScreenColor(state.ThreadColor(stitch->thread)), twist);
    }
    painter.restore();
}

QFont LabelFont(double pixels)
{
    QFont font("Liberation Sans");
    font.setPixelSize(int(pixels));
    return font;
}

void PaintName(QPainter& painter, CordSide side)
{
    painter.setFont(LabelFont(NamePixels));
    painter.setPen(Qt::black);
    const QRectF box(GeometryOf(side).centreX - Radius - ViewGap / 2, 0, 2 * Radius + ViewGap,
                     NameHeight);
    painter.drawText(box, Qt::AlignCenter, CordViewName(side));
}

// The underside of the disk across both views, the cord hanging from it.
void PaintDisk(QPainter& painter)
{
    const QRectF disk(0, DiskTop, PictureWidth, DiskHeight - 2);
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.setBrush(QColor(226, 232, 240));
    painter.drawRoundedRect(disk, 4, 4);
    painter.setFont(LabelFont(DiskPixels));
    painter.setPen(Qt::black);
    painter.drawText(disk, Qt::AlignCenter, CordDiskEndName());
}

}  // namespace

QRect CordViewArea() { return QRectF(0, 0, PictureWidth, Bottom(Twist::Z) + 2).toAlignedRect(); }

std::optional<QPointF> CordViewStitchCentre(CordSide side, const Stitch& stitch, Twist twist)
{
    const QPointF surface =
        CordSurface::StitchCentre(CordSurface::Repeat(twist), stitch, GeometryOf(side).facing);
    if (std::abs(surface.x()) >= std::numbers::pi * Radius / 2)
        return std::nullopt;
    return OnCylinder(side, surface);
}

QRectF CordViewBox(CordSide side)
{
    const double x = GeometryOf(side).centreX;
    return QRectF(x - Radius, CordTop, 2 * Radius, CordLength(Twist::Z));
}

QString CordViewName(CordSide side)
{
    return side == CordSide::Front ? Tr("Sheet", "front") : Tr("Sheet", "back");
}

QString CordDiskEndName() { return Tr("Sheet", "at the disk"); }

void PaintCordViews(QPainter& painter, const PatternState& state, bool named, Twist twist)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const CordSide side : {CordSide::Front, CordSide::Back}) {
        PaintView(painter, state, side, twist);
        if (named)
            PaintName(painter, side);
    }
    PaintDisk(painter);
    painter.restore();
}
