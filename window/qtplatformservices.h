// SPDX-License-Identifier: MIT
#pragma once

#include "platformservices.h"

// The desktop as Qt offers it. The colour and file dialogs are Qt's own widget
// dialogs: native ones lack the 16 custom colours, or refuse a file name that
// does not exist yet.
class QtPlatformServices final : public PlatformServices {
public:
    bool ExecuteColorDialog(QWidget* owner, ColorDialogSettings& dialog) override;
    bool ExecuteOpenDialog(QWidget* owner, FileDialogSettings& dialog) override;
    bool ExecuteSaveDialog(QWidget* owner, FileDialogSettings& dialog) override;
    void ShowErrorBox(QWidget* owner, const QString& title, const QString& text) override;
    void OpenWebPage(const QUrl& address) override;
};
