// Decoding Transportable documents (parse + decode) against a bare QXmlStreamReader pass over the same text:
// a dictionary of 10,000 entries of mixed kinds, and one 5 MB binary value. Prints the ratio for each, for the
// decode straight from the stream and for the decode of Xml::load's tree.
#include "Interleaved.h"
#include "core/TransportManager.h"
#include "core/TransportableArray.h"
#include "core/TransportableBinary.h"
#include "core/TransportableBoolean.h"
#include "core/TransportableColor.h"
#include "core/TransportableDictionary.h"
#include "core/TransportableDouble.h"
#include "core/TransportableInteger.h"
#include "core/TransportableString.h"
#include "framework/Xml.h"

#include <QRandomGenerator>
#include <QXmlStreamReader>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

// Cycles through seven kinds by i % 7, so 10,000 entries give 1,429 each of the first four kinds
// and 1,428 each of the rest. Nothing here is random, so every run measures the same text.
QString dictionaryDocument()
{
    TransportableDictionary settings;
    for (int i = 0; i < 10000; ++i) {
        const QString key = QStringLiteral("Setting_%1").arg(i);
        std::shared_ptr<TransportableItem> value;
        switch (i % 7) {
        case 0:
            // The angle brackets and ampersand can't stand raw in XML text, so these entries make
            // the readers resolve escapes.
            value = std::make_shared<TransportableString>(QStringLiteral("Value <%1> & more").arg(i));
            break;
        case 1:
            // Covers both signs: i = 57 gives -48,617 and i = 64 gives 6,816. The largest, i =
            // 9997, gives 78,666,243, well within 32 bits.
            value = std::make_shared<TransportableInteger>(i * 7919 - 500000);
            break;
        case 2:
            value = std::make_shared<TransportableDouble>(i / 3.0);
            break;
        case 3:
            value = std::make_shared<TransportableBoolean>(i % 2 == 0);
            break;
        case 4:
            // The remainders keep each channel within QColor's 0 to 255; i = 88 gives (88, 8,
            // 104).
            value = std::make_shared<TransportableColor>(QColor(i % 256, (i * 3) % 256, (i * 7) % 256));
            break;
        case 5:
            value = std::make_shared<TransportableBinary>(QByteArray(48, static_cast<char>(i)));
            break;
        default: {
            auto list = std::make_shared<TransportableArray>();
            list->Append(std::make_shared<TransportableInteger>(i));
            // A string of one space: a parser that drops whitespace-only text would lose this
            // value.
            list->Append(std::make_shared<TransportableString>(QStringLiteral(" ")));
            value = list;
        }
        }
        settings.setValue(key, value);
    }
    return TransportManager::Save(settings);
}

