// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <vector>

class QObject;
class TForm1;

// Which handler of the window each control's event runs.
enum class FormEvent { MouseDown, Click, MouseEnter, MouseLeave };

using FormHandler = void (TForm1::*)(QObject* Sender);

struct EventBinding {
    QString control;
    FormEvent event;
    FormHandler handler;
};

const std::vector<EventBinding>& FormEvents();
