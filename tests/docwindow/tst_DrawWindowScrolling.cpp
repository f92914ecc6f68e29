// The scroll bars, rulers and guide drags of the map window: the bars' ranges for pictures and zooms,
// the bars as the one road to the canvas's and rulers' offsets, the wheel, and guides pulled out of the
// rulers.
#include "canvas/CanvasGuide.h"
#include "controls/listbox/MegaListbox.h"
#include "controls/rulers/FSPixels.h"
#include "controls/rulers/GraphicRuler.h"
#include "controls/rulers/RulerCanvas.h"
#include "docwindow/ListShapes.h"
#include "support/CanvasMouse.h"
#include "support/DrawWindowFixture.h"
#include "support/TestMain.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QScrollBar>
#include <QSignalSpy>

using namespace TestSupport;

namespace {

// The region of every paint the watched widget gets.
class PaintRegions : public QObject {
public:
    // Grows with each paint until the test empties it, so several paints between two checks count
    // as one region.
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // The event is only noted, not taken: with true the widget would never paint.
        return false;
    }
};

// Delivers a drop as the platform does: the drag's entry, then the drop when the entry was taken.
void dropOn(QWidget* target, const QMimeData& data, const QPoint& at)
{
    // The events are sent directly and handled before the function returns, so a caller can look
    // at the result at once and the data only has to live that long.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    // A target that does not accept the entry gets no drop, as in a real drag, so a refused drag
    // leaves no trace in the target.
    if (!enter.isAccepted())
        return;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

}

// Drives the map window's scroll bars, zoom, wheel and rulers and checks that bars, canvas and
// rulers agree on one position. The scrolling tests give the window a picture, set a bar or a zoom
// level, and expect the canvas's hPos and vPos and the ruler offsets to equal the bar values. The
// numbers rest on a canvas of 600 by 518, which with the default picture gives limits of 400 and
// 282 at 100%. The paint test compares the real screen with a fresh paint, and the guide test
// takes the place of the platform's drag loop.
class tst_DrawWindowScrolling : public TestSupport::TestCase {
    Q_OBJECT
private:
    DrawWindowLog log;
    // Becomes null by itself if the window is deleted during a test, so the cleanup is not handed
    // a dangling pointer.
    QPointer<WNDDrawWindow> window;

    QString bars() const
    {
        // Maximum, page step and single step are joined into one text, so a failed comparison
        // shows all six numbers at once. The bar's position is not part of it.
        const auto text = [](const QScrollBar* bar) {
            return QStringLiteral("%1,%2,%3").arg(bar->maximum()).arg(bar->pageStep()).arg(bar->singleStep());
        };
        return text(window->horizontalScrollBar()) + " / " + text(window->verticalScrollBar());
    }

protected:
    void initTest() override { window = startDrawWindowTest(log); }

    void cleanupTest() override { endDrawWindowTest(window); }

private Q_SLOTS:
    void barsFitThePictureAtTheZoom_data()
    {
        QTest::addColumn<QSize>("picture"); // empty: no picture
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("expected"); // HScroll max,page,line / VScroll max,page,line

        // The maximum is the zoomed picture less the canvas: 1000 - 600 = 400 and 800 - 518 = 282.
        QTest::newRow("1000x800 at 100%") << QSize(1000, 800) << "100%"
                                          << "400,400,10 / 282,282,10";
        // Zoomed to 2000 by 1600, the picture leaves 1400 and 1082. The page steps are here
        // smaller than the range: 500 and 400, half the picture's own size.
        QTest::newRow("1000x800 at 200%") << QSize(1000, 800) << "200%"
                                          << "1400,500,10 / 1082,400,10";
        // A quarter of the picture is 1000 by 750, so 400 and 232 remain.
        QTest::newRow("4000x3000 at 25%") << QSize(4000, 3000) << "25%"
                                          << "400,400,10 / 232,232,10";
        // The wide range of 1800 is the one case with a single step above 10.
        QTest::newRow("2400x600 at 100%") << QSize(2400, 600) << "100%"
                                          << "1800,1800,18 / 82,82,10";
        // A picture smaller than the canvas gives a maximum of 0, never a negative one.
        QTest::newRow("300x200 at 100%") << QSize(300, 200) << "100%"
                                         << "0,0,10 / 0,0,10";
        QTest::newRow("no picture at 100%") << QSize() << "100%"
                                            << "0,0,10 / 0,0,10";
        // Without a picture the zoom makes no difference: there is nothing to scroll.
        QTest::newRow("no picture at 800%") << QSize() << "800%"
                                            << "0,0,10 / 0,0,10";
    }
    void barsFitThePictureAtTheZoom()
    {
        QFETCH(QSize, picture);
        QFETCH(QString, level);
        QFETCH(QString, expected);
        // The expected ranges are all reckoned from this size, so a changed window layout fails
        // here first, where the cause is plain.
        QCOMPARE(window->canvas()->size(), QSize(600, 518));
        // A default QSize counts as empty, which is how the rows without a picture skip this.
        if (!picture.isEmpty())
            giveMapPicture(*window, picture);
        window->ZoomToLevel(level);
        QCOMPARE(bars(), expected);
    }

