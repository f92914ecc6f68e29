// The project file on maps of 1,000, 10,000 and 100,000 shapes (rectangles, circles and 20-point polygons
// in turn, over a 2000 × 1500 background): saving the map to file text, and reading the file followed by a
// bare QXmlStreamReader pass over its text against reading it followed by opening it into a fresh canvas.
// Prints the growth per tenfold size and the open time as a ratio to the read and bare pass. The figures are
// CPU times: on a shared machine the wall clock mostly measures the other processes. Then the peak memory of
// each at the largest size, each in a process of its own.
#include "ChildCase.h"
#include "GrowthReporter.h"
#include "Interleaved.h"
#include "canvas/DrawingCanvas.h"
#include "framework/Picture.h"
#include "framework/Xml.h"
#include "shapes/sCircle.h"
#include "shapes/sPolygon.h"
#include "shapes/sRectangle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace {

const int kSizes[] = { 1000, 10000, 100000 };

// A background with detail, so that its JPEG is as large as a photograph's rather than a flat colour's.
std::shared_ptr<Picture> background()
{
    QImage image(2000, 1500, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb((x * 7 + y * 3) & 255, (x ^ y) & 255, int(127 + 127 * std::sin(x * 0.05 + y * 0.03)));
    }
    return Picture::fromImage(image);
}

std::shared_ptr<sItem> shapeNumber(int i)
{
    const int x = (i * 37) % 1900;
    const int y = (i * 53) % 1400;
    std::shared_ptr<sItem> shape;
    switch (i % 3) {
    case 0: {
        auto box = std::make_shared<sRectangle>();
        box->left = x;
        box->top = y;
        box->width = 60;
        box->height = 40;
        shape = box;
        break;
    }
    case 1: {
        auto box = std::make_shared<sCircle>();
        box->left = x;
        box->top = y;
        box->width = 50;
        box->height = 50;
        shape = box;
        break;
    }
    default: {
        auto polygon = std::make_shared<sPolygon>();
        for (int k = 0; k < 20; ++k) {
            polygon->Points.push_back(x + int(40 + 40 * std::cos(k * 0.314)));
            polygon->Points.push_back(y + int(40 + 40 * std::sin(k * 0.314)));
        }
        polygon->Closed = true;
        shape = polygon;
    }
    }
    shape->Name = QStringLiteral("Shape %1").arg(i + 1);
    shape->outMyURL = QStringLiteral("page%1.html").arg(i);
    shape->outAlt = QStringLiteral("Area number %1").arg(i);
    return shape;
}

std::unique_ptr<DrawingCanvas> mapOf(int count)
{
    auto canvas = std::make_unique<DrawingCanvas>();
    canvas->setUndoSuppressed(true);
    canvas->SetBackDrop(background());
    for (int i = 0; i < count; ++i)
        canvas->appendShape(shapeNumber(i));
    canvas->setUndoSuppressed(false);
    return canvas;
}

class Maps {
public:
    DrawingCanvas& canvas(int count)
    {
        auto& slot = mCanvases[count];
        if (!slot)
            slot = mapOf(count);
        return *slot;
    }
    const QString& text(int count)
    {
        QString& slot = mTexts[count];
        if (slot.isEmpty())
            slot = canvas(count).ProjectFileText(QStringLiteral("1.0"));
        return slot;
    }

private:
    std::map<int, std::unique_ptr<DrawingCanvas>> mCanvases;
    std::map<int, QString> mTexts;
};

Maps& maps()
{
    static Maps instance;
    return instance;
}

QString projectPath(const QString& folder, int count)
{
    return QDir(folder).filePath(QStringLiteral("map%1.zplw").arg(count));
}

// The map's file, written once.
QString projectFile(int count)
{
    static QTemporaryDir folder;
    const QString path = projectPath(folder.path(), count);
    if (!QFile::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(maps().text(count).toUtf8()) < 0)
            std::abort();
    }
    return path;
}

// As the document window reads a project: the whole file, then its text.
QString readProject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return QString::fromUtf8(file.readAll());
}

