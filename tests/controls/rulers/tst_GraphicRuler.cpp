// The ruler kept in a picture: its picture and marker, the zero point under scrolling and zoom, the
// checks before drawing, resizing, copying to the screen and the mouse marker.
#include "controls/rulers/FSPixels.h"
#include "controls/rulers/GraphicRuler.h"
#include "framework/RuntimeException.h"
#include "support/Fakes.h"
#include "support/RulerTestSupport.h"
#include "support/TestMain.h"

using namespace RulerTest;

namespace {

// Pins down, by exact pixels, how a ruler draws into its own picture and how that picture reaches
// a screen. The usual path is to construct with a size and a side (1 for top, 4 for left), call
// Reset with a style so that mark sets exist, then scroll, move the zero point or resize, and read
// rows or columns of the image. Operations that draw need that first Reset and throw without a
// style. Refused drawing is seen through the recorded dialogs and through magenta paint that has
// to survive. The marker tests first copy the ruler to a screen picture, then move the marker
// there.
constexpr QRgb kRed = 0xFF0000;

// Paints over the whole picture through the ruler's own context, so a later check can tell a real
// redraw from old pixels. It leaves the context's fore colour changed.
void fill(GraphicRuler& ruler, const QColor& color)
{
    ruler.g->setForeColor(color);
    ruler.g->FillRect(0, 0, ruler.g->Width(), ruler.g->Height());
}

// Compares over the height of `a`, so `b` must be at least as tall. The two column numbers differ
// when the ruler stands away from the screen's left edge.
bool sameColumn(const QImage& a, int ax, const QImage& b, int bx)
{
    for (int y = 0; y < a.height(); ++y) {
        if (!same(a.pixel(ax, y), b.pixel(bx, y)))
            return false;
    }
    return true;
}

}

