// SPDX-License-Identifier: MIT
#pragma once

#include "weblinks.h"

#include <QString>

#include <variant>
#include <vector>

class MainWindow;

// What choosing a menu item does: one of the window's commands, or opening a
// web page. A separator does nothing.
using FormCommand = void (MainWindow::*)();
using MenuAction = std::variant<std::monostate, FormCommand, WebLink>;

struct MenuItemDef {
    const char* name;
    QString caption;  // "-": a separator
    MenuAction action = {};
};

// The menu "Кумихимо" and its drop-down items in order.
inline const QString MenuName = QStringLiteral("N1");
inline const QString MenuTitle = QStringLiteral("Кумихимо");
const std::vector<MenuItemDef>& MenuItems();
