// SPDX-License-Identifier: MIT
#pragma once

#include "dialogsettings.h"

#include <QString>
#include <QUrl>

class QWidget;

// Everything the window asks of the desktop, behind one interface so that the
// handlers can be tested with a stand-in.
class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    // Modal over owner. True when confirmed; only then is the dialog's state updated.
    virtual bool ExecuteColorDialog(QWidget* owner, ColorDialogSettings& dialog) = 0;
    virtual bool ExecuteOpenDialog(QWidget* owner, FileDialogSettings& dialog) = 0;
    virtual bool ExecuteSaveDialog(QWidget* owner, FileDialogSettings& dialog) = 0;

    // The application's error box: error icon, one OK button.
    virtual void ShowErrorBox(QWidget* owner, const QString& title, const QString& text) = 0;

    // Hands an address to the default browser; the outcome is not reported.
    virtual void OpenWebPage(const QUrl& address) = 0;
};
