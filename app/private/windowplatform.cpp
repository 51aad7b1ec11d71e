// SPDX-License-Identifier: MIT
#include "windowplatform.h"

#include <QtGlobal>

const char* WindowPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        return "xcb";
    return nullptr;
}
