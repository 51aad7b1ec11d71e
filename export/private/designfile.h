// SPDX-License-Identifier: MIT
#pragma once

#include "patternfile.h"

#include <QString>

// What the export says of a FILE read as a design (ReadDesign), which must hold
// one, unlike a file Open reads.

// Why a FILE holds no design, for "kumi16: no design in FILE: ...": a file of
// another kind that was read whole has no more to say (empty).
QString NoDesignReason(const DesignRead& read);
