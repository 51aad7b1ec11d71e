// SPDX-License-Identifier: MIT
#pragma once

#include <QGuiApplication>

// Qt's Gui application on Qt's offscreen platform, whatever the environment
// names: fonts, colours and pictures without a window and without a display.
// Qt takes a platform given as an option over QT_QPA_PLATFORM.
class OffscreenApplication {
public:
    explicit OffscreenApplication(char* program) : argv_{program, platformOption_, offscreen_, nullptr}
    {
    }

private:
    char platformOption_[10] = "-platform";
    char offscreen_[10] = "offscreen";
    int argc_ = 3;
    char* argv_[4];
    QGuiApplication app_{argc_, argv_};  // keeps argc_ and argv_ for its lifetime
};
