// SPDX-License-Identifier: MIT
#include "formmenu.h"

#include "mainwindow.h"

// Builds the menu table on the first call and returns the same list from then on. The two
// separators name no action and so hold std::monostate, which the form builder leaves unconnected.
const std::vector<MenuItemDef>& MenuItems()
{
    // clang-format off
    static const std::vector<MenuItemDef> items = {
        {"N3",  "Открыть",          &MainWindow::Open},
        {"N10", "Сохранить",        &MainWindow::Save},
        {"N2",  "Сохранить как...", &MainWindow::SaveAs},
        {"N4",  "-"},
        {"N6",  "Как плести?",      WebLink::HowToBraid},
        {"N9",  "Видеоурок",        WebLink::VideoLesson},
        {"N5",  "-"},
        {"N7",  "Выход",            &MainWindow::Exit},
    };
    // clang-format on
    return items;
}
