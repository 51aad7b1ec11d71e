// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>

// Closes every modal dialog still open, the innermost included.
inline void RejectModalDialogs()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (dialog && dialog->isVisible() && dialog->isModal())
            dialog->reject();
    }
}

// Runs 'act' on the next modal dialog of type Dialog once it is open, from the
// dialog's own event loop. A check inside 'act' could not fail the test, so 'act'
// only records what it finds and closes the dialog; the test checks the records
// once the call that showed the dialog has returned. A dialog that 'act' left open
// is closed after a while, so that the test goes on and fails instead of waiting
// for CTest's timeout; a dialog that never opens stops the polling.
template <typename Dialog>
void WhenModalOpens(std::function<void(Dialog*)> act)
{
    constexpr int PollMs = 20;
    constexpr int GiveUpMs = 10000;
    auto* poll = new QTimer;
    const QDeadlineTimer deadline(GiveUpMs);
    QObject::connect(poll, &QTimer::timeout, [poll, act, deadline] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog && !deadline.hasExpired())
            return;
        poll->stop();
        poll->deleteLater();
        if (!dialog)
            return;
        const QPointer<Dialog> opened = dialog;
        act(dialog);
        QTimer::singleShot(GiveUpMs, [opened] {
            if (opened && opened->isVisible())
                RejectModalDialogs();
        });
    });
    poll->start(PollMs);
}
