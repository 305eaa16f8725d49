#pragma once
// The console report of a benchmark program, followed by the ratios of measured times against
// their yardsticks and the goal each ratio has. With --benchmark_repetitions the median of the
// repetitions is used (the machine is noisy), else the one measured time.

#include <unistd.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace yardstick {

struct Ratio {
    std::string label;
    std::string measured; // benchmark names, without an aggregate suffix
    std::string yardstick;
    double goal = 0; // the most the ratio may be; 0 when it has none
    // When set, the ratio is this counter of the measured benchmark, which times the measured
    // work and its yardstick in turn itself; yardstick is then unused.
    std::string counter{};
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter(std::string heading, std::vector<Ratio> ratios)
        // In colour only on a terminal, so that a report kept in a file reads plainly.
        : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular),
          heading_(std::move(heading)),
          ratios_(std::move(ratios))
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& run : runs) {
            // The name as the ratios give it: the function and its arguments, whatever else is set.
            auto name = run.run_name.function_name;
            if (!run.run_name.args.empty())
                name += "/" + run.run_name.args;
            if (run.run_type == Run::RT_Iteration)
                runs_[name] = {run.GetAdjustedRealTime(), run.counters};
            else if (run.aggregate_name == "median")
                medians_[name] = {run.GetAdjustedRealTime(), run.counters};
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        auto& out = GetOutputStream();
        out << "\n" << heading_ << "\n";
        for (const auto& ratio : ratios_)
            print(out, ratio);
    }

private:
    struct Measured {
        double time = 0;
        benchmark::UserCounters counters;
    };

    // The benchmark's median when it was repeated, else its one run.
    const Measured* measuredOf(const std::string& name) const
    {
        if (const auto median = medians_.find(name); median != medians_.end())
            return &median->second;
        const auto run = runs_.find(name);
        return run == runs_.end() ? nullptr : &run->second;
    }

    std::optional<double> valueOf(const Ratio& ratio) const
    {
        const Measured* top = measuredOf(ratio.measured);
        if (top && !ratio.counter.empty()) {
            const auto counter = top->counters.find(ratio.counter);
            return counter == top->counters.end() ? std::nullopt : std::optional<double>(counter->second.value);
        }
        const Measured* bottom = measuredOf(ratio.yardstick);
        if (!top || !bottom || bottom->time <= 0)
            return std::nullopt;
        return top->time / bottom->time;
    }

    void print(std::ostream& out, const Ratio& ratio) const
    {
        const auto found = valueOf(ratio);
        if (!found)
            return;
        const double value = *found;
        out << "  " << ratio.label << ": " << value;
        if (ratio.goal > 0)
            out << "  (goal at most " << ratio.goal << ": " << (value <= ratio.goal ? "met" : "NOT met") << ")";
        out << "\n";
    }

    std::string heading_;
    std::vector<Ratio> ratios_;
    std::map<std::string, Measured> runs_;
    std::map<std::string, Measured> medians_;
};

// Runs the benchmarks of the program with the reporter; the body of main.
inline int RunWithRatios(int argc, char** argv, RatioReporter& reporter)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace yardstick
