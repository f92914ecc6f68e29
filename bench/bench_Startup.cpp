// Start-up: from starting the process to its first document window painted, for the editor and for the
// smallest Qt program that shows one QMainWindow, measured in the same run on the offscreen platform.
// Prints the editor's fastest time as a ratio to the yardstick's (the machine is shared, so the fastest of
// several runs is the fairest figure). Wall-clock time: a start-up is mostly loading and waiting.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <limits>

namespace {

double gFastest[2] = { std::numeric_limits<double>::max(), std::numeric_limits<double>::max() };

// Milliseconds until the program writes the text, or a negative number when it never does.
double timeToFirstWindow(const QString& program, const QString& text)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("plotweave.app.debug=true"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QByteArray output;
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    double elapsed = -1;
    while (process.waitForReadyRead(30000)) {
        output += process.readAll();
        if (output.contains(text.toUtf8())) {
            elapsed = double(timer.nsecsElapsed()) / 1e6;
            break;
        }
    }
    process.kill();
    process.waitForFinished();
    return elapsed;
}

QString sibling(const char* name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(name));
}

void run(benchmark::State& state, int which, const char* program, const char* text)
{
    for (auto _ : state) {
        const double ms = timeToFirstWindow(sibling(program), QLatin1String(text));
        if (ms < 0) {
            state.SkipWithError("the program showed no window");
            return;
        }
        gFastest[which] = std::min(gFastest[which], ms);
        state.SetIterationTime(ms / 1000.0);
    }
}

void BM_StartupPlotweave(benchmark::State& state)
{
    run(state, 0, "plotweave", "window shown: Untitled Map");
}
void BM_StartupMinimalQt(benchmark::State& state)
{
    run(state, 1, "startup_reference_mainwindow", "window shown");
}

BENCHMARK(BM_StartupMinimalQt)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(BM_StartupPlotweave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (gFastest[0] < std::numeric_limits<double>::max() && gFastest[1] < std::numeric_limits<double>::max())
        std::printf("Start-up to the first window, fastest run: Plotweave %.1f ms, minimal Qt %.1f ms, ratio %.2f\n",
            gFastest[0], gFastest[1], gFastest[0] / gFastest[1]);
    return 0;
}
