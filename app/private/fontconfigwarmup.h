// SPDX-License-Identifier: MIT
#pragma once

#include <thread>

// Loads the machine's font configuration on a second thread while Qt connects
// to the display: each takes about as long as the other, and the window needs
// both before it can be shown. End it before the first font is used.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

private:
    std::thread reader_;
};
