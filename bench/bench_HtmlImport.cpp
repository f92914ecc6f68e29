// The HTML map import on pages of 1,000, 10,000, 100,000 and 200,000 areas (rect, circle and poly in turn,
// every attribute on a line of its own): reading and decoding the file alone, that plus the scan to area
// records, the whole import up to the shapes, and the canvas's LoadHTML on a fresh canvas. Prints the growth
// from each size to the next and the ratio to reading alone, in CPU time.
#include "GrowthReporter.h"
#include "Interleaved.h"
#include "canvas/DrawingCanvas.h"
#include "mapio/HTMLMapImport.h"
#include "mapio/HTMLPage.h"
#include "mapio/HTMLParse.h"
#include "shapes/sItem.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>

namespace {

const int kSizes[] = { 1000, 10000, 100000, 200000 };

QByteArray pageWithAreas(int count)
{
    QByteArray page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Big map</title></head>\n<body>\n"
                      "<img src=\"images/big.png\" alt=\"Big\" usemap=\"#big\" width=\"4000\" height=\"3000\">\n"
                      "<map name=\"big\">\n";
    for (int i = 0; i < count; ++i) {
        const int x = (i * 37) % 3900;
        const int y = (i * 53) % 2900;
        page += "  <area\n";
        switch (i % 3) {
        case 0:
            page += "    shape=\"rect\"\n    coords=\"" + QByteArray::number(x) + ',' + QByteArray::number(y) + ','
                + QByteArray::number(x + 60) + ',' + QByteArray::number(y + 40) + "\"\n";
            break;
        case 1:
            page += "    shape=\"circle\"\n    coords=\"" + QByteArray::number(x + 30) + ','
                + QByteArray::number(y + 30) + ",25\"\n";
            break;
        default:
            page += "    shape=\"poly\"\n    coords=\"" + QByteArray::number(x) + ',' + QByteArray::number(y) + ','
                + QByteArray::number(x + 50) + ',' + QByteArray::number(y) + ',' + QByteArray::number(x + 25) + ','
                + QByteArray::number(y + 45) + "\"\n";
        }
        page += "    href=\"page" + QByteArray::number(i) + ".html\"\n    alt=\"Area number " + QByteArray::number(i)
            + "\"\n    target=\"_blank\">\n";
    }
    page += "</map>\n</body>\n</html>\n";
    return page;
}

class Pages {
public:
    Pages()
    {
        for (int count : kSizes) {
            const QString path = m_dir.filePath(QStringLiteral("areas%1.html").arg(count));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(pageWithAreas(count)) < 0)
                std::abort();
            m_files[count] = QFileInfo(path);
        }
    }
    const QFileInfo& file(int count) const { return m_files.at(count); }

private:
    QTemporaryDir m_dir;
    std::map<int, QFileInfo> m_files;
};

const Pages& pages()
{
    static const Pages instance;
    return instance;
}

QString readPage(const QFileInfo& file)
{
    std::optional<QString> text = HTMLPage::readFile(file);
    if (!text)
        std::abort();
    return *text;
}

void BM_ReadDecode(benchmark::State& state)
{
    const QFileInfo& file = pages().file(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(readPage(file).size());
}

void BM_ParseToRecords(benchmark::State& state)
{
    const QFileInfo& file = pages().file(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const QString text = readPage(file);
        HTMLParse parser;
        if (!HTMLPage::isHTMLPage(text) || !parser.ParseHTML(text) || parser.NumberOfShapes() != state.range(0))
            std::abort();
        benchmark::DoNotOptimize(parser.Areas.data());
    }
}

void BM_ImportToShapes(benchmark::State& state)
{
    const QFileInfo& file = pages().file(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const QString text = readPage(file);
        if (!HTMLPage::isHTMLPage(text))
            std::abort();
        const std::optional<HTMLMapImport::ImportedMap> map = HTMLMapImport::read(text, file);
        if (!map || map->shapes.size() != state.range(0))
            std::abort();
        benchmark::DoNotOptimize(map->shapes.data());
    }
}

void BM_LoadHTML(benchmark::State& state)
{
    const QFileInfo& file = pages().file(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        DrawingCanvas canvas;
        if (!canvas.LoadHTML(readPage(file), file) || canvas.shapes().size() != size_t(state.range(0)))
            std::abort();
        benchmark::DoNotOptimize(canvas.shapes().data());
    }
}

void atSizes(benchmark::internal::Benchmark* run)
{
    GrowthReporter::repeatAtSizes(run, kSizes, 7);
}
BENCHMARK(BM_ReadDecode)->Apply(atSizes);
BENCHMARK(BM_ParseToRecords)->Apply(atSizes);
BENCHMARK(BM_ImportToShapes)->Apply(atSizes);
BENCHMARK(BM_LoadHTML)->Apply(atSizes);

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initializeInterleaved(argc, argv);
    // One import of each page first, so that whichever runs first does not pay for the allocator's growth.
    for (int count : kSizes) {
        std::printf("%d areas: %lld bytes\n", count, static_cast<long long>(pages().file(count).size()));
        benchmark::DoNotOptimize(HTMLMapImport::read(readPage(pages().file(count)), pages().file(count)));
    }
    // CPU time: the file reads would let the disk and the other processes blur the comparison.
    GrowthReporter reporter(GrowthReporter::Clock::Cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary({ "BM_ReadDecode", "BM_ParseToRecords", "BM_ImportToShapes", "BM_LoadHTML" },
        { std::begin(kSizes), std::end(kSizes) }, "areas", "BM_ReadDecode", "reading");
    benchmark::Shutdown();
    return 0;
}
