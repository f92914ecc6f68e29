// The mark walk (which indices are drawn, where, and that it always ends) and where the marks of each
// side of a ruler fall.
#include "support/RulerTestSupport.h"
#include "support/TestMain.h"

#include <limits>

using namespace RulerTest;

using Visits = QList<QPair<int, int>>;
// Lets Visits be a column type for addColumn and QFETCH. The macro is given the alias because the
// comma inside QPair<int, int> would split a written-out type into two macro arguments. It has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Visits)

namespace {

// (index, position) for every index from `from` to `to` spaced by `spacing` from `origin`, without those
// the predicate leaves out.
template <typename LeftOut> Visits visits(int from, int to, int origin, int spacing, LeftOut leftOut)
{
    // Both ends are included, and `from` greater than `to` gives an empty list. Positions are
    // whole-number sums, so rows with a fractional spacing write out their list by hand.
    Visits v;
    for (int k = from; k <= to; ++k) {
        if (!leftOut(k))
            v.append({ k, origin + k * spacing });
    }
    return v;
}

}

// The walk is tested first as a plain list of indices and positions; the later tests draw and read
// pixels back, relying on the same choice of indices.
class tst_RulerMarks : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    // The expected walk starts at -origin / spacing cut toward zero and ends with the first
    // position at or beyond the extent, that one included.
    void walk_data()
    {
        QTest::addColumn<int>("extent");
        QTest::addColumn<int>("origin");
        QTest::addColumn<bool>("drawZero");
        QTest::addColumn<int>("skip");
        QTest::addColumn<double>("spacing");
        QTest::addColumn<Visits>("expected");

        QTest::newRow("origin 30: index 0 left out, index 5 drawn past the end")
            << 500 << 30 << false << 0 << 100.0
            << Visits { { 1, 130 }, { 2, 230 }, { 3, 330 }, { 4, 430 }, { 5, 530 } };
        QTest::newRow("origin 250 starts at index -2")
            << 500 << 250 << false << 0 << 100.0
            << Visits { { -2, 50 }, { -1, 150 }, { 1, 350 }, { 2, 450 }, { 3, 550 } };
        // 230 / 100 is cut to 2, so the walk starts at -30, just outside. Index 7 stands at 470,
        // and index 8 at 570 ends it.
        QTest::newRow("origin -230 starts at index 2, outside")
            << 500 << -230 << false << 0 << 100.0 << visits(2, 8, -230, 100, [](int) { return false; });
        // Index -3 stands at 0 and index 47 at 500, equal to the extent, so it is the last.
        // Indices 0, 10, 20, 30 and 40 are left out.
        QTest::newRow("minor skip 10 leaves out where the major marks stand")
            << 500 << 30 << false << 10 << 10.0 << visits(-3, 47, 30, 10, [](int k) { return k % 10 == 0; });
        // Index -5 at 10 stays out although index 0, also a multiple of 5, is drawn.
        QTest::newRow("skip 5 with drawZero brings back index 0 only")
            << 100 << 60 << true << 5 << 10.0 << visits(-6, 4, 60, 10, [](int k) { return k != 0 && k % 5 == 0; });
        // In C++ the remainder by -5 is zero for the same indices as by 5.
        QTest::newRow("a negative skip leaves out the same")
            << 100 << 60 << true << -5 << 10.0 << visits(-6, 4, 60, 10, [](int k) { return k != 0 && k % 5 == 0; });
        // A skip of 0 means that no multiples are left out; it must not be used as a divisor.
        QTest::newRow("drawZero with skip 0")
            << 30 << 0 << true << 0 << 10.0 << visits(0, 3, 0, 10, [](int) { return false; });
        // Each position is rounded from its own product: 3.4, 6.8 and 10.2 give 3, 7 and 10.
        // Adding up rounded steps would give 3, 6 and 9.
        QTest::newRow("positions rounded to the nearest pixel")
            << 10 << 0 << false << 0 << 3.4 << Visits { { 1, 3 }, { 2, 7 }, { 3, 10 } };
        // 1e300 does not fit an int, so the position is held at 1 << 30, which is beyond the
        // extent and ends the walk.
        QTest::newRow("a huge spacing ends after one index without overflow")
            << 500 << 0 << false << 0 << 1e300 << Visits { { 1, 1 << 30 } };
    }
    void walk()
    {
        QFETCH(int, extent);
        QFETCH(int, origin);
        QFETCH(bool, drawZero);
        QFETCH(int, skip);
        QFETCH(double, spacing);
        QFETCH(Visits, expected);
        // The size of the ruler plays no part, because walk is given the extent as an argument.
        PictureRuler ruler(10, 10, 1);
        ruler.origin = origin;
        QCOMPARE(ruler.walk(extent, drawZero, skip, spacing), expected);
    }

    // A spacing that can never reach the end, or an index beyond 32 bits, leaves the set out.
    void walkThatCannotEndIsLeftOut_data()
    {
        QTest::addColumn<int>("origin");
        QTest::addColumn<double>("spacing");
        // With no spacing the position would stay at 30 and never reach 500.
        QTest::newRow("zero") << 30 << 0.0;
        // Each step would lead further away from the end: 20, 10, 0 and so on.
        QTest::newRow("negative") << 30 << -10.0;
        // Comparisons with NaN are false, so a loop test alone cannot be relied on to stop.
        QTest::newRow("not a number") << 30 << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinite") << 30 << std::numeric_limits<double>::infinity();
        // The last index would be 500 / 1e-9 = 5e11, far above the 32-bit limit of 2147483647.
        QTest::newRow("last index overflows") << 0 << 1e-9;
        // 500 / 1e-310 is too large even for a double and becomes infinite.
        QTest::newRow("denormal spacing") << 0 << 1e-310;
        // The first index would be 2147483648 / 0.5 = 4294967296, which is out of range before the
        // walk begins.
        QTest::newRow("first index overflows") << std::numeric_limits<int32_t>::min() << 0.5;
    }
    void walkThatCannotEndIsLeftOut()
    {
        QFETCH(int, origin);
        QFETCH(double, spacing);
        PictureRuler ruler(500, 16, 1);
        ruler.origin = origin;
        // drawZero is on, so even index 0, which needs no spacing to be placed, must stay out.
        QCOMPARE(ruler.walk(500, true, 0, spacing), Visits {});
        // The drawing method has to return as well and leave the image empty.
        ruler.DrawHMarks(16, true, 0, spacing);
        QCOMPARE(inkOf(ruler.image()), QRect());
    }

    void geometry_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // A mark of 5 on 16 pixels starts at 16 - 5 = 11 and ends on the last row, 15.
        QTest::newRow("top ruler, minor mark on the bottom edge") << 1 << 5 << 11 << 15;
        QTest::newRow("top ruler, major mark edge to edge") << 1 << 16 << 0 << 15;
        QTest::newRow("bottom ruler hangs from the top edge") << 3 << 5 << 0 << 4;
        QTest::newRow("left ruler, minor mark on the right edge") << 4 << 5 << 11 << 15;
        QTest::newRow("left ruler, major mark edge to edge") << 4 << 16 << 0 << 15;
        QTest::newRow("right ruler on the left edge") << 2 << 5 << 0 << 4;
        // Only sides 1 and 3 are treated as horizontal in geometry(), so side 0 is drawn with
        // DrawVMarks.
        QTest::newRow("side 0 is a vertical ruler on the left edge") << 0 << 5 << 0 << 4;
    }
    void geometry()
    {
        QFETCH(int, side);
        QFETCH(int, length);
        QFETCH(int, from);
        QFETCH(int, to);
        const bool horizontal = side == 1 || side == 3;
        PictureRuler ruler(horizontal ? 500 : 16, horizontal ? 16 : 500, side);
        ruler.origin = 30;
        if (horizontal)
            ruler.DrawHMarks(length, false, 0, 100.0);
        else
            ruler.DrawVMarks(length, false, 0, 100.0);
        const QImage image = ruler.image();
        // Index 0 at 30 is left out, and index 5 at 530 falls outside the 500-pixel image.
        const QList<int> marks { 130, 230, 330, 430 };
        if (horizontal) {
            QCOMPARE(rowsOf(image, 130, 0x000000), range(from, to));
            QCOMPARE(columnsOf(image, from, 0x000000), marks);
        } else {
            QCOMPARE(columnsOf(image, 130, 0x000000), range(from, to));
            QCOMPARE(rowsOf(image, from, 0x000000), marks);
        }
        // The box around all ink catches stray pixels that the two single lines miss. From 130 to
        // 430 inclusive is 301 pixels.
        QCOMPARE(
            inkOf(image), horizontal ? QRect(130, from, 301, to - from + 1) : QRect(from, 130, to - from + 1, 301));
    }

    // The 3D line lies right of (and one lower than) a vertical mark, above (and one further right
    // than) a horizontal one; the set's colour is back afterwards.
    void draw3d()
    {
        PictureRuler top(500, 16, 1);
        top.origin = 30;
        top.Draw3d = true;
        top.Color3d = Qt::red;
        top.DrawHMarks(5, false, 0, 100.0);
        QCOMPARE(rowsOf(top.image(), 130, 0x000000), range(11, 15));
        // The mark covers rows 11 to 15, and its 3D line starts one row lower, so it is one pixel
        // shorter.
        QCOMPARE(rowsOf(top.image(), 131, 0xFF0000), range(12, 15));
        QCOMPARE(top.g->ForeColor(), QColor(Qt::black));

        PictureRuler left(16, 500, 4);
        left.origin = 30;
        left.Draw3d = true;
        left.Color3d = Qt::red;
        // A colour other than black shows that the marks use the colour of `g` and that this
        // colour, not a fixed one, is put back.
        left.g->setForeColor(Qt::blue);
        left.DrawVMarks(5, false, 0, 100.0);
        QCOMPARE(columnsOf(left.image(), 130, 0x0000FF), range(11, 15));
        QCOMPARE(columnsOf(left.image(), 129, 0xFF0000), range(12, 15));
        QCOMPARE(left.g->ForeColor(), QColor(Qt::blue));
    }

    // Thick major marks are centred on their place; each set starts again from the unmoved origin,
    // which the pass puts back, with a pen of 1.
    void thickMajorMarksAreCentred()
    {
        // The three sets overlap on purpose: spacings of 100, 200 and 50 with pens of 3, 4 and 1,
        // where later sets paint over earlier ones.
        PictureRuler ruler(500, 16, 1);
        ruler.origin = 30;
        ruler.InitRuler(100.0);
        ruler.SetMajor(1.0, 3, 0, false);
        ruler.SetMajor(2.0, 4, 0, false, Qt::blue);
        ruler.SetMajor(0.5, 1, 0, false, Qt::red);
        ruler.DrawRuler();
        const QImage image = ruler.image();
        // The set covers 129 to 131 around 130, but the red line takes 130. Around 230 and 430 the
        // wider blue marks hide it completely.
        QCOMPARE(columnsOf(image, 8, 0x000000), QList<int>({ 129, 131, 329, 331 }));
        // A pen of 4 begins two pixels before its place, so 230 gives 228 to 231, and the red line
        // then takes 230.
        QCOMPARE(columnsOf(image, 8, 0x0000FF), QList<int>({ 228, 229, 231, 428, 429, 431 }));
        // The thin marks stand exactly at 80, 130 and on to 480. A shift left over from the
        // thicker pens would move them.
        QCOMPARE(columnsOf(image, 8, 0xFF0000), range(30 + 50, 480, 50));
        QCOMPARE(ruler.origin, 30);
        QCOMPARE(ruler.g->PenWidth(), 1);
        QCOMPARE(ruler.g->PenHeight(), 1);

        PictureRuler left(16, 500, 4);
        left.origin = 30;
        left.InitRuler(100.0);
        left.SetMajor(1.0, 3, 0, false);
        left.DrawRuler();
        // A single set has nothing painted over it, so all three rows of each mark remain.
        QCOMPARE(rowsOf(left.image(), 8, 0x000000),
            QList<int>({ 129, 130, 131, 229, 230, 231, 329, 330, 331, 429, 430, 431 }));
        QCOMPARE(left.g->PenHeight(), 1);
    }
};

PW_TEST_MAIN(tst_RulerMarks)
#include "tst_RulerMarks.moc"
