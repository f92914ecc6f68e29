// Shapes painting themselves into a white image, probed pixel by pixel: transparency, direct drawing,
// negative extents, roll-over state pictures, handles, scrolling, the picture cache and its fallback.
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "shapes/ShapeRuns.h"
#include "support/Pixels.h"
#include "support/Shapes.h"
#include "support/SolidPicture.h"
#include "support/TestMain.h"

#include <QPainter>

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 160, 0);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kHandleGrey(225, 225, 225);

// RGB32 has no alpha channel, so a probed pixel is the final colour over white.
QImage whiteImage(int w = 200, int h = 160)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Filled red, framed blue with a pen of 2, green while selected.
std::shared_ptr<sCommonRect> box(
    const QString& code, int32_t left, int32_t top, int32_t width, int32_t height, float transparency = 0.0f)
{
    auto shape = TestSupport::newBox(code, left, top, width, height);
    // The second argument is the fill colour, then come pen width, transparency (0 opaque, 1
    // invisible), border colour and selection colour.
    shape->SetProperties(true, kRed, 2, transparency, kBlue, kGreen);
    return shape;
}

// Points are a flat list of x, y pairs: { 20, 20, 80, 20, 50, 70 } is a triangle.
std::shared_ptr<sPolygon> polygon(const std::vector<int32_t>& points, float transparency = 0.0f)
{
    auto shape = TestSupport::newPolygon(points);
    shape->SetProperties(true, kRed, 2, transparency, kBlue, kGreen);
    return shape;
}

// The image is taken by value and is white by default, so one drawing never shows through in the
// next. With the scroll offset (hpos, vpos) a shape's point (x, y) lands at (x - hpos, y - vpos).
QImage drawn(sItem& shape, int32_t hpos = 0, int32_t vpos = 0, QImage image = whiteImage())
{
    Graphics g(image);
    shape.DrawInto(g, hpos, vpos, false);
    return image;
}

QColor at(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

// Drawn pixels: blending leaves a step or two.
constexpr int kDrawnTolerance = 2;

// A macro rather than a function, so that a failed check returns from the test itself. The
// arguments are pasted in more than once: one that draws, such as at(drawn(*shape), 50, 35), may
// draw again.
#define QCOMPARE_COLOR(actual, expected)                                                                               \
    QVERIFY2(TestSupport::near(actual, expected, kDrawnTolerance),                                                     \
        qPrintable(QString("%1 is not %2").arg((actual).name(), (expected).name())))

}

// Lets shapes travel through test data columns. A row's type must match its column exactly, so
// rows convert their shape to std::shared_ptr<sItem> explicitly.
Q_DECLARE_METATYPE(std::shared_ptr<sItem>)

