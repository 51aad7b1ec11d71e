// SPDX-License-Identifier: MIT
#pragma once

#include "fontdef.h"
#include "shapefigure.h"
#include "tcolor.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

// Where the design lies in the window: the braiding disk "Stanok" with its 16
// thread markers and its word "Старт", and the braid diagram of 63 cells. The
// window builds these among its own controls; the exports and the thumbnails
// draw them alone, so that every picture of a design matches the window.
// Each entry carries the name the window gives its control.

// One shape of the design.
struct DesignShape {
    QString name;
    int number = 0;  // a cell's number (1..63) or a marker's thread (1..16); 0 for the disk
    QRect box;       // Left, Top, Width, Height: a cell's in the diagram's panel, others' in
                     // the client area
    ShapeKind shape = ShapeKind::RoundRect;
    TColor brush = clWhite;  // where the design gives no colour: the disk's
    Qt::BrushStyle brushStyle = Qt::SolidPattern;
};

// The disk's one word. A label is as large as its text; the box's corner places it.
struct DesignLabel {
    QString name;
    QRect box;  // in the client area
    FontDef font;
    QString text;
};

// The corner of the diagram's panel in the client area, where the cells' boxes start.
inline constexpr QPoint DiagramOrigin{8, 48};

// The shapes in creation order, which is paint order: a line two shapes share is
// drawn by the later one. The cells come in the text order of their names.
const DesignShape& DiskShape();
const std::vector<DesignShape>& MarkerShapes();
const std::vector<DesignShape>& CellShapes();
// Drawn after the disk and the markers, over which it lies.
const DesignLabel& StartLabel();

// Cell n (1..63) and thread t's marker (1..16). A number the design does not
// have ends the program at once, naming it.
const DesignShape& CellShape(int cell);
const DesignShape& MarkerShape(int thread);
