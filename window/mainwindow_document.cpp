// SPDX-License-Identifier: MIT
// Open, Save, Save As and dropped files.
#include "mainwindow.h"

#include "patternfile.h"
#include "patternfileerror.h"
#include "platformservices.h"
#include "shownpath.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include <exception>
#include <functional>
#include <new>

namespace {

const QString CaptionSuffix = QStringLiteral(" - Составление узора кумихимо из 16 ниток");

// The caption names the file as it is; Qt would read "[*]" in a path as the
// modified-marker placeholder, and "[*][*]" shows one literal "[*]".
QString CaptionFor(const QString& path)
{
    QString caption = path + CaptionSuffix;
    return caption.replace("[*]", "[*][*]");
}

// The error box adds a full stop to a message ending above "." in code.
QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QChar('.'))
        return message + '.';
    return message;
}

// The dropped local files, each by its exact bytes.
QList<NativePath> LocalFiles(const QMimeData* data)
{
    QList<NativePath> files;
    if (!data)
        return files;
    for (const QUrl& url : data->urls()) {
        if (NativePath path = NativePath::FromFileUrl(url); !path.IsEmpty())
            files << path;
    }
    return files;
}

}  // namespace

void MainWindow::OpenPatternFile(const NativePath& path)
{
    RunDocumentCommand([&] { ReadDesignFrom(path); });
}

void MainWindow::ReadDesignFrom(const NativePath& path)
{
    setWindowTitle(CaptionFor(path.DisplayText()));
    state_.TakeColoursOf(ReadDesign(path).design);
    currentFile_ = path;
    hasCurrentFile_ = true;
}

// A failed write ends the command; the design, the caption and the current
// file stay as they were, and so does the file on disk.
void MainWindow::SavePatternFile(const NativePath& path) { WritePatternFile(path, state_); }

// Whatever a command throws ends it with the error box, never the program:
// Qt cannot carry an exception through its event loop.
void MainWindow::RunDocumentCommand(const std::function<void()>& command)
{
    QString message;
    try {
        command();
        return;
    } catch (const PatternFileError& error) {
        message = error.message();
    } catch (const std::bad_alloc&) {
        message = QStringLiteral("Out of memory");
    } catch (const std::exception& error) {
        message = QString::fromLocal8Bit(error.what());
    } catch (...) {
        message = QStringLiteral("Unexpected error");
    }
    platform_.ShowErrorBox(this, QGuiApplication::applicationDisplayName(), ErrorBoxText(message));
}

void MainWindow::Open()
{
    RunDocumentCommand([this] {
        if (platform_.ExecuteOpenDialog(this, openDialog_))
            ReadDesignFrom(PathShownAs(openDialog_.fileName));
    });
}

// Writes the current file; without one, Save behaves as Save As.
void MainWindow::Save()
{
    if (!hasCurrentFile_) {
        SaveAs();
        return;
    }
    RunDocumentCommand([this] { SavePatternFile(currentFile_); });
}

// Writes the file chosen in the dialog; the current file and the caption stay.
void MainWindow::SaveAs()
{
    RunDocumentCommand([this] {
        if (platform_.ExecuteSaveDialog(this, saveDialog_))
            SavePatternFile(PathShownAs(saveDialog_.fileName));
    });
}

void MainWindow::OpenFileGivenAtStart(const NativePath& path) { OpenDroppedFiles({path}); }

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!LocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QList<NativePath> files = LocalFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    OpenDroppedFiles(files);
}
