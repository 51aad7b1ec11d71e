// SPDX-License-Identifier: MIT
#pragma once

// For the benchmarks that time whole programs, run by turns.

#include <algorithm>
#include <string>
#include <vector>

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A program's name without its folder, as the figures name it.
inline std::string BaseName(const std::string& path)
{
    return path.substr(path.find_last_of('/') + 1);
}
