// The shapes' output: area markup and project elements of 10,000 shapes written and read back (cost per
// shape), and painting 1,000 and 10,000 shapes with warm caches into a 4000 x 3000 image against plain
// QPainter fills of the same rectangles, ellipses and polygons. Prints the paint ratios and the memory the
// caches take at zoom 1 and 8.
#include "Interleaved.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "framework/Xml.h"
#include "shapes/sCircle.h"
#include "shapes/sOval.h"
#include "shapes/sPolygon.h"
#include "shapes/sRectangle.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

constexpr int kShapes = 10'000;
constexpr int kViewWidth = 4000;
constexpr int kViewHeight = 3000;

// Gives an empty shape for a type code, or null for a code it does not know. The callers here use
// the result without a check, so they must pass one of these four codes.
std::shared_ptr<sItem> newShape(const QString& code)
{
    if (code == "RECT")
        return std::make_shared<sRectangle>();
    if (code == "OVAL")
        return std::make_shared<sOval>();
    if (code == "CIRC")
        return std::make_shared<sCircle>();
    if (code == "POLY")
        return std::make_shared<sPolygon>();
    return nullptr;
}

// Shapes 10 to 130 pixels across spread over the view, a quarter of each kind, half of them with texts
// that need encoding; transparency 0.5 so that every kind paints through its picture.
std::vector<std::shared_ptr<sItem>> makeShapes(int count)
{
    // The fixed seed and the same draws for each shape make a smaller set the beginning of a
    // larger one: the 1,000 shapes are the first 1,000 of the 10,000.
    QRandomGenerator rng(11);
    std::vector<std::shared_ptr<sItem>> shapes;
    shapes.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        // The margin of 130 keeps each shape whole inside the view at zoom 1: x is at most 3869
        // and the width at most 129, so the right edge reaches 3998 of 4000.
        const int x = rng.bounded(kViewWidth - 130), y = rng.bounded(kViewHeight - 130);
        const int w = 10 + rng.bounded(120), h = 10 + rng.bounded(120);
        std::shared_ptr<sItem> shape;
        if (i % 4 == 3) {
            auto poly = std::make_shared<sPolygon>();
            const int points = 6 + rng.bounded(10);
            for (int k = 0; k < points; ++k) {
                const double angle = 2 * M_PI * k / points;
                // The distance stays within w / 2 of a centre at x + w / 2, y + w / 2, so the
                // polygon fits the square box of side w. For w = 100 it lies between 25 and 50.
                const double r = w / 2.0 * (0.5 + rng.bounded(0.5));
                poly->Points.push_back(x + w / 2 + int32_t(r * std::cos(angle)));
                poly->Points.push_back(y + w / 2 + int32_t(r * std::sin(angle)));
            }
            shape = poly;
        } else {
            // The unchecked cast holds because the three codes chosen here all make shapes derived
            // from sCommonRect; "POLY" must not reach it.
            auto box = std::static_pointer_cast<sCommonRect>(newShape(i % 4 == 0 ? "RECT"
                    : i % 4 == 1                                                 ? "OVAL"
                                                                                 : "CIRC"));
            box->left = x;
            box->top = y;
            box->width = w;
            box->height = i % 4 == 2 ? w : h;
            shape = box;
        }
        shape->Name = QStringLiteral("Shape %1").arg(i + 1);
        // Even numbers are the rectangles and circles, so the ovals and polygons have a name but
        // none of these texts. The &, <, > and quotes make the writers escape them.
        if (i % 2 == 0) {
            shape->outMyURL = QStringLiteral("page%1.html?x=1&y=2").arg(i);
            shape->outAlt = QStringLiteral("Alt <%1>").arg(i);
            shape->outTitle = QStringLiteral("Title \"%1\"").arg(i);
        }
        shape->SetProperties(true, QColor(200, 40, 40), 2, 0.5f, QColor(0, 0, 200), QColor(0, 160, 0));
        shapes.push_back(shape);
    }
    return shapes;
}

// Made on the first call and shared by the markup, writing and reading benchmarks, which call it
// outside their timed loops.
const std::vector<std::shared_ptr<sItem>>& textShapes()
{
    static const auto shapes = makeShapes(kShapes);
    return shapes;
}

