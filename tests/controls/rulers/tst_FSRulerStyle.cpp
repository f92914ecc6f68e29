// Ruler styles: the pixel style's mark sets for each zoom, and how the base style paints a ruler:
// gradient, marks and labels, selection band and border.
#include "controls/rulers/FSPixels.h"
#include "controls/rulers/GraphicRuler.h"
#include "support/RulerTestSupport.h"
#include "support/TestMain.h"

#include <QGuiApplication>
#include <QPalette>

using namespace RulerTest;

namespace {

// 0x83 is 131, a grey that the gradient, which starts at 220, doesn't reach; a match therefore
// points to the border.
constexpr QRgb kBorder = 0x838383;

int grey(const QImage& image, int x, int y)
{
    // qGray weights the channels 11, 16 and 5 out of 32, so a pixel with equal channels gives back
    // exactly that channel's value.
    return qGray(image.pixel(x, y));
}

}

// Most tests hand a style to Reset, change the ruler through Scroll, Selection or Set3D where
// needed, and then read the picture from rulerPic. The side argument is 1 for top, 2 for right, 3
// for bottom and 4 for left.
class tst_FSRulerStyle : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void pixelsFollowTheZoom_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("unitLength");
        QTest::addColumn<double>("minorMultiplier");
        QTest::addColumn<int>("minorSkip");
        QTest::addColumn<double>("textMultiplier");
        // The limits 4.0 and 1.0 belong to the closer zoom: 4.0 still has units of 50, 3.99 has
        // 100, and 0.99 has 200. The minor multiplier divides the unit, so 50 / 10 puts a minor
        // mark every 5 units, which is 20 pixels at zoom 4.0.
        QTest::newRow("8.0") << 8.0 << 50.0 << 10.0 << 10 << 50.0;
        QTest::newRow("exactly 4.0") << 4.0 << 50.0 << 10.0 << 10 << 50.0;
        QTest::newRow("3.99") << 3.99 << 100.0 << 10.0 << 10 << 100.0;
        QTest::newRow("exactly 1.0") << 1.0 << 100.0 << 10.0 << 10 << 100.0;
        QTest::newRow("0.99") << 0.99 << 200.0 << 5.0 << 5 << 200.0;
        QTest::newRow("0.25") << 0.25 << 200.0 << 5.0 << 5 << 200.0;
    }
    void pixelsFollowTheZoom()
    {
        QFETCH(double, scale);
        QFETCH(double, unitLength);
        QFETCH(double, minorMultiplier);
        QFETCH(int, minorSkip);
        QFETCH(double, textMultiplier);
        GraphicRuler ruler(300, 16, 1);
        ruler.scale = scale;
        // BuildRuler is called directly, so the mark sets are checked without painting; it reads
        // the zoom from ruler.scale, which must be set first.
        FSPixels().BuildRuler(ruler);
        QCOMPARE(ruler.unitLength, unitLength);
        // A failed check leaves the test here, before front() is called on an empty container. The
        // textInfo check below guards its dereferences in the same way.
        QCOMPARE(ruler.Major.size(), size_t(1));
        const LineData& major = ruler.Major.front();
        QCOMPARE(major.multiplier, 1.0);
        QCOMPARE(major.width, 1);
        QCOMPARE(major.skip, 0);
        QVERIFY(!major.drawZero);
        QVERIFY(major.textInfo);
        QCOMPARE(major.textInfo->textMultiplier, textMultiplier);
        QVERIFY(!major.textInfo->repeat);
        QCOMPARE(major.textInfo->suffix, QString());
        QCOMPARE(ruler.Minor.size(), size_t(1));
        QCOMPARE(ruler.Minor.front().multiplier, minorMultiplier);
        QCOMPARE(ruler.Minor.front().width, 5);
        QCOMPARE(ruler.Minor.front().skip, minorSkip);
    }

    // At zoom 1.0: labels every 100 pixels from the origin (none at it), minor marks every 10 pixels
    // between the major ones, the gradient from grey 220, and the border along the bottom and left.
    void topRulerAtZoomOne()
    {
        RecordingRuler ruler(500, 16, 1);
        ruler.Reset(std::make_shared<FSPixels>(), 3, 1.0);
        const QImage image = ruler.rulerPic->image();
        // The image ends at x = 499, yet a label is still placed at 500: labelling runs up to the
        // first mark at or beyond the end.
        QCOMPARE(ruler.texts, QStringList({ "100", "200", "300", "400", "500" }));
        QCOMPARE(ruler.positions, QList<int>({ 100, 200, 300, 400, 500 }));
        // Row 13 is crossed by minor and major marks alike, so 100, 200 and so on are in the list.
        // Nothing is expected at 0, where no mark is drawn and the border runs.
        QCOMPARE(columnsOf(image, 13, 0x000000), range(10, 490, 10));
        // A minor mark reaching up to row 3 would make the first match 10 instead of 100.
        QCOMPARE(columnsOf(image, 3, 0x000000).mid(0, 1), QList<int>({ 100 })); // major marks cross the ruler
        // Column 55 lies between two marks, so only the gradient shows. The expected greys fit 220
        // + 30 * y / 16 cut to a whole number: y = 10 gives 220 + 18 = 238.
        QCOMPARE(grey(image, 55, 0), 220);
        QCOMPARE(grey(image, 55, 8), 235);
        QCOMPARE(grey(image, 55, 10), 238);
        QCOMPARE(grey(image, 55, 14), 246);
        // The whole row matches, even at x = 100 where a major mark crosses, so the border must be
        // painted after the marks.
        QCOMPARE(columnsOf(image, 15, kBorder), range(0, 499));
        QCOMPARE(rowsOf(image, 0, kBorder), range(0, 15));
        QCOMPARE(ruler.backcolor, QColor(255, 255, 255));
    }

    void leftRulerAtZoomOne()
    {
        GraphicRuler ruler(16, 500, 4);
        ruler.Reset(std::make_shared<FSPixels>(), 3, 1.0);
        const QImage image = ruler.rulerPic->image();
        // The top ruler with its axes swapped: marks are read down column 13, the gradient runs
        // from left to right, and the long border lies on the right edge.
        QCOMPARE(rowsOf(image, 13, 0x000000), range(10, 490, 10));
        QCOMPARE(grey(image, 0, 55), 220);
        QCOMPARE(grey(image, 8, 55), 235);
        QCOMPARE(columnsOf(image, 0, kBorder), range(0, 15));
        QCOMPARE(rowsOf(image, 15, kBorder), range(0, 499));
    }

    // Zoom 4.0: marks every 200 pixels labelled 50, 100, 150; minor marks every 20.
    void topRulerAtZoomFour()
    {
        RecordingRuler ruler(500, 16, 1);
        ruler.Reset(std::make_shared<FSPixels>(), 3, 4.0);
        QCOMPARE(ruler.texts, QStringList({ "50", "100", "150" }));
        // A unit of 50 at zoom 4.0 is 200 pixels. The third label falls at 600, outside the
        // 500-pixel image, and is still placed.
        QCOMPARE(ruler.positions, QList<int>({ 200, 400, 600 }));
        QCOMPARE(columnsOf(ruler.rulerPic->image(), 13, 0x000000), range(20, 480, 20));
    }

    void otherSidesHaveNoBorder_data()
    {
        QTest::addColumn<int>("side");
        QTest::newRow("bottom") << 3;
        QTest::newRow("right") << 2;
    }
    void otherSidesHaveNoBorder()
    {
        QFETCH(int, side);
        const bool horizontal = side == 3;
        GraphicRuler ruler(horizontal ? 300 : 16, horizontal ? 16 : 300, side);
        ruler.Reset(std::make_shared<FSPixels>(), 3, 1.0);
        // An empty rectangle means that no pixel has the border colour.
        QCOMPARE(boxOf(ruler.rulerPic->image(), kBorder), QRect());
        // The gradient runs from the first row (column) all the same.
        QCOMPARE(grey(ruler.rulerPic->image(), horizontal ? 55 : 8, horizontal ? 8 : 55), 235);
    }

    void threeD()
    {
        GraphicRuler ruler(300, 16, 1);
        ruler.Reset(std::make_shared<FSPixels>(), 3, 1.0);
        // No second Reset follows, so Set3D has to be enough for the picture to change.
        ruler.Set3D(true);
        QCOMPARE(ruler.backcolor, QColor(200, 200, 200));
        // Compared with the palette rather than a constant, since the light colour depends on the
        // platform's theme.
        QCOMPARE(ruler.Color3d, QGuiApplication::palette().color(QPalette::Light));
        QCOMPARE(QColor(ruler.rulerPic->image().pixel(101, 5)), ruler.Color3d); // beside the major mark at 100
    }

    // The band covers the gradient; its marks line up with the ruler's, and the border lies over it.
    void selectionBand_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("bandFrom");
        QTest::newRow("unscrolled, from the first pixel") << 0 << 0 << 0;
        // The band starts at selStart minus the scroll offset, here 30 - 30 = 0.
        QTest::newRow("start equal to the scroll offset") << 30 << 30 << 0;
        QTest::newRow("inside the ruler") << 0 << 100 << 100;
    }
    void selectionBand()
    {
        QFETCH(int, offset);
        QFETCH(int, selStart);
        QFETCH(int, bandFrom);
        auto style = std::make_shared<FSPixels>();
        style->selColor = QColor(0, 0, 255);
        GraphicRuler ruler(500, 16, 1);
        ruler.Reset(style, 3, 1.0);
        ruler.Scroll(offset);
        ruler.Selection(selStart, 150);
        const QImage image = ruler.rulerPic->image();
        // Scrolling by 30 moves the marks by a multiple of their 10-pixel spacing, so the same
        // columns are expected in all three cases.
        QCOMPARE(columnsOf(image, 13, 0x000000), range(10, 490, 10));
        QList<int> blue;
        // Column 0 belongs to the border and multiples of 10 to the marks, so neither shows blue.
        // From 100 the band gives 101 to 109, 111 to 119 and so on up to 249.
        for (int x = std::max(bandFrom, 1); x < bandFrom + 150; ++x) {
            if (x % 10 != 0)
                blue << x;
        }
        QCOMPARE(columnsOf(image, 13, 0x0000FF), blue);
        QCOMPARE(columnsOf(image, 15, kBorder), range(0, 499));
        QCOMPARE(ruler.backcolor, style->selColor);
    }

    void noBandWithoutWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("0") << 0;
        // A negative width must not be drawn leftwards from the start either.
        QTest::newRow("negative") << -20;
    }
    void noBandWithoutWidth()
    {
        QFETCH(int, width);
        auto style = std::make_shared<FSPixels>();
        style->selColor = QColor(0, 0, 255);
        GraphicRuler ruler(300, 16, 1);
        ruler.Reset(style, 3, 1.0);
        ruler.Selection(10, width);
        QCOMPARE(boxOf(ruler.rulerPic->image(), 0x0000FF), QRect());
    }

    // Nothing to spread a gradient over: the ruler still draws, without dividing by its depth.
    void rulerOfNoDepthDraws()
    {
        QImage flat(300, 0, QImage::Format_RGB32);
        Graphics g(flat);
        GraphicRuler ruler(g, 1);
        ruler.Reset(std::make_shared<FSPixels>(), 3, 1.0);
        // With no rows there are no pixels to read, so the test looks at the drawing colour left
        // behind: 131, the border's grey, which shows that painting got as far as the border.
        QCOMPARE(ruler.g->ForeColor(), QColor(131, 131, 131));
    }
};

PW_TEST_MAIN(tst_FSRulerStyle)
#include "tst_FSRulerStyle.moc"
