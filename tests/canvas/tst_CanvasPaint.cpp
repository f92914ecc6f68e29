// How the canvas shows a map: the message without a picture, the background scaled from the scroll
// position, the scroll range and its clamping, only the shapes in view drawn, back to front, the zoom, the
// scrolling to a selected shape, and the drawing preferences handed to every shape.
#include "canvas/CanvasGuide.h"
#include "canvas/DrawingCanvas.h"
#include "core/Settings.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "shapes/PictureCacheBudget.h"
#include "shapes/sRectangle.h"
#include "support/CanvasFixture.h"
#include "support/CanvasTestWindow.h"
#include "support/Fakes.h"
#include "support/Shapes.h"
#include "support/SolidPicture.h"
#include "support/TestMain.h"

#include <QRandomGenerator>

namespace {

// A rectangle that notes every time it is asked to draw itself, in one list shared by all of them.
class NotingRectangle : public sRectangle {
public:
    // The shape keeps a reference to the caller's list and no copy, so the list has to exist for
    // as long as the shape may be drawn.
    explicit NotingRectangle(QStringList& log)
        : mLog(log)
    {
    }
    // Draws no pixels, so a noting shape never changes the image. An entry such as beyond@450,0
    // holds the scroll position the canvas passed in, not the place of the shape.
    void DrawInto(Graphics&, int32_t hpos, int32_t vpos, bool) override
    {
        mLog << QStringLiteral("%1@%2,%3").arg(Name).arg(hpos).arg(vpos);
    }

private:
    QStringList& mLog;
};

// Sets the name and bounds from outside, since the constructor takes only the log. The bounds
// matter even though nothing is drawn, because the canvas decides by them whether the shape is in
// view.
std::shared_ptr<NotingRectangle> noting(QStringList& log, const QString& name, const QRect& bounds)
{
    auto shape = std::make_shared<NotingRectangle>(log);
    shape->Name = name;
    TestSupport::setBounds(*shape, bounds);
    return shape;
}

// Column c of the picture has red c % 256 and green 60 × (c / 256), so a pixel tells its column.
std::shared_ptr<Picture> columnCoded(int width, int height)
{
    auto picture = Picture::NewPicture(width, height);
    // One fill per column, each a pixel wide. Column 300 becomes red 44 and green 60. Green would
    // pass 255 from column 1280 on, so the code holds for the widths used here, 1000 and 900.
    for (int c = 0; c < width; ++c) {
        picture->Graphics().setForeColor(QColor(c % 256, 60 * (c / 256), 0));
        picture->Graphics().FillRect(c, 0, 1, height);
    }
    return picture;
}

// Undoes the coding of columnCoded(): red 44 with green 60 gives 44 + 256 = 300. Green is rounded
// to the nearest step of 60, so a slight shift from scaling doesn't throw the result off by 256.
int columnOf(const QColor& colour)
{
    return colour.red() + 256 * qRound(colour.green() / 60.0);
}

}

// Most tests show the fixture's window, give the canvas a picture and then read back pixels,
// scroll positions or the window's events. The expected numbers rest on a view of 400 by 300
// pixels, except where a test makes its own window or canvas: at zoom 2 a picture 1000 wide
// scrolls as far as 2000 - 400 = 1600.
class tst_CanvasPaint : public TestSupport::CanvasTest {
    Q_OBJECT

private Q_SLOTS:
    void withoutPictureAGreyMessageNearTheCentre()
    {
        CanvasTestWindow window(QSize(700, 300));
        QVERIFY(window.showAndWait());
        const QImage image = window.grabCanvas();
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(image.pixelColor(699, 299), QColor(Qt::white));
        // The ink's box, and every ink pixel a grey.
        int left = 700, right = -1, top = 300, bottom = -1;
        // The box starts inside out, with left at 700 and right at -1, and only ink pixels narrow
        // it. A blank image therefore leaves it that way and fails the check that right exceeds
        // left.
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 700; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c == QColor(Qt::white))
                    continue;
                // Smoothed edges of the letters mix the grey with the white ground and only get
                // lighter, so a lower bound on the brightness admits them and still rules out
                // black or coloured text.
                QVERIFY(c.red() == c.green() && c.green() == c.blue() && c.red() >= 125);
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        QVERIFY(right > left);
        // 350 is half of the 700 pixel view. The few pixels of play allow for the blank margins of
        // the first and last letters, which belong to the text's width but leave no ink.
        QVERIFY(std::abs((left + right) / 2 - 350) <= 6);
        // The text's baseline stands at (height − text height) / 2.
        QVERIFY(top > 100 && bottom < 160);

