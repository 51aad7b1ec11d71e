// SPDX-License-Identifier: MIT
#include "nosettings.h"

#include <QSettings>

// Redirects all four pairs of format and scope, because QSettings keeps a separate path for each
// pair.
void KeepNoSettings()
{
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        for (auto scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, "/dev/null/kumi16-keeps-no-settings");
    }
}
