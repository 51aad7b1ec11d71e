// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class TForm1;

// What the builder made, by component name.
struct BuiltForm {
    QHash<QString, QWidget*> controls;
    QHash<QString, QAction*> menuItems;
    QMenuBar* menuBar = nullptr;
    QMenu* menu = nullptr;
};

// Creates every control of the form description in creation order on the
// client area, then the menu, and binds each event to its handler of form.
BuiltForm BuildForm(TForm1& form, QWidget* clientArea);
