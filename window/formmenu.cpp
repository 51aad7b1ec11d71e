// SPDX-License-Identifier: MIT
#include "formmenu.h"

#include "tform1.h"

const std::vector<MenuItemDef>& MenuItems()
{
    // clang-format off
    static const std::vector<MenuItemDef> items = {
        {"N3",  "Открыть",          &TForm1::Open},
        {"N10", "Сохранить",        &TForm1::Save},
        {"N2",  "Сохранить как...", &TForm1::SaveAs},
        {"N4",  "-"},
        {"N6",  "Как плести?",      WebLink::HowToBraid},
        {"N9",  "Видеоурок",        WebLink::VideoLesson},
        {"N8",  "-"},
        {"N5",  "-"},
        {"N7",  "Выход",            &TForm1::Exit},
    };
    // clang-format on
    return items;
}
