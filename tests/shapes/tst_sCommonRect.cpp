// The rectangle family's box: drawing out with the size tag, moving and resizing by handle with the Shift
// constraint, the handle hit boxes, normalising, zoom round trips and the visible-area test.
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "support/Fakes.h"
#include "support/Shapes.h"
#include "support/TestMain.h"

#include <QRandomGenerator>
#include <limits>

namespace {

// Writes the four fields directly and normalises nothing, so a test can start from an inside-out
// box with a negative width or height.
void setBox(sCommonRect& s, int32_t left, int32_t top, int32_t width, int32_t height)
{
    s.left = left;
    s.top = top;
    s.width = width;
    s.height = height;
}

// Gives the fields in the order setBox takes them. The expected lists in the data tables use the
// same order, so one QCOMPARE checks the whole box.
QList<int> box(const sCommonRect& s)
{
    return { s.left, s.top, s.width, s.height };
}

}

// Pointer, Shift key and help tags come from fakes reached through TestSupport. Checks on the
// number of tags shown count from an empty log, so a test must not depend on tags left by another.
class tst_sCommonRect : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    // Each row is one gesture: a press at (30, 40) with scroll offsets (100, 0), a drag to dragTo
    // and a release there. The press anchors the box at left 30 + 100 = 130, top 40.
    void drawingOut_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QPoint>("dragTo");
        QTest::addColumn<QList<int>>("dragged"); // left, top, width, height after the drag
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QList<int>>("released");
        // The drag point becomes (10 + 100, 20 + 0) = (110, 20), so the width is 110 - 130 = -20
        // and the height 20 - 40 = -20. The box stays inside out during the drag, with its anchor
        // unchanged, and is turned round at release. The tag shows the sizes without their sign.
        QTest::newRow("rectangle up and left") << "RECT" << false << QPoint(10, 20) << QList<int> { 130, 40, -20, -20 }
                                               << "Width: 20 Height: 20" << QList<int> { 110, 20, 20, 20 };
        QTest::newRow("oval up and left") << "OVAL" << false << QPoint(10, 20) << QList<int> { 130, 40, -20, -20 }
                                          << "Width: 20 Height: 20" << QList<int> { 110, 20, 20, 20 };
        // The constrained width takes the height's size without its sign: the height is -20, so
        // the width is +20 although the pointer went left. At release only the height needs
        // turning, which moves top from 40 to 20 and leaves left at 130.
        QTest::newRow("circle stays right of the press")
            << "CIRC" << false << QPoint(10, 20) << QList<int> { 130, 40, 20, -20 } << "Width: 20 Height: 20"
            << QList<int> { 130, 20, 20, 20 };
        // Unconstrained, the width would be 200 + 100 - 130 = 170. With Shift it follows the
        // height, 60 - 40 = 20.
        QTest::newRow("shift makes it square") << "RECT" << true << QPoint(200, 60) << QList<int> { 130, 40, 20, 20 }
                                               << "Width: 20 Height: 20" << QList<int> { 130, 40, 20, 20 };
        // A circle is constrained without Shift: the raw 170 by 60 becomes 60 by 60. The last row
        // makes the same drag with a rectangle, which keeps 170.
        QTest::newRow("circle ends square") << "CIRC" << false << QPoint(200, 100) << QList<int> { 130, 40, 60, 60 }
                                            << "Width: 60 Height: 60" << QList<int> { 130, 40, 60, 60 };
        QTest::newRow("rectangle down and right")
            << "RECT" << false << QPoint(200, 100) << QList<int> { 130, 40, 170, 60 } << "Width: 170 Height: 60"
            << QList<int> { 130, 40, 170, 60 };
    }
    // Qt Test runs this once for each row of drawingOut_data. QFETCH looks a column up by name and
    // type, so both must be changed together there and here.
    void drawingOut()
    {
        QFETCH(QString, kind);
        QFETCH(bool, shift);
        QFETCH(QPoint, dragTo);
        QFETCH(QList<int>, dragged);
        QFETCH(QString, tag);
        QFETCH(QList<int>, released);
        auto s = TestSupport::newBox(kind, 0, 0, 0, 0);
        TestSupport::input().shift = shift;
        // Chosen far from any drag point, so the tag position checks can tell the pointer from the
        // coordinates passed to MouseDrag.
        TestSupport::input().pointer = QPoint(700, 500);

        s->MouseDown(30, 40, 100, 0);
        QCOMPARE(s->left, 130);
        QCOMPARE(s->top, 40);
        // The press has to store the offsets, because MouseDrag receives none and still needs them
        // to turn its point into canvas coordinates.
        QCOMPARE(s->pHPOS, 100);
        QCOMPARE(s->pVPOS, 0.0);

        s->MouseDrag(dragTo.x(), dragTo.y());
        QCOMPARE(box(*s), dragged);
        QCOMPARE(TestSupport::helpTags().shown.size(), 1);
        QCOMPARE(TestSupport::helpTags().shown.last().text, tag);
        QCOMPARE(TestSupport::helpTags().shown.last().x, 700); // at the pointer, not at the drag point
        QCOMPARE(TestSupport::helpTags().shown.last().y, 500);

        // The release repeats the last drag point, so any difference between dragged and released
        // comes from normalising and not from a further resize.
        s->MouseUp(dragTo.x(), dragTo.y());
        QCOMPARE(box(*s), released);
        QCOMPARE(TestSupport::helpTags().hides, 0); // the canvas hides the tag, not the shape
    }

    // The press anchors the box at (10 + 50, 10 + 30) = (60, 40). The drag point becomes (40 + 50,
    // 20 + 30) = (90, 50), which gives 30 by 10. Without the stored offsets the width would be 40
    // - 60 = -20.
    void draggingUsesTheScrollOffsetsOfThePress()
    {
        sRectangle r;
        r.MouseDown(10, 10, 50, 30);
        r.MouseDrag(40, 20);
        QCOMPARE(box(r), (QList<int> { 60, 40, 30, 10 }));
    }

    // A press on a selected shape starts a move or resize, so it must not anchor a new box. The
    // point is kept as passed, without adding the offsets, and the offsets of the earlier press, 7
    // and 3.0, survive the 100 and 200 given here.
    void pressOnASelectedShapeOnlyRecordsThePoint()
    {
        sRectangle r;
        setBox(r, 10, 10, 100, 50);
        r.pHPOS = 7;
        r.pVPOS = 3.0;
        r.Selected = true;
        r.MouseDown(44, 55, 100, 200);
        QCOMPARE(box(r), (QList<int> { 10, 10, 100, 50 }));
        QCOMPARE(r.mLastX, 44);
        QCOMPARE(r.mLastY, 55);
        QCOMPARE(r.pHPOS, 7);
        QCOMPARE(r.pVPOS, 3.0);
    }

    void moveObject_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("handle");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QList<int>>("expected");
        // The two components differ so that a row shows which of them drives each edge, above all
        // under the constraint.
        const QPoint d(5, 3);
        // From the box (10, 10, 100, 50).
        QTest::newRow("0 moves") << "RECT" << 0 << false << d << QList<int> { 15, 13, 100, 50 };
        QTest::newRow("0 moves with shift") << "RECT" << 0 << true << d << QList<int> { 15, 13, 100, 50 };
        QTest::newRow("0 moves a circle freely") << "CIRC" << 0 << false << d << QList<int> { 15, 13, 100, 50 };
        // Handles that move the left or top edge change position and size by opposite amounts, so
        // the far edge stays put: left 10 + 5 = 15 and width 100 - 5 = 95 still end at 110.
        QTest::newRow("1") << "RECT" << 1 << false << d << QList<int> { 15, 13, 95, 47 };
        QTest::newRow("2") << "RECT" << 2 << false << d << QList<int> { 10, 13, 105, 47 };
        QTest::newRow("3") << "RECT" << 3 << false << d << QList<int> { 15, 10, 95, 53 };
        QTest::newRow("4") << "RECT" << 4 << false << d << QList<int> { 10, 10, 105, 53 };
        QTest::newRow("5") << "RECT" << 5 << false << d << QList<int> { 10, 10, 105, 50 };
        QTest::newRow("6") << "RECT" << 6 << false << d << QList<int> { 10, 10, 100, 53 };
        QTest::newRow("7") << "RECT" << 7 << false << d << QList<int> { 10, 13, 100, 47 };
        QTest::newRow("8") << "RECT" << 8 << false << d << QList<int> { 15, 10, 95, 50 };
        // A handle number outside 0 to 8 leaves the box alone, but the tag still appears, with its
        // size line, because the handle is not 0.
        QTest::newRow("unknown handle") << "RECT" << 9 << false << d << QList<int> { 10, 10, 100, 50 };
        // Shift makes width and height change by the same amount; it does not make the box square.
        // The corners and the top and bottom handles take that amount from the vertical delta, so
        // here all four fields change by 3 and 5 is ignored.
        QTest::newRow("1 shift") << "RECT" << 1 << true << d << QList<int> { 13, 13, 97, 47 };
        // The right edge follows the top edge: moving the top down by 3 shrinks the height to 47
        // and the width to 97, although the pointer moved right.
        QTest::newRow("2 shift") << "RECT" << 2 << true << d << QList<int> { 10, 13, 97, 47 };
        // The height grows by 3, so the width grows by 3 as well, and left goes back to 7 to keep
        // the right edge at 110.
        QTest::newRow("3 shift") << "RECT" << 3 << true << d << QList<int> { 7, 10, 103, 53 };
        QTest::newRow("4 shift") << "RECT" << 4 << true << d << QList<int> { 10, 10, 103, 53 };
        // The side handles 5 and 8 have no vertical movement of their own, so the horizontal delta
        // of 5 drives both sizes.
        QTest::newRow("5 shift") << "RECT" << 5 << true << d << QList<int> { 10, 10, 105, 55 };
        QTest::newRow("6 shift") << "RECT" << 6 << true << d << QList<int> { 10, 10, 103, 53 };
        QTest::newRow("7 shift") << "RECT" << 7 << true << d << QList<int> { 13, 13, 97, 47 };
        QTest::newRow("8 shift") << "RECT" << 8 << true << d << QList<int> { 15, 15, 95, 45 };
        // Same result as "4 shift": a circle behaves as if Shift were held when it is resized,
        // while the handle 0 row above shows that moving it is not constrained.
        QTest::newRow("4 circle is always constrained") << "CIRC" << 4 << false << d << QList<int> { 10, 10, 103, 53 };
        QTest::newRow("8 oval unconstrained") << "OVAL" << 8 << false << d << QList<int> { 15, 10, 95, 50 };
    }
    void moveObject()
    {
        QFETCH(QString, kind);
        QFETCH(int, handle);
        QFETCH(bool, shift);
        QFETCH(QPoint, delta);
        QFETCH(QList<int>, expected);
        auto s = TestSupport::newBox(kind, 10, 10, 100, 50);
        // Set by hand in place of a hit test; MoveObject reads the handle from this field.
        s->DraggingHandle = handle;
        TestSupport::input().shift = shift;
        TestSupport::input().pointer = QPoint(321, 123);
        s->MoveObject(delta.x(), delta.y());
        QCOMPARE(box(*s), expected);

        QCOMPARE(TestSupport::helpTags().shown.size(), 1);
        const FakeHelpTags::Shown tag = TestSupport::helpTags().shown.last();
        QCOMPARE(QPoint(tag.x, tag.y), QPoint(321, 123));
        // Moving shows the position alone and resizing adds the size line. The expected numbers
        // can be used as they are because no row ends with a negative size, which the tag would
        // show unsigned.
        QString text = QStringLiteral("Left: %1 Top: %2").arg(expected[0]).arg(expected[1]);
        if (handle != 0)
            text += QStringLiteral("\nWidth: %1 Height: %2").arg(expected[2]).arg(expected[3]);
        QCOMPARE(tag.text, text);
    }

    // The right edge is dragged 130 to the left across a box 100 wide, so the width becomes -30.
    // Left stays 10 until the release, which moves it to 10 - 30 = -20 and makes the width 30.
    // Flipping during the drag would swap the edge being held.
    void resizingPastTheOppositeEdgeNormalisesAtRelease()
    {
        sRectangle r;
        setBox(r, 10, 10, 100, 50);
        r.DraggingHandle = 5;
        r.MoveObject(-130, 0);
        QCOMPARE(r.width, -30);
        QCOMPARE(TestSupport::helpTags().shown.last().text, QStringLiteral("Left: 10 Top: 10\nWidth: 30 Height: 50"));
        r.MouseUp(0, 0);
        QCOMPARE(box(r), (QList<int> { -20, 10, 30, 50 }));

        // Both axes at once: left 50 - 30 = 20 and top 50 - 20 = 30.
        setBox(r, 50, 50, -30, -20);
        r.MouseUp(0, 0);
        QCOMPARE(box(r), (QList<int> { 20, 30, 30, 20 }));
    }

    void inHandle_data()
    {
        QTest::addColumn<QList<int>>("bounds");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("handle");
        // The centres of the hit boxes follow from this box: corners at x 10 and 110, y 10 and 60,
        // and middles at x 10 + 100 / 2 - 4 = 56 and y 10 + 50 / 2 - 4 = 31.
        const QList<int> b { 10, 10, 100, 50 };
        // The top-middle handle is hit-tested around (56, 10), four pixels before the drawn midpoint.
        QTest::newRow("top middle centre") << b << QPoint(56, 10) << 7;
        // The reach is 7 pixels either side, both ends included: 56 + 7 = 63 still hits.
        QTest::newRow("top middle, 7 right") << b << QPoint(63, 10) << 7;
        // The drawn frame surrounds the true midpoint 60 and runs from 55 to 64, so its last
        // column lies one pixel beyond the hit box.
        QTest::newRow("drawn frame pixel misses") << b << QPoint(64, 10) << 0;
        QTest::newRow("top middle, 7 left") << b << QPoint(49, 10) << 7;
        QTest::newRow("top right, 7 right") << b << QPoint(117, 10) << 2;
        QTest::newRow("top right, 8 right") << b << QPoint(118, 10) << 0;
        QTest::newRow("top left, 7 out") << b << QPoint(3, 3) << 1;
        QTest::newRow("top left, 8 out") << b << QPoint(2, 10) << 0;
        QTest::newRow("left middle") << b << QPoint(10, 31) << 8;
        QTest::newRow("right middle") << b << QPoint(110, 31) << 5;
        QTest::newRow("bottom left") << b << QPoint(10, 60) << 3;
        QTest::newRow("bottom middle") << b << QPoint(56, 60) << 6;
        QTest::newRow("bottom right, 7 out") << b << QPoint(117, 67) << 4;
        QTest::newRow("inside, no handle") << b << QPoint(60, 35) << 0;
        // On a box this small the handles overlap and (4, 4) is within 7 of all eight centres. The
        // first one asked, the top-left, gets the answer.
        QTest::newRow("small box: top-left wins") << QList<int> { 0, 0, 4, 4 } << QPoint(4, 4) << 1;
        // Negative sizes put the handle 4 corner at (100 - 40, 100 - 20) = (60, 80), two pixels
        // from the point. Handle 5 is asked earlier, but its centre is y 100 - 10 - 4 = 86, eight
        // away and just out of reach.
        QTest::newRow("inside-out box") << QList<int> { 100, 100, -40, -20 } << QPoint(60, 78) << 4;
    }
    void inHandle()
    {
        QFETCH(QList<int>, bounds);
        QFETCH(QPoint, point);
        QFETCH(int, handle);
        sOval s;
        setBox(s, bounds[0], bounds[1], bounds[2], bounds[3]);
        // A value no handle has, so the last check proves that InHandle writes its answer to
        // DraggingHandle even on a miss, when it stores 0.
        s.DraggingHandle = 99;
        QCOMPARE(s.InHandle(point.x(), point.y()), handle);
        QCOMPARE(s.DraggingHandle, handle);
    }

    // InHandle skips the boxes for points beyond every handle's reach; it must answer as asking each box in
    // order would, on any box, inside-out and tiny ones included.
    void inHandleAgreesWithEveryBoxInOrder()
    {
        // The fixed seed gives the generator the same sequence on every run, so a failure can be
        // repeated.
        QRandomGenerator rng(11);
        sRectangle r;
        for (int i = 0; i < 20000; ++i) {
            // The upper bounds are exclusive. Corners fall between -110 and 108, so points between
            // -130 and 129 land on handles, inside boxes and well beyond every reach.
            setBox(r, rng.bounded(-50, 50), rng.bounded(-50, 50), rng.bounded(-60, 60), rng.bounded(-60, 60));
            const int x = rng.bounded(-130, 130), y = rng.bounded(-130, 130);
            // Integer division truncates towards zero, also for negative sizes: a width of -41
            // gives -20 - 4 = -24. Rounding down would put the expected box one pixel off.
            const int w = r.width, h = r.height, mx = w / 2 - 4, my = h / 2 - 4;
            // Handle number, then the offset of its centre from left and top. The sequence
            // matters: where boxes overlap the first match wins, so it must stay the one InHandle
            // uses.
            const int order[8][3] = { { 1, 0, 0 }, { 7, mx, 0 }, { 2, w, 0 }, { 8, 0, my }, { 5, w, my }, { 3, 0, h },
                { 6, mx, h }, { 4, w, h } };
            int expected = 0;
            for (const auto& handle : order) {
                if (r.PtInHandle(x, y, handle[1], handle[2])) {
                    expected = handle[0];
                    break;
                }
            }
            QCOMPARE(r.InHandle(x, y), expected);
        }
    }

    void zoom_data()
    {
        QTest::addColumn<QList<int>>("bounds");
        QTest::addColumn<QList<double>>("zooms");
        QTest::addColumn<QList<int>>("expected");
        // At a quarter, left 11 becomes 2.75 and is rounded to 3. Scaling that 3 back up would
        // give 12, so returning to 11 shows that rounding errors do not build up from one zoom to
        // the next.
        QTest::newRow("quarter and back keeps the box")
            << QList<int> { 11, 0, 100, 52 } << QList<double> { 0.25, 1.0 } << QList<int> { 11, 0, 100, 52 };
        // At 0.05 the left edge, 11, is 0.55 and rounds to 1, which leaves far too little to
        // rebuild the box from. It still has to come back exactly.
        QTest::newRow("down and up through odd zooms")
            << QList<int> { 11, 7, 91, 53 } << QList<double> { 0.75, 0.05, 0.33, 8.0, 1.0 }
            << QList<int> { 11, 7, 91, 53 };
        QTest::newRow("at a quarter")
            << QList<int> { 11, 0, 100, 52 } << QList<double> { 0.25 } << QList<int> { 3, 0, 25, 13 };
        QTest::newRow("double and back")
            << QList<int> { 11, 7, 100, 53 } << QList<double> { 2.0, 1.0 } << QList<int> { 11, 7, 100, 53 };
        // The halves are -1.5, 1.5, 2.5 and -2.5. Rounding towards even would give 2 and -2 for
        // the sizes instead of 3 and -3.
        QTest::newRow("halves round away from zero")
            << QList<int> { -3, 3, 5, -5 } << QList<double> { 0.5 } << QList<int> { -2, 2, 3, -3 };
        // Nothing could be scaled back from a zoom of zero, so the call must leave both the box
        // and the stored zoom as they were.
        QTest::newRow("zero zoom is refused")
            << QList<int> { 10, 20, 30, 40 } << QList<double> { 0.0, 1.0 } << QList<int> { 10, 20, 30, 40 };
        QTest::newRow("negative zoom is refused")
            << QList<int> { 10, 20, 30, 40 } << QList<double> { -2.0 } << QList<int> { 10, 20, 30, 40 };
    }
    void zoom()
    {
        QFETCH(QList<int>, bounds);
        QFETCH(QList<double>, zooms);
        QFETCH(QList<int>, expected);
        sRectangle r;
        setBox(r, bounds[0], bounds[1], bounds[2], bounds[3]);
        // Applied in turn to the same shape, because the rows test what is carried over from one
        // zoom to the next.
        for (double z : zooms)
            r.SetZoom(z);
        QCOMPARE(box(r), expected);
        QVERIFY(r.pZoom > 0.0);
    }

    // The default is 100 by 100 at whatever zoom is current. Set at zoom 2, it therefore amounts
    // to 50 by 50 at zoom 1. The press comes first to place the corner at (10 + 5, 10 + 6).
    void defaultSizeIsInCanvasPixelsAtTheCurrentZoom()
    {
        sRectangle r;
        r.SetZoom(2.0);
        r.MouseDown(10, 10, 5, 6);
        r.SetDefaultSize();
        QCOMPARE(box(r), (QList<int> { 15, 16, 100, 100 }));
        r.SetZoom(1.0);
        QCOMPARE(r.width, 50);
        QCOMPARE(r.height, 50);
    }

    void inDrawArea_data()
    {
        QTest::addColumn<QList<int>>("bounds");
        QTest::addColumn<QList<int>>("area");
        QTest::addColumn<bool>("meets");
        // Covers x from 100 up to, but not including, 130 and y from 0 up to 20. Areas that merely
        // touch an edge do not meet it.
        const QList<int> b { 100, 0, 30, 20 };
        QTest::newRow("area ends at the left edge") << b << QList<int> { 0, 0, 100, 400 } << false;
        QTest::newRow("one pixel over") << b << QList<int> { 0, 0, 101, 400 } << true;
        QTest::newRow("area starts at the right edge") << b << QList<int> { 130, 0, 500, 400 } << false;
        QTest::newRow("below") << b << QList<int> { 0, 20, 500, 400 } << false;
        // Turned round, this box would cover x 70 to 100 and meet an area ending at 95. The test
        // uses left as it stands, 100, so a box still being drawn out to the left can be reported
        // as outside.
        QTest::newRow("inside out: tested rightwards")
            << QList<int> { 100, 0, -30, 20 } << QList<int> { 0, 0, 95, 400 } << false;
    }
    void inDrawArea()
    {
        QFETCH(QList<int>, bounds);
        QFETCH(QList<int>, area);
        QFETCH(bool, meets);
        sCircle c;
        setBox(c, bounds[0], bounds[1], bounds[2], bounds[3]);
        QCOMPARE(c.InDrawArea(area[0], area[1], area[2], area[3]), meets);
    }

    // The setters take values at the current zoom and store them unscaled and unnormalised. Right
    // is 50 - 20 = 30, which lies left of the left edge, and bottom is -5 + 7 = 2. MoveBy shifts
    // the box without showing a tag, unlike MoveObject.
    void edgesAndSettersTakeStoredValues()
    {
        sRectangle r;
        r.SetZoom(2.0);
        r.SetLeft(50);
        r.SetTop(-5);
        r.SetWidth(-20);
        r.SetHeight(7);
        QCOMPARE(box(r), (QList<int> { 50, -5, -20, 7 }));
        QCOMPARE(r.LeftEdge(), 50);
        QCOMPARE(r.TopEdge(), -5);
        QCOMPARE(r.RightEdge(), 30); // not normalised
        QCOMPARE(r.BottomEdge(), 2);
        r.MoveBy(3, 4);
        QCOMPARE(box(r), (QList<int> { 53, -1, -20, 7 }));
        QVERIFY(TestSupport::helpTags().shown.isEmpty());
    }

    void handlesOfASelectedBox()
    {
        const auto canvas = Picture::NewPicture(200, 100, 32);
        Graphics& g = canvas->Graphics();
        // A grey background tells untouched pixels from both the black frame and the white inside
        // of a handle.
        g.setForeColor(QColor(90, 90, 90));
        g.FillRect(0, 0, 200, 100);
        sRectangle r;
        setBox(r, 10, 10, 100, 50);
        // The 5 is a horizontal scroll offset and is subtracted when drawing: the left edge at 10
        // appears at canvas x 5.
        r.DrawHandles(g, 5, 0);
        const QColor grey(90, 90, 90), black(0, 0, 0), white(255, 255, 255);
        QCOMPARE(canvas->image().pixelColor(0, 5), grey); // unselected: no handles

        r.SetSelected(true);
        r.DrawHandles(g, 5, 0);
        const struct {
            QPoint at;
            QColor colour;
        } expected[] = {
            // Top-left handle around (5, 10): frame from (0, 5) to (9, 14), white inside.
            { { 0, 5 }, black },
            { { 9, 14 }, black },
            { { 1, 6 }, white },
            { { 8, 13 }, white },
            { { 10, 15 }, grey },
            // Top middle, drawn around the midpoint (55, 10) although hit-tested four pixels before it.
            { { 50, 5 }, black },
            { { 51, 6 }, white },
            { { 59, 14 }, black },
            { { 60, 10 }, grey },
            // Bottom right around (105, 60), left middle around (5, 35).
            { { 100, 55 }, black },
            { { 104, 59 }, white },
            { { 0, 30 }, black },
            { { 4, 34 }, white },
        };
        for (const auto& e : expected)
            QCOMPARE(canvas->image().pixelColor(e.at), e.colour);
    }

    void highlightPictures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("opacity");
        QTest::addColumn<QColor>("pixel");
        QTest::addColumn<int>("maskGrey");
        // The mask's grey level is the transparency: 0 is opaque and 255 invisible. The picture
        // keeps its full colour either way, so both have to be checked.
        const QColor red(255, 0, 0), white(255, 255, 255);
        QTest::newRow("rectangle opaque") << "RECT" << 0 << red << 0;
        QTest::newRow("rectangle invisible") << "RECT" << 1 << red << 255;
        // Settings outside 0 to 1 act like the nearer end: 7 gives the mask of 1, and -3 in the
        // next row that of 0.
        QTest::newRow("rectangle setting beyond the range") << "RECT" << 7 << red << 255;
        QTest::newRow("rectangle negative setting") << "RECT" << -3 << red << 0;
        // Ovals and circles return the new picture as it was made: white, opaque mask.
        QTest::newRow("oval draws nothing") << "OVAL" << 1 << white << 0;
        QTest::newRow("circle draws nothing") << "CIRC" << 0 << white << 0;
    }
    void highlightPictures()
    {
        QFETCH(QString, kind);
        QFETCH(int, opacity);
        QFETCH(QColor, pixel);
        QFETCH(int, maskGrey);
        auto s = TestSupport::newBox(kind, 5, 5, 40, 30);
        s->outHighlightColorOver = QColor(255, 0, 0);
        s->outHighlightTransparentOver = opacity;
        const auto over = s->GetMouseOverHighlight();
        QVERIFY(over);
        QCOMPARE(over->Width(), 40);
        QCOMPARE(over->Height(), 30);
        // Two opposite corners and the centre, to show that the fill reaches the last pixel, (39,
        // 29) in a 40 by 30 picture.
        for (QPoint p : { QPoint(0, 0), QPoint(39, 29), QPoint(20, 15) }) {
            QCOMPARE(over->image().pixelColor(p), pixel);
            QCOMPARE(qGray(over->Mask()->image().pixel(p)), maskGrey);
        }
        QVERIFY(s->GetMouseOverHighlight() != over); // a new picture every call

        s->outHighlightColorNormal = QColor(0, 0, 255);
        s->outHighlightColorDown = QColor(0, 255, 0);
        // Limited to rectangles because ovals and circles return a white picture whatever the
        // colour is set to.
        if (kind == u"RECT") {
            QCOMPARE(s->GetMouseNormalHighlight()->image().pixelColor(1, 1), QColor(0, 0, 255));
            QCOMPARE(s->GetMouseDownHighlight()->image().pixelColor(1, 1), QColor(0, 255, 0));
        }
        // With either size at zero there is nothing to make, and the caller gets a null pointer it
        // has to expect.
        s->width = 0; // no picture of no size
        QVERIFY(!s->GetMouseDownHighlight());
    }

    // Coordinates from a damaged file can be anything; sums saturate instead of overflowing.
    void extremeCoordinatesSaturate()
    {
        const int32_t mx = std::numeric_limits<int32_t>::max();
        const int32_t mn = std::numeric_limits<int32_t>::min();
        sRectangle r;
        // The right edge is 2147483647 - 2147483648 = -1, which fits in 32 bits, so the exact sum
        // is expected here and not a saturated one.
        setBox(r, mx, mn, mn, mx);
        QCOMPARE(r.RightEdge(), -1);
        // Handle 1 changes all four fields, so a single call drives every sum to its limit. Left
        // would be twice the maximum and stays at the maximum; top likewise stays at the minimum.
        r.DraggingHandle = 1;
        r.MoveObject(mx, mn);
        QCOMPARE(r.left, mx);
        QCOMPARE(r.top, mn);
        // The smallest 32-bit value has no positive counterpart, so turning such a size round by
        // plain negation would overflow.
        r.ConvertCoords();
        QVERIFY(r.width >= 0 && r.height >= 0);
        // The answers do not matter in this call and the next; they are made to run the arithmetic
        // on extreme values.
        r.InHandle(mn, mx);
        r.InBounds(0, 0);
        QVERIFY(!r.InDrawArea(mn, mn, mn, mn));
        r.SetZoom(0.001);
        r.SetZoom(1000.0);
    }
};

// A class with Q_OBJECT defined in a .cpp file needs its .moc file included after the definition;
// without it the build fails.
PW_TEST_MAIN(tst_sCommonRect)
#include "tst_sCommonRect.moc"
