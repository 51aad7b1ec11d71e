// SPDX-License-Identifier: MIT
#pragma once

#include "wholefilewrite.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// How every export writes its output: drawn whole in memory first, then put in
// place whole, so that OUT is either the new output or as it was.

// What 'draw' writes to a device in memory; empty when it fails.
QByteArray DrawnInMemory(const std::function<bool(QIODevice&)>& draw);

// Why OUT cannot be written.
QString WriteFaultText(const WriteFault& fault);

// OUT, named by its exact bytes, replaced whole by 'bytes' or left untouched.
// Returns why it could not be written, or nothing.
QString WriteWholeOutput(const QByteArray& output, const QByteArray& bytes);

// The line on stderr that says why OUT was not written: 'lead', OUT's bytes as
// given but quoted (QuotedName), ": " and the reason. Returns the exit status, 1.
int OutputFailed(const QString& lead, const QByteArray& output, const QString& reason);
