// SPDX-License-Identifier: MIT
#include "designpicture.h"

#include "designlayout.h"
#include "fontdef.h"
#include "labeltext.h"
#include "patternstate.h"
#include "shapepainter.h"

#include <QPainter>

namespace {

// Paints a shape of the design whose box lies at 'origin' in the client area.
void PaintDesignShape(QPainter& painter, const DesignShape& def, QPoint origin,
                      const ShapeBrush& brush)
{
    painter.save();
    painter.translate(origin);
    // Hatches line up with the client area, as in the window.
    PaintShape(painter, def.box.size(), def.shape, brush, -origin);
    painter.restore();
}

void PaintStartLabel(QPainter& painter, const QString& text)
{
    painter.save();
    painter.translate(StartLabel().box.topLeft());
    painter.setFont(MakeFont(StartLabel().font));
    PaintLabelText(painter, text, clWindowText);
    painter.restore();
}

QPoint CellOrigin(const DesignShape& cell) { return cell.box.topLeft() + DiagramOrigin; }

QRect FigureInClientArea(const DesignShape& def, QPoint origin)
{
    return FigureOf(def.box.size(), def.shape).rect.translated(origin);
}

// In creation order, as the window paints: "Старт" comes after the disk and the
// markers it overlaps. Without labels, the shapes alone; 'word', where given,
// takes the place of the label's own text.
void PaintDisk(QPainter& painter, const PatternState& state, bool withLabels, const QString* word)
{
    const DesignShape& disk = DiskShape();
    PaintDesignShape(painter, disk, disk.box.topLeft(), ShapeBrush{disk.brush, disk.brushStyle});
    for (const DesignShape& marker : MarkerShapes())
        PaintDesignShape(painter, marker, marker.box.topLeft(),
                         ShapeBrush{state.ThreadColor(marker.number)});
    if (withLabels)
        PaintStartLabel(painter, word ? *word : StartLabel().text);
}

void PaintDiagram(QPainter& painter, const PatternState& state)
{
    for (const DesignShape& cell : CellShapes())
        PaintDesignShape(painter, cell, CellOrigin(cell), ShapeBrush{state.CellColor(cell.number)});
}

void PaintPart(QPainter& painter, const PatternState& state, DesignPart part, bool withLabels,
               const QString* word = nullptr)
{
    if (!painter.isActive())
        return;  // an image that got no memory has no painter: checked by the caller
    if (part == DesignPart::Disk)
        PaintDisk(painter, state, withLabels, word);
    else
        PaintDiagram(painter, state);
}

}  // namespace

QRect DesignPictureArea() { return DesignDiagramArea() | DesignDiskArea(); }

QRect DesignDiagramArea()
{
    QRect area;
    for (const DesignShape& cell : CellShapes())
        area |= cell.box.translated(DiagramOrigin);
    return area;
}

QRect DesignDiskArea()
{
    QRect area = DiskShape().box;
    for (const DesignShape& marker : MarkerShapes())
        area |= marker.box;
    return area;
}

void PaintDesignPart(QPainter& painter, const PatternState& state, DesignPart part)
{
    PaintPart(painter, state, part, true);
}

void PaintDesignPart(QPainter& painter, const PatternState& state, DesignPart part,
                     const QString& startWord)
{
    PaintPart(painter, state, part, true, &startWord);
}

void PaintDesignPicture(QPainter& painter, const PatternState& state)
{
    PaintDesignPart(painter, state, DesignPart::Disk);
    PaintDesignPart(painter, state, DesignPart::Diagram);
}

void PaintDesignShapes(QPainter& painter, const PatternState& state)
{
    PaintPart(painter, state, DesignPart::Disk, false);
    PaintPart(painter, state, DesignPart::Diagram, false);
}

QRect DiskFigure() { return FigureInClientArea(DiskShape(), DiskShape().box.topLeft()); }

QRect ThreadMarkerFigure(int thread)
{
    const DesignShape& marker = MarkerShape(thread);
    return FigureInClientArea(marker, marker.box.topLeft());
}

QRect CellFigure(int cell)
{
    return FigureInClientArea(CellShape(cell), CellOrigin(CellShape(cell)));
}

void PaintDiagramCell(QPainter& painter, const QRect& box, TColor colour)
{
    painter.save();
    painter.translate(box.topLeft());
    PaintShape(painter, box.size(), CellShape(1).shape, ShapeBrush{colour});
    painter.restore();
}
