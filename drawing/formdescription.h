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

// The menu "Кумихимо": its drop-down items in order; "-" is a separator.
struct MenuItemDef {
    const char* name;
    QString caption;
};
const std::vector<MenuItemDef>& MenuItems();
inline const QString MenuTitle = QStringLiteral("Кумихимо");
