// The first paint of an imported page, side by side with painting its background alone, with the peak
// memory of each: a 50,000-area page whose areas all lie in view (a 2400 x 1600 picture in a canvas of that
// size), the same number spread over a 4000 x 3000 picture seen through a 1200 x 800 view, and one area of
// 10,000 criss-crossing points. Each case runs in a child process of its own, so that the peak memory is its
// own; the fastest of three runs is reported. Goals: a first paint within 1 s and a peak within 1.5 times
// that of the import alone.
//
// The same pages are also opened in a map window, as the program opens them, and the window's first paint
// (the canvas in the window's own view, the list and the bars around it) is timed from the open's end to
// the end of the paint that shows the canvas.
#include "ChildCase.h"
#include "app/ProgramServices.h"
#include "canvas/DrawingCanvas.h"
#include "docwindow/WNDDrawWindow.h"
#include "framework/Picture.h"
#include "mapio/HTMLPage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

struct Scene {
    const char* name;
    int areas;
    int pointsPerPolygon; // 0: rectangles, circles and 8-point polygons in turn
    QSize picture;
    QSize view;
};

const Scene kScenes[] = {
    { "50,000 areas, all in view", 50000, 0, QSize(2400, 1600), QSize(2400, 1600) },
    { "50,000 areas, 1200 x 800 view", 50000, 0, QSize(4000, 3000), QSize(1200, 800) },
    { "one polygon of 10,000 points", 1, 10000, QSize(1200, 800), QSize(1200, 800) },
};

QByteArray pageFor(const Scene& scene)
{
    QByteArray page = "<html><body>\n<img src=\"picture.png\" usemap=\"#m\">\n<map name=\"m\">\n";
    QRandomGenerator rng(5);
    const int w = scene.picture.width();
    const int h = scene.picture.height();
    for (int i = 0; i < scene.areas; ++i) {
        QByteArray coords;
        QByteArray shape;
        if (scene.pointsPerPolygon > 0) {
            shape = "poly";
            for (int k = 0; k < scene.pointsPerPolygon; ++k) {
                coords += QByteArray::number(rng.bounded(w)) + ',' + QByteArray::number(rng.bounded(h));
                if (k + 1 < scene.pointsPerPolygon)
                    coords += ',';
            }
        } else {
            const int size = 10 + int(rng.bounded(51));
            const int x = int(rng.bounded(w - size));
            const int y = int(rng.bounded(h - size));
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
                for (int k = 0; k < 8; ++k) {
                    const double angle = 2 * M_PI * k / 8;
                    const double r = size / 2 * (0.5 + rng.bounded(0.5));
                    coords += QByteArray::number(x + size / 2 + int(r * std::cos(angle))) + ','
                        + QByteArray::number(y + size / 2 + int(r * std::sin(angle)));
                    if (k < 7)
                        coords += ',';
                }
            }
        }
        page += "<area shape=\"" + shape + "\" coords=\"" + coords + "\" href=\"a" + QByteArray::number(i)
            + ".html\" alt=\"Area " + QByteArray::number(i) + "\">\n";
    }
    return page + "</map>\n</body></html>\n";
}

// Notes when the canvas has had a paint event; the paint is over when the event loop returns.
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

