/*
 * Runs the benchmarks and judges them by ratios between their figures instead of absolute times,
 * which depend on the machine. Each TRatio enters itself in a list while static objects are being
 * built, before main starts. The reporter collects the smallest value of every measure during the
 * run, and main then looks up both sides of each ratio, prints the result and turns it into the
 * exit code.
 */
#include "Ratio.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <malloc.h>
#include <map>
#include <optional>
#include <vector>

namespace korvale::bench {

namespace {

// A static inside a function exists from its first use, so a ratio in any source file can register
// itself, whatever the order in which the files are initialised.
std::vector<const TRatio*>& Ratios()
{
    static std::vector<const TRatio*> ratios;
    return ratios;
}

/// Keeps the smallest figure of each benchmark: whatever else the machine does can only add to it.
class TBestFigures : public benchmark::BenchmarkReporter {
public:
    // Returning false would keep the benchmarks from running.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                std::printf("%s failed: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
                FFailed = true;
            } else if (run.run_type == Run::RT_Iteration) {
                // Mean, median and other aggregates arrive as runs of another type and are left
                // out.
                Record(run);
            }
        }
    }

    bool Failed() const { return FFailed; }

    // Empty if the benchmark did not run, failed, or has no measure of that name.
    std::optional<double> Find(const TFigure& figure) const
    {
        const auto found = FFigures.find({figure.Benchmark, figure.Measure});
        return found == FFigures.end() ? std::nullopt : std::optional(found->second);
    }

private:
    void Record(const Run& run)
    {
        const std::string& arguments = run.run_name.args;
        // Gives names such as "GoToRecord/200" or "Mark". Settings such as a fixed number of
        // iterations are not part of them, so a ratio must leave them out too.
        const std::string name = run.run_name.function_name + (arguments.empty() ? "" : "/" + arguments);
        const auto keep = [&](const std::string& measure, double value) {
            // try_emplace inserts the first value and otherwise leaves the stored one alone;
            // either way the reference leads to the entry to be lowered.
            double& best = FFigures.try_emplace({name, measure}, value).first->second;
            best = std::min(best, value);
        };
        // The accumulated times cover all iterations, so they are divided to give the time of one.
        keep(CpuTime, run.cpu_accumulated_time / static_cast<double>(run.iterations));
        keep(RealTime, run.real_accumulated_time / static_cast<double>(run.iterations));
        for (const auto& [counter, value] : run.counters)
            keep(counter, value);
    }

    std::map<std::pair<std::string, std::string>, double> FFigures;
    bool FFailed = false;
};

// A ratio with a side missing counts as not met, so a run that filters out some benchmarks does
// not pass.
bool Report(const TRatio& ratio, const TBestFigures& figures)
{
    const auto measured = figures.Find(ratio.Measured);
    const auto baseline = figures.Find(ratio.Baseline);
    if (!measured || !baseline) {
        std::printf("%-72s not measured\n", ratio.Title.c_str());
        return false;
    }
    const double value = *measured / *baseline;
    const bool met = ratio.Goal.IsUpperLimit ? value <= ratio.Goal.Limit : value >= ratio.Goal.Limit;
    std::printf("%-72s %8.2f  goal %s %-5g %-6s (%.3g / %.3g)\n", ratio.Title.c_str(), value,
        ratio.Goal.IsUpperLimit ? "<=" : ">=", ratio.Goal.Limit, met ? "met" : "MISSED", *measured, *baseline);
    return met;
}

} // namespace

// Applies to the whole process from the call on. The first setting keeps free memory at the top of
// the heap from going back to the kernel; the second has large blocks taken from the heap instead
// of mappings that are undone when freed. Later repetitions then find their pages already mapped.
void KeepFreedMemory()
{
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    mallopt(M_MMAP_MAX, 0);
}

// The list holds the object's address, so a ratio has to stay in place until main has reported, as
// a constant at namespace scope does.
TRatio::TRatio(std::string title, TFigure measured, TFigure baseline, TGoal goal)
    : Title(std::move(title))
    , Measured(std::move(measured))
    , Baseline(std::move(baseline))
    , Goal(goal)
{
    Ratios().push_back(this);
}

} // namespace korvale::bench

int main(int argc, char** argv)
{
    using namespace korvale::bench;

    // The defaults come first, so that the command line overrides them.
    char repetitions[] = "--benchmark_repetitions=5";
    // Mixes the repetitions of different benchmarks, so that a slow spell of the machine does not
    // fall on one side of a ratio alone.
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments{argv[0], repetitions, interleaving};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    // Initialize has removed the options that it knows, so whatever remains after the program's
    // name is an error.
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 2;

    TBestFigures figures;
    benchmark::RunSpecifiedBenchmarks(&figures);
    benchmark::Shutdown();

    // A failed benchmark fails the run even if every ratio is met.
    bool allMet = !figures.Failed();
    for (const TRatio* ratio : Ratios())
        allMet = Report(*ratio, figures) && allMet;
    return allMet ? 0 : 1;
}
