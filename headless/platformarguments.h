// SPDX-License-Identifier: MIT
#pragma once

// What Qt's application object is given to start with: the program's name
// and, where a platform is chosen, "-platform NAME", which Qt takes over
// QT_QPA_PLATFORM. None of the program's own command line, which is its alone.
class PlatformArguments {
public:
    // 'platform' may be null: Qt then chooses as the environment says.
    PlatformArguments(char* program, const char* platform);
    PlatformArguments(const PlatformArguments&) = delete;
    PlatformArguments& operator=(const PlatformArguments&) = delete;

    // For the application object, which keeps both for its lifetime.
    int& Count() { return count_; }
    char** Values() { return values_; }

private:
    char option_[10] = "-platform";
    char platform_[32] = {};
    int count_ = 1;
    char* values_[4] = {};
};