qsizetype barePass(const QString& text)
{
    QXmlStreamReader reader(text);
    qsizetype characters = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::Characters)
            characters += reader.text().size();
    }
    if (reader.hasError())
        std::abort();
    return characters;
}

void open(const QString& text, size_t count)
{
    DrawingCanvas canvas;
    if (!canvas.LoadProjectFileText(text) || canvas.shapes().size() != count)
        std::abort();
    benchmark::DoNotOptimize(canvas.shapes().data());
}

void BM_Save(benchmark::State& state)
{
    DrawingCanvas& canvas = maps().canvas(int(state.range(0)));
    for (auto _ : state) {
        const QByteArray bytes = canvas.ProjectFileText(QStringLiteral("1.0")).toUtf8();
        benchmark::DoNotOptimize(bytes.size());
    }
}

void BM_StreamPass(benchmark::State& state)
{
    const QString path = projectFile(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(barePass(readProject(path)));
}

void BM_Open(benchmark::State& state)
{
    const QString path = projectFile(int(state.range(0)));
    for (auto _ : state)
        open(readProject(path), size_t(state.range(0)));
}

// The same map through a tree of the whole document, for comparison with the reading from the stream.
void BM_OpenWholeTree(benchmark::State& state)
{
    const QString path = projectFile(int(state.range(0)));
    for (auto _ : state) {
        DrawingCanvas canvas;
        const QDomDocument document = Xml::load(readProject(path));
        if (!canvas.LoadXMLData(document.documentElement().firstChildElement())
            || canvas.shapes().size() != size_t(state.range(0)))
            std::abort();
        benchmark::DoNotOptimize(canvas.shapes().data());
    }
}

void atSizes(benchmark::internal::Benchmark* run)
{
    GrowthReporter::repeatAtSizes(run, kSizes, 5);
    // One save or open per repetition: a 100,000-shape map takes seconds.
    run->Iterations(1);
}
BENCHMARK(BM_Save)->Apply(atSizes);
BENCHMARK(BM_StreamPass)->Apply(atSizes);
BENCHMARK(BM_Open)->Apply(atSizes);
BENCHMARK(BM_OpenWholeTree)->Apply(atSizes);

// One case in this process: "pass" or "open" on the file of that many shapes. Prints its peak memory.
int runCase(const QString& mode, const QString& path, int count)
{
    const QString text = readProject(path);
    if (mode == QLatin1String("pass"))
        benchmark::DoNotOptimize(barePass(text));
    else
        open(text, size_t(count));
    std::printf("%ld\n", ChildCase::peakKilobytes());
    return 0;
}

// The lowest of three runs: the peak hardly varies, but a page-cache hiccup can add to one.
long peakOf(const char* mode, int count)
{
    long lowest = 0;
    for (int run = 0; run < 3; ++run) {
        const long kb = ChildCase::run({ QString::fromLatin1(mode), projectFile(count), QString::number(count) })
                            .value(0)
                            .toLong();
        lowest = run == 0 ? kb : std::min(lowest, kb);
    }
    return lowest;
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList caseArgs;
    if (ChildCase::isCase(app.arguments(), caseArgs))
        return caseArgs.size() == 3 ? runCase(caseArgs[0], caseArgs[1], caseArgs[2].toInt()) : 1;
    initializeInterleaved(argc, argv);
    for (int count : kSizes)
        std::printf("%d shapes: %lld characters\n", count, static_cast<long long>(maps().text(count).size()));
    GrowthReporter reporter(GrowthReporter::Clock::Cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary({ "BM_Save", "BM_StreamPass", "BM_Open", "BM_OpenWholeTree" },
        { kSizes[0], kSizes[1], kSizes[2] }, "shapes", "BM_StreamPass", "the read and pass");
    const int largest = kSizes[std::size(kSizes) - 1];
    const long pass = peakOf("pass", largest);
    const long opened = peakOf("open", largest);
    std::printf("Peak memory, %d shapes: read and bare pass %.0f MB, read and open %.0f MB (%.2fx the pass)\n", largest,
        pass / 1024.0, opened / 1024.0, double(opened) / double(pass));
    benchmark::Shutdown();
    return 0;
}