// The "window" case: the page opened in a map window through the program's open path, then the window's
// first paint. Prints the milliseconds of the first paint, the peak memory and the open's milliseconds.
int runWindowCase(const QString& pagePath)
{
    QStandardPaths::setTestModeEnabled(true);
    ProgramServices::install();
    QPointer<WNDDrawWindow> window = new WNDDrawWindow;
    window->Constructor();
    PaintWatch watch;
    window->canvas()->installEventFilter(&watch);
    QElapsedTimer clock;
    clock.start();
    // Opening shows the window; its first paint comes from the event loop.
    window->RestoreItem(QFileInfo(pagePath));
    const double openMs = double(clock.nsecsElapsed()) / 1e6;
    if (!window || window->hasClosed())
        return 1;
    clock.restart();
    while (!watch.painted && clock.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    if (!watch.painted)
        return 1;
    const double paintMs = double(clock.nsecsElapsed()) / 1e6;
    std::printf("%.1f %ld %.1f\n", paintMs, ChildCase::peakKilobytes(), openMs);
    return 0;
}

// One case in this process: "import" loads the page, "paint" loads it and paints once, "background" paints
// the picture on a canvas without areas, "window" opens it in a map window and paints that. Prints the
// milliseconds of the step measured and the peak memory.
int runCase(const QString& folder, int sceneIndex, const QString& mode)
{
    const Scene& scene = kScenes[sceneIndex];
    const QString pagePath = QDir(folder).filePath(QStringLiteral("page%1.html").arg(sceneIndex));
    if (mode == QLatin1String("window"))
        return runWindowCase(pagePath);
    DrawingCanvas canvas;
    canvas.resize(scene.view);
    canvas.ensurePolished();
    const auto start = std::chrono::steady_clock::now();
    const QString text = HTMLPage::readFile(QFileInfo(pagePath)).value_or(QString());
    if (mode == QLatin1String("background")) {
        canvas.SetBackDrop(Picture::OpenAsPicture(QDir(folder).filePath(QStringLiteral("picture.png"))));
    } else if (!canvas.LoadHTML(text, QFileInfo(pagePath))) {
        return 1;
    }
    canvas.ScrollMe(
        (scene.picture.width() - scene.view.width()) / 2, (scene.picture.height() - scene.view.height()) / 2);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (mode != QLatin1String("import")) {
        QImage target(scene.view, QImage::Format_ARGB32_Premultiplied);
        const auto paintStart = std::chrono::steady_clock::now();
        canvas.render(&target, QPoint(), QRegion(), QWidget::DrawChildren);
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - paintStart).count();
    }
    std::printf("%.1f %ld\n", ms, ChildCase::peakKilobytes());
    return 0;
}

struct Measure {
    double ms = 0;
    long peakKb = 0;
    double openMs = 0; // the window's open, for the window case
};

Measure fastestOf(const QString& folder, int scene, const char* mode)
{
    Measure best { 1e300, 0 };
    for (int run = 0; run < 3; ++run) {
        const QList<QByteArray> fields = ChildCase::run({ folder, QString::number(scene), QString::fromLatin1(mode) });
        const double ms = fields.value(0).toDouble();
        const long kb = fields.value(1).toLong();
        if (ms < best.ms)
            best = { ms, kb, fields.value(2).toDouble() };
    }
    return best;
}

}

int main(int argc, char** argv)
{
    qputenv(
        "QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QStringList caseArgs;
    if (ChildCase::isCase(args, caseArgs))
        return caseArgs.size() == 3 ? runCase(caseArgs[0], caseArgs[1].toInt(), caseArgs[2]) : 1;

    QTemporaryDir folder;
    for (int i = 0; i < int(std::size(kScenes)); ++i) {
        QImage picture(kScenes[i].picture, QImage::Format_RGB32);
        picture.fill(QColor(90, 140, 200));
        picture.save(QDir(folder.path()).filePath(QStringLiteral("picture.png")));
        QFile page(QDir(folder.path()).filePath(QStringLiteral("page%1.html").arg(i)));
        if (!page.open(QIODevice::WriteOnly) || page.write(pageFor(kScenes[i])) < 0)
            return 1;
        page.close();
        const Measure import = fastestOf(folder.path(), i, "import");
        const Measure paint = fastestOf(folder.path(), i, "paint");
        const Measure background = fastestOf(folder.path(), i, "background");
        const Measure window = fastestOf(folder.path(), i, "window");
        std::printf("%s:\n  import %.0f ms, peak %.0f MB\n  first paint %.0f ms, peak %.0f MB (%.2fx the import's)\n"
                    "  background alone %.1f ms, peak %.0f MB\n"
                    "  in a map window: open %.0f ms, first paint %.0f ms, peak %.0f MB\n",
            kScenes[i].name, import.ms, import.peakKb / 1024.0, paint.ms, paint.peakKb / 1024.0,
            double(paint.peakKb) / double(import.peakKb), background.ms, background.peakKb / 1024.0, window.openMs,
            window.ms, window.peakKb / 1024.0);
        std::fflush(stdout);
    }
    return 0;
}
