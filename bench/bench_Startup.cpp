// Start-up: from starting the process to its first document window painted, for the editor and for the
// smallest Qt program that shows one QMainWindow, both built with the same Qt. The two are started in
// turn, round after round (which one goes first alternates), so that a busy spell of the shared machine
// falls on both; the fastest and the median of each, and their ratios, are printed at the end.
// The platform is the benchmark's own QT_QPA_PLATFORM (offscreen when unset): `QT_QPA_PLATFORM=xcb
// DISPLAY=:N bench_Startup` times the two under an X server. Wall-clock time: a start-up is mostly loading.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

namespace {

struct Program {
    const char* name;
    const char* text; // what it prints once its first window is painted
    std::vector<double> ms;
};

Program gPrograms[2] = {
    { "plotweave", "window shown: Untitled Map", {} },
    { "startup_reference_mainwindow", "window shown", {} },
};

// Milliseconds until the program writes the text, or a negative number when it never does.
double timeToFirstWindow(const QString& program, const QString& text)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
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

double fastest(std::vector<double> ms)
{
    return *std::min_element(ms.begin(), ms.end());
}

double median(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const size_t n = ms.size();
    return n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
}

// One round: both programs, the first of them alternating from round to round. The time of the round is
// the editor's.
void BM_StartupInterleaved(benchmark::State& state)
{
    int round = 0;
    for (auto _ : state) {
        double editor = 0;
        for (int k = 0; k < 2; ++k) {
            Program& program = gPrograms[(round + k) % 2];
            const double ms = timeToFirstWindow(sibling(program.name), QLatin1String(program.text));
            if (ms < 0) {
                state.SkipWithError("a program showed no window");
                return;
            }
            program.ms.push_back(ms);
            if (&program == &gPrograms[0])
                editor = ms;
        }
        state.SetIterationTime(editor / 1000.0);
        ++round;
    }
}

BENCHMARK(BM_StartupInterleaved)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const Program& editor = gPrograms[0];
    const Program& minimal = gPrograms[1];
    if (editor.ms.empty() || editor.ms.size() != minimal.ms.size())
        return 1;
    const QByteArray platform = qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ? qgetenv("QT_QPA_PLATFORM") : "offscreen";
    std::printf(
        "Start-up to the first window (%s, %zu runs each, interleaved):\n", platform.constData(), editor.ms.size());
    std::printf("  Plotweave  fastest %.1f ms, median %.1f ms\n", fastest(editor.ms), median(editor.ms));
    std::printf("  minimal Qt fastest %.1f ms, median %.1f ms\n", fastest(minimal.ms), median(minimal.ms));
    std::printf("  ratio      fastest %.2f, median %.2f\n", fastest(editor.ms) / fastest(minimal.ms),
        median(editor.ms) / median(minimal.ms));
    return 0;
}
