// SPDX-License-Identifier: MIT
#pragma once

#include "tcolor.h"

#include <QString>

#include <array>

// The dialogs the window owns. Each keeps its settings and its last result for
// the run; nothing of them is stored between runs.

inline constexpr TColor UnsetCustomColor = -1;

struct TColorDialog {
    TColor Color = clBlack;  // preselected at the next opening
    std::array<TColor, 16> CustomColors = [] {
        std::array<TColor, 16> colors{};
        colors.fill(UnsetCustomColor);
        return colors;
    }();
};

struct TFileDialog {
    QString FileName;  // offered at the next opening; the confirmed name afterwards
    QString DefaultExt = QStringLiteral("kumi");
    QString Filter = QStringLiteral("Kumihimo (*.kumi)");
    bool OverwritePrompt = false;
};

using TOpenDialog = TFileDialog;
using TSaveDialog = TFileDialog;
