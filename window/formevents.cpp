// SPDX-License-Identifier: MIT
#include "formevents.h"

#include "formdescription.h"
#include "tform1.h"

namespace {

std::vector<EventBinding> BuildEvents()
{
    using E = FormEvent;
    std::vector<EventBinding> events = {
        {"thread1", E::MouseDown, &TForm1::thread1MouseDown},
        {"thread2", E::MouseDown, &TForm1::thread2MouseDown},
        {"thread3", E::MouseDown, &TForm1::thread3MouseDown},
        {"thread4", E::MouseDown, &TForm1::thread4MouseDown},
        {"thread5", E::MouseDown, &TForm1::thread5MouseDown},
        {"thread6", E::MouseDown, &TForm1::thread6MouseDown},
        {"thread7", E::MouseDown, &TForm1::thread7MouseDown},
        {"thread8", E::MouseDown, &TForm1::thread8MouseDown},
        {"thread9", E::MouseDown, &TForm1::thread9MouseDown},
        {"thread10", E::MouseDown, &TForm1::thread10MouseDown},
        {"thread11", E::MouseDown, &TForm1::thread11MouseDown},
        {"thread12", E::MouseDown, &TForm1::thread12MouseDown},
        {"thread13", E::MouseDown, &TForm1::thread13MouseDown},
        {"thread14", E::MouseDown, &TForm1::thread14MouseDown},
        {"thread15", E::MouseDown, &TForm1::thread15MouseDown},
        {"thread16", E::MouseDown, &TForm1::thread16MouseDown},
        {"ActiveColor", E::MouseDown, &TForm1::ActiveColorMouseDown},
        {"Label1", E::Click, &TForm1::Label1Click},
        {"Label1", E::MouseEnter, &TForm1::Label1MouseEnter},
        {"Label1", E::MouseLeave, &TForm1::Label1MouseLeave},
        {"Label5", E::Click, &TForm1::Label5Click},
        {"Label5", E::MouseEnter, &TForm1::Label5MouseEnter},
        {"Label5", E::MouseLeave, &TForm1::Label5MouseLeave},
        {"Image1", E::Click, &TForm1::Image1Click},
        {"N3", E::Click, &TForm1::N3Click},
        {"N10", E::Click, &TForm1::N10Click},
        {"N2", E::Click, &TForm1::N2Click},
        {"N6", E::Click, &TForm1::N6Click},
        {"N9", E::Click, &TForm1::N9Click},
        {"N7", E::Click, &TForm1::N7Click},
    };
    // All 63 cells share one handler.
    for (int cell = 1; cell <= CellCount; ++cell)
        events.push_back({CellControl(cell).name, E::MouseDown, &TForm1::Shaphe1MouseDown});
    return events;
}

}  // namespace

const std::vector<EventBinding>& FormEvents()
{
    static const std::vector<EventBinding> events = BuildEvents();
    return events;
}
