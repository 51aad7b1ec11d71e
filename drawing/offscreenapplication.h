// SPDX-License-Identifier: MIT
#pragma once

#include <QGuiApplication>

// Qt's Gui application on Qt's offscreen platform, whatever the environment
// names: fonts, colours and pictures without a window and without a display.
// Qt takes a platform given as an option over QT_QPA_PLATFORM.
// Its notes and warnings (such as "XDG_RUNTIME_DIR not set" outside a desktop
// session) are dropped: a command-line tool's standard error holds its own one
// line of error, and errors Qt calls critical or fatal still reach it.
//
// Started for the rest of the process and never destroyed: a command ends with
// _exit once its work is done. Destroying Qt's font database first loads the
// machine's whole font configuration, needed or not; and short of memory,
// fontconfig then rewrites the caches it could not read as empty ones.
class OffscreenApplication {
public:
    static void Start(char* program) { new OffscreenApplication(program); }

private:
    explicit OffscreenApplication(char* program)
        : argv_{program, platformOption_, offscreen_, nullptr}
    {
    }

    static inline QtMessageHandler qtHandler_ = nullptr;

    static void KeepOnlyErrors(QtMsgType type, const QMessageLogContext& context,
                               const QString& message)
    {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            qtHandler_(type, context, message);
    }

    static bool KeepQtQuiet()
    {
        qtHandler_ = qInstallMessageHandler(KeepOnlyErrors);
        return true;
    }

    bool quiet_ = KeepQtQuiet();  // before the application, which may already warn
    char platformOption_[10] = "-platform";
    char offscreen_[10] = "offscreen";
    int argc_ = 3;
    char* argv_[4];
    QGuiApplication app_{argc_, argv_};  // keeps argc_ and argv_ for its lifetime
};