        window.events.clear();
        window.DrawingCanvas1->SetBars();
        // Without a picture the range sent is 1 by 1 and the total size is that of the view, so
        // there is nothing to scroll.
        QCOMPARE(window.events, QStringList { "AdjustBars(1,1)" });
        QCOMPARE(window.DrawingCanvas1->GetTotalWidth(), 700);
        QCOMPARE(window.DrawingCanvas1->GetTotalHeight(), 300);
    }

    void scrollRangeAtZoomTwo()
    {
        QVERIFY(window().showAndWait());
        canvas().SetBackDrop(Picture::NewPicture(1000, 800));
        window().events.clear();
        canvas().Zoom(2.0);
        // The numbers sent are those of the picture without the zoom; the zoomed size, twice as
        // large, is what GetTotalWidth() and GetTotalHeight() return.
        QCOMPARE(window().events, QStringList { "AdjustBars(1000,800)" });
        QCOMPARE(canvas().GetTotalWidth(), 2000);
        QCOMPARE(canvas().GetTotalHeight(), 1600);

        // Calls a setter and hands back the position it led to, but only if the call announced
        // SetBarsToPos exactly once and nothing else. Otherwise it returns -99, which no scroll
        // position can be, so each comparison below checks the event and the value together.
        const auto scrolled = [&](auto set, int value, int32_t (DrawingCanvas::*pos)() const) {
            window().events.clear();
            (canvas().*set)(value);
            return window().events == QStringList { "SetBarsToPos" } ? (canvas().*pos)() : -99;
        };
        // The furthest position is the total size less the view: 2000 - 400 = 1600 across and 1600
        // - 300 = 1300 down. Anything beyond is brought back to it, and anything below zero to 0.
        QCOMPARE(scrolled(&DrawingCanvas::SetHPos, 5000, &DrawingCanvas::hPos), 1600);
        QCOMPARE(window().horizontalBar->value(), 1600);
        QCOMPARE(scrolled(&DrawingCanvas::SetHPos, -20, &DrawingCanvas::hPos), 0);
        QCOMPARE(scrolled(&DrawingCanvas::SetVpos, 1400, &DrawingCanvas::vPos), 1300);
        QCOMPARE(window().verticalBar->value(), 1300);
        QCOMPARE(scrolled(&DrawingCanvas::SetVpos, 700, &DrawingCanvas::vPos), 700);
    }

    void smallPictureDoesNotScroll()
    {
        QVERIFY(window().showAndWait());
        canvas().SetBackDrop(TestSupport::solidPicture(200, 100, Qt::darkGreen));
        // The picture is smaller than the view both ways, so the only valid position is 0 and both
        // 150 and -5 end there.
        canvas().SetHPos(150);
        canvas().SetVpos(-5);
        QCOMPARE(canvas().hPos(), 0);
        QCOMPARE(canvas().vPos(), 0);
        const QImage image = window().grabCanvas();
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::darkGreen));
        QCOMPARE(image.pixelColor(199, 99), QColor(Qt::darkGreen));
        QCOMPARE(image.pixelColor(200, 50), QColor(Qt::white));
        QCOMPARE(image.pixelColor(50, 100), QColor(Qt::white));
        QCOMPARE(image.pixelColor(399, 299), QColor(Qt::white));
    }

    // The column expected at the left edge is the scroll position divided by the zoom, so 300 at
    // zoom 2 shows column 150. All columns sampled, from 33 up to 240, lie below 256, where the
    // red value alone tells them apart.
    void backgroundFollowsScrollAndZoom_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("hpos");
        QTest::addColumn<int>("column");
        QTest::newRow("zoom 1") << 1.0 << 120 << 120;
        QTest::newRow("zoom 2, 300 → column 150") << 2.0 << 300 << 150;
        QTest::newRow("zoom 3, 100 → column 33") << 3.0 << 100 << 33;
        // The picture is 500 pixels wide at this zoom, so 100 is also the end of the range, 500 -
        // 400.
        QTest::newRow("zoom 0.5") << 0.5 << 100 << 200;
    }
    void backgroundFollowsScrollAndZoom()
    {
        QFETCH(double, zoom);
        QFETCH(int, hpos);
        QFETCH(int, column);
        QVERIFY(window().showAndWait());
        canvas().SetBackDrop(columnCoded(1000, 800));
        canvas().Zoom(zoom);
        canvas().SetHPos(hpos);
        // Makes sure the position was accepted and not clamped; otherwise the expected column
        // would belong to another scroll position.
        QCOMPARE(canvas().hPos(), hpos);
        const QImage image = window().grabCanvas();
        QVERIFY2(std::abs(columnOf(image.pixelColor(0, 10)) - column) <= 1,
            qPrintable(QString::number(columnOf(image.pixelColor(0, 10)))));
        // One picture column per zoom step further right.
        const int x = int(40 * zoom);
        // 40 columns further right lie 40 × zoom pixels away, 20 at zoom 0.5 and 120 at zoom 3.
        // The second sample proves the scale, since the first alone would also pass with the right
        // offset and a wrong zoom.
        QVERIFY(std::abs(columnOf(image.pixelColor(x, 10)) - (column + 40)) <= 1);
    }

    void totalSizeIsCutNotRounded()
    {
        DrawingCanvas canvas;
        // This canvas stands alone, with no window around it. Undo is switched off before
        // SetBackDrop() because the arrival of a picture is otherwise recorded.
        canvas.setUndoSuppressed(true);
        canvas.SetBackDrop(Picture::NewPicture(333, 101));
        canvas.Zoom(0.25);
        QCOMPARE(canvas.GetTotalWidth(), 83);
        QCOMPARE(canvas.GetTotalHeight(), 25);
    }

    void onlyShapesInViewAreDrawnBackToFront()
    {
        QVERIFY(window().showAndWait());
        canvas().SetBackDrop(Picture::NewPicture(1000, 800));
        QStringList log;
        canvas().appendShape(noting(log, "back", QRect(10, 10, 100, 100)));
        canvas().appendShape(noting(log, "beyond", QRect(500, 20, 50, 50))); // wholly right of the view
        canvas().appendShape(noting(log, "edge", QRect(380, 280, 50, 50))); // partly in view
        canvas().appendShape(noting(log, "front", QRect(20, 20, 30, 30)));
        window().grabCanvas();
        // Entries follow the order of the list, so the shape added last is drawn last and lies on
        // top. "edge" has only its first 20 pixels each way in view, and that is enough.
        QCOMPARE(log, (QStringList { "back@0,0", "edge@0,0", "front@0,0" }));

        log.clear();
        // The view now runs from 450 to 850. "back" ends at 110 and "edge" at 430, so both have
        // left it, and "beyond", from 500 to 550, has come in.
        canvas().SetHPos(450);
        window().grabCanvas();
        QCOMPARE(log, QStringList { "beyond@450,0" });
    }

    // With more shapes in view than the cache limit holds, the least recently drawn let go of their pictures
    // while the paint goes on; the canvas shows the same pixels, paint after paint, and keeps the limit.
    void cachesKeepToTheirLimit()
    {
        // Builds a fresh window for each limit, paints twice and returns the first image, with the
        // bytes held and, in drawing order, whether each shape still has its cache. The two runs
        // differ only in the limit, so their images can be compared directly.
        const auto paintWithLimit = [](int64_t limit, int64_t* held, QList<bool>* cached) {
            CanvasTestWindow window;
            DrawingCanvas& canvas = *window.DrawingCanvas1;
            // QVERIFY and QCOMPARE leave the enclosing function with a bare return, which a lambda
            // returning an image can't contain; hence the small void lambdas around them. A
            // failure in one marks the test as failed but doesn't stop the painting.
            [&] { QVERIFY(window.showAndWait()); }();
            canvas.SetBackDrop(TestSupport::solidPicture(400, 300, QColor(40, 90, 160)));
            canvas.pictureCacheBudget().setLimitBytes(limit);
            // The last rectangle ends at (330,233), so all thirty lie within the view and each
            // paint draws every one of them.
            for (int i = 0; i < 30; ++i) {
                auto shape = TestSupport::rectangle(QString::number(i), QRect(10 * i, 7 * i, 40, 30));
                shape->SetProperties(false, QColor(200, 40, 40), 2, 0.5f, QColor(0, 0, 0), QColor(0, 0, 255));
                canvas.appendShape(shape);
            }
            const QImage first = window.grabCanvas();
            const QImage second = window.grabCanvas();
            [&] { QCOMPARE(second, first); }();
            *held = canvas.pictureCacheBudget().heldBytes();
            for (const auto& shape : canvas.shapes())
                *cached << bool(shape->runsCache);
            return first;
        };
        // What one of the rectangles keeps, drawn on its own.
        auto alone = TestSupport::rectangle(QStringLiteral("alone"), QRect(0, 0, 40, 30));
        alone->SetProperties(false, QColor(200, 40, 40), 2, 0.5f, QColor(0, 0, 0), QColor(0, 0, 255));
        QImage scratch(60, 50, QImage::Format_RGB32);
        Graphics scratchGraphics(scratch);
        // Drawing is what fills the cache, so it has to come before the measurement. The size and
        // properties equal those of the thirty, which is why oneCache holds for each of them.
        alone->DrawInto(scratchGraphics, 0, 0, false);
        const int64_t oneCache = PictureCacheBudget::bytesOf(*alone);
        QVERIFY(oneCache > 0);
        int64_t held = 0;
        QList<bool> cached;
        const QImage unlimited = paintWithLimit(PictureCacheBudget::kDefaultLimitBytes, &held, &cached);
        QCOMPARE(held, 30 * oneCache);
        QVERIFY(!cached.contains(false));

        cached.clear();
        const QImage limited = paintWithLimit(5 * oneCache, &held, &cached);
        QCOMPARE(limited, unlimited);
        QCOMPARE(held, 5 * oneCache);
        // Shapes are drawn in list order, so at the end of a paint the five at the back of the
        // list are the most recently drawn. The first 25 have given up their caches, although the
        // image is the same as without the tight limit.
        QCOMPARE(cached, QList<bool>(25, false) + QList<bool>(5, true)); // the last drawn keep theirs
    }

    // Plain shapes keep their drawing in memory that follows their outline: twenty circles 200 pixels across
    // keep less than half of what one picture of one of them (12 bytes a pixel) would, and show the same
    // pixels at the next paint.
    void plainShapesKeepLittleMemory()
    {
        QVERIFY(window().showAndWait());
        canvas().SetBackDrop(TestSupport::solidPicture(800, 600, QColor(40, 90, 160)));
        for (int i = 0; i < 20; ++i) {
            auto circle
                = TestSupport::namedBox(QStringLiteral("CIRC"), QString::number(i), QRect(12 * i, 9 * i, 200, 200));
            canvas().appendShape(circle);
        }
        canvas().UpdatePreferences();
        const QImage first = window().grabCanvas();
        // One picture would take 200 × 200 × 12 = 480,000 bytes. The bound of half that covers all
        // twenty circles together, so each may keep fewer than 12,000 bytes on average.
        const int64_t onePicture = 200 * 200 * PictureCacheBudget::kBytesPerPixel;
        QVERIFY2(canvas().pictureCacheBudget().heldBytes() < onePicture / 2,
            qPrintable(QStringLiteral("%1 bytes held").arg(canvas().pictureCacheBudget().heldBytes())));
        // The first paint builds what the circles keep and the second can draw from it, so equal
        // images show that the kept form loses nothing.
        QCOMPARE(window().grabCanvas(), first);
    }

    // A tall view is painted band by band; every band shows what the whole view painted at once shows: shapes
    // across the bands' edges, handles and thick pens reaching over them, guides with a label, the crop
    // rectangle. A shape of a kind whose rows are not known makes the other canvas paint in one piece.
    void aViewPaintedInBandsShowsWhatOneWholePaintShows()
    {
        // Called once for each canvas, it must build the same map both times. The generator is
        // seeded with a fixed number and asked in a fixed order, so a call to it added on only one
        // of the two paths would make the scenes differ.
        const auto scene = [](bool whole) {
            auto canvas = std::make_unique<DrawingCanvas>();
            canvas->resize(600, 700);
            canvas->setUndoSuppressed(true);
            canvas->SetBackDrop(columnCoded(900, 1000));
            QRandomGenerator rng(17);
            const char* kinds[] = { "RECT", "CIRC", "OVAL" };
            for (int i = 0; i < 60; ++i) {
                // Positions run past the edges of the 600 by 700 view and sizes may be negative,
                // so the scene includes shapes cut off by the view and boxes drawn backwards.
                const int x = rng.bounded(-40, 640), y = rng.bounded(-40, 760);
                const int w = rng.bounded(-30, 160), h = rng.bounded(-30, 160);
                std::shared_ptr<sItem> shape;
                if (i % 4 == 3) {
                    shape = TestSupport::newPolygon({ x, y, x + w, y + 10, x + 20, y + h, x - 15, y + h / 2 });
                } else {
                    // Circles, where i % 3 is 1, get their width as height too; the other kinds
                    // keep the height drawn for them.
                    shape = TestSupport::newBox(kinds[i % 3], x, y, w, i % 3 == 1 ? w : h);
                }
                canvas->appendShape(shape);
            }
            canvas->UpdatePreferences();
            // Has to follow UpdatePreferences(), which would overwrite the thickness and
            // transparency of every shape. The differing cycles of 9, 5 and 7 mix pens from 0 to
            // 8, transparencies from 0 to 1 in quarters, and selection.
            for (int i = 0; i < int(canvas->shapes().size()); ++i) {
                canvas->shapes()[size_t(i)]->thickness = i % 9;
                canvas->shapes()[size_t(i)]->Transparency = float(i % 5) / 4.0f;
                canvas->shapes()[size_t(i)]->Selected = i % 7 == 0;
            }
            // Added after the loops, so the sixty shapes before it get the same values on both
            // canvases. It only keeps the last place in the list for the noting shape that
            // replaces it below.
            if (whole)
                canvas->appendShape(TestSupport::rectangle(QStringLiteral("unknown"), QRect(0, 0, 1, 1)));
            canvas->DrawGuide(0, 333);
            canvas->DrawGuide(250, 0);
            canvas->guides()[0]->IsMoving = true;
            canvas->ShowCropTool(true);
            canvas->ScrollMe(20, 30);
            return canvas;
        };
        const auto paint = [](DrawingCanvas& canvas) {
            QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds whatever was in memory. With a fixed fill, a pixel left unpainted
            // by only one of the canvases shows as a difference, and the same one each time.
            image.fill(Qt::magenta);
            canvas.render(&image);
            return image;
        };
        // Declared before the canvases so that it is destroyed after them: the noting shape in the
        // second one refers to it.
        QStringList log;
        const auto banded = scene(false);
        const auto whole = scene(true);
        // The noting shape paints nothing, so it changes how the canvas paints but not the image.
        // Its bounds lie in the scrolled view, because otherwise it wouldn't be asked to draw.
        whole->replaceShape(
            int32_t(whole->shapes().size()) - 1, noting(log, QStringLiteral("unknown"), QRect(300, 300, 10, 10)));
        QCOMPARE(paint(*banded), paint(*whole));
        QCOMPARE(log.size(), 1); // drawn once, in one piece
        // Painted again because the shapes may now draw from what the first paint kept; that path
        // has to agree between bands and whole as well.
        QCOMPARE(paint(*banded), paint(*whole));
    }

    void shapesGuidesAndTheCropRectangleStackInOrder()
    {
        QVERIFY(window().showAndWait());
        canvas().SetBackDrop(TestSupport::solidPicture(1000, 800, Qt::white));
        Settings::Shape_Transparency.set(0);
        Settings::Shape_Color.set(QColor(255, 0, 0));
        canvas().appendShape(TestSupport::rectangle("R", QRect(100, 80, 60, 40)));
        // Settings don't reach a shape by themselves; this call hands the colour and transparency
        // set above to the shapes already in the list.
        canvas().UpdatePreferences();
        QImage image = window().grabCanvas();
        QCOMPARE(image.pixelColor(130, 100), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(100, 80), QColor(0x0C, 0x0C, 0x00)); // the border
        QCOMPARE(image.pixelColor(95, 100), QColor(Qt::white));

        // At content minus the scroll position.
        canvas().SetHPos(50);
        canvas().SetVpos(30);
        image = window().grabCanvas();
        // The same spot of the shape as before: (130,100) less the scroll of (50,30) is (80,70).
        // The right edge has moved from 160 to 110, so x = 115 shows the picture.
        QCOMPARE(image.pixelColor(80, 70), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(115, 75), QColor(Qt::white));

        // 40 % transparent: 60 % of the red over the white picture.
        Settings::Shape_Transparency.set(40);
        canvas().UpdatePreferences();
        // Red is 255 in both layers and stays so. Green and blue come only from the white picture,
        // 40 % of 255, which is 102.
        const QColor mixed = window().grabCanvas().pixelColor(80, 70);
        QCOMPARE(mixed.red(), 255);
        QVERIFY(std::abs(mixed.green() - 102) <= 2 && std::abs(mixed.blue() - 102) <= 2);

        // A guide lies over the shape, the crop rectangle (black, 60 % transparent) over both.
        canvas().DrawGuide(0, 40);
        // The guide shows at row 40 of the view while the map is scrolled down by 30, so the
        // position given to DrawGuide() counts from the top of the view and not of the map.
        QCOMPARE(window().grabCanvas().pixelColor(80, 40), QColor(0, 0, 255));
        canvas().ShowCropTool(true);
        image = window().grabCanvas();
        // Black that is 60 % transparent leaves 60 % of what lies below: the guide's blue and the
        // picture's white both fall from 255 to 153. A guide drawn above the crop rectangle would
        // have kept its full 255.
        const QColor guideUnderCrop = image.pixelColor(80, 40);
        QVERIFY(guideUnderCrop.red() < 3 && guideUnderCrop.green() < 3 && std::abs(guideUnderCrop.blue() - 153) <= 3);
        const QColor pictureUnderCrop = image.pixelColor(200, 200);
        QVERIFY(std::abs(pictureUnderCrop.red() - 153) <= 3 && pictureUnderCrop.red() == pictureUnderCrop.blue());
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::white)); // outside the crop rectangle
    }

    void guidesAreDrawnUnlessHidden()
    {
        QVERIFY(window().showAndWait());
        canvas().SetBackDrop(TestSupport::solidPicture(1000, 800, Qt::white));
        // The coordinate that isn't zero sets the direction: (0,120) gives a horizontal guide at y
        // = 120 and (60,0) a vertical one at x = 60.
        canvas().DrawGuide(0, 120);
        canvas().DrawGuide(60, 0);
        QCOMPARE(window().grabCanvas().pixelColor(200, 120), QColor(0, 0, 255));
        QCOMPARE(window().grabCanvas().pixelColor(60, 200), QColor(0, 0, 255));
        canvas().ToogleGuides();
        QCOMPARE(window().grabCanvas().pixelColor(200, 120), QColor(Qt::white));
        QCOMPARE(window().grabCanvas().pixelColor(60, 200), QColor(Qt::white));
    }

    void zoomRescalesShapesAndGuidesAndKeepsTheScroll()
    {
        QVERIFY(window().showAndWait());
        canvas().SetBackDrop(Picture::NewPicture(1000, 800));
        const auto shape = TestSupport::rectangle("R", QRect(100, 50, 40, 20));
        canvas().appendShape(shape);
        canvas().DrawGuide(0, 150);
        canvas().SetHPos(30);
        canvas().SetVpos(40);

        // Edges and guides are multiplied by the zoom, 100 to 200, 140 to 280 and 150 to 300. The
        // scroll position isn't: 30 stays 30 and at zoom 2 stands for column 15 of the picture.
        canvas().Zoom(2.0);
        QCOMPARE(canvas().hPos(), 30);
        QCOMPARE(canvas().vPos(), 40);
        QCOMPARE(shape->LeftEdge(), 200);
        QCOMPARE(shape->RightEdge(), 280);
        QCOMPARE(canvas().guides().front()->my, 300);

        // Not a zoom: ignored.
        canvas().Zoom(0.0);
        // NaN compares false with every number, so a guard that only rejects values of zero or
        // less would let it through; it has to be caught too.
        canvas().Zoom(std::nan(""));
        QCOMPARE(canvas().zoom(), 2.0);
        QCOMPARE(shape->LeftEdge(), 200);
    }

    // A shape scrolls the view only along an axis where it is wholly outside; then its near edge
    // is brought to the view's edge, as far as the range allows. The range ends at 1000 - 400 =
    // 600 across and 800 - 300 = 500 down, so a shape at y = 700 stops at 500. With 20 of its 40
    // pixels showing, nothing moves.
    void selectingScrollsAShapeOutOfViewIntoIt_data()
    {
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QPoint>("scroll");
        QTest::newRow("in view") << QRect(100, 100, 40, 40) << QPoint(0, 0);
        QTest::newRow("half visible below") << QRect(100, 280, 40, 40) << QPoint(0, 0);
        QTest::newRow("wholly below") << QRect(100, 420, 40, 40) << QPoint(0, 420);
        QTest::newRow("wholly below, range ends") << QRect(100, 700, 40, 40) << QPoint(0, 500);
        QTest::newRow("wholly right") << QRect(450, 100, 40, 40) << QPoint(450, 0);
        QTest::newRow("both, range ends") << QRect(900, 600, 40, 40) << QPoint(600, 500);
    }
    void selectingScrollsAShapeOutOfViewIntoIt()
    {
        QFETCH(QRect, bounds);
        QFETCH(QPoint, scroll);
        QVERIFY(window().showAndWait());
        canvas().SetBackDrop(Picture::NewPicture(1000, 800));
        canvas().appendShape(TestSupport::rectangle("R", bounds));
        canvas().SelectShape(0);
        QCOMPARE(QPoint(canvas().hPos(), canvas().vPos()), scroll);
        // The bars are checked as well as the canvas, because the two keep their positions
        // separately and must agree after a scroll the user didn't make.
        QCOMPARE(QPoint(window().horizontalBar->value(), window().verticalBar->value()), scroll);
    }

    void updatePreferencesHandsTheAttributesToEveryShape()
    {
        QVERIFY(window().showAndWait());
        auto first = std::make_shared<sRectangle>();
        auto second = std::make_shared<sRectangle>();
        canvas().appendShape(first);
        canvas().appendShape(second);

        canvas().UpdatePreferences();
        // Read before this test changes any setting: transparency is stored as a percentage but
        // handed out as a fraction, here 0.75.
        QCOMPARE(canvas().lineThickness(), 2);
        QCOMPARE(canvas().transparency(), 0.75f);
        QCOMPARE(first->foreColor, QColor(192, 192, 192));
        QCOMPARE(first->SelectionColor, QColor(192, 192, 221));

        Settings::Shape_Transparency.set(40);
        Settings::Shape_Color.set(QColor(10, 20, 30));
        Settings::Selected_Shape_Color.set(QColor(40, 50, 60));
        canvas().UpdatePreferences();
        // Colours and transparency follow the three settings changed above. Thickness, border
        // colour and fill aren't among them, and the loop checks that both shapes still receive
        // these values.
        for (const auto& shape : { first, second }) {
            QCOMPARE(shape->Transparency, 0.4f);
            QCOMPARE(shape->thickness, 2);
            QCOMPARE(shape->foreColor, QColor(10, 20, 30));
            QCOMPARE(shape->SelectionColor, QColor(40, 50, 60));
            QCOMPARE(shape->BorderColor, QColor(0x0C, 0x0C, 0x00));
            QCOMPARE(shape->fill, false);
        }

        // A stored percentage beyond the scale is brought onto it.
        Settings::Shape_Transparency.set(500);
        canvas().UpdatePreferences();
        // 500 % would make 5.0 as a fraction; the shape gets 1.0, the top of the scale.
        QCOMPARE(first->Transparency, 1.0f);
    }
};

PW_TEST_MAIN(tst_CanvasPaint)
#include "tst_CanvasPaint.moc"
