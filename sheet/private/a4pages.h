// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>
#include <QSizeF>

#include <functional>

class QColor;
class QIODevice;
class QPainter;
class QRectF;
class QString;

// What the set-up sheet and the catalogue pages share: A4 pages in portrait,
// drawn in millimetres from their top left corner, as a PDF of this program's.
namespace A4 {
inline constexpr QSizeF PageSize{210, 297};
inline constexpr int Resolution = 1200;  // dots per inch of the PDF's coordinates
}  // namespace A4

// Writes 'pages' pages as a PDF with the title given: paint(painter, page)
// draws page 0, 1, ... in millimetres. False when the PDF could not be written.
bool WriteA4Pdf(QIODevice& device, const QString& title, int pages,
                const std::function<void(QPainter&, int page)>& paint);

// The program's name and version in the small print at a page's foot, the left
// end of its baseline at 'baseline'.
void PaintProgramName(QPainter& painter, QPointF baseline);

// A box filled with a colour and outlined in black, 'outlineWidth' millimetres wide.
void PaintSwatch(QPainter& painter, const QRectF& box, const QColor& colour, double outlineWidth);
