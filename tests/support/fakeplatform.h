// SPDX-License-Identifier: MIT
#pragma once

#include "platformservices.h"

#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// Stands in for the desktop: answers dialogs as a test scripts them and
// records what the window asked for.
class FakePlatform : public PlatformServices {
public:
    // What the next dialogs answer; nullopt cancels.
    std::optional<TColor> colorAnswer;
    std::function<void(TColorDialog&)> editCustomColors;
    std::optional<QString> openAnswer;
    std::optional<QString> saveAnswer;
    std::function<void()> whileFileDialogShows;  // may throw, as anything inside a command

    int colorDialogs = 0;
    TColor colorOffered = -2;
    std::array<TColor, 16> customColorsOffered{};  // by the last opening

    QStringList fileDialogs;  // "open" or "save", in order
    QStringList fileNamesOffered;
    QStringList errorBoxes;  // "title|text"
    QList<QUrl> openedPages;

    bool ExecuteColorDialog(QWidget*, TColorDialog& dialog) override
    {
        ++colorDialogs;
        colorOffered = dialog.Color;
        customColorsOffered = dialog.CustomColors;
        TColorDialog shown = dialog;
        if (editCustomColors)
            editCustomColors(shown);
        if (!colorAnswer)
            return false;
        shown.Color = *colorAnswer;
        dialog = shown;
        return true;
    }

    bool ExecuteOpenDialog(QWidget*, TOpenDialog& dialog) override
    {
        return Answer("open", dialog, openAnswer);
    }

    bool ExecuteSaveDialog(QWidget*, TSaveDialog& dialog) override
    {
        return Answer("save", dialog, saveAnswer);
    }

    void ShowErrorBox(QWidget*, const QString& title, const QString& text) override
    {
        errorBoxes << title + '|' + text;
    }

    void OpenWebPage(const QUrl& address) override { openedPages << address; }

private:
    bool Answer(const QString& kind, TFileDialog& dialog, const std::optional<QString>& answer)
    {
        fileDialogs << kind;
        fileNamesOffered << dialog.FileName;
        if (whileFileDialogShows)
            whileFileDialogShows();
        if (!answer)
            return false;
        dialog.FileName = *answer;
        return true;
    }
};
