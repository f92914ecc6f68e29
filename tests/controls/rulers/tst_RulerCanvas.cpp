// The ruler control: what it shows, the marker it moves, the operations it forwards, and two rulers
// driven the way the document window drives them.
#include "controls/rulers/FSPixels.h"
#include "controls/rulers/GraphicRuler.h"
#include "controls/rulers/RulerCanvas.h"
#include "framework/RuntimeException.h"
#include "support/Fakes.h"
#include "support/RulerTestSupport.h"
#include "support/TestMain.h"

#include <QMouseEvent>

using namespace RulerTest;

namespace {

constexpr QRgb kRed = 0xFF0000;

// A window with a canvas area and its two rulers, laid out like the document window: canvas at
// (219, 39), the top ruler above it from x 219, the left ruler beside it from y 38.
class Host : public QWidget {
public:
    RulerCanvas* topRuler;
    RulerCanvas* leftRuler;
    QRect canvas { 219, 39, 500, 300 };
    int presses = 0;

    Host()
    {
        resize(740, 360);
        topRuler = new RulerCanvas(this);
        topRuler->setGeometry(219, 23, 500, 16);
        leftRuler = new RulerCanvas(this);
        leftRuler->setGeometry(203, 38, 16, 300);
    }

    // The window's ruler set-up, at its opening and at every zoom change.
    void setUpRulers(double zoom, int hScroll, int vScroll)
    {
        topRuler->setRuler(std::make_shared<RecordingRuler>(topRuler->width(), topRuler->height(), 1));
        leftRuler->setRuler(std::make_shared<GraphicRuler>(leftRuler->width(), leftRuler->height(), 4));
        const auto style = std::make_shared<FSPixels>();
        if (topRuler->ruler()->scale != zoom) {
            topRuler->ruler()->scale = zoom;
            leftRuler->ruler()->scale = zoom;
        }
        topRuler->Reset(style, 3, 0.0);
        leftRuler->Reset(style, 3, 0.0);
        leftRuler->Scroll(vScroll);
        topRuler->Scroll(hScroll);
        leftRuler->SetOrigin(canvas.top() - leftRuler->y() - 1);
        topRuler->SetOrigin(canvas.left() - topRuler->x());
    }

    // The mouse over the window at (x, y).
    void mouseAt(int x, int y)
    {
        topRuler->MousePosition(x - topRuler->x(), 0);
        leftRuler->MousePosition(0, y - leftRuler->y());
    }

    RecordingRuler& top() const { return static_cast<RecordingRuler&>(*topRuler->ruler()); }

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

QImage shown(QWidget& w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}

class tst_RulerCanvas : public TestSupport::TestCase {
    Q_OBJECT

    static bool shownAndExposed(QWidget& w)
    {
        w.show();
        return QTest::qWaitForWindowExposed(&w);
    }

