// SPDX-License-Identifier: MIT
// Open, Save, Save As and dropped files.
#include "tform1.h"

#include "inifileexception.h"
#include "patternfile.h"
#include "platformservices.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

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

} // namespace

void TForm1::OpenPatternFile(const NativePath& path)
{
    setWindowTitle(CaptionFor(path.DisplayText()));
    ReadPatternFile(path, state_);
    currentFile_ = path;
    hasCurrentFile_ = true;
}

// A failed write ends the command; the design, the caption and the current
// file stay as they were, and so does the file on disk.
void TForm1::SavePatternFile(const NativePath& path)
{
    try {
        WritePatternFile(path, state_);
    } catch (const EIniFileException& error) {
        platform_.ShowErrorBox(this, QGuiApplication::applicationDisplayName(),
                               ErrorBoxText(error.message()));
    }
}

void TForm1::N3Click(QObject*)
{
    if (platform_.ExecuteOpenDialog(this, OpenDialog1))
        OpenPatternFile(OpenDialog1.FileName);
}

void TForm1::N10Click(QObject* Sender)
{
    if (!hasCurrentFile_) {
        N2Click(Sender);
        return;
    }
    SavePatternFile(currentFile_);
}

void TForm1::N2Click(QObject*)
{
    if (platform_.ExecuteSaveDialog(this, SaveDialog1))
        SavePatternFile(SaveDialog1.FileName);
}

void TForm1::WMDropFiles(const QList<NativePath>& droppedFiles)
{
    if (!droppedFiles.isEmpty())
        OpenPatternFile(droppedFiles.constFirst());
}

void TForm1::OpenFileGivenAtStart(const NativePath& path)
{
    WMDropFiles({path});
}

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (!LocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    const QList<NativePath> files = LocalFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    WMDropFiles(files);
}
