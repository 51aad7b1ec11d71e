// SPDX-License-Identifier: MIT
#pragma once

#include "fontdef.h"
#include "shapefigure.h"
#include "tcolor.h"

#include <QRect>
#include <QString>

#include <optional>
#include <vector>

// The main window as data: every control in creation order with its settings.
// Creation order is paint order and decides which control takes a press where
// boxes overlap: the later one.

enum class ControlKind { Shape, Label, Image, Panel };

// What a control shows of the design: a cell of the braid diagram or a thread's
// marker (each with its number), the disk with its "Старт", or nothing of it.
enum class DesignRole { None, Cell, Marker, Disk };

struct ControlDef {
    QString name;
    ControlKind kind;
    QString parent;  // empty: the window's client area
    QRect box;       // Left, Top, Width, Height in the parent's coordinates
    ShapeKind shape = ShapeKind::RoundRect;
    TColor brush = clWhite;
    Qt::BrushStyle brushStyle = Qt::SolidPattern;
    std::optional<FontDef> font = std::nullopt;  // none: the parent's
    QString text = {};
    bool handCursor = false;
    int tag = 0;
    DesignRole role = DesignRole::None;
    int number = 0;  // a cell's number (1..63) or a marker's thread (1..16)
};

namespace Form {
inline constexpr int ClientWidth = 683;
inline constexpr int ClientHeight = 528;
inline const QString Caption = QStringLiteral("Составление узора кумихимо из 16 ниток");
inline constexpr FontDef DefaultFont{"Tahoma", -9};
inline const QString BannerPicture = QStringLiteral(":/assets/banner.gif");
}  // namespace Form

// Every control, in creation order; a panel's controls follow right after it.
const std::vector<ControlDef>& FormControls();

// The entries of cell n (1..63) and of thread t's marker (1..16), and the disk's shape.
// A number the form does not have ends the program at once, naming it.
const ControlDef& CellControl(int cell);
const ControlDef& MarkerControl(int thread);
const ControlDef& DiskControl();

// The menu "Кумихимо": its drop-down items in order; "-" is a separator.
struct MenuItemDef {
    const char* name;
    QString caption;
};
const std::vector<MenuItemDef>& MenuItems();
inline const QString MenuTitle = QStringLiteral("Кумихимо");
