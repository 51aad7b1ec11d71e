// SPDX-License-Identifier: MIT
#pragma once

#include "dialogcomponents.h"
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

    // Event handlers, bound by the form's event table and named after their
    // control and event; tform1_handlers.cpp says what each one does.
    void FormCreate();
    void thread1MouseDown(QObject* Sender);
    void thread2MouseDown(QObject* Sender);
    void thread3MouseDown(QObject* Sender);
    void thread4MouseDown(QObject* Sender);
    void thread5MouseDown(QObject* Sender);
    void thread6MouseDown(QObject* Sender);
    void thread7MouseDown(QObject* Sender);
    void thread8MouseDown(QObject* Sender);
    void thread9MouseDown(QObject* Sender);
    void thread10MouseDown(QObject* Sender);
    void thread11MouseDown(QObject* Sender);
    void thread12MouseDown(QObject* Sender);
    void thread13MouseDown(QObject* Sender);
    void thread14MouseDown(QObject* Sender);
    void thread15MouseDown(QObject* Sender);
    void thread16MouseDown(QObject* Sender);
    void Shaphe1MouseDown(QObject* Sender);
    void ActiveColorMouseDown(QObject* Sender);
    void Label1Click(QObject* Sender);
    void Label1MouseEnter(QObject* Sender);
    void Label1MouseLeave(QObject* Sender);
    void Label5Click(QObject* Sender);
    void Label5MouseEnter(QObject* Sender);
    void Label5MouseLeave(QObject* Sender);
    void Image1Click(QObject* Sender);
    void N3Click(QObject* Sender);
    void N10Click(QObject* Sender);
    void N2Click(QObject* Sender);
    void N6Click(QObject* Sender);
    void N9Click(QObject* Sender);
    void N7Click(QObject* Sender);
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

    // What the handlers do.
    void ShowDesignAndAcceptDroppedFiles();
    void RecolorThreadInCurrentColor(int t);
    void RecolorThreadOfPressedCell(QObject* cell);
    void PickCurrentColor();
    void OpenWebPage(WebLink link);
    void ShowLinkAsHovered(TLabel* link);
    void ShowLinkAsNormal(TLabel* link);
    void Open();
    void Save();
    void SaveAs();
    // Reads the design at 'path' and makes it the current file, as Open and a
    // drop do.
    void OpenPatternFile(const NativePath& path);
    void ReadDesignFrom(const NativePath& path);
    void SavePatternFile(const NativePath& path);
    void RunDocumentCommand(const std::function<void()>& command);

    void KeepComponents(const BuiltForm& built);
    void PlaceOnDesktop();

    // The components the window's code uses, under the names the form gives them.
    // Cells and markers are indexed by the number the form's table gives them:
    // Shape[20] is cell 20. Every component, these and the rest (the disk Stanok,
    // the panels, the other labels, Image1, the menu N1 and its items), carries
    // its form name as its object name.
    std::array<TShape*, CellCount + 1> Shape{};
    std::array<TShape*, ThreadCount + 1> thread{};
    TShape* ActiveColor = nullptr;  // the current-colour swatch
    TLabel* Label1 = nullptr;       // the site name across the disk: a link
    TLabel* Label5 = nullptr;       // the forum address: a link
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
