// Exporting simple and effects maps of 1,000 and 10,000 shapes (rectangles, circles and polygons with
// links, alternate texts and highlight borders, so no picture files besides the background) against one
// QFile::write of as many bytes as the page. Prints the times, their growth from 1,000 to 10,000 shapes and
// the ratio to the write. The summary uses CPU time (user and system), which a shared machine disturbs
// far less than the wall clock.
#include "Interleaved.h"
#include "canvas/DrawingCanvas.h"
#include "framework/AtomicFile.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "mapio/MapExport.h"
#include "shapes/sCircle.h"
#include "shapes/sPolygon.h"
#include "shapes/sRectangle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

std::unique_ptr<DrawingCanvas> makeCanvas(int shapes)
{
    auto canvas = std::make_unique<DrawingCanvas>();
    canvas->ensurePolished(); // opened, as in its window, before its map is set
    canvas->setBackPicture(Picture::NewPicture(64, 48));
    canvas->SetName(QStringLiteral("Benchmark map"));
    canvas->setImageAlt(QStringLiteral("A map with many shapes"));
    canvas->SetDefaultLink(QStringLiteral("index.html"));
    for (int i = 0; i < shapes; ++i) {
        std::shared_ptr<sItem> shape;
        const int x = (i * 37) % 4000;
        const int y = (i * 53) % 3000;
        switch (i % 3) {
        case 0: {
            auto rect = std::make_shared<sRectangle>();
            rect->left = x;
            rect->top = y;
            rect->width = 40 + i % 50;
            rect->height = 30 + i % 20;
            shape = rect;
            break;
        }
        case 1: {
            auto circle = std::make_shared<sCircle>();
            circle->left = x;
            circle->top = y;
            circle->width = circle->height = 36;
            shape = circle;
            break;
        }
        default: {
            auto polygon = std::make_shared<sPolygon>();
            polygon->SetPointsFromHTML(QStringLiteral("%1,%2,%3,%2,%3,%4,%5,%4,%5,%6,%1,%6")
                                           .arg(x)
                                           .arg(y)
                                           .arg(x + 60)
                                           .arg(y + 50)
                                           .arg(x + 30)
                                           .arg(y + 20));
            shape = polygon;
        }
        }
        shape->Name = QStringLiteral("Shape %1").arg(i % 500); // repeats, so identifiers get suffixes
        shape->outMyURL = QStringLiteral("pages/page%1.html?from=map&id=%1").arg(i);
        shape->outAlt = QStringLiteral("Go to page %1").arg(i);
        shape->outTitle = i % 2 ? QStringLiteral("Page %1").arg(i) : QString();
        shape->useOverHighlight = true;
        shape->outHighlightColorOver = QColor(200, 40, 40);
        canvas->appendShape(shape);
    }
    return canvas;
}

DrawingCanvas& canvas(int shapes)
{
    static std::map<int, std::unique_ptr<DrawingCanvas>> canvases;
    auto& made = canvases[shapes];
    if (!made)
        made = makeCanvas(shapes);
    return *made;
}

QFileInfo pageFile(const char* name)
{
    return QFileInfo(folder().filePath(QString::fromLatin1(name)));
}

// The page of the simple export without its picture: markup, template, encoding and the whole-file write.
void BM_SimplePage(benchmark::State& state)
{
    DrawingCanvas& map = canvas(static_cast<int>(state.range(0)));
    const QFileInfo page = pageFile("simple.html");
    for (auto _ : state)
        benchmark::DoNotOptimize(MapExport::GetHTMLToExport(map, page, QStringLiteral("zuno_css_imagemap.jpg")));
    state.counters["bytes"] = static_cast<double>(page.size());
}

// The whole simple export: the images folder, the (small) background picture as JPEG, the page.
void BM_SimpleExport(benchmark::State& state)
{
    DrawingCanvas& map = canvas(static_cast<int>(state.range(0)));
    const QFileInfo page = pageFile("simple.html");
    for (auto _ : state)
        benchmark::DoNotOptimize(MapExport::ExportHTML(map, page, MapExport::kPictureJPEG, 75));
}

// The effects export without picture files (the shapes have highlight borders and the background is
// taken away for the run): style sheet, body lines, placeholders, the page.
void BM_EffectsExport(benchmark::State& state)
{
    DrawingCanvas& map = canvas(static_cast<int>(state.range(0)));
    const std::shared_ptr<Picture> background = map.GetBackPicture();
    map.setBackPicture(nullptr);
    const QFileInfo page = pageFile("effects.html");
    for (auto _ : state)
        benchmark::DoNotOptimize(MapExport::ExportCSS(map, page, MapExport::kPicturePNG, 75, false));
    map.setBackPicture(background);
    state.counters["bytes"] = static_cast<double>(QFileInfo(page.absoluteFilePath()).size());
}

