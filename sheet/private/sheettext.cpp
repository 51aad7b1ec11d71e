// SPDX-License-Identifier: MIT
#include "sheettext.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

// Fonts take whole pixel sizes; text is laid out in hundredths of a
// millimetre so that sizes and advances keep their precision.
constexpr double TextUnitsPerMm = 100;
constexpr double MmPerPoint = 25.4 / 72;

QFont SheetFont(TextStyle style)
{
    QFont font;
    font.setFamilies(style.monospace ? QStringList{"Liberation Mono", "DejaVu Sans Mono"}
                                     : QStringList{"Liberation Sans", "DejaVu Sans"});
    font.setStyleHint(style.monospace ? QFont::TypeWriter : QFont::SansSerif);
    font.setBold(style.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Rounds to whole hundredths of a millimetre: 10 points are 352.8 units, so 353. A quarter
    // point is about 9 units, so shrinking in such steps still changes the size.
    font.setPixelSize(int(std::lround(style.points * MmPerPoint * TextUnitsPerMm)));
    return font;
}

// Runs 'draw' with the painter in text units, its origin at 'origin' (mm).
template <typename Draw>
void InTextUnits(QPainter& painter, QPointF origin, TextStyle style, Draw draw)
{
    painter.save();
    // Translate before scaling, since the origin is in millimetres; the other way round it would
    // shrink a hundredfold.
    painter.translate(origin);
    painter.scale(1 / TextUnitsPerMm, 1 / TextUnitsPerMm);
    painter.setFont(SheetFont(style));
    painter.setPen(style.colour);
    draw();
    painter.restore();
}

}  // namespace

void DrawTextLine(QPainter& painter, QPointF baseline, const QString& text, TextStyle style)
{
    InTextUnits(painter, baseline, style, [&] { painter.drawText(QPointF(0, 0), text); });
}

QString ElidedText(const QString& text, TextStyle style, double widthMm)
{
    const QFontMetricsF metrics(SheetFont(style));
    return metrics.elidedText(text, Qt::ElideMiddle, widthMm * TextUnitsPerMm);
}

void DrawTextInBox(QPainter& painter, const QRectF& box, Qt::Alignment alignment,
                   const QString& text, TextStyle style)
{
    // The box starts at 0, 0 because its top left corner is already the painter's origin.
    const QRectF scaled(0, 0, box.width() * TextUnitsPerMm, box.height() * TextUnitsPerMm);
    InTextUnits(painter, box.topLeft(), style, [&] {
        // Text too large for the box runs over its edges instead of being cut off, and line breaks
        // do not start new lines.
        painter.drawText(scaled, int(alignment) | Qt::TextSingleLine | Qt::TextDontClip, text);
    });
}

double TextWidth(const QString& text, TextStyle style)
{
    return QFontMetricsF(SheetFont(style)).horizontalAdvance(text) / TextUnitsPerMm;
}

QRectF TextLineBox(QPointF baseline, const QString& text, TextStyle style)
{
    const QFontMetricsF metrics(SheetFont(style));
    return {baseline.x(), baseline.y() - metrics.ascent() / TextUnitsPerMm,
            metrics.horizontalAdvance(text) / TextUnitsPerMm,
            (metrics.ascent() + metrics.descent()) / TextUnitsPerMm};
}

TextStyle FittedStyle(const QString& text, TextStyle style, double widthMm, double smallestPoints)
{
    constexpr double Step = 0.25;
    // Testing the size after the step keeps it from falling below the smallest: from 10 points
    // down to 6.5 at most 14 steps. Text still too wide there is returned as it is, so the caller
    // may get a style that does not fit.
    while (style.points - Step >= smallestPoints && TextWidth(text, style) > widthMm)
        style.points -= Step;
    return style;
}

double DrawWrappedText(QPainter& painter, QPointF topLeft, double widthMm, const QString& text,
                       TextStyle style)
{
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // The height, 1e6 units or 10 metres, is no real limit; only the width breaks lines.
    const QRectF room(0, 0, widthMm * TextUnitsPerMm, 1e6);
    QRectF used;
    // 'used' receives the bounds of the laid-out text, in text units, from which the height in
    // millimetres follows.
    InTextUnits(painter, topLeft, style, [&] { painter.drawText(room, flags, text, &used); });
    return used.height() / TextUnitsPerMm;
}

double WrappedTextHeight(double widthMm, const QString& text, TextStyle style)
{
    // Room and flags match those in DrawWrappedText; change both together, or the measured height
    // will no longer foretell the drawn one.
    const QRectF room(0, 0, widthMm * TextUnitsPerMm, 1e6);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    return QFontMetricsF(SheetFont(style)).boundingRect(room, flags, text).height()
           / TextUnitsPerMm;
}
