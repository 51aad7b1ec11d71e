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

    // The document: the file opened or dropped last, which Save writes.
    const NativePath& CurrentFile() const { return currentFile_; }
    bool HasCurrentFile() const { return hasCurrentFile_; }
    // Reads the design at 'path' and makes it the current file, as Open and a
    // drop do.
    void OpenPatternFile(const NativePath& path);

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

    // What the handlers do.
    void ShowDesignAndAcceptDroppedFiles();
    void RecolorThreadInCurrentColor(int thread);
    void RecolorThreadOfPressedCell(QObject* cell);
    void PickCurrentColor();
    void OpenWebPage(WebLink link);
    void ShowLinkAsHovered(TLabel* link);
    void ShowLinkAsNormal(TLabel* link);
    void Open();
    void Save();
    void SaveAs();
    void OpenDroppedFiles(const QList<NativePath>& droppedFiles);
    void ReadDesignFrom(const NativePath& path);
    void SavePatternFile(const NativePath& path);
    void RunDocumentCommand(const std::function<void()>& command);

    void KeepComponents(const BuiltForm& built);
    void KeepMenu(const BuiltForm& built);
    void PlaceOnDesktop();

    // The components, under the names the form gives them. Cells and markers
    // are indexed by their number: Shape[20] is the cell "Shape20".
    std::array<TShape*, CellCount + 1> Shape{};
    TShape* Stanok = nullptr;  // the braiding disk
    std::array<TShape*, ThreadCount + 1> thread{};
    TColorDialog ColorDialog1;
    TGroupBox* GroupBox1 = nullptr;  // "Рисунок плетения": the braid diagram
    TLabel* Label1 = nullptr;        // the site name across the disk: a link
    TShape* ActiveColor = nullptr;   // the current-colour swatch
    TLabel* Label2 = nullptr;        // the version line
    TLabel* Label3 = nullptr;        // the invitation to the forum
    TGroupBox* GroupBox2 = nullptr;  // "Текущий цвет": holds the swatch
    TGroupBox* GroupBox3 = nullptr;  // "О программе"
    TGroupBox* GroupBox5 = nullptr;  // "Помощь"
    TLabel* Label4 = nullptr;        // the usage hint in "Помощь"
    TLabel* Label5 = nullptr;        // the forum address: a link
    TLabel* Label6 = nullptr;        // "Старт" under the top markers
    QMenuBar* MainMenu1 = nullptr;
    QMenu* N1 = nullptr;    // "Кумихимо", the one menu
    QAction* N2 = nullptr;  // "Сохранить как..."
    QAction* N3 = nullptr;  // "Открыть"
    QAction* N6 = nullptr;  // "Как плести?": a web page
    TOpenDialog OpenDialog1;
    TSaveDialog SaveDialog1{.OverwritePrompt = true};
    QAction* N7 = nullptr;     // "Выход"
    QAction* N8 = nullptr;     // separator, never shown
    QAction* N4 = nullptr;     // separator after the file commands
    QAction* N5 = nullptr;     // separator before "Выход"
    QAction* N10 = nullptr;    // "Сохранить"
    TImage* Image1 = nullptr;  // the shop banner: a link
    TLabel* Label7 = nullptr;  // "Рекомендуем магазин" above the banner
    QAction* N9 = nullptr;     // "Видеоурок": a web page

    PlatformServices& platform_;
    PatternState state_;
    QWidget* clientArea_ = nullptr;
    bool placed_ = false;
    NativePath currentFile_;
    bool hasCurrentFile_ = false;
};

// The application's one main window.
extern TForm1* Form1;
