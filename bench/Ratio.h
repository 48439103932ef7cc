#pragma once

// A speed or size goal, stated as the ratio of two benchmarks that are measured in the same run:
//
//     BENCHMARK(OpenDataset);
//     BENCHMARK(BareLoop);
//     const TRatio Open{"Opening rows / bare ODBC loop", {"OpenDataset"}, {"BareLoop"}, AtMost(1.3)};
//
// Each benchmark is repeated, interleaved with the others, and its smallest figure counts.

#include <string>

namespace korvale::bench {

inline constexpr auto CpuTime = "cpu time";
inline constexpr auto RealTime = "real time";

struct TFigure {
    std::string Benchmark; ///< The function's name, with "/argument" if it has arguments.
    std::string Measure = CpuTime; ///< CpuTime, RealTime or the name of a counter.
};

struct TGoal {
    double Limit;
    bool IsUpperLimit;
};

constexpr TGoal AtMost(double limit)
{
    return {limit, true};
}

constexpr TGoal AtLeast(double limit)
{
    return {limit, false};
}

/// Lets each repetition reuse the memory of the one before. Without it, a benchmark that allocates much also measures
/// the system's page faults. Say "warm heap" in the title of a ratio that relies on it.
void KeepFreedMemory();

/// Constructing one adds it to the table that the program prints when its benchmarks have run.
struct TRatio {
    TRatio(std::string title, TFigure measured, TFigure baseline, TGoal goal);

    std::string Title;
    TFigure Measured;
    TFigure Baseline;
    TGoal Goal;
};

} // namespace korvale::bench
