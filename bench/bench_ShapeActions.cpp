// What one action on one shape costs in the map window, in a map of 50,000 shapes against a map of 100: a
// click on a shape in the canvas, a click on a row of the shape list, Backspace in the list, undoing that
// removal, a new name typed into a row, an arrow-key step, Select All in the list and Edit > Clear. Both
// windows are opened through the program's open path from pages of shapes laid out in a grid, and each action
// goes through the window's real events; the time of an action includes the events it leaves queued (layouts
// and paints). The two windows take turns in random order; each turn times a batch of actions, and the
// fastest and the median per action over the turns are reported. Goal: the large map within 2 times the small.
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

// Rectangles in a grid, row by row, so that each lies apart from the others.
QByteArray gridPage(int shapes)
{
    const int columns = std::max(10, int(std::ceil(std::sqrt(double(shapes) * 1.5))));
    const int cellW = std::max(4, kPicture.width() / columns);
    const int rows = (shapes + columns - 1) / columns;
    const int cellH = std::max(4, kPicture.height() / std::max(1, rows));
    QByteArray page = "<html><body>\n<img src=\"picture.png\" usemap=\"#m\">\n<map name=\"m\">\n";
    for (int i = 0; i < shapes; ++i) {
        const int x = (i % columns) * cellW;
        const int y = (i / columns) * cellH;
        page += "<area shape=\"rect\" coords=\"" + QByteArray::number(x + 1) + ',' + QByteArray::number(y + 1) + ','
            + QByteArray::number(x + cellW - 1) + ',' + QByteArray::number(y + cellH - 1) + "\" href=\"a"
            + QByteArray::number(i) + ".html\" alt=\"Area " + QByteArray::number(i) + "\">\n";
    }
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
    DrawingCanvas& canvas = *window.DrawingCanvas1;
    for (int attempt = 0; attempt < 10000; ++attempt) {
        const int index = int(rng.bounded(quint32(canvas.shapes.size())));
        const sItem& shape = *canvas.shapes[size_t(index)];
        const QPoint at((shape.LeftEdge() + shape.RightEdge()) / 2 - canvas.HPos,
            (shape.TopEdge() + shape.BottomEdge()) / 2 - canvas.VPos);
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
    ListShapes& list = *window.LSTShapes;
    const int shown = std::max(1, list.viewport()->height() / std::max(1, list.rowHeight()) - 1);
    return std::min(list.ListCount() - 1, list.ScrollPosition() + int(rng.bounded(shown)));
}

void clickRow(WNDDrawWindow& window, int row)
{
    ListShapes& list = *window.LSTShapes;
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
        w.LSTShapes->setFocus();
        settle();
    };
    const auto selectShape = [](WNDDrawWindow& w, QRandomGenerator& rng) {
        w.DrawingCanvas1->SelectShape(shapeInView(w, rng));
        w.DrawingCanvas1->setFocus();
        settle();
    };
    const auto undo = [](WNDDrawWindow& w) {
        w.uMgr()->Undo();
        settle();
    };
    return {
        { "select by click in the canvas",
            [centre](WNDDrawWindow& w, QRandomGenerator& rng) {
                w.DrawingCanvas1->SelectShape(-1);
                shapeInView(w, rng, centre.get());
                settle();
            },
            [centre](WNDDrawWindow& w) {
                QTest::mouseClick(w.DrawingCanvas1, Qt::LeftButton, Qt::NoModifier, *centre);
                settle();
            },
            nullptr },
        { "select by list row",
            [row](WNDDrawWindow& w, QRandomGenerator& rng) {
                w.DrawingCanvas1->SelectShape(-1);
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
                QTest::keyClick(w.LSTShapes, Qt::Key_Backspace);
                settle();
            },
            undo },
        { "undo of a delete",
            [selectRow](WNDDrawWindow& w, QRandomGenerator& rng) {
                selectRow(w, rng);
                QTest::keyClick(w.LSTShapes, Qt::Key_Backspace);
                settle();
            },
            undo, nullptr },
        { "rename (a row's new name)", selectRow,
            [row](WNDDrawWindow& w) {
                // What the list's editing field gives the row when the edit ends.
                w.LSTShapes->rowItem(*row)->setText(0, QStringLiteral("Renamed %1").arg(*row));
                settle();
            },
            undo },
        { "arrow move", selectShape,
            [](WNDDrawWindow& w) {
                QTest::keyClick(w.DrawingCanvas1, Qt::Key_Right);
                settle();
            },
            undo },
        { "select all (list)", selectRow,
            [](WNDDrawWindow& w) {
                w.LSTShapes->_EditSelectAll_Action();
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

int main(int argc, char** argv)
{
    qputenv(
        "QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ProgramServices::install();
    // "--large N" sets the large map's size, "--turns N" the turns per window (at least 5).
    int large = 50000;
    int turns = 7;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--large"))
            large = std::max(100, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--turns"))
            turns = std::max(5, args[i + 1].toInt());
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
    QRandomGenerator rng(3);
    std::printf(
        "per action, microseconds: 100 shapes | %d shapes | ratio (fastest, median of %d turns)\n", large, turns);
    for (const Action& action : actions()) {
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
