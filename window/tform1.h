// SPDX-License-Identifier: MIT
#pragma once

#include "dialogcomponents.h"
#include "nativepath.h"
#include "patternlistener.h"
#include "patternstate.h"

#include <QMainWindow>

#include <array>

class PlatformServices;
class QAction;
class QMenu;
class QMenuBar;
class TImage;
class TGroupBox;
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

    // The components, under the names the form gives them. Cells and markers
    // are indexed by their number: Shape[20] is the cell "Shape20".
    std::array<TShape*, CellCount + 1> Shape{};
    TShape* Stanok = nullptr;
    std::array<TShape*, ThreadCount + 1> thread{};
    TColorDialog ColorDialog1;
    TGroupBox* GroupBox1 = nullptr;
    TLabel* Label1 = nullptr;
    TShape* ActiveColor = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TGroupBox* GroupBox2 = nullptr;
    TGroupBox* GroupBox3 = nullptr;
    TGroupBox* GroupBox5 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;
    QAction* N6 = nullptr;
    TOpenDialog OpenDialog1;
    TSaveDialog SaveDialog1{.OverwritePrompt = true};
    QAction* N7 = nullptr;
    QAction* N8 = nullptr;
    QAction* N4 = nullptr;
    QAction* N5 = nullptr;
    QAction* N10 = nullptr;
    TImage* Image1 = nullptr;
    TLabel* Label7 = nullptr;
    QAction* N9 = nullptr;

    // The document: the file opened or dropped last, which Save writes.
    const NativePath& CurrentFile() const { return currentFile_; }
    bool HasCurrentFile() const { return hasCurrentFile_; }
    // Reads the design at 'path' and makes it the current file, as Open does.
    void OpenPatternFile(const NativePath& path);

    // Event handlers, bound by the form's event table.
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
    // Files dropped from the desktop: only the first one is opened.
    void WMDropFiles(const QList<NativePath>& droppedFiles);
    // A file named on the command line, opened as a drop of that file opens it.
    void OpenFileGivenAtStart(const NativePath& path);

protected:
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CellColorChanged(int cell) override;
    void ThreadColorChanged(int thread) override;
    void CurrentColorChanged() override;

    void RecolorFromMarker(int threadNumber);
    void SavePatternFile(const NativePath& path);
    void PlaceOnDesktop();

    PlatformServices& platform_;
    PatternState state_;
    QWidget* clientArea_ = nullptr;
    bool placed_ = false;
    NativePath currentFile_;
    bool hasCurrentFile_ = false;
};

// The application's one main window.
extern TForm1* Form1;