    void zoomingOutClampsTheBarsAndTheViewFollowsOnce()
    {
        giveMapPicture(*window);
        window->ZoomToLevel(QStringLiteral("200%"));
        // At 200% the limits are 1400 and 1082, so one bar stands at its end and the other just
        // before it; both are out of range once the zoom is back at 100%.
        window->horizontalScrollBar()->setValue(1400);
        window->verticalScrollBar()->setValue(1000);
        QCOMPARE(window->canvas()->hPos(), 1400);
        QCOMPARE(window->canvas()->vPos(), 1000);
        // The spies are made after the bars were placed, so they count only what the zoom sets
        // off.
        QSignalSpy horizontal(window->horizontalScrollBar(), &QScrollBar::valueChanged);
        QSignalSpy vertical(window->verticalScrollBar(), &QScrollBar::valueChanged);

        window->ZoomToLevel(QStringLiteral("100%"));
        QCOMPARE(window->horizontalScrollBar()->value(), 400);
        QCOMPARE(window->verticalScrollBar()->value(), 282);
        // One signal per bar: the view must go straight to the clamped value, not through one in
        // between.
        QCOMPARE(horizontal.count(), 1);
        QCOMPARE(vertical.count(), 1);
        QCOMPARE(window->canvas()->hPos(), 400);
        QCOMPARE(window->canvas()->vPos(), 282);
        QCOMPARE(window->topRulerCanvas()->ruler()->offset, 400);
        QCOMPARE(window->leftRulerCanvas()->ruler()->offset, 282);
    }

    void eachBarMovesOnlyItsOwnAxis()
    {
        giveMapPicture(*window);
        window->verticalScrollBar()->setValue(100);
        window->horizontalScrollBar()->setValue(250);
        QCOMPARE(window->canvas()->hPos(), 250);
        QCOMPARE(window->canvas()->vPos(), 100);
        QCOMPARE(window->topRulerCanvas()->ruler()->offset, 250);
        QCOMPARE(window->leftRulerCanvas()->ruler()->offset, 100);
        // A second move of the horizontal bar, now with the vertical one away from zero, shows
        // that the other axis is not reset.
        window->horizontalScrollBar()->setValue(10);
        QCOMPARE(window->canvas()->vPos(), 100);
        QCOMPARE(window->leftRulerCanvas()->ruler()->offset, 100);
        QCOMPARE(window->topRulerCanvas()->ruler()->offset, 10);
    }

    void theCanvasScrollingItselfSetsTheBars()
    {
        giveMapPicture(*window);
        window->canvas()->SetHPos(300);
        // Far beyond the end on purpose: the canvas's own scrolling must stop at the bar's limit
        // of 282, and bar and ruler must show that value, not 5000.
        window->canvas()->SetVpos(5000);
        QCOMPARE(window->horizontalScrollBar()->value(), 300);
        QCOMPARE(window->verticalScrollBar()->value(), 282);
        QCOMPARE(window->topRulerCanvas()->ruler()->offset, 300);
        QCOMPARE(window->leftRulerCanvas()->ruler()->offset, 282);
    }