// The fixed seed gives the same bytes on every run, so timings from different runs compare like
// with like.
QString binaryDocument()
{
    QByteArray bytes(5 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(42);
    // The count is in 32-bit words: 5,242,880 bytes make 1,310,720 words with no remainder, so no
    // byte of the uninitialized array stays unset.
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    return TransportManager::Save(TransportableBinary(bytes));
}

// The first call builds both texts, whichever is asked for, and the references stay valid until
// the program exits. main calls this before the benchmarks run, which keeps the building out of
// the timed loops.
const QString& document(int which)
{
    static const QString dictionary = dictionaryDocument();
    static const QString binary = binaryDocument();
    return which == 0 ? dictionary : binary;
}

void BM_StreamReader(benchmark::State& state)
{
    const QString& text = document(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A reader can be run through only once, so each iteration makes its own. atEnd() also
        // turns true on a parse error, which ends the loop.
        QXmlStreamReader reader(text);
        while (!reader.atEnd())
            reader.readNext();
        benchmark::DoNotOptimize(reader.hasError());
    }
    // A QString holds two bytes per UTF-16 unit, so the throughput refers to the text's size in
    // memory.
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}

void BM_Decode(benchmark::State& state)
{
    const QString& text = document(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The item is scoped to the iteration, so letting go of it is part of the measured time,
        // as is building it.
        auto item = TransportManager::decodeDocument(text);
        benchmark::DoNotOptimize(item.get());
    }
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}

// The element path: the whole tree first, then each value read from its element.
void BM_DecodeViaTree(benchmark::State& state)
{
    const QString& text = document(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto item = TransportManager::DecodeTransportableItem(Xml::load(text));
        benchmark::DoNotOptimize(item.get());
    }
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}

// For reference: Qt's own DOM parse of the same text (it drops whitespace-only text, so we cannot use it).
void BM_QtSetContent(benchmark::State& state)
{
    const QString& text = document(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QDomDocument dom;
        // The explicit cast works whether setContent returns a plain bool or a result object that
        // converts to one.
        benchmark::DoNotOptimize(static_cast<bool>(dom.setContent(text)));
    }
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}

// The machine is shared: each is repeated and the ratios use the fastest repetition, in CPU time.
double fastest(const std::vector<double>& times)
{
    // Needs at least one time, since an empty vector has no minimum to dereference; the five
    // repetitions registered below provide them.
    return *std::min_element(times.begin(), times.end());
}
// The arguments 0 and 1 select the document and end up in the run's key, as in "BM_Decode/1". The
// statistic's name "min" is what RatioReporter looks for, so the two must change together.
#define PW_BENCH(name)                                                                                                 \
    BENCHMARK(name)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ComputeStatistics("min", fastest)
PW_BENCH(BM_StreamReader);
PW_BENCH(BM_Decode);
PW_BENCH(BM_DecodeViaTree);
PW_BENCH(BM_QtSetContent);

// Keeps the time per iteration of each run so the ratios can be printed after the console report.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Single repetitions and the library's own aggregates are passed over. The adjusted
            // time comes in the run's unit, milliseconds for all registered here, so 12 ms is
            // stored as 0.012 s; another unit would need another divisor.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
                mTimes[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedCPUTime() / 1e3;
        }
        // Without this call the usual console table would not appear.
        ConsoleReporter::ReportRuns(runs);
    }

    // Call it after the benchmarks have run. The names in each array are in the order of
    // document()'s argument and must match the keys ReportRuns builds.
    void printRatios() const
    {
        const char* names[] = { "10,000 dictionary entries", "5 MB binary value" };
        const char* bareRuns[] = { "BM_StreamReader/0", "BM_StreamReader/1" };
        const char* decodeRuns[] = { "BM_Decode/0", "BM_Decode/1" };
        const char* treeRuns[] = { "BM_DecodeViaTree/0", "BM_DecodeViaTree/1" };
        const char* qtRuns[] = { "BM_QtSetContent/0", "BM_QtSetContent/1" };
        for (int which = 0; which < 2; ++which) {
            const auto bare = mTimes.find(bareRuns[which]);
            const auto decode = mTimes.find(decodeRuns[which]);
            const auto tree = mTimes.find(treeRuns[which]);
            const auto qt = mTimes.find(qtRuns[which]);
            // A command-line filter can leave runs out; without both of these times there is no
            // main ratio, so the document is skipped. The tree and DOM figures are optional extras
            // on the same line.
            if (bare == mTimes.end() || decode == mTimes.end())
                continue;
            // Stored seconds go back to milliseconds for display, while the ratio needs no
            // conversion: 0.030 s against 0.010 s prints 3.00x.
            std::printf("%s: parse + decode %.2f ms, bare QXmlStreamReader %.2f ms, ratio %.2fx", names[which],
                decode->second * 1e3, bare->second * 1e3, decode->second / bare->second);
            if (tree != mTimes.end())
                std::printf(" (via the tree %.2fx)", tree->second / bare->second);
            if (qt != mTimes.end())
                std::printf(" (QDomDocument::setContent alone %.2fx)", qt->second / bare->second);
            std::printf("\n");
        }
    }

private:
    // Fastest CPU time per iteration in seconds, keyed by function name and argument, such as
    // "BM_StreamReader/0".
    std::map<std::string, double> mTimes;
};

}

int main(int argc, char** argv)
{
    initializeInterleaved(argc, argv);
    // One pass of each first, so that whichever runs first does not pay for the allocator's first growth.
    for (int which = 0; which < 2; ++which) {
        // The call to document() also builds the texts here, ahead of any timing.
        QXmlStreamReader reader(document(which));
        while (!reader.atEnd())
            reader.readNext();
        benchmark::DoNotOptimize(TransportManager::decodeDocument(document(which)).get());
        benchmark::DoNotOptimize(TransportManager::DecodeTransportableItem(Xml::load(document(which))).get());
    }
    std::printf("Document sizes: dictionary %lld characters, binary %lld characters\n",
        static_cast<long long>(document(0).size()), static_cast<long long>(document(1).size()));
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
