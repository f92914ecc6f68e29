// What one action on one shape costs in the map window, in a map of 50,000 shapes against a map of 100: a
// click on a shape in the canvas, a click on a row of the shape list, Backspace in the list, undoing that
// removal, a new name typed into a row, an arrow-key step, Select All in the list and Edit > Clear. Both
// windows are opened through the program's open path from pages of shapes laid out in a grid, and each
// action goes through the window's real events; the time of an action includes the events it leaves queued
// (layouts and paints). Both maps show the same 100 shapes in view; the large one holds the others out of
// view. The two windows take turns in random order; each turn times a batch of actions, and the fastest and
// the median per action over the turns are reported. Goal: the large map within 2 times the small.
#include "app/ProgramServices.h"
#include "canvas/DrawingCanvas.h"
#include "docwindow/ListShapes.h"
#include "docwindow/WNDDrawWindow.h"
#include "shapes/sItem.h"
#include "undo/UndoStack.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItem>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

const QSize kPicture(3000, 2000);
constexpr int kBatch = 10;

// Rectangles apart from each other: the first 100 in a grid where the window's view opens (500 x 400 at the
// top-left corner), the others in a grid right of the view, so that both maps show the same shapes and the
// large one differs only in the shapes it holds. The shapes in view are the bottom of the drawing order, the
// hardest case for a click's search from the top.
QByteArray gridPage(int shapes)
{
    QByteArray page = "<html><body>\n<img src=\"picture.png\" usemap=\"#m\">\n<map name=\"m\">\n";
    const auto area = [&page](int i, int x, int y, int w, int h) {
        page += "<area shape=\"rect\" coords=\"" + QByteArray::number(x) + ',' + QByteArray::number(y) + ','
            + QByteArray::number(x + w) + ',' + QByteArray::number(y + h) + "\" href=\"a" + QByteArray::number(i)
            + ".html\" alt=\"Area " + QByteArray::number(i) + "\">\n";
    };
    const int inView = std::min(shapes, 100);
    for (int i = 0; i < inView; ++i)
        area(i, (i % 10) * 50 + 1, (i / 10) * 40 + 1, 48, 38);
    const int rest = shapes - inView;
    const int columns = std::max(1, int(std::ceil(std::sqrt(double(rest)))));
    const int cell = std::max(4, 2000 / columns);
    for (int i = 0; i < rest; ++i)
        area(inView + i, 1000 + (i % columns) * cell, (i / columns) * cell, cell - 2, cell - 2);
    return page + "</map>\n</body></html>\n";
}

WNDDrawWindow* openWindow(const QString& folder, int shapes)
{
    const QString path = QDir(folder).filePath(QStringLiteral("grid%1.html").arg(shapes));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(gridPage(shapes)) < 0)
        return nullptr;
    file.close();
    auto* window = new WNDDrawWindow;
    window->Constructor();
    window->RestoreItem(QFileInfo(path));
    if (window->hasClosed())
        return nullptr;
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    QCoreApplication::processEvents();
    return window;
}

void settle()
{
    QCoreApplication::processEvents();
}

// A shape whose centre lies in the canvas's view, picked at random.
int shapeInView(WNDDrawWindow& window, QRandomGenerator& rng, QPoint* centre = nullptr)
{
    DrawingCanvas& canvas = *window.canvas();
    // The shapes in view stand first, and those a removal and its undo brought back stand last.
    const auto count = quint32(canvas.shapes().size());
    for (int attempt = 0; attempt < 2000; ++attempt) {
        const quint32 pick = rng.bounded(std::min(count, 100u));
        const int index = int(attempt % 2 ? count - 1 - pick : pick);
        const sItem& shape = *canvas.shapes()[size_t(index)];
        const QPoint at((shape.LeftEdge() + shape.RightEdge()) / 2 - canvas.hPos(),
            (shape.TopEdge() + shape.BottomEdge()) / 2 - canvas.vPos());
        if (canvas.rect().adjusted(2, 2, -2, -2).contains(at)) {
            if (centre)
                *centre = at;
            return index;
        }
    }
    return 0;
}

// A row of the list that is in view.
int rowInView(WNDDrawWindow& window, QRandomGenerator& rng)
{
    ListShapes& list = *window.shapeList();
    const int shown = std::max(1, list.viewport()->height() / std::max(1, list.rowHeight()) - 1);
    return std::min(list.ListCount() - 1, list.ScrollPosition() + int(rng.bounded(shown)));
}

void clickRow(WNDDrawWindow& window, int row)
{
    ListShapes& list = *window.shapeList();
    const QRect cell = list.cellRect(row, 0);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
        list.toViewport(QPoint(ListShapes::kNameLeft + 10, cell.center().y())));
}

using Clock = std::chrono::steady_clock;

// One action: prepares (untimed), acts (timed), and puts the map back (untimed).
struct Action {
    const char* name;
    std::function<void(WNDDrawWindow&, QRandomGenerator&)> prepare;
    std::function<void(WNDDrawWindow&)> act;
    std::function<void(WNDDrawWindow&)> restore;
};

