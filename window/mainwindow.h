// SPDX-License-Identifier: MIT
#pragma once

#include "dialogsettings.h"
#include "formmenu.h"
#include "nativepath.h"
#include "patternlistener.h"
#include "patternstate.h"
#include "weblinks.h"

#include <QMainWindow>

#include <array>
#include <functional>

struct BuiltForm;
class PlatformServices;
class TextLabel;
class ShapeWidget;

// The one main window: the braid diagram, the braiding disk with its markers,
// the current-colour swatch, the links and the menu, all showing one design.
class MainWindow : public QMainWindow, private PatternListener {
    Q_OBJECT

public:
    explicit MainWindow(PlatformServices& platform, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The design shown; each change to it repaints the shapes that show it.
    PatternState& State() { return state_; }

    // The menu's commands (formmenu.cpp).
    void Open();
    void Save();
    void SaveAs();
    void Exit();
    // A file named on the command line, opened as a drop of that file opens it.
    void OpenFileGivenAtStart(const NativePath& path);

protected:
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CellColorChanged(int cell) override;
    void ThreadColorChanged(int t) override;
    void CurrentColorChanged() override;

    // Files dropped from the desktop: only the first one is opened.
    void OpenDroppedFiles(const QList<NativePath>& droppedFiles);

    // What the controls do (mainwindow_handlers.cpp connects them).
    void ConnectControls(const BuiltForm& built);
    void ShowDesignAndAcceptDroppedFiles();
    void RecolorThreadInCurrentColor(int t);
    void RecolorThreadOfCell(int cell);
    void PickCurrentColor();
    void OpenWebPage(WebLink link);
    void Choose(const MenuAction& action);
    static void ShowLinkAsHovered(TextLabel* link);
    static void ShowLinkAsNormal(TextLabel* link);
    // Reads the design at 'path' and makes it the current file, as Open and a
    // drop do.
    void OpenPatternFile(const NativePath& path);
    void ReadDesignFrom(const NativePath& path);
    void SavePatternFile(const NativePath& path);
    void RunDocumentCommand(const std::function<void()>& command);

    void KeepComponents(const BuiltForm& built);
    void PlaceOnDesktop();

    // The controls that show the design, indexed by their numbers: cells_[20] is
    // cell 20 and markers_[7] the marker of thread 7. Every control, these and the
    // rest, carries its form name as its object name (Shape20, thread7, ...).
    std::array<ShapeWidget*, CellCount + 1> cells_{};
    std::array<ShapeWidget*, ThreadCount + 1> markers_{};
    ShapeWidget* swatch_ = nullptr;  // the current-colour swatch
    ColorDialogSettings colorDialog_;
    FileDialogSettings openDialog_;
    FileDialogSettings saveDialog_{.confirmOverwrite = true};

    PlatformServices& platform_;
    PatternState state_;
    bool placed_ = false;
    // The document: the file opened or dropped last, which Save writes.
    NativePath currentFile_;
    bool hasCurrentFile_ = false;
};