    // Shows the control at the size with a new ruler for that side, reset to the pixel style at zoom 1.
    static bool showingRuler(RulerCanvas& canvas, const QSize& size, int side)
    {
        canvas.resize(size);
        if (!shownAndExposed(canvas))
            return false;
        canvas.setRuler(std::make_shared<GraphicRuler>(size.width(), size.height(), side));
        canvas.Reset(std::make_shared<FSPixels>(), 3, 1.0);
        return true;
    }

private Q_SLOTS:
    void withoutRulerShowsNothing()
    {
        RulerCanvas canvas;
        canvas.resize(300, 16);
        QVERIFY(shownAndExposed(canvas));
        canvas.MousePosition(25, 0);
        const QImage image = shown(canvas);
        QCOMPARE(boxOf(image, kRed), QRect());
        QCOMPARE(boxOf(image, image.pixel(0, 0)), image.rect()); // one colour: the background
        QVERIFY_THROWS_EXCEPTION(NilObjectException, canvas.SetOrigin(5));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, canvas.Scroll(5));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, canvas.Reset(std::make_shared<FSPixels>(), 3, 1.0));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, canvas.Set3D(true));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, canvas.Transparent(false));
    }

    // The top ruler's marker follows x only, the left ruler's y only; 0 or less hides it.
    void marker_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("line"); // column (top ruler) or row (left ruler); -1 hidden
        QTest::newRow("top ruler at column 25") << 1 << QPoint(25, 0) << 25;
        QTest::newRow("top ruler ignores y") << 1 << QPoint(25, 9) << 25;
        QTest::newRow("top ruler at (0, 0) hides it") << 1 << QPoint(0, 0) << -1;
        QTest::newRow("top ruler at a negative x hides it") << 1 << QPoint(-5, 10) << -1;
        QTest::newRow("left ruler at row 7, x ignored") << 4 << QPoint(25, 7) << 7;
        QTest::newRow("left ruler at y 0 hides it") << 4 << QPoint(25, 0) << -1;
    }
    void marker()
    {
        QFETCH(int, side);
        QFETCH(QPoint, at);
        QFETCH(int, line);
        const bool horizontal = side == 1;
        RulerCanvas canvas;
        QVERIFY(showingRuler(canvas, horizontal ? QSize(300, 16) : QSize(16, 300), side));
        canvas.MousePosition(40, 40); // somewhere else first: it must be gone from there
        canvas.MousePosition(at.x(), at.y());
        const QImage image = shown(canvas);
        if (line < 0)
            QCOMPARE(boxOf(image, kRed), QRect());
        else if (horizontal)
            QCOMPARE(boxOf(image, kRed), QRect(line, 0, 1, 15));
        else
            QCOMPARE(boxOf(image, kRed), QRect(0, line, 15, 1));
        if (line >= 0)
            QCOMPARE(horizontal ? rowsOf(image, line, kRed) : columnsOf(image, line, kRed), range(0, 14, 2));
    }

    // A forwarded operation copies the ruler over the marker, which stays away until the next position.
    void forwardedOperationsCoverTheMarker()
    {
        RulerCanvas canvas;
        QVERIFY(showingRuler(canvas, QSize(300, 16), 1));
        canvas.MousePosition(25, 0);
        canvas.Scroll(30);
        QCOMPARE(shown(canvas), canvas.ruler()->rulerPic->image());
        QCOMPARE(columnsOf(shown(canvas), 2, 0x000000).mid(0, 1), QList<int>({ 70 })); // mark 100, scrolled 30
        canvas.MousePosition(25, 0);
        canvas.SetOrigin(10);
        QCOMPARE(boxOf(shown(canvas), kRed), QRect());
        canvas.MousePosition(25, 0);
        canvas.Reset(nullptr, 0, 2.0);
        QCOMPARE(boxOf(shown(canvas), kRed), QRect());
        QCOMPARE(shown(canvas), canvas.ruler()->rulerPic->image());
    }

    void set3dAndTransparentPutTheMarkerBackAtThePointer_data()
    {
        QTest::addColumn<bool>("threeD");
        QTest::newRow("Set3D") << true;
        QTest::newRow("Transparent") << false;
    }
    void set3dAndTransparentPutTheMarkerBackAtThePointer()
    {
        QFETCH(bool, threeD);
        RulerCanvas canvas;
        QVERIFY(showingRuler(canvas, QSize(300, 16), 1));
        canvas.MousePosition(25, 0);
        TestSupport::input().pointer = canvas.mapToGlobal(QPoint(140, 5));
        if (threeD) {
            canvas.Set3D(true);
            QVERIFY(canvas.ruler()->Draw3d);
        } else {
            canvas.Transparent(false);
            QVERIFY(!canvas.ruler()->transparent);
        }
        QCOMPARE(boxOf(shown(canvas), kRed), QRect(140, 0, 1, 15));
    }

    // Calls made on the ruler itself redraw its picture in place; the next paint shows that picture.
    void changesMadeOnTheRulerItselfShowAtTheNextPaint_data()
    {
        QTest::addColumn<QString>("call");
        QTest::newRow("Scroll") << "Scroll";
        QTest::newRow("Update") << "Update";
        QTest::newRow("Set3D") << "Set3D";
    }
    void changesMadeOnTheRulerItselfShowAtTheNextPaint()
    {
        QFETCH(QString, call);
        RulerCanvas canvas;
        QVERIFY(showingRuler(canvas, QSize(300, 16), 1));
        const QImage before = shown(canvas);
        GraphicRuler& ruler = *canvas.ruler();
        if (call == "Scroll") {
            ruler.Scroll(30);
        } else if (call == "Update") {
            ruler.SetOrigin(17.0);
            ruler.Update();
        } else {
            ruler.Set3D(true);
        }
        QVERIFY(ruler.rulerPic->image() != before);
        canvas.repaint();
        QCOMPARE(shown(canvas), ruler.rulerPic->image());
    }

    // Resized with its window, the control shows the ruler's new picture at its next paint.
    void resizedRulerShowsItsNewPicture()
    {
        RulerCanvas canvas;
        QVERIFY(showingRuler(canvas, QSize(300, 16), 1));
        canvas.resize(500, 16);
        canvas.ruler()->ChangeSize(500, 16);
        QCOMPARE(columnsOf(shown(canvas), 13, 0x000000), range(10, 490, 10));
    }

    // The document window's rulers: zoom 1.0 unscrolled puts the label 100 just right of the mark 100
    // pixels from the canvas's edge; scrolled right by 30 that mark stands at 70. The mouse over the
    // window moves both markers.
    void documentWindowRulers()
    {
        Host host;
        QVERIFY(shownAndExposed(host));
        host.setUpRulers(1.0, 0, 0);
        QCOMPARE(host.top().texts.mid(0, 2), QStringList({ "100", "200" }));
        QCOMPARE(host.top().positions.mid(0, 2), QList<int>({ 100, 200 }));
        QCOMPARE(columnsOf(shown(*host.topRuler), 2, 0x000000).mid(0, 1), QList<int>({ 100 }));
        QCOMPARE(rowsOf(shown(*host.leftRuler), 13, 0x000000), range(10, 290, 10));

        host.setUpRulers(1.0, 30, 0);
        QCOMPARE(columnsOf(shown(*host.topRuler), 2, 0x000000).mid(0, 1), QList<int>({ 70 }));

        host.mouseAt(250, 100);
        QCOMPARE(boxOf(shown(*host.topRuler), kRed), QRect(31, 0, 1, 15));
        QCOMPARE(boxOf(shown(*host.leftRuler), kRed), QRect(0, 62, 15, 1));
    }

    // Zooming to 400% rebuilds both rulers with marks every 200 pixels labelled 50, 100, 150.
    void documentWindowRulersAtZoomFour()
    {
        Host host;
        QVERIFY(shownAndExposed(host));
        host.setUpRulers(1.0, 0, 0);
        host.setUpRulers(4.0, 0, 0);
        QCOMPARE(host.topRuler->ruler()->scale, 4.0);
        QCOMPARE(host.leftRuler->ruler()->scale, 4.0);
        QCOMPARE(host.top().texts, QStringList({ "50", "100", "150" }));
        QCOMPARE(host.top().positions, QList<int>({ 200, 400, 600 }));
        QCOMPARE(columnsOf(shown(*host.topRuler), 13, 0x000000), range(20, 480, 20));
        QCOMPARE(rowsOf(shown(*host.leftRuler), 13, 0x000000), range(20, 280, 20));
        QCOMPARE(columnsOf(shown(*host.topRuler), 2, 0x000000).mid(0, 1), QList<int>({ 200 }));
    }

    // Presses on a ruler are the window's business.
    void pressesReachTheWindow()
    {
        Host host;
        QVERIFY(shownAndExposed(host));
        host.setUpRulers(1.0, 0, 0);
        QTest::mouseClick(host.topRuler, Qt::LeftButton, {}, QPoint(50, 8));
        QTest::mouseClick(host.leftRuler, Qt::LeftButton, {}, QPoint(8, 50));
        QCOMPARE(host.presses, 2);
    }
};

PW_TEST_MAIN(tst_RulerCanvas)
#include "tst_RulerCanvas.moc"
