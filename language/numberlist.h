// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <vector>

// Ascending numbers (slots, cells) as the texts list them: "1, 2, 9, 10", and
// runs of three or more as "3–8", in either language.
QString NumberList(const std::vector<int>& numbers);