// As many bytes as the page of that kind and size, the page written once first.
QByteArray pageSizedBytes(DrawingCanvas& map, bool effects)
{
    const QFileInfo page = pageFile(effects ? "effects.html" : "simple.html");
    if (effects) {
        const std::shared_ptr<Picture> background = map.GetBackPicture();
        map.setBackPicture(nullptr);
        MapExport::ExportCSS(map, page, MapExport::kPicturePNG, 75, false);
        map.setBackPicture(background);
    } else
        MapExport::GetHTMLToExport(map, page, QStringLiteral("zuno_css_imagemap.jpg"));
    return QByteArray(QFileInfo(page.absoluteFilePath()).size(), 'x');
}

// One QFile::write of as many bytes as the page of that kind and size.
void BM_FileWrite(benchmark::State& state)
{
    const QByteArray bytes = pageSizedBytes(canvas(static_cast<int>(state.range(0))), state.range(1) == 1);
    const QString path = folder().filePath(QStringLiteral("plain.html"));
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        benchmark::DoNotOptimize(file.write(bytes));
        file.close();
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

// The same bytes through the atomic save every page takes (temporary file, sync, rename): what the page's
// time holds besides building its text, measured on its own so that the text is compared with one write.
void BM_AtomicWrite(benchmark::State& state)
{
    const QByteArray bytes = pageSizedBytes(canvas(static_cast<int>(state.range(0))), state.range(1) == 1);
    const QString path = folder().filePath(QStringLiteral("atomic.html"));
    for (auto _ : state)
        benchmark::DoNotOptimize(AtomicFile::write(path, bytes));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

double fastest(const std::vector<double>& times)
{
    return *std::min_element(times.begin(), times.end());
}
#define PW_BENCH(name)                                                                                                 \
    BENCHMARK(name)                                                                                                    \
        ->Arg(1000)                                                                                                    \
        ->Arg(10000)                                                                                                   \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->Repetitions(5)                                                                                               \
        ->ComputeStatistics("min", fastest)
PW_BENCH(BM_SimplePage);
PW_BENCH(BM_SimpleExport);
PW_BENCH(BM_EffectsExport);
void writeSizes(benchmark::internal::Benchmark* run)
{
    run->Args({ 1000, 0 })
        ->Args({ 10000, 0 })
        ->Args({ 1000, 1 })
        ->Args({ 10000, 1 })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ComputeStatistics("min", fastest);
}
BENCHMARK(BM_FileWrite)->Apply(writeSizes);
BENCHMARK(BM_AtomicWrite)->Apply(writeSizes);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
                mTimes[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double time(const std::string& name) const
    {
        const auto found = mTimes.find(name);
        return found == mTimes.end() ? 0.0 : found->second;
    }

    void printSummary() const
    {
        for (const char* size : { "1000", "10000" }) {
            const double simplePage = time(std::string("BM_SimplePage/") + size);
            const double simple = time(std::string("BM_SimpleExport/") + size);
            const double effects = time(std::string("BM_EffectsExport/") + size);
            const double writeSimple = time(std::string("BM_FileWrite/") + size + "/0");
            const double writeEffects = time(std::string("BM_FileWrite/") + size + "/1");
            const double atomicSimple = time(std::string("BM_AtomicWrite/") + size + "/0");
            const double atomicEffects = time(std::string("BM_AtomicWrite/") + size + "/1");
            // The text alone: the page's time less its atomic save, against one plain write.
            const auto textRatio = [](double page, double atomic, double write) {
                return write > 0 ? std::max(page - atomic, 0.0) / write : 0.0;
            };
            std::printf("CPU time, %s shapes: simple page %.2f ms (%.2fx one write; its text %.2fx), simple export "
                        "%.2f ms, effects export %.2f ms (%.2fx one write; its text %.2fx); atomic save of the "
                        "simple page %.2f ms, of the effects page %.2f ms\n",
                size, simplePage, writeSimple > 0 ? simplePage / writeSimple : 0.0,
                textRatio(simplePage, atomicSimple, writeSimple), simple, effects,
                writeEffects > 0 ? effects / writeEffects : 0.0, textRatio(effects, atomicEffects, writeEffects),
                atomicSimple, atomicEffects);
        }
        const auto growth = [this](const char* name) {
            const double small = time(std::string(name) + "/1000");
            return small > 0 ? time(std::string(name) + "/10000") / small : 0.0;
        };
        std::printf("growth 1,000 -> 10,000 shapes: simple page %.1fx, simple export %.1fx, effects export %.1fx\n",
            growth("BM_SimplePage"), growth("BM_SimpleExport"), growth("BM_EffectsExport"));
    }

private:
    std::map<std::string, double> mTimes;
};

}

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initializeInterleaved(argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary();
    benchmark::Shutdown();
    return 0;
}
