// SPDX-License-Identifier: MIT
#pragma once

#include "formmenu.h"
#include "threadmap.h"
#include "weblinks.h"

#include <array>
#include <vector>

class ClickableControl;
class QAction;
class QMenuBar;
class QWidget;
class TextLabel;
class ShapeWidget;

// A control that opens a web page when clicked.
struct BuiltLink {
    ClickableControl* control;
    WebLink page;
};

// A menu item that does something when chosen.
struct BuiltMenuItem {
    QAction* item;
    MenuAction action;
};

// What the builder made, by the role each control plays.
struct BuiltForm {
    std::array<ShapeWidget*, CellCount + 1> cells{};      // cells[n] is cell n
    std::array<ShapeWidget*, ThreadCount + 1> markers{};  // markers[t] is thread t's
    ShapeWidget* swatch = nullptr;
    std::vector<BuiltLink> links;
    std::vector<TextLabel*> linkLabels;  // the links that are text
    std::vector<BuiltMenuItem> menuItems;
    QMenuBar* menuBar = nullptr;
};

// Creates every control of the form in creation order on the client area, each
// named as the form names it, then the window's menu.
BuiltForm BuildForm(QWidget* window, QWidget* clientArea);
