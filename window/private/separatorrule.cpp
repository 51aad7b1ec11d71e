// SPDX-License-Identifier: MIT
#include "separatorrule.h"

#include <QAction>
#include <QMenu>

void HideRedundantSeparators(QMenu& menu)
{
    const QList<QAction*> items = menu.actions();
    QAction* pending = nullptr;  // the last separator of the current run
    bool commandBefore = false;
    for (QAction* item : items) {
        if (!item->isSeparator()) {
            if (!item->isVisible())
                continue;
            if (pending)
                pending->setVisible(true);
            pending = nullptr;
            commandBefore = true;
            continue;
        }
        if (pending)
            pending->setVisible(false);
        item->setVisible(false);
        if (commandBefore)
            pending = item;
    }
}