// Call it after the timed loop, when the iteration count is final. Dividing by 1e6 turns the
// inverted rate from seconds into microseconds: 100 iterations over 10,000 shapes make 1 million
// shapes, counted as 1; in 2 s the rate is 0.5, and inverted it is 2 us per shape.
void perShape(benchmark::State& state, int shapes)
{
    state.counters["us/shape"] = benchmark::Counter(
        double(state.iterations()) * shapes / 1e6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_AreaMarkup(benchmark::State& state)
{
    const auto& shapes = textShapes();
    for (auto _ : state) {
        qsizetype length = 0;
        // The sum of the lengths goes to DoNotOptimize, so the compiler cannot drop the work of
        // making the markup.
        for (const auto& shape : shapes)
            length += shape->GetShapeHTML().size();
        benchmark::DoNotOptimize(length);
    }
    perShape(state, kShapes);
}
BENCHMARK(BM_AreaMarkup)->Unit(benchmark::kMillisecond);

void BM_WriteElements(benchmark::State& state)
{
    const auto& shapes = textShapes();
    for (auto _ : state) {
        int children = 0;
        for (const auto& shape : shapes)
            children += shape->AsXMLElement().childNodes().count();
        benchmark::DoNotOptimize(children);
    }
    perShape(state, kShapes);
}
BENCHMARK(BM_WriteElements)->Unit(benchmark::kMillisecond);

// The elements as a project file holds them: written, put in one document, serialised and parsed again.
void BM_ReadElements(benchmark::State& state)
{
    QDomDocument document = Xml::newDocument();
    QDomElement root = document.createElement(QStringLiteral("shapes"));
    document.appendChild(root);
    // A node must be imported before it can join another document; the true copies its children
    // along with it.
    for (const auto& shape : textShapes())
        root.appendChild(document.importNode(shape->AsXMLElement(), true));
    const QDomDocument parsed = Xml::load(Xml::toText(document));
    std::vector<QDomElement> elements;
    // The elements are gathered beforehand, so that the timed loop measures reading them and not
    // the walk through the document.
    for (QDomElement e = parsed.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        elements.push_back(e);
    for (auto _ : state) {
        int read = 0;
        for (const QDomElement& element : elements) {
            // An element without a type code would become an empty string here and a null shape
            // from newShape. These elements were written from the four known kinds. Creating the
            // shape and setting its zoom are part of the measured cost.
            const auto code = sItem::TypeCodeOfXMLElement(element);
            auto shape = newShape(code.value_or(QString()));
            shape->SetZoom(1.0);
            read += shape->ReadXMLElement(element, false).isEmpty();
        }
        benchmark::DoNotOptimize(read);
    }
    perShape(state, kShapes);
}
BENCHMARK(BM_ReadElements)->Unit(benchmark::kMillisecond);

struct PaintScene {
    std::vector<std::shared_ptr<sItem>> shapes;
    QImage image { kViewWidth, kViewHeight, QImage::Format_RGB32 };
};

// Keeps one scene per shape count, which the paint benchmark and its plain reference share, so
// both cover the same areas. Adding a scene to a std::map does not move the others, so references
// handed out earlier stay valid.
PaintScene& paintScene(int count)
{
    static std::map<int, PaintScene> scenes;
    auto [it, made] = scenes.try_emplace(count);
    if (made)
        it->second.shapes = makeShapes(count);
    return it->second;
}

// As the canvas repaints: a white view, then every shape that meets it, through the graphics over the
// paint event's painter.
void paintShapes(PaintScene& scene)
{
    // Without a fresh white ground the see-through shapes would build up from pass to pass.
    // BM_PlainFills clears its image too, so both sides carry this cost.
    scene.image.fill(Qt::white);
    QPainter painter(&scene.image);
    Graphics g(painter, kViewWidth, kViewHeight);
    for (const auto& shape : scene.shapes) {
        // At zoom 1 every shape lies in the view; at zoom 8 this test leaves out the greater part,
        // which then get no picture from this pass.
        if (shape->InDrawArea(0, 0, kViewWidth, kViewHeight))
            shape->DrawInto(g, 0, 0, false);
    }
}

void BM_PaintShapes(benchmark::State& state)
{
    PaintScene& scene = paintScene(int(state.range(0)));
    paintShapes(scene); // warms the caches
    for (auto _ : state)
        paintShapes(scene);
    perShape(state, int(state.range(0)));
}
BENCHMARK(BM_PaintShapes)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same areas filled by QPainter itself: rectangles, the ellipses inscribed in the boxes, and the
// polygons, in the shapes' see-through colour (alpha 128, second argument) and opaque (255).
void BM_PlainFills(benchmark::State& state)
{
    PaintScene& scene = paintScene(int(state.range(0)));
    const QColor colour(200, 40, 40, int(state.range(1)));
    for (auto _ : state) {
        scene.image.fill(Qt::white);
        // The painter is made anew in each iteration, as in paintShapes, so both timings include
        // setting it up and ending it.
        QPainter painter(&scene.image);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        for (const auto& shape : scene.shapes) {
            // Polygons are taken out first; of the boxes, rectangles use fillRect, while ovals and
            // circles share drawEllipse.
            if (auto poly = std::dynamic_pointer_cast<sPolygon>(shape)) {
                QPolygon outline;
                for (int32_t k = 1; k <= poly->NumberOfPoints(); ++k)
                    outline << QPoint(poly->Points[size_t(2 * k - 1)], poly->Points[size_t(2 * k)]);
                painter.drawPolygon(outline);
            } else if (auto box = std::dynamic_pointer_cast<sCommonRect>(shape)) {
                const QRect rect(box->left, box->top, box->width, box->height);
                if (std::dynamic_pointer_cast<sRectangle>(shape))
                    painter.fillRect(rect, colour);
                else
                    painter.drawEllipse(rect);
            }
        }
    }
    perShape(state, int(state.range(0)));
}
// Gives four runs with names such as BM_PlainFills/1000/128, which RatioReporter puts together
// from the same numbers. New values here need adding there as well.
BENCHMARK(BM_PlainFills)->ArgsProduct({ { 1000, 10000 }, { 128, 255 } })->Unit(benchmark::kMillisecond);

// Adds up the image sizes in bytes and returns MiB. Shapes without a cache add nothing.
double cacheMegabytes(const std::vector<std::shared_ptr<sItem>>& shapes)
{
    qsizetype bytes = 0;
    for (const auto& shape : shapes) {
        const auto& cache = shape->PictureCache;
        if (!cache)
            continue;
        // The bitmap, the mask, and the composite the picture keeps for painting.
        bytes += cache->image().sizeInBytes() + cache->toImage().sizeInBytes();
        if (cache->hasMask())
            bytes += cache->Mask()->image().sizeInBytes();
    }
    return double(bytes) / (1024.0 * 1024.0);
}

// Memory of the caches after a repaint of the view at zoom 1 (every shape in view) and at zoom 8 (the
// canvas draws only the shapes meeting the view, its top-left 1/64 of the map).
void BM_CacheMemory(benchmark::State& state)
{
    const double zoom = double(state.range(0));
    // Uses shapes of its own and not those of paintScene: it changes their zoom and needs them
    // without caches from earlier paints.
    auto shapes = makeShapes(kShapes);
    PaintScene scene;
    scene.shapes = shapes;
    for (const auto& shape : shapes)
        shape->SetZoom(zoom);
    for (auto _ : state)
        paintShapes(scene);
    // Counts the shapes that hold a picture after the repaint. At zoom 8 that is roughly 10,000 /
    // 64 = 156, plus those that cross the view's edge.
    int cached = 0;
    for (const auto& shape : shapes)
        cached += shape->PictureCache != nullptr;
    state.counters["cached shapes"] = cached;
    state.counters["MiB"] = cacheMegabytes(shapes);
    // With no cached shape the division is skipped and 0 is reported.
    state.counters["KiB/shape"] = cached ? cacheMegabytes(shapes) * 1024.0 / cached : 0.0;
}
// One iteration is one repaint, which is enough to fill the caches; the figures of interest are
// the counters, not the time.
BENCHMARK(BM_CacheMemory)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string name = run.run_name.str();
            // With repetitions the median is the figure kept, and the set stops a later single run
            // from replacing it. Without repetitions there is no median, and the single run's time
            // is used. Both kinds of run share the same run name, so they meet under one key.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                times[name] = { run.GetAdjustedRealTime(), run.GetAdjustedCPUTime() };
                medians.insert(name);
            } else if (run.run_type == Run::RT_Iteration && !medians.count(name)) {
                times[name] = { run.GetAdjustedRealTime(), run.GetAdjustedCPUTime() };
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Each paint time is compared with two references, the see-through and the opaque fills. A
    // pair is printed when both of its benchmarks have run.
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const char* count : { "1000", "10000" }) {
            for (const char* alpha : { "128", "255" }) {
                const std::string ours = std::string("BM_PaintShapes/") + count;
                const std::string reference = std::string("BM_PlainFills/") + count + "/" + alpha;
                if (times.count(ours) && times.count(reference))
                    std::printf("%s / %s = %.3f (real time), %.3f (CPU time)\n", ours.c_str(), reference.c_str(),
                        times[ours].first / times[reference].first, times[ours].second / times[reference].second);
            }
        }
    }

private:
    // Real time first, CPU time second, under the full run name with its arguments.
    std::map<std::string, std::pair<double, double>> times;
    std::set<std::string> medians;
};

}

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin when it is
    // constructed; offscreen lets the benchmark run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    initializeInterleaved(argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
