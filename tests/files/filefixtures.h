// SPDX-License-Identifier: MIT
#pragma once
// Helpers the pattern-file tests share: fixture files, modes, folders' names,
// and the designs the writer tests store; whole-file reads and writes come
// from bytefixtures.h.

#include "bytefixtures.h"
#include "patternfile.h"
#include "twodesigns.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <climits>
#include <sys/stat.h>

inline QByteArray Fixture(const char* name)
{
    QFile file(QStringLiteral(KUMI16_FIXTURES "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing fixture");
}

inline bool SetMode(const QString& path, int mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

inline int Mode(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// What the writer tests store; fixtures new-file.kumi and *-updated.kumi hold it.
inline PatternState StateToWrite()
{
    PatternState state;
    state.RecolorThread(7, clGradientInactiveCaption);
    state.SetCellColor(2, 0);
    state.SetCellColor(63, INT_MIN);
    state.SetThreadColor(1, -1);
    state.SetThreadColor(16, INT_MAX);
    return state;
}

// The names in a folder, hidden ones too, in order.
inline QStringList Names(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Which of the two designs the file at 'path' holds: "old", "new" or "neither".
inline QString DesignIn(const QString& path)
{
    const PatternState read = ReadDesign(path).design;
    if (read == OldDesign())
        return QStringLiteral("old");
    return read == NewDesign() ? QStringLiteral("new") : QStringLiteral("neither");
}
