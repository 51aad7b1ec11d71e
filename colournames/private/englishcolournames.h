// SPDX-License-Identifier: MIT
#pragma once

#include "yarncolours.h"

#include <span>

// The colours that English speakers named with the yarn colours' English
// names in an online colour naming study, as prototypes of each name.
std::span<const ColourPrototype> EnglishPrototypes();
