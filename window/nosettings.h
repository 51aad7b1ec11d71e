// SPDX-License-Identifier: MIT
#pragma once

// The program keeps no settings. Qt's own dialogs would read and write the
// user's QtProject.conf (custom colours, recent folders); this points Qt's
// settings at a place that cannot exist, so nothing is read from there or
// left behind. Call it once, after the application object exists.
void KeepNoSettings();
