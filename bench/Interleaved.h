// Benchmarks whose figures are ratios or growth between runs repeat the runs interleaved in random order, so
// that a busy spell of a shared machine falls on both sides of a ratio instead of on one of them. A flag given
// on the command line still has the last word.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

inline void initializeInterleaved(int argc, char** argv)
{
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    // A copy: QApplication keeps the program's own argc and argv, which benchmark's parser would shorten.
    static std::vector<char*> args;
    args.assign(argv, argv + argc);
    args.insert(args.begin() + (argc > 0 ? 1 : 0), interleave);
    args.push_back(nullptr);
    int count = int(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
}
