// SPDX-License-Identifier: MIT
#include "qtplatformservices.h"

#include "screencolor.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace {

// Centred horizontally on the monitor of the active window, with one third of
// the spare height above the dialog and two thirds below.
void PlaceOnActiveMonitor(QWidget& dialog, QWidget* owner)
{
    dialog.adjustSize();
    QWidget* active = QApplication::activeWindow() ? QApplication::activeWindow() : owner;
    QScreen* screen = active ? active->screen() : QGuiApplication::primaryScreen();
    const QRect monitor = screen->availableGeometry();
    const QSize size = dialog.frameGeometry().size();
    dialog.move(monitor.left() + (monitor.width() - size.width()) / 2,
                monitor.top() + (monitor.height() - size.height()) / 3);
}

}  // namespace

bool QtPlatformServices::ExecuteColorDialog(QWidget* owner, ColorDialogSettings& state)
{
    // Qt keeps custom colours process-wide; load ours in, so what a cancelled
    // dialog defined does not come back at the next opening.
    for (int i = 0; i < int(state.customColors.size()); ++i) {
        const TColor custom = state.customColors[i];
        QColorDialog::setCustomColor(i, custom == UnsetCustomColor ? QColor(Qt::white)
                                                                   : ScreenColor(custom));
    }
    QColorDialog dialog(ScreenColor(state.color), owner);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    PlaceOnActiveMonitor(dialog, owner);
    if (dialog.exec() != QDialog::Accepted)
        return false;

    state.color = ToTColor(dialog.selectedColor());
    for (int i = 0; i < int(state.customColors.size()); ++i) {
        const TColor shown = ToTColor(QColorDialog::customColor(i));
        const TColor was = state.customColors[i];
        const bool unchanged = was == UnsetCustomColor ? shown == clWhite : shown == was;
        if (!unchanged)
            state.customColors[i] = shown;
    }
    return true;
}

namespace {

bool ExecuteFileDialog(QWidget* owner, FileDialogSettings& state, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(owner);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    // Any name is accepted, also one of a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(state.nameFilter);
    dialog.setDefaultSuffix(state.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !state.confirmOverwrite);
    if (!state.fileName.isEmpty())
        dialog.selectFile(state.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    state.fileName = dialog.selectedFiles().constFirst();
    return true;
}

}  // namespace

bool QtPlatformServices::ExecuteOpenDialog(QWidget* owner, FileDialogSettings& dialog)
{
    return ExecuteFileDialog(owner, dialog, QFileDialog::AcceptOpen);
}

bool QtPlatformServices::ExecuteSaveDialog(QWidget* owner, FileDialogSettings& dialog)
{
    return ExecuteFileDialog(owner, dialog, QFileDialog::AcceptSave);
}

void QtPlatformServices::ShowErrorBox(QWidget* owner, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, owner);
    box.exec();
}

void QtPlatformServices::OpenWebPage(const QUrl& address) { QDesktopServices::openUrl(address); }
