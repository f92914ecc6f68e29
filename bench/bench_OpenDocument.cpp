// Opening a document through its window, as the program does (the window made, the file restored into it,
// the shape list built, the window shown and painted once), against loading the same file into a bare canvas
// of the window's canvas size and painting it. Pages of 5,000, 50,000 and 200,000 areas and projects of 10,000
// and 100,000 shapes. Every run is a child process of its own, so that the peak memory is its own; the two
// sides run in turn, in random order, at least five times each, and the fastest and the median are reported.
// Goals: the window within 1.5 times the bare canvas in time and in peak memory, and the window's time
// growing at most 4.5 times from 50,000 to 200,000 areas.
// "--only TEXT" runs the documents whose name holds the text, "--runs N" more runs per side.
#include "ChildCase.h"
#include "app/ProgramServices.h"
#include "canvas/DrawingCanvas.h"
#include "docwindow/WNDDrawWindow.h"
#include "mapio/HTMLPage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

struct Document {
    const char* name;
    int shapes;
    bool project;
};

const Document kDocuments[] = {
    { "page of 5,000 areas", 5000, false },
    { "page of 50,000 areas", 50000, false },
    { "page of 200,000 areas", 200000, false },
    { "project of 10,000 shapes", 10000, true },
    { "project of 100,000 shapes", 100000, true },
};

const QSize kPicture(3000, 2000);

QByteArray pageWith(int areas)
{
    QByteArray page = "<html><body>\n<img src=\"picture.png\" usemap=\"#m\">\n<map name=\"m\">\n";
    QRandomGenerator rng(7);
    for (int i = 0; i < areas; ++i) {
        const int size = 10 + int(rng.bounded(51));
        const int x = int(rng.bounded(kPicture.width() - size));
        const int y = int(rng.bounded(kPicture.height() - size));
        QByteArray shape;
        QByteArray coords;
        switch (i % 3) {
        case 0:
            shape = "rect";
            coords = QByteArray::number(x) + ',' + QByteArray::number(y) + ',' + QByteArray::number(x + size) + ','
                + QByteArray::number(y + size * 2 / 3);
            break;
        case 1:
            shape = "circle";
            coords = QByteArray::number(x + size / 2) + ',' + QByteArray::number(y + size / 2) + ','
                + QByteArray::number(size / 2);
            break;
        default:
            shape = "poly";
            for (int k = 0; k < 6; ++k) {
                const double angle = 2 * M_PI * k / 6;
                coords += QByteArray::number(x + size / 2 + int(size / 2 * std::cos(angle))) + ','
                    + QByteArray::number(y + size / 2 + int(size / 2 * std::sin(angle)));
                if (k < 5)
                    coords += ',';
            }
        }
        page += "<area shape=\"" + shape + "\" coords=\"" + coords + "\" href=\"a" + QByteArray::number(i)
            + ".html\" alt=\"Area " + QByteArray::number(i) + "\">\n";
    }
    return page + "</map>\n</body></html>\n";
}

QString fileOf(const QString& folder, int document)
{
    return QDir(folder).filePath(
        QStringLiteral("document%1.%2").arg(document).arg(kDocuments[document].project ? "zplw" : "html"));
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The documents and their picture; a project is the page of the same size read into a canvas and saved.
bool writeDocuments(const QString& folder)
{
    QImage picture(kPicture, QImage::Format_RGB32);
    picture.fill(QColor(90, 140, 200));
    if (!picture.save(QDir(folder).filePath(QStringLiteral("picture.png"))))
        return false;
    for (int i = 0; i < int(std::size(kDocuments)); ++i) {
        const QByteArray page = pageWith(kDocuments[i].shapes);
        if (!kDocuments[i].project) {
            if (!writeFile(fileOf(folder, i), page))
                return false;
            continue;
        }
        const QString pagePath = QDir(folder).filePath(QStringLiteral("source%1.html").arg(i));
        if (!writeFile(pagePath, page))
            return false;
        DrawingCanvas canvas;
        if (!canvas.LoadHTML(HTMLPage::decode(page), QFileInfo(pagePath)))
            return false;
        if (!writeFile(fileOf(folder, i), canvas.ProjectFileText(QStringLiteral("bench")).toUtf8()))
            return false;
    }
    return true;
}

// Notes the canvas's first paint, which ends the opening.
class PaintWatch final : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// "window": the program's open path. Prints the milliseconds to the first paint, the peak memory and the
// window's canvas size; then the CPU milliseconds of the same span.
int openInWindow(const QString& path)
{
    ProgramServices::install();
    const double cpuStart = ChildCase::cpuMilliseconds();
    const auto start = std::chrono::steady_clock::now();
    auto* window = new WNDDrawWindow;
    window->Constructor();
    window->RestoreItem(QFileInfo(path));
    if (window->hasClosed() || window->canvas()->shapes().empty())
        return 1;
    PaintWatch watch;
    window->canvas()->installEventFilter(&watch);
    window->show();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const double ms = msSince(start);
    std::printf("%.1f %ld %d %d %.1f\n", ms, ChildCase::peakKilobytes(), window->canvas()->width(),
        window->canvas()->height(), ChildCase::cpuMilliseconds() - cpuStart);
    return 0;
}

// "canvas": the same file into a bare canvas of the window's canvas size, painted once.
int openInCanvas(const QString& path, bool project, QSize size)
{
    const double cpuStart = ChildCase::cpuMilliseconds();
    const auto start = std::chrono::steady_clock::now();
    DrawingCanvas canvas;
    canvas.resize(size);
    canvas.ensurePolished();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = file.readAll();
    const bool loaded = project ? canvas.LoadProjectFileText(QString::fromUtf8(bytes))
                                : canvas.LoadHTML(HTMLPage::decode(bytes), QFileInfo(path));
    if (!loaded || canvas.shapes().empty())
        return 1;
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    canvas.render(&target, QPoint(), QRegion(), QWidget::DrawChildren);
    std::printf("%.1f %ld %.1f\n", msSince(start), ChildCase::peakKilobytes(), ChildCase::cpuMilliseconds() - cpuStart);
    return 0;
}

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Figures {
    std::vector<double> ms;
    std::vector<double> cpuMs; // less shaken than the wall clock on a busy machine
    std::vector<long> peakKb;
    double fastest() const { return *std::min_element(ms.begin(), ms.end()); }
    double median() const { return medianOf(ms); }
    double fastestCpu() const { return *std::min_element(cpuMs.begin(), cpuMs.end()); }
    double medianCpu() const { return medianOf(cpuMs); }
    long peak() const { return *std::min_element(peakKb.begin(), peakKb.end()); }
};

}

