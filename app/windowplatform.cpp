// SPDX-License-Identifier: MIT
#include "windowplatform.h"

#include <QtGlobal>

WindowPlatformArguments::WindowPlatformArguments(char* program)
{
    values_[0] = program;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        values_[1] = platformOption_;
        values_[2] = x11_;
        count_ = 3;
    }
}
