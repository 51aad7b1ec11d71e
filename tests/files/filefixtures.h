// SPDX-License-Identifier: MIT
#pragma once
// Helpers the pattern-file tests share: fixture files, modes, and the design
// the writer tests store; whole-file reads and writes come from bytefixtures.h.

#include "bytefixtures.h"
#include "patternstate.h"

#include <QByteArray>
#include <QFile>
#include <QString>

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
