// SPDX-License-Identifier: MIT
#pragma once

#include "patternfile.h"
#include "wholefilewrite.h"

#include <QString>

// What the export says of its files: of a FILE read as a design (ReadDesign),
// which must hold one, unlike a file Open reads; and of OUT.

// Why a FILE holds no design, for "kumi16: no design in FILE: ...": a file of
// another kind that was read whole has no more to say (empty).
QString NoDesignReason(const DesignRead& read);

// Why OUT cannot be written.
QString WriteFaultText(const WriteFault& fault);
