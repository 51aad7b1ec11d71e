// SPDX-License-Identifier: MIT
#include "designexport.h"

#include <cstdio>

int ExportDesign(const ExportRequest& request)
{
    std::fprintf(stderr, "kumi16: cannot export to %s: not built yet\n",
                 qPrintable(request.output));
    return 1;
}
