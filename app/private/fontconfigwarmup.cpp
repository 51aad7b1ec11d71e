// SPDX-License-Identifier: MIT
#include "fontconfigwarmup.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

// fontconfig keeps the configuration it loads for the whole process; Qt's font
// database then finds it loaded. Without a second thread Qt simply loads it itself.
FontConfigWarmUp::FontConfigWarmUp()
{
    try {
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
    }
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    if (reader_.joinable())
        reader_.join();
}
