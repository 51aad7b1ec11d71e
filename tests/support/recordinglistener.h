// SPDX-License-Identifier: MIT
#pragma once

#include "patternlistener.h"

#include <QStringList>

// Records every change a design reports, in order: "c20" for cell 20, "t1" for
// thread 1, "current" for the current colour.
class RecordingListener : public PatternListener {
public:
    QStringList changes;

    void CellColorChanged(int cell) override { changes << QStringLiteral("c%1").arg(cell); }
    void ThreadColorChanged(int thread) override { changes << QStringLiteral("t%1").arg(thread); }
    void CurrentColorChanged() override { changes << QStringLiteral("current"); }

    // The changes as one line, to compare with an expected one.
    QString Log() const { return changes.join(' '); }
};
