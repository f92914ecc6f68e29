// Painting the drawing canvas (1200 x 800) over an opaque 4000 x 3000 background (as a JPEG loads) with 1,000
// and 10,000 shapes (rectangles, circles and 8-point polygons spread over the whole picture, 75 % transparent)
// at zoom 1 and 4, once at a fixed view and once scrolling 10 pixels before every paint. Each paint is
// followed, in the same iteration, by a paint of the same view of the background alone on a canvas without
// shapes; the "ratio" counter is the time with shapes over the time of the background alone (goal for 1,000
// shapes: at most 1.5). At a fixed view every paint after the second is a copy of the view the canvas composed
// (nothing drawn changed); scrolling draws every paint whole, as the first paint of a view does.
// The "scroll" value 2 scrolls a shown canvas as the window's scroll bars do, through the screen: the time
// runs from the scroll to the end of the paint it asks for, against the background alone painted whole.
//
// Shapes are 10 to 60 picture pixels across, so that 10,000 of them cover the picture about once, as a
// dense map would. The last runs use shapes 20 to 220 pixels across instead, which cover the picture
// 1.2 times at 1,000 shapes: there every visible pixel is blended about once more than it is copied.
//
// Runs repeat five times, interleaved in random order; "min" is the fastest. The "cache_kib" counter is
// the memory the shapes in view keep for their drawing, per shape, after the runs.
#include "Interleaved.h"
#include "canvas/DrawingCanvas.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "shapes/PictureCacheBudget.h"
#include "shapes/sCircle.h"
#include "shapes/sPolygon.h"
#include "shapes/sRectangle.h"

#include <QApplication>
#include <QImage>
#include <QRandomGenerator>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr int kPictureWidth = 4000;
constexpr int kPictureHeight = 3000;
constexpr int kCanvasWidth = 1200;
constexpr int kCanvasHeight = 800;

const std::shared_ptr<Picture>& background()
{
    static const std::shared_ptr<Picture> picture = [] {
        QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
        QRandomGenerator rng(7);
        Graphics g(image);
        for (int y = 0; y < kPictureHeight; y += 50) {
            for (int x = 0; x < kPictureWidth; x += 50) {
                g.setForeColor(QColor(rng.bounded(256), rng.bounded(256), rng.bounded(256)));
                g.FillRect(x, y, 50, 50);
            }
        }
        return Picture::fromImage(image);
    }();
    return picture;
}

std::shared_ptr<sItem> randomShape(QRandomGenerator& rng, int i, int smallest, int largest)
{
    const int x = rng.bounded(kPictureWidth - largest);
    const int y = rng.bounded(kPictureHeight - largest);
    const int w = smallest + rng.bounded(largest - smallest + 1);
    const int h = smallest + rng.bounded(largest - smallest + 1);
    switch (i % 3) {
    case 0: {
        auto box = std::make_shared<sRectangle>();
        box->SetLeft(x);
        box->SetTop(y);
        box->SetWidth(w);
        box->SetHeight(h);
        return box;
    }
    case 1: {
        auto circle = std::make_shared<sCircle>();
        circle->SetLeft(x);
        circle->SetTop(y);
        circle->SetWidth(w);
        circle->SetHeight(w);
        return circle;
    }
    default: {
        auto polygon = std::make_shared<sPolygon>();
        for (int k = 0; k < 8; ++k) {
            const double angle = 2 * M_PI * k / 8;
            const double r = (w / 2) * (0.5 + rng.bounded(0.5));
            polygon->Points.push_back(x + w / 2 + int32_t(r * std::cos(angle)));
            polygon->Points.push_back(y + w / 2 + int32_t(r * std::sin(angle)));
        }
        polygon->setClosed(true);
        // Closing selects a polygon; the map's shapes are drawn unselected.
        polygon->SetSelected(false);
        return polygon;
    }
    }
}

