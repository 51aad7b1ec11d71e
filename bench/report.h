// SPDX-License-Identifier: MIT
#pragma once

// One line per figure: the value, its target and the value as a share of the
// target, so that every benchmark prints the same way.

#include <cstdio>
#include <string>

enum class Goal { AtMost, Below };

inline void ReportFigure(const std::string& name, double value, const std::string& unit, Goal goal,
                         double target)
{
    const bool met = goal == Goal::AtMost ? value <= target : value < target;
    const std::string share =
        target != 0 ? "value/target " + std::to_string(value / target).substr(0, 5) : "";
    std::printf("%-56s %10.4g %-3s  target %s %g %-3s %-19s %s\n", name.c_str(), value,
                unit.c_str(), goal == Goal::AtMost ? "<=" : "<", target, unit.c_str(),
                share.c_str(), met ? "met" : "MISSED");
    std::fflush(stdout);
}

// A figure printed for information, without a target.
inline void ReportInfo(const std::string& name, double value, const std::string& unit)
{
    std::printf("%-56s %10.4g %-3s\n", name.c_str(), value, unit.c_str());
    std::fflush(stdout);
}
