// SPDX-License-Identifier: MIT
#pragma once

// What Qt is given to start the window with: the program's name and, where
// the desktop offers X11 (DISPLAY is set, as GNOME's and KDE's Wayland
// sessions set it for XWayland) and QT_QPA_PLATFORM chooses nothing, the X11
// platform. The window manager then keeps the window at its fixed size and
// offers no maximise, as the X11 code of the window asks it to; on Wayland,
// Qt's own title bar offers a maximise button even for a fixed-size window.
// QT_QPA_PLATFORM=wayland still runs it on Wayland.
class WindowPlatformArguments {
public:
    explicit WindowPlatformArguments(char* program);
    WindowPlatformArguments(const WindowPlatformArguments&) = delete;
    WindowPlatformArguments& operator=(const WindowPlatformArguments&) = delete;

    // For QApplication, which keeps both for its lifetime.
    int& Count() { return count_; }
    char** Values() { return values_; }

private:
    char platformOption_[10] = "-platform";
    char x11_[4] = "xcb";
    int count_ = 1;
    char* values_[4] = {};
};
