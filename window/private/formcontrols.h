// SPDX-License-Identifier: MIT
#pragma once

#include "fontdef.h"
#include "shapefigure.h"
#include "tcolor.h"
#include "weblinks.h"

#include <QRect>
#include <QString>

#include <optional>
#include <vector>

// The main window as data: every control in creation order with its settings,
// the design's shapes (designlayout.h) among the window's own panels, labels and
// banner. Creation order is paint order and decides which control takes a press
// where boxes overlap: the later one.

enum class ControlKind { Shape, Label, Image, Panel };

// What pressing or clicking a control does.
enum class ControlRole {
    None,
    Cell,    // recolours its cell's thread in the current colour
    Marker,  // recolours its thread in the current colour
    Swatch,  // asks for the current colour
    Link,    // opens its web page (and a link label turns blue under the pointer)
};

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
    ControlRole role = ControlRole::None;
    int number = 0;     // a cell's number (1..63) or a marker's thread (1..16)
    WebLink link = {};  // a link's page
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
