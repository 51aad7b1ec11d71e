// SPDX-License-Identifier: MIT
// Precompiled for every target (cmake/PrecompiledHeaders.cmake): the C++ library headers
// most files include. A file still includes what it uses.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
