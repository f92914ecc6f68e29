// A console reporter that also keeps the fastest repetition of each benchmark and size, so a benchmark
// program can print how the times grow with the size and how they compare with a baseline.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

class GrowthReporter : public benchmark::ConsoleReporter {
public:
    // Runs the benchmark once per size, in milliseconds, repeated because the machine is shared; the
    // summary uses the fastest repetition (the "min" statistic).
    template <size_t N>
    static void repeatAtSizes(benchmark::internal::Benchmark* run, const int (&sizes)[N], int repetitions)
    {
        for (int size : sizes)
            run->Arg(size);
        run->Unit(benchmark::kMillisecond)->Repetitions(repetitions)->ComputeStatistics("min", fastest);
    }

    enum class Clock { Real, Cpu };
    explicit GrowthReporter(Clock clock)
        : mClock(clock)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
                mTimes[run.run_name.function_name][std::stoi(run.run_name.args)]
                    = mClock == Clock::Cpu ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // One line per benchmark: the time at each size, its ratio to the baseline at that size when one is
    // given and was run, and its growth from the size before.
    void printSummary(const std::vector<std::string>& names, const std::vector<int>& sizes, const char* unit,
        const std::string& baseline = {}, const char* baselineText = "the baseline") const
    {
        const auto base = baseline.empty() ? mTimes.end() : mTimes.find(baseline);
        for (const std::string& name : names) {
            const auto times = mTimes.find(name);
            if (times == mTimes.end())
                continue;
            std::printf("%s:", name.c_str());
            const double* before = nullptr;
            for (int size : sizes) {
                // A filtered run may leave sizes out.
                const double* t = timeOf(times->second, size);
                if (!t)
                    continue;
                std::printf("  %d %s %.2f ms", size, unit, *t);
                if (const double* b = base != mTimes.end() && name != baseline ? timeOf(base->second, size) : nullptr)
                    std::printf(" (%.1fx %s)", *t / *b, baselineText);
                if (before)
                    std::printf(", growth %.1fx", *t / *before);
                before = t;
            }
            std::printf("\n");
        }
    }

private:
    static double fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

    static const double* timeOf(const std::map<int, double>& times, int size)
    {
        const auto found = times.find(size);
        return found == times.end() ? nullptr : &found->second;
    }

    Clock mClock;
    std::map<std::string, std::map<int, double>> mTimes;
};
