// SPDX-License-Identifier: MIT
#include "screencolor.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>
#include <optional>

namespace {

struct SystemColorEntry {
    std::optional<QPalette::ColorRole> role;  // the desktop's own colour, where Qt has one
    QPalette::ColorGroup group;
    QRgb windowsDefault;  // otherwise Windows' default colour
};

constexpr auto Active = QPalette::Active;
constexpr auto Disabled = QPalette::Disabled;

// Windows' system colours 0..30; a number that names none draws black, as there.
const std::array<SystemColorEntry, 31> SystemColors{{
    /*  0 scroll bar          */ {std::nullopt, Active, qRgb(200, 200, 200)},
    /*  1 desktop             */ {std::nullopt, Active, qRgb(0, 0, 0)},
    /*  2 active caption      */ {std::nullopt, Active, qRgb(153, 180, 209)},
    /*  3 inactive caption    */ {std::nullopt, Active, qRgb(191, 205, 219)},
    /*  4 menu                */ {QPalette::Window, Active, qRgb(240, 240, 240)},
    /*  5 window              */ {QPalette::Base, Active, qRgb(255, 255, 255)},
    /*  6 window frame        */ {std::nullopt, Active, qRgb(100, 100, 100)},
    /*  7 menu text           */ {QPalette::WindowText, Active, qRgb(0, 0, 0)},
    /*  8 window text         */ {QPalette::WindowText, Active, qRgb(0, 0, 0)},
    /*  9 caption text        */ {std::nullopt, Active, qRgb(0, 0, 0)},
    /* 10 active border       */ {std::nullopt, Active, qRgb(180, 180, 180)},
    /* 11 inactive border     */ {std::nullopt, Active, qRgb(244, 247, 252)},
    /* 12 app workspace       */ {std::nullopt, Active, qRgb(171, 171, 171)},
    /* 13 highlight           */ {QPalette::Highlight, Active, qRgb(0, 120, 215)},
    /* 14 highlight text      */ {QPalette::HighlightedText, Active, qRgb(255, 255, 255)},
    /* 15 button face         */ {QPalette::Button, Active, qRgb(240, 240, 240)},
    /* 16 button shadow       */ {QPalette::Dark, Active, qRgb(160, 160, 160)},
    /* 17 grey text           */ {QPalette::Text, Disabled, qRgb(109, 109, 109)},
    /* 18 button text         */ {QPalette::ButtonText, Active, qRgb(0, 0, 0)},
    /* 19 inactive caption text */ {std::nullopt, Active, qRgb(0, 0, 0)},
    /* 20 button highlight    */ {QPalette::Light, Active, qRgb(255, 255, 255)},
    /* 21 3D dark shadow      */ {QPalette::Shadow, Active, qRgb(105, 105, 105)},
    /* 22 3D light            */ {QPalette::Midlight, Active, qRgb(227, 227, 227)},
    /* 23 tooltip text        */ {QPalette::ToolTipText, Active, qRgb(0, 0, 0)},
    /* 24 tooltip background  */ {QPalette::ToolTipBase, Active, qRgb(255, 255, 225)},
    /* 25 (none)              */ {std::nullopt, Active, qRgb(0, 0, 0)},
    /* 26 hot-tracked link    */ {QPalette::Link, Active, qRgb(0, 102, 204)},
    /* 27 active caption gradient   */ {std::nullopt, Active, qRgb(185, 209, 234)},
    /* 28 inactive caption gradient */ {std::nullopt, Active, qRgb(215, 228, 242)},
    /* 29 menu highlight      */ {QPalette::Highlight, Active, qRgb(0, 120, 215)},
    /* 30 menu bar            */ {QPalette::Window, Active, qRgb(240, 240, 240)},
}};

}  // namespace

QColor SystemColor(int index)
{
    if (index < 0 || index >= int(SystemColors.size()))
        return Qt::black;
    const SystemColorEntry& entry = SystemColors[index];
    if (!entry.role)
        return QColor(entry.windowsDefault);
    return QGuiApplication::palette().color(entry.group, *entry.role);
}

QColor ScreenColor(TColor color)
{
    const auto bits = static_cast<std::uint32_t>(color);
    if (color < 0)
        return SystemColor(int(bits & 0xFF));
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

TColor ToTColor(const QColor& color) { return RgbColor(color.red(), color.green(), color.blue()); }
