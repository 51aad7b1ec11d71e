// SPDX-License-Identifier: MIT
#pragma once

#include "exportrequest.h"

// Runs the export without a window, in the language in use; needs a
// QGuiApplication (any platform, offscreen included). The picture options are
// taken within their ranges (exportrequest.h), as the command line gives them.
// Returns the exit status: 0 done, 1 failed, after one line on stderr that
// says why. A FILE that holds no design fails the whole export ("kumi16: no
// design in 'FILE'") and nothing is written. Once OUT is written, a line on
// stderr names each value of a FILE that could not be read, and the cells
// whose colour is not their thread's. Every name is shown by QuotedName.
int ExportDesign(const ExportRequest& request);
