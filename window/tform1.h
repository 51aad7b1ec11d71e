// SPDX-License-Identifier: MIT
#pragma once

#include "dialogcomponents.h"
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
class TLabel;
class TShape;

// The one main window: the braid diagram, the braiding disk with its markers,
// the current-colour swatch, the links and the menu, all showing one design.
class TForm1 : public QMainWindow, private PatternListener {
    Q_OBJECT

public:
    explicit TForm1(PlatformServices& platform, QWidget* parent = nullptr);
    ~TForm1() override;

    PatternState& State() { return state_; }
    QWidget* Client() const { return clientArea_; }

    // The document: the file opened or dropped last, which Save writes.
    const NativePath& CurrentFile() const { return currentFile_; }
    bool HasCurrentFile() const { return hasCurrentFile_; }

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
    void WMDropFiles(const QList<NativePath>& droppedFiles);

    // The form's start, and what its controls do (tform1_handlers.cpp connects them).
    void FormCreate();
    void ConnectControls(const BuiltForm& built);
    void ShowDesignAndAcceptDroppedFiles();
    void RecolorThreadInCurrentColor(int t);
    void RecolorThreadOfCell(int cell);
    void PickCurrentColor();
    void OpenWebPage(WebLink link);
    void Choose(const MenuAction& action);
    static void ShowLinkAsHovered(TLabel* link);
    static void ShowLinkAsNormal(TLabel* link);
    // Reads the design at 'path' and makes it the current file, as Open and a
    // drop do.
    void OpenPatternFile(const NativePath& path);
    void ReadDesignFrom(const NativePath& path);
    void SavePatternFile(const NativePath& path);
    void RunDocumentCommand(const std::function<void()>& command);

    void KeepComponents(const BuiltForm& built);
    void PlaceOnDesktop();

    // The components that show the design, under the names the form gives them.
    // Cells and markers are indexed by their numbers: Shape[20] is cell 20 and
    // thread[7] the marker of thread 7. Every component, these and the rest (the
    // disk Stanok, the panels, the labels, Image1, the menu N1 and its items),
    // carries its form name as its object name.
    std::array<TShape*, CellCount + 1> Shape{};
    std::array<TShape*, ThreadCount + 1> thread{};
    TShape* ActiveColor = nullptr;  // the current-colour swatch
    TColorDialog ColorDialog1;
    TOpenDialog OpenDialog1;
    TSaveDialog SaveDialog1{.OverwritePrompt = true};

    PlatformServices& platform_;
    PatternState state_;
    QWidget* clientArea_ = nullptr;
    bool placed_ = false;
    NativePath currentFile_;
    bool hasCurrentFile_ = false;
};