class tst_GraphicRuler : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void construction()
    {
        GraphicRuler ruler(300, 16, 1);
        QVERIFY(ruler.rulerPic);
        QCOMPARE(ruler.rulerPic->Width(), 300);
        QCOMPARE(ruler.rulerPic->Height(), 16);
        QCOMPARE(ruler.rulerPic->image().depth(), 32); // the 220 to 250 greys need more than 16 bits
        // `g` has to point at the context of the ruler's own picture, or drawing would miss the
        // picture that gets copied to the screen.
        QCOMPARE(ruler.g, &ruler.rulerPic->Graphics());
        // This number is kept apart from the image's real depth, which is 32 just above.
        QCOMPARE(ruler.picDepth, 16);
        QCOMPARE(ruler.scale, 1.0);
        QCOMPARE(ruler.side, 1);
    }

    // A red line of one-pixel dots across the ruler; the last pixel is never red.
    void marker_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QList<int>>("red");
        QTest::newRow("top ruler, 16 high") << 1 << 16 << range(0, 14, 2);
        QTest::newRow("left ruler, 16 wide") << 4 << 16 << range(0, 14, 2);
        // With 15 pixels the last index, 14, is even and would be a dot, but the last pixel stays
        // white. The dots therefore end at 12, giving 7 red and 8 white.
        QTest::newRow("odd depth") << 1 << 15 << range(0, 12, 2);
    }
    void marker()
    {
        QFETCH(int, side);
        QFETCH(int, depth);
        QFETCH(QList<int>, red);
        const bool horizontal = side == 1;
        GraphicRuler ruler(horizontal ? 300 : depth, horizontal ? depth : 300, side);
        const auto dash = ruler.dashPic;
        QCOMPARE(dash->Width(), horizontal ? 1 : depth);
        QCOMPARE(dash->Height(), horizontal ? depth : 1);
        QCOMPARE(horizontal ? rowsOf(dash->image(), 0, kRed) : columnsOf(dash->image(), 0, kRed), red);
        // Whatever is not red must be exactly white, because white is the colour left out when the
        // marker is copied. Any other shade would cover the ruler between the dots.
        QCOMPARE(horizontal ? rowsOf(dash->image(), 0, 0xFFFFFF).size() : columnsOf(dash->image(), 0, 0xFFFFFF).size(),
            depth - int(red.size()));
        QVERIFY(dash->whiteIsTransparent());
    }

    // Each step is "scale s" (Reset at that scale), "scroll n", "origin x" or "position p" (then Update).
    void zeroPoint_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<double>("position");
        QTest::addColumn<int>("origin");
        // A request for 0 gives position 0 whatever the scroll, so the zero point lands at 0 * 1 -
        // 30 = -30. Other values are taken as a place on the visible ruler, as the next row shows.
        QTest::newRow("0 after scrolling 30 lands at -30") << QStringList { "scroll 30", "origin 0" } << 0.0 << -30;
        // Column 5 with 10 scrolled away is (5 + 10) / 2 = 7.5 in ruler units, and back again 7.5
        // * 2 - 10 = 5.
        QTest::newRow("5 after scrolling 10 at zoom 2")
            << QStringList { "scale 2", "scroll 10", "origin 5" } << 7.5 << 5;
        // Scroll takes the new total, not a step: 7.5 * 2 - 20 = -5, where adding 20 to the
        // earlier 10 would give -15.
        QTest::newRow("and it moves with a later scroll")
            << QStringList { "scale 2", "scroll 10", "origin 5", "scroll 20" } << 7.5 << -5;
        QTest::newRow("fraction dropped") << QStringList { "position 10.3" } << 10.3 << 10;
        // Rounding down would give -1 here.
        QTest::newRow("fraction dropped toward zero") << QStringList { "position -0.7" } << -0.7 << 0;
        // At scale 0 the column cannot be divided back into a position, so 50 stays, and the
        // origin becomes 50 * 0 - 0 = 0.
        QTest::newRow("zoom 0 keeps the zero point")
            << QStringList { "origin 50", "scale 0", "origin 20" } << 50.0 << 0;
    }
    void zeroPoint()
    {
        QFETCH(QStringList, steps);
        QFETCH(double, position);
        QFETCH(int, origin);
        GraphicRuler ruler(500, 16, 1);
        // Gives the ruler a style first, since the steps below draw and would throw without one.
        ruler.Reset(std::make_shared<FSPixels>(), 3, 1.0);
        for (const QString& step : steps) {
            const QString op = step.section(u' ', 0, 0);
            const double value = step.section(u' ', 1, 1).toDouble();
            // Zero is written straight into the field because Reset reads a scale of 0 as "keep
            // the present one".
            if (op == u"scale" && value == 0.0) {
                ruler.scale = 0.0;
            } else if (op == u"scale") {
                ruler.Reset(nullptr, 0, value);
            } else if (op == u"scroll") {
                ruler.Scroll(int(value));
            } else if (op == u"origin") {
                ruler.SetOrigin(value);
            } else {
                // Writing the field does not move the zero point by itself; Update works out
                // `origin` from it.
                ruler.position = value;
                ruler.Update();
            }
        }
        QCOMPARE(ruler.position, position);
        QCOMPARE(ruler.origin, origin);
    }

    // Ties the numbers of the zero point to the pixels. The zero point stands at column 5 and the
    // marks are 10 * 2 = 20 apart, so they run 25, 45 and so on to 485. Column 5 is missing
    // because the mark at zero is not drawn.
    void marksFollowTheZeroPoint()
    {
        GraphicRuler ruler(500, 16, 1);
        ruler.Reset(std::make_shared<FSPixels>(), 3, 2.0);
        ruler.Scroll(10);
        ruler.SetOrigin(5.0);
        QCOMPARE(columnsOf(ruler.rulerPic->image(), 13, 0x000000), range(25, 485, 20));
    }

    // Reset with nothing given keeps style, placement and scale, and builds and draws again.
    void resetKeepsWhatIsNotGiven()
    {
        auto style = std::make_shared<FSPixels>();
        GraphicRuler ruler(300, 16, 1);
        ruler.Reset(style, 13, 2.0);
        // Empties the mark sets and spoils the unit length, so the 100.0 and the single major set
        // checked below can only come from a rebuild by Reset.
        ruler.InitRuler(7.0);
        fill(ruler, Qt::magenta);
        ruler.Reset(nullptr, 0, 0.0);
        QCOMPARE(ruler.Style, style);
        QCOMPARE(ruler.textlocation, 13);
        QCOMPARE(ruler.scale, 2.0);
        QCOMPARE(ruler.unitLength, 100.0);
        QCOMPARE(ruler.Major.size(), size_t(1));
        // Magenta has a grey value of 127, so 220 proves that the background was painted again.
        // Column 55 lies between the marks at 40 and 60.
        QCOMPARE(qGray(ruler.rulerPic->image().pixel(55, 0)), 220);
        QCOMPARE(ruler.g->TextFont(), QStringLiteral("Geneva"));
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
    }

    // The base style builds nothing: a ruler keeps the sets it had, and one that never had a major set
    // is refused with a message and keeps its picture, as is a ruler at scale 0.
    void refusedResetKeepsThePicture_data()
    {
        QTest::addColumn<bool>("builtBefore");
        QTest::addColumn<bool>("pixelStyle");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("no major marks") << false << false << 1.5 << QStringList { "No major marks at scale 1.5" };
        QTest::newRow("scale 0") << false << true << 0.0 << QStringList { "scale is set to 0" };
        QTest::newRow("base style keeps the sets") << true << false << 1.0 << QStringList {};
    }
    void refusedResetKeepsThePicture()
    {
        QFETCH(bool, builtBefore);
        QFETCH(bool, pixelStyle);
        QFETCH(double, scale);
        QFETCH(QStringList, messages);
        GraphicRuler ruler(300, 16, 1);
        if (builtBefore)
            ruler.Reset(std::make_shared<FSPixels>(), 3, 1.0);
        fill(ruler, Qt::magenta);
        // Passing 0.0 to Reset means "keep", so the refusal at scale 0 is reached only if the
        // field already holds 0.
        if (scale == 0.0)
            ruler.scale = 0.0;
        const auto style = pixelStyle ? std::make_shared<FSPixels>() : std::make_shared<FSRulerStyle>();
        ruler.Reset(style, 3, scale);
        QCOMPARE(TestSupport::dialogs().messageTexts(), messages);
        if (messages.isEmpty()) {
            QCOMPARE(ruler.Major.size(), size_t(1));
            // The sets from the first Reset are drawn again over the magenta. Column 0 is the
            // unmarked zero point and 300 is already outside the picture.
            QCOMPARE(columnsOf(ruler.rulerPic->image(), 13, 0x000000), range(10, 290, 10));
        } else {
            // The magenta box still fills the picture, so the refusal came before the background
            // was painted.
            QCOMPARE(boxOf(ruler.rulerPic->image(), 0xFF00FF), QRect(0, 0, 300, 16));
        }
    }

    // A new ruler has no style until Reset supplies one. Reset with a null style throws as well,
    // because null means "keep the style" and there is none to keep.
    void drawingNeedsAStyle()
    {
        GraphicRuler ruler(300, 16, 1);
        QVERIFY_THROWS_EXCEPTION(NilObjectException, ruler.Update());
        QVERIFY_THROWS_EXCEPTION(NilObjectException, ruler.Scroll(10));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, ruler.SetOrigin(3.0));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, ruler.Set3D(true));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, ruler.Reset(nullptr, 3, 1.0));
    }

    // A new picture of the new size, drawn at once with the same zero point.
    void changeSize()
    {
        GraphicRuler ruler(300, 16, 1);
        ruler.Reset(std::make_shared<FSPixels>(), 3, 1.0);
        ruler.SetOrigin(30.0);
        const auto before = ruler.rulerPic;
        ruler.ChangeSize(700, 16);
        // ChangeSize replaces the picture object rather than stretching the old one, so a pointer
        // taken earlier no longer refers to the ruler's current picture.
        QVERIFY(ruler.rulerPic != before);
        QCOMPARE(ruler.rulerPic->Width(), 700);
        // `g` must move along with the picture; otherwise the redraw would go into the replaced
        // one.
        QCOMPARE(ruler.g, &ruler.rulerPic->Graphics());
        QList<int> marks = range(10, 690, 10);
        // The zero point is still at column 30, where no mark is drawn, while marks do appear to
        // its left at 10 and 20.
        marks.removeOne(30);
        QCOMPARE(columnsOf(ruler.rulerPic->image(), 13, 0x000000), marks);
    }

    // A control squeezed to nothing keeps a picture of one pixel, and draws again when it grows.
    void squeezedToNothing()
    {
        GraphicRuler ruler(0, 16, 1);
        QCOMPARE(ruler.rulerPic->Width(), 1);
        ruler.Reset(std::make_shared<FSPixels>(), 3, 1.0);
        ruler.ChangeSize(0, 0);
        QCOMPARE(ruler.rulerPic->Width(), 1);
        // Style, mark sets and scale outlive the one-pixel picture, so growing again needs no new
        // Reset.
        ruler.ChangeSize(300, 16);
        QCOMPARE(columnsOf(ruler.rulerPic->image(), 13, 0x000000), range(10, 290, 10));
    }

    void blit()
    {
        GraphicRuler ruler(300, 16, 1);
        ruler.Reset(std::make_shared<FSPixels>(), 3, 1.0);
        auto screen = Picture::NewPicture(400, 30);
        ruler.BlitRuler(screen->Graphics(), 10, 5);
        QCOMPARE(screen->image().copy(10, 5, 300, 16), ruler.rulerPic->image());
        // The inked area is exactly the ruler's rectangle, so the copy paints nothing outside it.
        QCOMPARE(inkOf(screen->image()), QRect(10, 5, 300, 16));
    }

    // The marker moves without redrawing the ruler: where it was, the ruler's own pixels come back.
    void mouseMarker_data()
    {
        QTest::addColumn<int>("base");
        QTest::newRow("ruler at the left of the screen") << 0;
        QTest::newRow("ruler 20 pixels in") << 20;
    }
    void mouseMarker()
    {
        // `base` is the screen column where the ruler starts. Positions are given in screen
        // columns, and `base` is taken off to find the ruler column to restore: at base 20, screen
        // column 60 is ruler column 40.
        QFETCH(int, base);
        GraphicRuler ruler(300, 16, 1);
        ruler.Reset(std::make_shared<FSPixels>(), 3, 1.0);
        auto screen = Picture::NewPicture(340, 16);
        ruler.BlitRuler(screen->Graphics(), base, 0);
        const QImage ruled = ruler.rulerPic->image();

        ruler.UpdateMousePosition(screen->Graphics(), 40 + base, 0, base);
        QCOMPARE(rowsOf(screen->image(), 40 + base, kRed), range(0, 14, 2));
        // The remembered position is the screen column, with `base` included.
        QCOMPARE(ruler.oldMouse, 40 + base);
        ruler.UpdateMousePosition(screen->Graphics(), 60 + base, 0, base);
        QVERIFY(sameColumn(screen->image(), 40 + base, ruled, 40));
        QCOMPARE(rowsOf(screen->image(), 60 + base, kRed), range(0, 14, 2));
        QCOMPARE(qGray(screen->image().pixel(60 + base, 1)), qGray(ruled.pixel(60, 1))); // between the dots

        ruler.UpdateMousePosition(screen->Graphics(), -1, 0, base); // hidden
        QVERIFY(sameColumn(screen->image(), 60 + base, ruled, 60));
        // An empty rectangle means that no red pixel is left anywhere.
        QCOMPARE(boxOf(screen->image(), kRed), QRect());
    }

    // On side 4 the marker follows y and is a row. Its box is 15 wide, not 16, because the last
    // pixel is never red, and the row it left gets the ruler's pixels back.
    void mouseMarkerOnTheLeftRuler()
    {
        GraphicRuler ruler(16, 300, 4);
        ruler.Reset(std::make_shared<FSPixels>(), 3, 1.0);
        auto screen = Picture::NewPicture(16, 300);
        ruler.BlitRuler(screen->Graphics(), 0, 0);
        ruler.UpdateMousePosition(screen->Graphics(), 0, 40, 0);
        ruler.UpdateMousePosition(screen->Graphics(), 0, 70, 0);
        QCOMPARE(boxOf(screen->image(), kRed), QRect(0, 70, 15, 1));
        QCOMPARE(columnsOf(screen->image(), 70, kRed), range(0, 14, 2));
        QCOMPARE(screen->image().copy(0, 40, 16, 1), ruler.rulerPic->image().copy(0, 40, 16, 1));
        QCOMPARE(ruler.oldMouse, 70);
    }

    // Made on a context of its own, the ruler draws into it and has no picture to copy.
    void rulerOnAGivenContext()
    {
        // The ruler keeps the address of `g`, which draws into `target`, so both are declared
        // before the ruler and outlive it.
        QImage target(300, 16, QImage::Format_RGB32);
        target.fill(Qt::white);
        Graphics g(target);
        GraphicRuler ruler(g, 1);
        QVERIFY(!ruler.rulerPic);
        QCOMPARE(ruler.dashPic->Height(), 16);
        ruler.Reset(std::make_shared<FSPixels>(), 3, 1.0);
        QCOMPARE(qGray(target.pixel(55, 0)), 220);
        ruler.ChangeSize(500, 16); // no picture to remake: draws into the same context
        QCOMPARE(ruler.g, &g);
        auto screen = Picture::NewPicture(300, 16);
        // Both calls copy from the ruler's picture, which is null here, so they throw instead of
        // leaving the screen unchanged.
        QVERIFY_THROWS_EXCEPTION(NilObjectException, ruler.BlitRuler(screen->Graphics(), 0, 0));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, ruler.UpdateMousePosition(screen->Graphics(), 5, 0, 0));
    }
};

PW_TEST_MAIN(tst_GraphicRuler)
#include "tst_GraphicRuler.moc"
