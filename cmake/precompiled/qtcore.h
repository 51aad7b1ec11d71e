// SPDX-License-Identifier: MIT
// Precompiled for the targets that see Qt Core: its most used headers.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QString>
#include <QStringList>