    void rulersAreRebuiltForTheZoomAndScrolledAsTheBars()
    {
        giveMapPicture(*window);
        window->ZoomToLevel(QStringLiteral("200%"));
        window->horizontalScrollBar()->setValue(30);
        window->verticalScrollBar()->setValue(40);
        const auto before = window->topRulerCanvas()->ruler();
        window->CreateRulers();
        // The rulers are replaced by new ones, so scale and offset have to be carried over;
        // without that they would no longer match the scrolled canvas.
        QVERIFY(window->topRulerCanvas()->ruler() != before);
        QCOMPARE(window->topRulerCanvas()->ruler()->scale, 2.0);
        QCOMPARE(window->leftRulerCanvas()->ruler()->scale, 2.0);
        QCOMPARE(window->topRulerCanvas()->ruler()->offset, 30);
        QCOMPARE(window->leftRulerCanvas()->ruler()->offset, 40);
    }

    // Building the rulers draws each of them once, and what it draws is what the ruler's own calls, one
    // after the other, draw.
    void rulersAreDrawnOnceAsTheyAreBuilt_data()
    {
        QTest::addColumn<QString>("zoom");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("v");
        // An empty zoom means that the test does not touch the zoom at all.
        QTest::newRow("a new window") << QString() << 0 << 0;
        QTest::newRow("scrolled at 200%") << QStringLiteral("200%") << 30 << 40;
        QTest::newRow("scrolled at 50%") << QStringLiteral("50%") << 5 << 7;
    }

    void rulersAreDrawnOnceAsTheyAreBuilt()
    {
        QFETCH(QString, zoom);
        QFETCH(int, h);
        QFETCH(int, v);
        // Large enough for the offsets of each row: even at 50% it is 1000 by 750, which leaves
        // ranges of 400 and 232 for the 5 and 7.
        giveMapPicture(*window, QSize(2000, 1500));
        if (!zoom.isEmpty())
            window->ZoomToLevel(zoom);
        window->horizontalScrollBar()->setValue(h);
        window->verticalScrollBar()->setValue(v);
        window->CreateRulers();
        for (RulerCanvas* canvas : { window->topRulerCanvas(), window->leftRulerCanvas() }) {
            GraphicRuler& built = *canvas->ruler();
            // Read before anything else draws, as the last check needs the count that building
            // alone produced.
            const uint64_t drawnWhileBuilt = built.rulerPic->version();
            // A deep copy, so that the picture as built is kept whatever is drawn into the ruler
            // afterwards.
            const QImage image = built.rulerPic->image().copy();

            // The same ruler through its own calls, as a ruler is moved later.
            GraphicRuler stepwise(canvas->width(), canvas->height(), built.side);
            stepwise.scale = built.scale;
            // Side, scale and text location come from the built ruler, so that a difference in the
            // image can only come from the way it was drawn.
            stepwise.Reset(std::make_shared<FSPixels>(), built.textlocation, 0.0);
            stepwise.Scroll(built.offset);
            // The origin is the canvas's edge seen from the ruler: the canvas's position less the
            // ruler's own, and one pixel less again for the left ruler.
            stepwise.SetOrigin(canvas == window->topRulerCanvas() ? window->canvas()->x() - canvas->x()
                                                                  : window->canvas()->y() - canvas->y() - 1);
            QCOMPARE(built.position, stepwise.position);
            QCOMPARE(image, stepwise.rulerPic->image());

            built.Update();
            // One Update adds what one drawing costs, and the count from building must be the
            // same. If a drawing adds 3, a ruler drawn once goes from 3 to 6 and 6 - 3 = 3 fits;
            // one drawn twice goes from 6 to 9, and 3 is not 6.
            QCOMPARE(drawnWhileBuilt, built.rulerPic->version() - drawnWhileBuilt);
        }
    }

    void theWheelScrollsThroughTheBarsUpToTheirLimits_data()
    {
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QPoint>("position"); // HPos, VPos afterwards, from (100, 100)
        // The delta is added to the position: 100 + 30 = 130 and 100 + 20 = 120.
        QTest::newRow("down and right") << QPoint(30, 20) << QPoint(130, 120);
        // Much too large both ways, so the result shows the limits themselves, 400 and 282, and in
        // the next row 0 and 0.
        QTest::newRow("beyond the ends") << QPoint(100000, 100000) << QPoint(400, 282);
        QTest::newRow("beyond the starts") << QPoint(-100000, -100000) << QPoint(0, 0);
    }
    void theWheelScrollsThroughTheBarsUpToTheirLimits()
    {
        QFETCH(QPoint, delta);
        QFETCH(QPoint, position);
        giveMapPicture(*window);
        window->horizontalScrollBar()->setValue(100);
        window->verticalScrollBar()->setValue(100);
        // The handler is called directly, which allows exact deltas on both axes; the test after
        // this one sends a real wheel event.
        QCOMPARE(window->DrawingCanvas1_MouseWheel(5, 5, delta.x(), delta.y()), false);
        QCOMPARE(QPoint(window->canvas()->hPos(), window->canvas()->vPos()), position);
        QCOMPARE(QPoint(window->horizontalScrollBar()->value(), window->verticalScrollBar()->value()), position);
    }

