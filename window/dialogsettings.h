// SPDX-License-Identifier: MIT
#pragma once

#include "tcolor.h"

#include <QString>

#include <array>

// The dialogs the window owns. Each keeps its settings and its last result for
// the run; nothing of them is stored between runs.

inline constexpr TColor UnsetCustomColor = -1;

struct ColorDialogSettings {
    TColor color = clBlack;  // preselected at the next opening
    std::array<TColor, 16> customColors = [] {
        std::array<TColor, 16> colors{};
        colors.fill(UnsetCustomColor);
        return colors;
    }();
};

struct FileDialogSettings {
    QString fileName;  // offered at the next opening; the confirmed name afterwards
    QString defaultSuffix = QStringLiteral("kumi");
    QString nameFilter = QStringLiteral("Kumihimo (*.kumi)");
    bool confirmOverwrite = false;
};
