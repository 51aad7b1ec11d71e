// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QString>

// The name the sheet gives a thread's colour, in the language in use, each
// from a colour naming study of its speakers.
QString SheetColourName(const QColor& colour);

// The colour's code, as the sheet and the messages write it: "#C81E28".
QString ColourCode(const QColor& colour);