std::vector<Action> actions()
{
    auto centre = std::make_shared<QPoint>();
    auto row = std::make_shared<int>(0);
    const auto selectRow = [row](WNDDrawWindow& w, QRandomGenerator& rng) {
        *row = rowInView(w, rng);
        clickRow(w, *row);
        w.shapeList()->setFocus();
        settle();
    };
    const auto selectShape = [](WNDDrawWindow& w, QRandomGenerator& rng) {
        w.canvas()->SelectShape(shapeInView(w, rng));
        w.canvas()->setFocus();
        settle();
    };
    const auto undo = [](WNDDrawWindow& w) {
        w.uMgr()->Undo();
        settle();
    };
    auto shown = std::make_shared<std::shared_ptr<sItem>>();
    return {
        // Not an action of its own: what every action that changes the view pays for the canvas's paint.
        { "canvas paint, one shape redrawn",
            [shown](WNDDrawWindow& w, QRandomGenerator& rng) {
                *shown = w.canvas()->GetShape(shapeInView(w, rng));
                settle();
            },
            [shown](WNDDrawWindow& w) {
                w.canvas()->RefreshShape(*shown);
                w.canvas()->repaint();
            },
            nullptr },
        { "select by click in the canvas",
            [centre](WNDDrawWindow& w, QRandomGenerator& rng) {
                w.canvas()->SelectShape(-1);
                shapeInView(w, rng, centre.get());
                settle();
            },
            [centre](WNDDrawWindow& w) {
                QTest::mouseClick(w.canvas(), Qt::LeftButton, Qt::NoModifier, *centre);
                settle();
            },
            nullptr },
        { "select by list row",
            [row](WNDDrawWindow& w, QRandomGenerator& rng) {
                w.canvas()->SelectShape(-1);
                *row = rowInView(w, rng);
                settle();
            },
            [row](WNDDrawWindow& w) {
                clickRow(w, *row);
                settle();
            },
            nullptr },
        { "delete (Backspace in the list)", selectRow,
            [](WNDDrawWindow& w) {
                QTest::keyClick(w.shapeList(), Qt::Key_Backspace);
                settle();
            },
            undo },
        { "undo of a delete",
            [selectRow](WNDDrawWindow& w, QRandomGenerator& rng) {
                selectRow(w, rng);
                QTest::keyClick(w.shapeList(), Qt::Key_Backspace);
                settle();
            },
            undo, nullptr },
        { "rename (a row's new name)", selectRow,
            [row](WNDDrawWindow& w) {
                // What the list's editing field gives the row when the edit ends.
                w.shapeList()->rowItem(*row)->setText(0, QStringLiteral("Renamed %1").arg(*row));
                settle();
            },
            undo },
        { "arrow move", selectShape,
            [](WNDDrawWindow& w) {
                QTest::keyClick(w.canvas(), Qt::Key_Right);
                settle();
            },
            undo },
        { "select all (list)", selectRow,
            [](WNDDrawWindow& w) {
                w.shapeList()->_EditSelectAll_Action();
                settle();
            },
            nullptr },
        { "clear (Edit > Clear)", selectShape,
            [](WNDDrawWindow& w) {
                w._editclear_Action();
                settle();
            },
            undo },
    };
}

double timeBatch(WNDDrawWindow& window, const Action& action, QRandomGenerator& rng)
{
    double total = 0;
    for (int i = 0; i < kBatch; ++i) {
        if (action.prepare)
            action.prepare(window, rng);
        const auto start = Clock::now();
        action.act(window);
        total += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        if (action.restore)
            action.restore(window);
    }
    return total / kBatch;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}

// The offscreen platform warns at every window raise and size hint; the figures are what is wanted.
void quietWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

int main(int argc, char** argv)
{
    qInstallMessageHandler(quietWarnings);
    qputenv(
        "QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ProgramServices::install();
    // "--large N" sets the large map's size, "--turns N" the turns per window (at least 5), "--only TEXT" runs
    // the actions whose name holds the text.
    int large = 50000;
    int turns = 7;
    QString only;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--large"))
            large = std::max(100, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--turns"))
            turns = std::max(5, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--only"))
            only = args[i + 1];
    }
    // "--without-canvas-paint": the canvas does not paint, so that the figures show what the actions cost
    // apart from the canvas's own paint (the list, the lookups, the undo stack, the events).
    bool canvasPaints = true;
    for (const QString& arg : args) {
        if (arg == QLatin1String("--without-canvas-paint"))
            canvasPaints = false;
    }
    QTemporaryDir folder;
    QImage picture(kPicture, QImage::Format_RGB32);
    picture.fill(QColor(90, 140, 200));
    picture.save(QDir(folder.path()).filePath(QStringLiteral("picture.png")));
    WNDDrawWindow* small = openWindow(folder.path(), 100);
    WNDDrawWindow* big = openWindow(folder.path(), large);
    if (!small || !big) {
        std::fprintf(stderr, "a map did not open\n");
        return 1;
    }
    small->canvas()->setUpdatesEnabled(canvasPaints);
    big->canvas()->setUpdatesEnabled(canvasPaints);
    QRandomGenerator rng(3);
    std::printf("per action%s, microseconds: 100 shapes | %d shapes | ratio (fastest, median of %d turns)\n",
        canvasPaints ? "" : " without the canvas's paint", large, turns);
    for (const Action& action : actions()) {
        if (!only.isEmpty() && !QString::fromLatin1(action.name).contains(only))
            continue;
        std::vector<double> smallTimes;
        std::vector<double> bigTimes;
        for (int turn = 0; turn < turns; ++turn) {
            if (rng.bounded(2)) {
                smallTimes.push_back(timeBatch(*small, action, rng));
                bigTimes.push_back(timeBatch(*big, action, rng));
            } else {
                bigTimes.push_back(timeBatch(*big, action, rng));
                smallTimes.push_back(timeBatch(*small, action, rng));
            }
        }
        const double sf = *std::min_element(smallTimes.begin(), smallTimes.end());
        const double bf = *std::min_element(bigTimes.begin(), bigTimes.end());
        std::printf("%-32s fastest %8.0f | %8.0f | %5.2fx   median %8.0f | %8.0f | %5.2fx\n", action.name, sf, bf,
            bf / sf, median(smallTimes), median(bigTimes), median(bigTimes) / median(smallTimes));
        std::fflush(stdout);
    }
    delete small;
    delete big;
    return 0;
}
