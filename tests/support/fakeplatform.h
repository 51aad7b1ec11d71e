// SPDX-License-Identifier: MIT
#pragma once

#include "platformservices.h"

#include <QStringList>

#include <functional>
#include <optional>

// Stands in for the desktop: answers dialogs as a test scripts them and
// records what the window asked for.
class FakePlatform : public PlatformServices {
public:
    // What the next dialogs answer; nullopt cancels.
    std::optional<TColor> colorAnswer;
    std::optional<QString> openAnswer;
    std::optional<QString> saveAnswer;
    std::function<void()> whileFileDialogShows;  // may throw, as anything inside a command

    int colorDialogs = 0;
    TColor colorOffered = -2;

    QStringList fileDialogs;  // "open" or "save", in order
    QStringList fileNamesOffered;
    QStringList errorBoxes;  // "title|text"
    QList<QUrl> openedPages;

    bool ExecuteColorDialog(QWidget*, ColorDialogSettings& dialog) override
    {
        ++colorDialogs;
        colorOffered = dialog.color;
        if (!colorAnswer)
            return false;
        dialog.color = *colorAnswer;
        return true;
    }

    bool ExecuteOpenDialog(QWidget*, FileDialogSettings& dialog) override
    {
        return Answer("open", dialog, openAnswer);
    }

    bool ExecuteSaveDialog(QWidget*, FileDialogSettings& dialog) override
    {
        return Answer("save", dialog, saveAnswer);
    }

    void ShowErrorBox(QWidget*, const QString& title, const QString& text) override
    {
        errorBoxes << title + '|' + text;
    }

    void OpenWebPage(const QUrl& address) override { openedPages << address; }

private:
    bool Answer(const QString& kind, FileDialogSettings& dialog,
                const std::optional<QString>& answer)
    {
        fileDialogs << kind;
        fileNamesOffered << dialog.fileName;
        if (whileFileDialogShows)
            whileFileDialogShows();
        if (!answer)
            return false;
        dialog.fileName = *answer;
        return true;
    }
};