    void aWheelTurnOverTheCanvasScrolls()
    {
        giveMapPicture(*window);
        // An angle of -120 is one notch towards the user, which scrolls down.
        QWheelEvent wheel(QPointF(50, 50), window->canvas()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window->canvas(), &wheel);
        // How far one notch goes is left open; it only has to move, and the canvas has to move
        // with the bar.
        QVERIFY(window->verticalScrollBar()->value() > 0);
        QCOMPARE(window->canvas()->vPos(), window->verticalScrollBar()->value());
    }

    // After any scroll the screen shows what a whole paint of the new view shows: the pixels the view kept
    // moved to their place, the uncovered strips painted, a change waiting for its paint not lost on the way.
    void theScreenAfterAScrollIsAWholePaint_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QList<QPoint>>("steps"); // scroll bar values, one after the other
        QTest::addColumn<bool>("changeBetween"); // a shape moves before each step, unpainted
        QTest::addColumn<bool>("strips"); // a step within the view paints only what it uncovers

        // Steps along one axis, along both, back again, and a longer jump from 1,1 to 131,60, so
        // that strips are uncovered on every side.
        const QList<QPoint> small { { 10, 0 }, { 10, 7 }, { 0, 7 }, { 1, 1 }, { 131, 60 }, { 130, 61 } };
        QTest::newRow("100%: small steps every way") << "100%" << small << false << true;
        QTest::newRow("100%: steps of a view or more")
            << "100%" << QList<QPoint> { { 300, 0 }, { 0, 282 }, { 400, 282 }, { 395, 279 } } << false << false;
        // The strips are not checked here, since the moved shape needs paint of its own beyond
        // what the scroll uncovers.
        QTest::newRow("100%: a change waits as it scrolls") << "100%" << small << true << false;
        QTest::newRow("200%: small steps") << "200%" << small << false << false;
        QTest::newRow("200%: a change waits as it scrolls") << "200%" << small << true << false;
    }
    void theScreenAfterAScrollIsAWholePaint()
    {
        QFETCH(QString, level);
        QFETCH(QList<QPoint>, steps);
        QFETCH(bool, changeBetween);
        QFETCH(bool, strips);
        // A picture whose every pixel differs from its neighbours, so that a pixel out of place shows.
        QImage picture(1000, 800, QImage::Format_RGB32);
        // Red depends on x alone and green on y alone, and with odd factors each takes all 256
        // values before it repeats. A shifted picture could therefore look right only if it were
        // off by a multiple of 256 on both axes.
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, ((x + y) * 3) & 255));
        }
        DrawingCanvas& canvas = *window->canvas();
        canvas.SetBackDrop(Picture::fromImage(picture));
        const QStringList kinds { "RECT", "CIRC", "OVAL", "POLY" };
        // Six shapes of each kind run diagonally from 40,30 to 891,559, so that shapes are cut by
        // the view's edge as it scrolls.
        for (int i = 0; i < 24; ++i)
            canvas.CreateNewShape(kinds[i % 4], 40 + 37 * i, 30 + 23 * i, true, false);
        // The arrow key in the loop moves the selected shape, so one has to be selected.
        canvas.SelectShape(1);
        canvas.DrawGuide(250, 0);
        canvas.DrawGuide(0, 140);
        window->ZoomToLevel(level);
        // Lets the paints from setting up finish before the filter is installed.
        QCoreApplication::processEvents();

        // Takes the pixels that are really on the screen at the canvas's place. Both images are
        // brought to RGB32, so that a different format cannot make them unequal.
        const auto screen = [&] {
            const QPoint at = canvas.mapTo(window.data(), QPoint(0, 0));
            return window->screen()
                ->grabWindow(window->winId(), at.x(), at.y(), canvas.width(), canvas.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        PaintRegions paints;
        // The filter is a local object, which Qt forgets by itself when it is destroyed at the end
        // of the test.
        canvas.installEventFilter(&paints);
        for (const QPoint& step : steps) {
            const QPoint from(canvas.hPos(), canvas.vPos());
            // Emptied for each step, also because the grab at the end of the step before makes the
            // canvas paint in full.
            paints.painted = QRegion();
            // No events are processed between the key and the scrolling, so the shape's repaint is
            // still waiting when the bars move.
            if (changeBetween)
                QTest::keyClick(&canvas, Qt::Key_Right); // the selected shape moves a pixel
            window->horizontalScrollBar()->setValue(step.x());
            window->verticalScrollBar()->setValue(step.y());
            // Both bars have moved by now, so the paints of the two axes are collected together.
            QCoreApplication::processEvents();
            if (strips) {
                // The moved rectangle is where the kept pixels land. From 0,0 to 10,0 it goes 10
                // to the left, which leaves a strip 10 wide at the right edge.
                const QRegion uncovered = QRegion(canvas.rect()) - canvas.rect().translated(from - step);
                QCOMPARE(paints.painted, uncovered);
            }
            // Has the canvas paint itself whole, without the pixels kept from the scroll. It comes
            // after the region check, which this paint would spoil.
            const QImage whole = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(QPoint(canvas.hPos(), canvas.vPos()), step);
            QVERIFY2(screen() == whole, qPrintable(QStringLiteral("at %1, %2").arg(step.x()).arg(step.y())));
        }
    }

    void guideDragsFromTheRulers_data()
    {
        QTest::addColumn<bool>("fromTop");
        QTest::addColumn<bool>("ontoCanvas");
        // The text the drag carries is compared letter for letter, so its spelling here has to
        // stay that of the ruler's drag.
        QTest::addColumn<QString>("dragText");
        QTest::addColumn<QString>("guides"); // "H" or "V" per guide

        QTest::newRow("top ruler onto the canvas") << true << true << "horizontal"
                                                   << "H";
        QTest::newRow("left ruler onto the canvas") << false << true << "verticle"
                                                    << "V";
        // The list does not turn the drop into a guide, but the drag itself must still start and
        // carry its text.
        QTest::newRow("top ruler onto the list") << true << false << "horizontal"
                                                 << "";
        QTest::newRow("left ruler onto the list") << false << false << "verticle"
                                                  << "";
    }
    void guideDragsFromTheRulers()
    {
        QFETCH(bool, fromTop);
        QFETCH(bool, ontoCanvas);
        QFETCH(QString, dragText);
        QFETCH(QString, guides);
        giveMapPicture(*window);
        int drags = 0;
        QString carried;
        // Takes the place of running the drag, which would wait for the real mouse. The drop is
        // delivered inside the call, while the drag's data still exists.
        window->runGuideDrag = [&](QDrag& drag) {
            ++drags;
            const QMimeData& data = *drag.mimeData();
            carried = QString::fromLatin1(data.data(QString::fromLatin1(DrawingCanvas::kGuideMimeType)));
            if (ontoCanvas)
                dropOn(window->canvas(), data, QPoint(120, 90));
            else
                dropOn(window->shapeList()->viewport(), data, QPoint(20, 40));
        };
        RulerCanvas* ruler = fromTop ? window->topRulerCanvas() : window->leftRulerCanvas();
        CanvasMouse mouse(ruler);
        mouse.press(QPoint(8, 8));
        // A press starts one drag, however many steps follow.
        mouse.drag(QPoint(9, 10));
        // A second step with the button still down, which would start another drag if the first
        // were not remembered.
        mouse.drag(QPoint(9, 12));
        mouse.release(QPoint(9, 12));
        QCOMPARE(drags, 1);
        QCOMPARE(carried, dragText);
        QString made;
        // One letter per guide, so the text checks both the number of guides and their direction;
        // an empty text means that none was made.
        for (const auto& guide : window->canvas()->guides())
            made += guide->IsHorizontal() ? QStringLiteral("H") : QStringLiteral("V");
        QCOMPARE(made, guides);
    }

    void theCropButtonShowsTheCropTool()
    {
        giveMapPicture(*window);
        // Calls the button's handler directly, without a click, and expects a crop shape on the
        // canvas right after.
        window->PushButton1_Action();
        QVERIFY(window->canvas()->cropShape());
    }
};

PW_TEST_MAIN(tst_DrawWindowScrolling)
#include "tst_DrawWindowScrolling.moc"
