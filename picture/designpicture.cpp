// SPDX-License-Identifier: MIT
#include "designpicture.h"

#include "fontdef.h"
#include "formdescription.h"
#include "patternstate.h"
#include "labeltext.h"
#include "shapepainter.h"

#include <QPainter>

#include <optional>

namespace {

// The number a control's name ends with: 20 for "Shape20", 7 for "thread7".
int NumberInName(const QString& name, QLatin1StringView prefix)
{
    return name.startsWith(prefix) ? name.mid(prefix.size()).toInt() : 0;
}

// The part of the design a shape shows, or nothing for the window's own shapes.
std::optional<ShapeBrush> DesignBrush(const ControlDef& def, const PatternState& state)
{
    if (def.name == "Stanok")
        return ShapeBrush{def.brush, def.brushStyle};
    if (const int cell = NumberInName(def.name, QLatin1StringView("Shape")))
        return ShapeBrush{state.CellColor(cell)};
    if (const int thread = NumberInName(def.name, QLatin1StringView("thread")))
        return ShapeBrush{state.ThreadColor(thread)};
    return std::nullopt;
}

QPoint ParentOrigin(const ControlDef& def)
{
    for (const ControlDef& parent : FormControls())
        if (!def.parent.isEmpty() && parent.name == def.parent)
            return parent.box.topLeft();
    return {};
}

void PaintStartMark(QPainter& painter)
{
    for (const ControlDef& def : FormControls()) {
        if (def.name != "Label6")
            continue;
        painter.save();
        painter.translate(def.box.topLeft());
        painter.setFont(MakeFont(*def.font));
        PaintLabelText(painter, def.text, clWindowText);
        painter.restore();
    }
}

// The boxes of the design's shapes, the cells or the disk's.
QRect ShapesArea(bool cells)
{
    QRect area;
    for (const ControlDef& def : FormControls()) {
        const bool cell = NumberInName(def.name, QLatin1StringView("Shape")) != 0;
        if (def.kind == ControlKind::Shape && def.name != "ActiveColor" && cell == cells)
            area |= def.box.translated(ParentOrigin(def));
    }
    return area;
}

} // namespace

QRect DesignPictureArea()
{
    return DesignDiagramArea() | DesignDiskArea();
}

QRect DesignDiagramArea()
{
    return ShapesArea(true);
}

QRect DesignDiskArea()
{
    return ShapesArea(false);
}

void PaintDesignPicture(QPainter& painter, const PatternState& state)
{
    PaintDesignShapes(painter, state);
    // "Старт" overlaps the disk alone, so drawing it last keeps the window's order.
    PaintStartMark(painter);
}

void PaintDesignShapes(QPainter& painter, const PatternState& state)
{
    for (const ControlDef& def : FormControls()) {
        const std::optional<ShapeBrush> brush = DesignBrush(def, state);
        if (!brush)
            continue;
        const QPoint origin = def.box.topLeft() + ParentOrigin(def);
        painter.save();
        painter.translate(origin);
        // Hatches line up with the client area, as in the window.
        PaintShape(painter, def.box.size(), def.shape, *brush, -origin);
        painter.restore();
    }
}
