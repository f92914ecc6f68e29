// Hit tests against QPainterPath::contains on the same geometry: the canvas's top-down search through
// 10,000 mixed shapes, and InBounds on a 200-point polygon. Prints the ratio of each pair at the end.
#include "Interleaved.h"
#include "shapes/sCircle.h"
#include "shapes/sOval.h"
#include "shapes/sPolygon.h"
#include "shapes/sRectangle.h"

#include <QPainterPath>
#include <QRandomGenerator>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int kShapes = 10'000;
constexpr int kProbes = 10'000;
constexpr int kArea = 8000;

// The same index in shapes and paths stands for the same geometry, so a search through either list
// visits the same areas in the same order.
struct Scene {
    std::vector<std::shared_ptr<sItem>> shapes;
    std::vector<QPainterPath> paths;
    std::vector<QPoint> probes;
};

// Point k has its x at index 2k - 1 and its y at 2k, so point 1 is read from entries 1 and 2, and
// entry 0 is not read as a coordinate.
QPainterPath pathOf(const sPolygon& p)
{
    QPolygonF outline;
    for (int32_t k = 1; k <= p.NumberOfPoints(); ++k)
        outline << QPointF(p.Points[2 * k - 1], p.Points[2 * k]);
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

// Sets the points at equal angle steps round the centre, each at a random distance from half the
// radius up to the radius, which gives a jagged outline that does not cross itself before the cast
// to whole pixels. With centre 5000 and radius 4000 the distances run from 2000 to 4000, so the
// coordinates stay within 1000 to 9000.
sPolygon starPolygon(QRandomGenerator& rng, int cx, int cy, int points, int radius)
{
    sPolygon p;
    for (int i = 0; i < points; ++i) {
        const double angle = 2 * M_PI * i / points;
        const double r = radius * (0.5 + rng.bounded(0.5));
        p.Points.push_back(cx + int32_t(r * std::cos(angle)));
        p.Points.push_back(cy + int32_t(r * std::sin(angle)));
    }
    return p;
}

// Builds the scene on the first call and returns the same one afterwards. Both search benchmarks
// call it ahead of their timed loops, so the building is not measured and both see the same shapes
// and probes. The fixed seed repeats the scene from run to run.
const Scene& mixedScene()
{
    static const Scene scene = [] {
        Scene s;
        QRandomGenerator rng(4);
        for (int i = 0; i < kShapes; ++i) {
            const int x = rng.bounded(kArea), y = rng.bounded(kArea);
            const int w = 10 + rng.bounded(120), h = 10 + rng.bounded(120);
            // The kinds take turns along the drawing order, 2,500 of each, so a search meets them
            // mixed and not in blocks.
            switch (i % 4) {
            case 0:
            case 1:
            case 2: {
                std::shared_ptr<sCommonRect> box;
                if (i % 4 == 0)
                    box = std::make_shared<sRectangle>();
                else if (i % 4 == 1)
                    box = std::make_shared<sOval>();
                else
                    box = std::make_shared<sCircle>();
                box->left = x;
                box->top = y;
                box->width = w;
                // A circle takes its width as its height too, so the ellipse added to its path
                // below is round.
                box->height = i % 4 == 2 ? w : h;
                QPainterPath path;
                if (i % 4 == 0)
                    path.addRect(box->left, box->top, box->width, box->height);
                else
                    path.addEllipse(box->left, box->top, box->width, box->height);
                s.shapes.push_back(box);
                s.paths.push_back(path);
                break;
            }
            default: {
                // Here x and y are the centre, where the boxes above use them as the top-left
                // corner. The polygon gets 6 to 15 points and a radius of 5 to 64.
                auto poly = std::make_shared<sPolygon>(starPolygon(rng, x, y, 6 + rng.bounded(10), w / 2));
                s.paths.push_back(pathOf(*poly));
                s.shapes.push_back(poly);
            }
            }
        }
        // The probes fall anywhere in the area, so some meet no shape; such a probe costs the full
        // 10,000 tests.
        for (int i = 0; i < kProbes; ++i)
            s.probes.emplace_back(rng.bounded(kArea), rng.bounded(kArea));
        return s;
    }();
    return scene;
}

// The list must not be empty, because the result of min_element is dereferenced without a check.
double fastest(const std::vector<double>& times)
{
    return *std::min_element(times.begin(), times.end());
}

// A busy machine slows single runs unevenly: every benchmark runs several times and the ratios take the
// fastest run of each, in CPU time.
void repeated(benchmark::internal::Benchmark* run)
{
    // RatioReporter looks for the statistic by the name "min"; under another name it would collect
    // no times and print no ratios. The 7 is also written out in the text Finalize prints.
    run->Repetitions(7)->ComputeStatistics("min", fastest)->ReportAggregatesOnly(true);
}

// The canvas searches from the top of the drawing order down and stops at the first hit.
void BM_TopDownSearch_Shapes(benchmark::State& state)
{
    const Scene& s = mixedScene();
    size_t probe = 0;
    int64_t tests = 0;
    for (auto _ : state) {
        // One iteration searches for one probe, starting over after the last. The number of tests
        // per search depends on the probe, so they are counted in the loop.
        const QPoint p = s.probes[probe++ % s.probes.size()];
        int found = -1;
        for (int i = kShapes - 1; i >= 0; --i) {
            ++tests;
            if (s.shapes[size_t(i)]->InBounds(p.x(), p.y())) {
                found = i;
                break;
            }
        }
        benchmark::DoNotOptimize(found);
    }
    // The rate is tests per second, and inverting it gives seconds per test, which the console
    // shows with a prefix: 10 million tests in 0.05 s come out as 5n.
    state.counters["ns/test"]
        = benchmark::Counter(double(tests), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TopDownSearch_Shapes)->Apply(repeated);

// The loop mirrors BM_TopDownSearch_Shapes step for step, with the same probes in the same order,
// so that the hit test is what differs. Change the two together, or their ratio loses its meaning.
void BM_TopDownSearch_QPainterPath(benchmark::State& state)
{
    const Scene& s = mixedScene();
    size_t probe = 0;
    int64_t tests = 0;
    for (auto _ : state) {
        const QPointF p = s.probes[probe++ % s.probes.size()];
        int found = -1;
        for (int i = kShapes - 1; i >= 0; --i) {
            ++tests;
            if (s.paths[size_t(i)].contains(p)) {
                found = i;
                break;
            }
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["ns/test"]
        = benchmark::Counter(double(tests), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TopDownSearch_QPainterPath)->Apply(repeated);

struct BigPolygon {
    sPolygon polygon;
    QPainterPath path;
    std::vector<QPoint> probes;
};

// Built once and shared like mixedScene, so InBounds and the path are asked about one outline and
// one set of probes.
const BigPolygon& bigPolygon()
{
    static const BigPolygon big = [] {
        BigPolygon b;
        QRandomGenerator rng(7);
        b.polygon = starPolygon(rng, 5000, 5000, 200, 4000);
        b.path = pathOf(b.polygon);
        // Probes over the bounding box, so some lie outside and exercise the handle test as well.
        for (int i = 0; i < kProbes; ++i)
            b.probes.emplace_back(1000 + rng.bounded(8000), 1000 + rng.bounded(8000));
        return b;
    }();
    return big;
}

void BM_Polygon200_InBounds(benchmark::State& state)
{
    const BigPolygon& b = bigPolygon();
    // Copied before the timed loop, since the shared polygon is const here; the copying does not
    // count in the figures.
    sPolygon polygon = b.polygon;
    for (auto _ : state) {
        int hits = 0;
        // One iteration runs through all 10,000 probes, which is why the counter below multiplies
        // the iterations by kProbes. Summing the hits keeps the results in use.
        for (const QPoint& p : b.probes)
            hits += polygon.InBounds(p.x(), p.y());
        benchmark::DoNotOptimize(hits);
    }
    state.counters["ns/call"] = benchmark::Counter(
        double(state.iterations()) * kProbes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Polygon200_InBounds)->Apply(repeated);

void BM_Polygon200_QPainterPath(benchmark::State& state)
{
    const BigPolygon& b = bigPolygon();
    for (auto _ : state) {
        int hits = 0;
        for (const QPoint& p : b.probes)
            hits += b.path.contains(QPointF(p));
        benchmark::DoNotOptimize(hits);
    }
    state.counters["ns/call"] = benchmark::Counter(
        double(state.iterations()) * kProbes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Polygon200_QPainterPath)->Apply(repeated);

// Keeps the fastest repetition of every benchmark (the "min" statistic, CPU time) and prints each shape
// benchmark against its reference.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // The key is the bare function name. The full run name would also carry the repetition count
    // and would not match the names in Finalize.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
                times[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const std::pair<const char*, const char*> pairs[]
            = { { "BM_TopDownSearch_Shapes", "BM_TopDownSearch_QPainterPath" },
                  { "BM_Polygon200_InBounds", "BM_Polygon200_QPainterPath" } };
        for (const auto& [ours, reference] : pairs) {
            // A filter on the command line can leave out either half of a pair; its ratio is then
            // skipped.
            if (times.count(ours) && times.count(reference))
                std::printf(
                    "%s / %s = %.3f (fastest of 7, CPU time)\n", ours, reference, times[ours] / times[reference]);
        }
    }

private:
    std::map<std::string, double> times;
};

}

int main(int argc, char** argv)
{
    initializeInterleaved(argc, argv);
    RatioReporter reporter;
    // The reporter takes the place of the usual console one, and its overrides call the base class
    // so that the normal table still appears.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