class tst_ShapeDrawing : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    // A quarter of the red fill over white: green and blue at 255 x (1 - 64/255).
    void transparency_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<float>("transparency");
        QTest::addColumn<QColor>("centre");
        const QColor quarter(255, 191, 191);
        for (const char* kind : { "rect", "circle", "oval", "poly" }) {
            QTest::addRow("%s 0.75", kind) << QString(kind) << 0.75f << quarter;
            QTest::addRow("%s opaque", kind) << QString(kind) << 0.0f << kRed;
            QTest::addRow("%s invisible", kind) << QString(kind) << 1.0f << kWhite;
        }
    }
    void transparency()
    {
        QFETCH(QString, kind);
        QFETCH(float, transparency);
        QFETCH(QColor, centre);
        std::shared_ptr<sItem> shape;
        if (kind == "rect")
            shape = box("RECT", 20, 20, 60, 40, transparency);
        else if (kind == "circle")
            shape = box("CIRC", 20, 20, 60, 60, transparency);
        else if (kind == "oval")
            shape = box("OVAL", 20, 20, 60, 40, transparency);
        else
            shape = polygon({ 20, 20, 80, 20, 50, 70 }, transparency);
        const QImage image = drawn(*shape);
        // (50, 35) is inside all four shapes and clear of their borders; the triangle, for one,
        // spans about x 29 to 71 in that row.
        QCOMPARE_COLOR(at(image, 50, 35), centre);
        QCOMPARE_COLOR(at(image, 150, 120), kWhite);
    }

    // The mask grey of 0.75 is 191: the fill is laid at the opacity 255 - 191.
    void transparencyGreyInTheMask()
    {
        auto shape = box("RECT", 0, 0, 10, 10, 0.75f);
        // Only the draw builds runsCache; the image itself is not needed here.
        drawn(*shape);
        QVERIFY(shape->runsCache);
        QCOMPARE(qAlpha(shape->runsCache->fillPixel()), 255 - 191);
        // The pixel is premultiplied: full red at alpha 64 is stored as (64, 0, 0, 64).
        QCOMPARE(shape->runsCache->fillPixel(), qPremultiply(qRgba(255, 0, 0, 255 - 191)));
    }

    void cornersOutsideTheEllipseAreCut()
    {
        auto shape = box("CIRC", 20, 20, 60, 60, 0.5f);
        const QImage image = drawn(*shape);
        // The circle has its centre at (50, 50) and radius 30. (21, 21) is about 41 away, inside
        // the bounds but outside the circle, while (50, 21) is 29 away and falls in the border.
        QCOMPARE_COLOR(at(image, 21, 21), kWhite);
        QVERIFY(at(image, 50, 21) != kWhite); // the blue border at the top
    }

    void opaqueOvalIsDrawnDirectly()
    {
        auto filled = box("OVAL", 20, 20, 60, 40);
        filled->Selected = true;
        QImage image = drawn(*filled);
        // An opaque oval leaves neither kind of cache behind; the half-transparent one at the end
        // of this test does get its runs.
        QVERIFY(!filled->PictureCache && !filled->runsCache);
        QCOMPARE_COLOR(at(image, 50, 40), kRed); // foreColor, not the selection colour
        // Ten rows above the centre, an ellipse with half axes 30 and 20 reaches about 26 to the
        // left of x = 50, so its edge falls at x = 24.
        QCOMPARE_COLOR(at(image, 24, 30), kRed); // no border colour either
        QCOMPARE_COLOR(at(image, 23, 30), kWhite);
        QCOMPARE_COLOR(at(image, 15, 15), kBlack); // handles

        auto framed = box("OVAL", 20, 20, 60, 40);
        framed->fill = false;
        image = drawn(*framed);
        QCOMPARE_COLOR(at(image, 50, 40), kWhite);
        // The outline alone is also drawn in the red foreColor, not in the blue border colour.
        QCOMPARE_COLOR(at(image, 24, 30), kRed);

        auto seeThrough = box("OVAL", 20, 20, 60, 40, 0.5f);
        drawn(*seeThrough);
        QVERIFY(seeThrough->runsCache);
    }

    void fillAndBorderColours()
    {
        auto shape = box("RECT", 20, 20, 60, 40);
        QImage image = drawn(*shape);
        QCOMPARE_COLOR(at(image, 50, 40), kRed);
        // The pen of 2 lies wholly inside the bounds: columns 20 and 21 are border and 22 is the
        // first of the fill.
        QCOMPARE_COLOR(at(image, 20, 40), kBlue);
        QCOMPARE_COLOR(at(image, 21, 40), kBlue);
        QCOMPARE_COLOR(at(image, 22, 40), kRed);
        // Unlike a change through SetProperties, selecting shows at the next draw without
        // SetDirty.
        shape->SetSelected(true);
        image = drawn(*shape);
        QCOMPARE_COLOR(at(image, 50, 40), kGreen);
    }

    void negativeWidthPaintsTheRightSpan()
    {
        // A width of -40 from x = 100 covers columns 60 to 99, so 59 and 100 stay white.
        auto shape = box("RECT", 100, 10, -40, 20);
        QImage image = drawn(*shape);
        QCOMPARE_COLOR(at(image, 59, 20), kWhite);
        QCOMPARE_COLOR(at(image, 60, 20), kBlue);
        QCOMPARE_COLOR(at(image, 80, 20), kRed);
        QCOMPARE_COLOR(at(image, 99, 20), kBlue);
        QCOMPARE_COLOR(at(image, 100, 20), kWhite);
        const auto first = shape->runsCache;
        drawn(*shape);
        QVERIFY(shape->runsCache != first); // rebuilt at every draw while inside out

        // Both extents are negative: the oval covers x 60 to 100 and y 30 to 50, with its centre
        // at the probed (80, 40).
        auto opaqueOval = box("OVAL", 100, 50, -40, -20);
        image = drawn(*opaqueOval);
        QCOMPARE_COLOR(at(image, 80, 40), kRed);
    }

    void originPutsThePictureAtTheScrollOrigin()
    {
        auto shape = box("RECT", 50, 40, 30, 20);
        QImage image = whiteImage();
        Graphics g(image);
        // With the last argument true the shape's own position is ignored, and the offset picks
        // the picture's pixel that lands at (0, 0).
        shape->DrawInto(g, 5, 6, true);
        QCOMPARE_COLOR(at(image, 0, 0), kRed); // the picture's (5, 6)
        // The 30 x 20 picture ends at its pixel (29, 19), which the offset (5, 6) moves to (24,
        // 13).
        QCOMPARE_COLOR(at(image, 24, 13), kBlue); // its bottom-right corner
        QCOMPARE_COLOR(at(image, 25, 10), kWhite);
        QCOMPARE_COLOR(at(image, 60, 50), kWhite); // nothing at the shape's own place
    }

    void zeroWidthDrawsNothingButHandles()
    {
        auto shape = box("RECT", 50, 50, 0, 40);
        shape->Selected = true;
        const QImage image = drawn(*shape);
        QVERIFY(!shape->PictureCache);
        QCOMPARE_COLOR(at(image, 50, 70), kWhite);
        // A handle begins 5 pixels above and to the left of its corner, here (50, 50).
        QCOMPARE_COLOR(at(image, 45, 45), kBlack);
    }

    void statePictures_data()
    {
        QTest::addColumn<int>("show");
        QTest::addColumn<QColor>("inside");
        QTest::newRow("generic") << 0 << kRed;
        QTest::newRow("normal") << 1 << kBlue;
        QTest::newRow("mouse down") << 2 << kGreen;
        // A state with no picture, like a number outside the known states, falls back to the
        // shape's own fill and border.
        QTest::newRow("mouse over without picture") << 3 << kRed;
        QTest::newRow("out of range") << 7 << kRed;
    }
    void statePictures()
    {
        QFETCH(int, show);
        QFETCH(QColor, inside);
        auto shape = box("RECT", 10, 10, 40, 30);
        // The order here is normal, over, down, while ShowTransitionPic counts normal as 1, down
        // as 2 and over as 3.
        shape->SetPictures(TestSupport::solidPicture(20, 20, kBlue, TestSupport::kNoMask), nullptr,
            TestSupport::solidPicture(60, 60, kGreen, TestSupport::kNoMask));
        shape->ShowTransitionPic(show);
        const QImage image = drawn(*shape);
        QCOMPARE_COLOR(at(image, 15, 15), inside);
        // The last pixel of the 40 x 30 box. The 20 x 20 normal picture does not reach it and
        // leaves white, not the shape's border; the 60 x 60 one covers it; without a state picture
        // it is the blue border.
        QCOMPARE_COLOR(at(image, 49, 39), show == 1 ? kWhite : show == 2 ? kGreen : kBlue);
        QCOMPARE_COLOR(at(image, 50, 20), kWhite); // a larger picture is cut at the right edge
        QCOMPARE_COLOR(at(image, 20, 40), kWhite); // and at the bottom edge
    }

    void otherKindsIgnoreTheStatePicture()
    {
        auto shape = box("CIRC", 10, 10, 40, 40);
        shape->SetPictures(TestSupport::solidPicture(40, 40, kBlue, TestSupport::kNoMask), nullptr, nullptr);
        shape->ShowTransitionPic(1);
        QCOMPARE_COLOR(at(drawn(*shape), 30, 30), kRed);
    }

    // Where the state picture lies its own mask replaces the shape's transparency.
    void maskedStatePictureKeepsItsTransparency()
    {
        auto shape = box("RECT", 10, 10, 40, 30, 0.75f);
        auto picture = TestSupport::solidPicture(40, 20, kGreen, TestSupport::kNoMask);
        Graphics& mask = picture->Mask()->Graphics();
        mask.setForeColor(QColor(255, 255, 255));
        // White in the mask means transparent. This clears the left 20 columns of the 40 x 20
        // picture, which land at x 10 to 29 of the image.
        mask.FillRect(0, 0, 20, 20);
        shape->SetPictures(nullptr, nullptr, picture);
        shape->ShowTransitionPic(2);
        const QImage image = drawn(*shape);
        QCOMPARE_COLOR(at(image, 15, 15), kWhite); // the picture's transparent half
        QCOMPARE_COLOR(at(image, 40, 15), kGreen); // its opaque half, despite the shape's 0.75
        // Row 35 is 25 below the shape's top, past the picture's 20 rows.
        QCOMPARE_COLOR(at(image, 40, 35), QColor(255, 255, 255)); // below it: the new picture's white

        auto unmasked = box("RECT", 10, 10, 40, 30, 0.75f);
        // No mask is made for this picture, so the shape's 0.75 still applies: black at 64/255
        // over white gives 255 - 64 = 191.
        unmasked->SetPictures(
            nullptr, nullptr, TestSupport::solidPicture(40, 20, QColor(0, 0, 0), TestSupport::kNoMask));
        unmasked->ShowTransitionPic(2);
        QCOMPARE_COLOR(at(drawn(*unmasked), 40, 15), QColor(191, 191, 191));
    }

    // Everything moves by the scroll offset, handles and direct drawings included.
    void scrollOffsetShiftsEverything_data()
    {
        QTest::addColumn<std::shared_ptr<sItem>>("shape");
        // The rows differ in how they get painted: with a state picture, directly,
        // half-transparent, as a plain line, or as handles alone.
        auto rect = box("RECT", 30, 40, 60, 50, 0.5f);
        rect->Selected = true;
        rect->SetPictures(TestSupport::solidPicture(30, 30, kBlue, TestSupport::kNoMask), nullptr, nullptr);
        rect->ShowTransitionPic(1);
        QTest::newRow("rectangle") << std::shared_ptr<sItem>(rect);
        auto oval = box("OVAL", 30, 40, 60, 50);
        oval->Selected = true;
        QTest::newRow("direct oval") << std::shared_ptr<sItem>(oval);
        auto circle = box("CIRC", 30, 40, 60, 60, 0.25f);
        circle->Selected = true;
        QTest::newRow("circle") << std::shared_ptr<sItem>(circle);
        auto poly = polygon({ 30, 40, 120, 50, 60, 110 }, 0.3f);
        poly->Selected = true;
        QTest::newRow("polygon") << std::shared_ptr<sItem>(poly);
        auto line = polygon({ 30, 40, 120, 50 });
        line->fill = false;
        line->Selected = true;
        QTest::newRow("two-point polygon") << std::shared_ptr<sItem>(line);
        auto zero = box("RECT", 30, 40, 0, 50);
        zero->Selected = true;
        QTest::newRow("zero-width rectangle") << std::shared_ptr<sItem>(zero);
    }
    void scrollOffsetShiftsEverything()
    {
        QFETCH(std::shared_ptr<sItem>, shape);
        const QImage still = drawn(*shape, 0, 0);
        const QImage scrolled = drawn(*shape, 7, 11);
        // Two blank images would also match, so first make sure that something was drawn.
        QVERIFY(still != whiteImage());
        // Only the part visible in both can be compared: 200 - 7 by 160 - 11 is 193 x 149. The
        // match is exact, with no colour tolerance.
        QCOMPARE(scrolled.copy(0, 0, 193, 149), still.copy(7, 11, 193, 149));
    }

    // Each point gets a black-framed grey square, and nothing else of the drawing changes.
    void selectedPolygonShowsAHandlePerPoint()
    {
        const std::vector<int32_t> points { 20, 20, 150, 30, 160, 140, 90, 100, 10, 130 };
        auto shape = polygon(points, 0.5f);
        const QImage plain = drawn(*shape);
        shape->SetSelected(true);
        // Selecting switches the fill to the selection colour. Making that the same red leaves the
        // handles as the only difference from the plain image.
        shape->SelectionColor = kRed;
        QImage selected = drawn(*shape);
        for (size_t k = 0; k + 1 < points.size(); k += 2) {
            const int px = points[k], py = points[k + 1];
            // A handle is 10 pixels wide, from px - 5 to px + 4, with a frame one pixel thick
            // around the grey.
            QCOMPARE_COLOR(at(selected, px - 5, py - 5), kBlack);
            QCOMPARE_COLOR(at(selected, px + 4, py + 4), kBlack);
            QCOMPARE_COLOR(at(selected, px - 4, py - 4), kHandleGrey);
            QCOMPARE_COLOR(at(selected, px + 3, py + 3), kHandleGrey);
            QPainter painter(&selected);
            // Puts the unselected pixels back over this handle. The points are farther apart than
            // a handle is wide, so no patch touches a handle still to be probed, and at the end
            // the whole image must equal the plain one.
            painter.drawImage(px - 5, py - 5, plain.copy(px - 5, py - 5, 10, 10));
        }
        QCOMPARE(selected, plain);
    }

    void twoPointPolygonIsALine()
    {
        auto shape = polygon({ 20, 30, 120, 30 }, 0.9f);
        shape->fill = false;
        const QImage image = drawn(*shape, 10, 10);
        QVERIFY(!shape->PictureCache);
        // The line is full red despite the transparency of 0.9. Scrolling by 10 moves it from y =
        // 30 to y = 20, and the next probe checks that nothing stayed at the old place.
        QCOMPARE_COLOR(at(image, 60, 20), kRed);
        QCOMPARE_COLOR(at(image, 60, 30), kWhite);
    }

    void flatPolygonPictureHeight()
    {
        auto shape = polygon({ 10, 50, 60, 50, 100, 50 });
        // Set before the first draw, so the cached picture is already built with this pen.
        shape->thickness = 3;
        drawn(*shape);
        QVERIFY(shape->runsCache);
        // The points span 90 by 0. The width is that span plus the pen of 3; the height is 13
        // although the span is zero, so a flat polygon still gets a picture with room for its
        // line.
        QCOMPARE(shape->runsCache->height(), 13);
        QCOMPARE(shape->runsCache->width(), 93);
    }

    void cacheSurvivesMovesNotResizes()
    {
        auto rect = box("RECT", 10, 10, 40, 30, 0.5f);
        drawn(*rect);
        auto cache = rect->runsCache;
        // A move changes only where the picture is put, not its content, so the same cache must
        // still be there after the draw.
        rect->MoveBy(15, 5);
        rect->SetLeft(30);
        drawn(*rect);
        QCOMPARE(rect->runsCache, cache);
        rect->SetWidth(41);
        drawn(*rect);
        QVERIFY(rect->runsCache != cache);
        // Taken anew after each rebuild, so that every step is compared with the state just before
        // it.
        cache = rect->runsCache;
        rect->SetZoom(2.0);
        drawn(*rect);
        QVERIFY(rect->runsCache != cache);

        auto poly = polygon({ 20, 20, 80, 20, 50, 70 }, 0.5f);
        drawn(*poly);
        cache = poly->runsCache;
        poly->MoveBy(10, 10);
        drawn(*poly);
        QCOMPARE(poly->runsCache, cache);
        // The flag must be clear again after a draw, both when the cache was kept and when zooming
        // rebuilt it.
        QVERIFY(!poly->PointsAdjusted);
        poly->SetZoom(1.5);
        drawn(*poly);
        QVERIFY(poly->runsCache != cache);
        QVERIFY(!poly->PointsAdjusted);
        cache = poly->runsCache;
        // Moving a single point changes the outline, so unlike MoveBy it must cost the cache.
        poly->AdjustPoint(1, 5, 5);
        drawn(*poly);
        QVERIFY(poly->runsCache != cache);
        cache = poly->runsCache;
        poly->SetPointsFromHTML("10,10,90,10,50,80");
        drawn(*poly);
        QVERIFY(poly->runsCache != cache);
    }

    void propertiesShowOnlyAfterSetDirty_data()
    {
        QTest::addColumn<std::shared_ptr<sItem>>("shape");
        // There is no opaque oval here: it is drawn directly and has no cached picture that could
        // hold on to the old colour.
        QTest::newRow("rectangle") << std::shared_ptr<sItem>(box("RECT", 20, 20, 60, 40));
        QTest::newRow("circle") << std::shared_ptr<sItem>(box("CIRC", 20, 20, 60, 60));
        QTest::newRow("polygon") << std::shared_ptr<sItem>(polygon({ 20, 20, 80, 20, 50, 70 }));
    }
    void propertiesShowOnlyAfterSetDirty()
    {
        QFETCH(std::shared_ptr<sItem>, shape);
        QCOMPARE_COLOR(at(drawn(*shape), 50, 35), kRed);
        shape->SetProperties(true, kBlue, 2, 0.0f, kBlue, kGreen);
        // The first draw filled the cache, so the new blue stays unseen until SetDirty drops it.
        QCOMPARE_COLOR(at(drawn(*shape), 50, 35), kRed);
        shape->SetDirty();
        QCOMPARE_COLOR(at(drawn(*shape), 50, 35), kBlue);
    }

    // A shape too large for a picture of its own is drawn from a picture of the part in view.
    void hugeShapeWithoutCache_data()
    {
        QTest::addColumn<std::shared_ptr<sItem>>("shape");
        QTest::addColumn<QPoint>("inside");
        QTest::addColumn<QPoint>("outside");
        // The probes sit close to an edge: this rectangle starts at row 100, so row 99 must stay
        // white.
        QTest::newRow("rectangle") << std::shared_ptr<sItem>(box("RECT", -5000, 100, 40000, 40000, 0.5f))
                                   << QPoint(100, 150) << QPoint(100, 99);
        // Centre (12100, 200), radius 12000. (101, 0) is about 12000.7 away and just outside,
        // although it lies within the bounds; (150, 150) is about 11950 away and inside.
        QTest::newRow("circle") << std::shared_ptr<sItem>(box("CIRC", 100, -11800, 24000, 24000, 0.5f))
                                << QPoint(150, 150) << QPoint(101, 0);
        QTest::newRow("oval") << std::shared_ptr<sItem>(box("OVAL", 100, -5800, 48000, 12000, 0.5f)) << QPoint(150, 150)
                              << QPoint(101, 0);
        // The right edge runs along y = x, so (100, 150) lies below it and inside, while (199, 0)
        // is outside.
        QTest::newRow("polygon") << std::shared_ptr<sItem>(polygon({ 0, 0, 40000, 40000, -40000, 40000 }, 0.5f))
                                 << QPoint(100, 150) << QPoint(199, 0);
    }
    void hugeShapeWithoutCache()
    {
        QFETCH(std::shared_ptr<sItem>, shape);
        QFETCH(QPoint, inside);
        QFETCH(QPoint, outside);
        shape->Selected = false;
        const QImage image = drawn(*shape, 0, 0);
        // Neither cache may be left behind, since a picture of the whole shape would be far larger
        // than the view.
        QVERIFY(!shape->PictureCache && !shape->runsCache);
        // Half of the red over white leaves green and blue at about 128.
        QCOMPARE_COLOR(at(image, inside.x(), inside.y()), QColor(255, 128, 128));
        QCOMPARE_COLOR(at(image, outside.x(), outside.y()), kWhite);
    }
};

PW_TEST_MAIN(tst_ShapeDrawing)
#include "tst_ShapeDrawing.moc"