// A canvas over the shared background, zoomed, its view in the middle of the picture.
std::unique_ptr<DrawingCanvas> canvasWith(int shapes, double zoom, bool large)
{
    auto canvas = std::make_unique<DrawingCanvas>();
    canvas->resize(kCanvasWidth, kCanvasHeight);
    canvas->ensurePolished();
    canvas->setUndoSuppressed(true);
    canvas->SetBackDrop(background());
    QRandomGenerator rng(11);
    for (int i = 0; i < shapes; ++i)
        canvas->appendShape(large ? randomShape(rng, i, 20, 220) : randomShape(rng, i, 10, 60));
    canvas->UpdatePreferences();
    canvas->Zoom(zoom);
    canvas->ScrollMe(
        int(kPictureWidth * zoom / 2 - kCanvasWidth / 2), int(kPictureHeight * zoom / 2 - kCanvasHeight / 2));
    return canvas;
}

double paintSeconds(DrawingCanvas& canvas, QImage& target)
{
    const auto start = std::chrono::steady_clock::now();
    canvas.render(&target, QPoint(), QRegion(), QWidget::DrawChildren);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Arguments: the number of shapes, the zoom in quarters, 1 to scroll 10 pixels before every paint, and 1 for
// the large shapes.
void BM_CanvasPaint(benchmark::State& state)
{
    const int shapes = int(state.range(0));
    const double zoom = state.range(1) / 4.0;
    const bool scrolling = state.range(2) != 0;
    const bool onScreen = state.range(2) == 2;
    const auto withShapes = canvasWith(shapes, zoom, state.range(3) != 0);
    if (onScreen) {
        withShapes->show();
        QCoreApplication::processEvents();
    }
    const auto alone = canvasWith(0, zoom, false);
    QImage target(kCanvasWidth, kCanvasHeight, QImage::Format_ARGB32_Premultiplied);
    // Warm: every visible shape builds its cached picture in the first paint.
    paintSeconds(*withShapes, target);
    paintSeconds(*alone, target);

    const int h = withShapes->hPos();
    const int v = withShapes->vPos();
    double shapesTime = 0;
    double backgroundTime = 0;
    int step = 0;
    for (auto _ : state) {
        const int offset = (step++ % 2) * 10;
        if (scrolling) {
            if (!onScreen)
                withShapes->ScrollMe(h + offset, v + offset);
            alone->ScrollMe(h + offset, v + offset);
        }
        double t = 0;
        if (onScreen) {
            // The scroll above asked for the paint; it is made when the window handles its update.
            const auto start = std::chrono::steady_clock::now();
            withShapes->ScrollMe(h + offset, v + offset);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        } else {
            t = paintSeconds(*withShapes, target);
        }
        state.SetIterationTime(t);
        shapesTime += t;
        backgroundTime += paintSeconds(*alone, target);
    }
    state.counters["background_ms"] = 1e3 * backgroundTime / double(state.iterations());
    state.counters["ratio"] = shapesTime / backgroundTime;
    int64_t inView = 0;
    int64_t cacheBytes = 0;
    const int right = withShapes->hPos() + withShapes->width();
    const int bottom = withShapes->vPos() + withShapes->height();
    for (const std::shared_ptr<sItem>& shape : withShapes->shapes()) {
        if (shape->InDrawArea(withShapes->hPos(), withShapes->vPos(), right, bottom)) {
            ++inView;
            cacheBytes += PictureCacheBudget::bytesOf(*shape);
        }
    }
    state.counters["cache_kib"] = inView > 0 ? double(cacheBytes) / 1024.0 / double(inView) : 0.0;
}

double fastest(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

BENCHMARK(BM_CanvasPaint)
    ->ArgNames({ "shapes", "zoom_x4", "scroll", "large" })
    ->ArgsProduct({ { 1000, 10000 }, { 4, 16 }, { 0, 1 }, { 0 } })
    ->Args({ 1000, 4, 0, 1 })
    ->Args({ 1000, 16, 0, 1 })
    ->Args({ 1000, 4, 1, 1 })
    ->Args({ 1000, 16, 1, 1 })
    ->Args({ 1000, 4, 2, 0 })
    ->Args({ 1000, 4, 2, 1 })
    ->Args({ 10000, 4, 2, 0 })
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->Repetitions(5)
    ->ComputeStatistics("min", fastest);

}

int main(int argc, char** argv)
{
    qputenv(
        "QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    initializeInterleaved(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