int main(int argc, char** argv)
{
    qputenv(
        "QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QStringList caseArgs;
    if (ChildCase::isCase(args, caseArgs)) {
        if (caseArgs.size() == 2 && caseArgs[0] == QLatin1String("window"))
            return openInWindow(caseArgs[1]);
        if (caseArgs.size() == 5 && caseArgs[0] == QLatin1String("canvas"))
            return openInCanvas(
                caseArgs[1], caseArgs[2] == QLatin1String("project"), QSize(caseArgs[3].toInt(), caseArgs[4].toInt()));
        return 1;
    }

    // "--write-documents FOLDER" writes the documents there and ends (bench/whole-program.sh opens them in
    // the program): their names, one a line, on the standard output.
    if (args.size() == 3 && args[1] == QLatin1String("--write-documents")) {
        if (!QDir().mkpath(args[2]) || !writeDocuments(args[2]))
            return 1;
        for (int i = 0; i < int(std::size(kDocuments)); ++i)
            std::printf("%s\t%s\n", qPrintable(fileOf(args[2], i)), kDocuments[i].name);
        return 0;
    }
    // Runs per side; "--runs N" asks for more. A document's name part given with "--only" runs that one.
    int runs = 5;
    QString only;
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs"))
            runs = std::max(5, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--only"))
            only = args[i + 1];
    }
    QTemporaryDir folder;
    if (!writeDocuments(folder.path())) {
        std::fprintf(stderr, "the documents could not be written\n");
        return 1;
    }
    QRandomGenerator order(11);
    double window50k = 0;
    for (int i = 0; i < int(std::size(kDocuments)); ++i) {
        const Document& document = kDocuments[i];
        if (!only.isEmpty() && !QString::fromLatin1(document.name).contains(only))
            continue;
        const QString path = fileOf(folder.path(), i);
        Figures window;
        Figures canvas;
        QStringList canvasSize;
        const auto runWindow = [&] {
            const QList<QByteArray> f = ChildCase::run({ QStringLiteral("window"), path });
            window.ms.push_back(f.value(0).toDouble());
            window.peakKb.push_back(f.value(1).toLong());
            canvasSize = { QString::fromLatin1(f.value(2)), QString::fromLatin1(f.value(3)) };
            window.cpuMs.push_back(f.value(4).toDouble());
        };
        const auto runCanvas = [&] {
            const QList<QByteArray> f = ChildCase::run(
                QStringList { QStringLiteral("canvas"), path, document.project ? "project" : "page" } + canvasSize);
            canvas.ms.push_back(f.value(0).toDouble());
            canvas.peakKb.push_back(f.value(1).toLong());
            canvas.cpuMs.push_back(f.value(2).toDouble());
        };
        // The first window run tells the canvas size the bare canvas is given.
        runWindow();
        runCanvas();
        for (int run = 1; run < runs; ++run) {
            if (order.bounded(2)) {
                runWindow();
                runCanvas();
            } else {
                runCanvas();
                runWindow();
            }
        }
        std::printf("%s (%d runs each):\n"
                    "  window  fastest %.0f ms, median %.0f ms (CPU %.0f, %.0f ms), peak %.0f MB\n"
                    "  canvas  fastest %.0f ms, median %.0f ms (CPU %.0f, %.0f ms), peak %.0f MB\n"
                    "  ratio   fastest %.2fx, median %.2fx (CPU %.2fx, %.2fx), peak %.2fx\n",
            document.name, runs, window.fastest(), window.median(), window.fastestCpu(), window.medianCpu(),
            window.peak() / 1024.0, canvas.fastest(), canvas.median(), canvas.fastestCpu(), canvas.medianCpu(),
            canvas.peak() / 1024.0, window.fastest() / canvas.fastest(), window.median() / canvas.median(),
            window.fastestCpu() / canvas.fastestCpu(), window.medianCpu() / canvas.medianCpu(),
            double(window.peak()) / double(canvas.peak()));
        if (!document.project && document.shapes == 50000)
            window50k = window.fastest();
        if (!document.project && document.shapes == 200000 && window50k > 0)
            std::printf("  window growth 50,000 -> 200,000 areas: %.2fx (fastest)\n", window.fastest() / window50k);
        std::fflush(stdout);
    }
    return 0;
}
