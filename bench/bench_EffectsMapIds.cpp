// The identifiers of an effects page's links on their own, as the export takes them: one fresh table
// sized for the page, then one identifier for each of 10,000 shapes. "Repeated" names repeat 20 times
// each, as in the export benchmark, so most identifiers take a suffix; "Unique" names never repeat;
// "Accented" names repeat like the first but leave ASCII. Times are per shape.
#include "mapio/EffectsMapIds.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

constexpr int kShapes = 10'000;

QStringList names(int kind)
{
    QStringList list;
    list.reserve(kShapes);
    for (int i = 0; i < kShapes; ++i) {
        switch (kind) {
        case 0:
            list.append(QStringLiteral("Shape %1").arg(i % 500));
            break;
        case 1:
            list.append(QStringLiteral("Shape %1").arg(i));
            break;
        default:
            list.append(QStringLiteral("Caf\u00e9 %1").arg(i % 500));
            break;
        }
    }
    return list;
}

void BM_Identifiers(benchmark::State& state)
{
    const QStringList list = names(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        EffectsMapIds ids;
        ids.reserve(list.size());
        for (const QString& name : list)
            benchmark::DoNotOptimize(ids.identifierViewFor(name).size());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kShapes);
    state.counters["ns/shape"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kShapes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

double fastest(const std::vector<double>& times)
{
    return *std::min_element(times.begin(), times.end());
}

}

BENCHMARK(BM_Identifiers)
    ->ArgName("names")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", fastest);
BENCHMARK_MAIN();
