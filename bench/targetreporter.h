// SPDX-License-Identifier: MIT
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Google Benchmark's console output, and besides it the median of each
// benchmark over its repetitions: real time per iteration in microseconds
// and the counters, for the lines with targets printed at the end.
class MedianCollector : public benchmark::ConsoleReporter {
public:
    struct Median {
        double microseconds = 0;
        std::map<std::string, double> counters;
    };
    std::map<std::string, Median> medians;

    MedianCollector() : ConsoleReporter(OO_Tabular) {}  // no colours: the output goes to logs

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
                continue;
            Median& median = medians[run.run_name.function_name];
            median.microseconds = run.GetAdjustedRealTime()
                                  / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
            for (const auto& [name, counter] : run.counters)
                median.counters[name] = counter.value;
        }
    }
};
