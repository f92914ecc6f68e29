// Dragging on the canvas and the pointer feedback: auto-scroll past the canvas's edges, snapping moved and
// resized shapes and drawn shapes to the guides, the position reported to the rulers, and the cursor that
// shows what a press would do.
#include "canvas/CanvasGuide.h"
#include "canvas/DrawingCanvas.h"
#include "framework/Picture.h"
#include "shapes/ShapeCursor.h"
#include "shapes/sPolygon.h"
#include "shapes/sRectangle.h"
#include "support/CanvasFixture.h"
#include "support/CanvasMouse.h"
#include "support/CanvasTestWindow.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

using TestSupport::boundsOf;
using TestSupport::closedTriangle;

namespace {

// A guide at a canvas position: (x, 0) a vertical one at x, (0, y) a horizontal one at y.
void addGuides(DrawingCanvas& canvas, const QList<QPoint>& guides)
{
    // The zero coordinate is what marks the direction, so this helper can't place a guide at
    // position 0. Guides are made in list order, which decides between two that compete.
    for (const QPoint& guide : guides)
        canvas.DrawGuide(guide.x(), guide.y());
}

}

class tst_CanvasDrag : public TestSupport::CanvasTest {
    Q_OBJECT

protected:
    void initTest() override { TestSupport::installCanvasApplication(); }

private Q_SLOTS:
    // The canvas is 400 by 300.
    void autoScroll_data()
    {
        QTest::addColumn<QSize>("picture");
        // The start and scrolled columns are scroll offsets, from and to are pointer positions on
        // the canvas, and moved is how far the shape travels in content coordinates.
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPoint>("scrolled");
        QTest::addColumn<QPoint>("moved");
        // The pointer is 30 beyond the width of 400, so the offset grows from 500 to 530, still
        // below the end at 1000 - 400 = 600. The shape moves by the pointer's 80 plus the scrolled
        // 30, giving 110.
        QTest::newRow("30 past the right edge, 100 short of the end")
            << QSize(1000, 800) << QPoint(500, 0) << QPoint(350, 150) << QPoint(430, 150) << QPoint(530, 0)
            << QPoint(110, 0);
        // The offset 600 is already the end for this picture, so nothing scrolls and the shape
        // follows the pointer's 80 alone.
        QTest::newRow("30 past the right edge at the end") << QSize(1000, 800) << QPoint(600, 0) << QPoint(350, 150)
                                                           << QPoint(430, 150) << QPoint(600, 0) << QPoint(80, 0);
        // The offset can fall by just 4 before it reaches 0, yet the shape moves by the pointer's
        // 60 plus the whole overshoot of 10, giving -70 and not -64. The next row, with no
        // scrolling at all, gives -60.
        QTest::newRow("10 before the left edge, scrolled by 4") << QSize(1000, 800) << QPoint(4, 0) << QPoint(50, 150)
                                                                << QPoint(-10, 150) << QPoint(0, 0) << QPoint(-70, 0);
        QTest::newRow("10 before the left edge, not scrolled") << QSize(1000, 800) << QPoint(0, 0) << QPoint(50, 150)
                                                               << QPoint(-10, 150) << QPoint(0, 0) << QPoint(-60, 0);
        // A picture 300 wide leaves nothing to scroll on a canvas of 400, so the offset stays 0
        // and the shape moves by 430 - 50 = 380.
        QTest::newRow("picture narrower than the canvas")
            << QSize(300, 800) << QPoint(0, 0) << QPoint(50, 150) << QPoint(430, 150) << QPoint(0, 0) << QPoint(380, 0);
        // The same rule downwards: 320 is 20 beyond the height of 300, so the offset goes from 100
        // to 120 and the shape moves by 70 + 20 = 90.
        QTest::newRow("20 past the bottom edge") << QSize(1000, 800) << QPoint(0, 100) << QPoint(200, 250)
                                                 << QPoint(200, 320) << QPoint(0, 120) << QPoint(0, 90);
    }

    void autoScroll()
    {
        QFETCH(QSize, picture);
        QFETCH(QPoint, start);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QPoint, scrolled);
        QFETCH(QPoint, moved);
        openWithPicture(picture);
        canvas().SetHPos(start.x());
        canvas().SetVpos(start.y());
        // Confirms that the canvas took the start offset unchanged, because all the expected
        // figures of a row count from it.
        QCOMPARE(QPoint(canvas().hPos(), canvas().vPos()), start);
        // Shapes live in content coordinates, so the offset is added to the press point. The press
        // lands 10 inside the shape's corner, which grabs the body and not a handle. In the first
        // row the shape starts at (840, 140).
        const QRect bounds(from + start - QPoint(10, 10), QSize(40, 40));
        const auto shape = TestSupport::rectangle("R", bounds);
        canvas().appendShape(shape);

        mouse().press(from);
        mouse().drag(to);
        // Checked before the release: a single drag step scrolls once, by the overshoot.
        QCOMPARE(QPoint(canvas().hPos(), canvas().vPos()), scrolled);
        QCOMPARE(boundsOf(*shape), bounds.translated(moved));
        // The event reports the pointer in canvas coordinates even beyond the edge, such as 430.
        // Its flag is false for a move and true for a drag that sizes a shape.
        QCOMPARE(window().events.last(), QStringLiteral("ShapeAdjusted(R,false,%1,%2)").arg(to.x()).arg(to.y()));
        mouse().release(to);
    }

    // A selection drag of the rectangle (100,100)-(200,180) with guides at canvas positions.
    void snapping_data()
    {
        QTest::addColumn<QList<QPoint>>("guides");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QString>("adjusted");
        const QList<QPoint> leftAt50 { QPoint(50, 0) };
        // The drag of -48 brings the left edge from 100 to 52, which is 2 from the guide, so the
        // shape is pulled to 50. The reported x is then the guide's 50 and not the pointer's 72.
        QTest::newRow("left 2 from a vertical guide")
            << leftAt50 << false << QPoint(120, 140) << QPoint(72, 140) << QRect(50, 100, 100, 80) << "R,false,50,140";
        // One pixel less and the left edge stops at 53, which is 3 away and no longer snaps. The
        // last distance that does is therefore 2.
        QTest::newRow("left 3 from a vertical guide")
            << leftAt50 << false << QPoint(120, 140) << QPoint(73, 140) << QRect(53, 100, 100, 80) << "R,false,73,140";
        QTest::newRow("top 2 from a horizontal guide")
            << QList<QPoint> { QPoint(0, 50) } << false << QPoint(120, 140) << QPoint(120, 92)
            << QRect(100, 50, 100, 80) << "R,false,120,50";
        QTest::newRow("guides hidden")
            << leftAt50 << true << QPoint(120, 140) << QPoint(72, 140) << QRect(52, 100, 100, 80) << "R,false,72,140";
        // The corner handle moves by (48, 19), taking the right edge to 248 and the bottom to 199.
        // The guide at 250 then attracts the right edge alone, which makes the width 150 and the
        // height 99.
        QTest::newRow("handle 4, right edge near a vertical guide")
            << QList<QPoint> { QPoint(250, 0) } << false << QPoint(201, 181) << QPoint(249, 200)
            << QRect(100, 100, 150, 99) << "R,true,250,200";
        // Sizing by the top left handle gives left and top 110, with the bottom still at 180. The
        // guide at 182 is near that bottom edge, and the snap shifts the whole shape down by 2:
        // top 112, height still 70.
        QTest::newRow("handle 1, bottom near a horizontal guide")
            << QList<QPoint> { QPoint(0, 182) } << false << QPoint(101, 101) << QPoint(111, 111)
            << QRect(110, 112, 90, 70) << "R,true,111,182";
        // After a drag of -49 the edges are at 51 and 151, each 1 from its guide. The shape goes
        // to 52 so that its right edge meets 152.
        QTest::newRow("both edges near vertical guides: the right one wins")
            << QList<QPoint> { QPoint(50, 0), QPoint(152, 0) } << false << QPoint(120, 140) << QPoint(71, 140)
            << QRect(52, 100, 100, 80) << "R,false,152,140";
        // The moved shape's bottom is at 181 and its right edge at 201, each 1 from a guide. One
        // snap is made per step: the horizontal guide was made first, so y becomes 102 while x
        // stays at 101.
        QTest::newRow("corner near two guides: the one made first wins")
            << QList<QPoint> { QPoint(0, 182), QPoint(202, 0) } << false << QPoint(120, 140) << QPoint(121, 141)
            << QRect(101, 102, 100, 80) << "R,false,121,182";
    }

    void snapping()
    {
        QFETCH(QList<QPoint>, guides);
        QFETCH(bool, hidden);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QRect, bounds);
        QFETCH(QString, adjusted);
        openWithPicture();
        const auto shape = TestSupport::rectangle("R", QRect(100, 100, 100, 80));
        canvas().appendShape(shape);
        addGuides(canvas(), guides);
        // Guides start out visible, so a single toggle hides them; hidden guides must not attract.
        if (hidden)
            canvas().ToogleGuides();

        mouse().press(from);
        mouse().drag(to);
        QCOMPARE(boundsOf(*shape), bounds);
        QCOMPARE(window().events.last(), QStringLiteral("ShapeAdjusted(%1)").arg(adjusted));
        mouse().release(to);
        // The whole drag is recorded as one edit, however many steps it took, so one undo reverses
        // it.
        QCOMPARE(window().modifications.size(), size_t(1));
    }

    void polygonKeepsItsShapeButReportsTheGuide()
    {
        openWithPicture();
        const auto polygon = closedTriangle("P");
        canvas().appendShape(polygon);
        // After the drag of 1 the polygon's left edge is at 301, next to this guide. Its points
        // stay unsnapped at 301, while the reported position takes the guide's 302.
        canvas().DrawGuide(302, 0);
        mouse().press(QPoint(340, 80));
        mouse().drag(QPoint(341, 80));
        QCOMPARE(polygon->GetPointsForXML(), QStringLiteral("301,50,381,50,341,120"));
        QCOMPARE(window().events.last(), QStringLiteral("ShapeAdjusted(P,false,302,80)"));
        mouse().release(QPoint(341, 80));
    }

    void drawnShapeSnapsThePointerOnAScrolledCanvas()
    {
        openWithPicture();
        canvas().SetVpos(100);
        canvas().DrawGuide(0, 200); // content y 300
        canvas().SelectTool("RECT");
        window().events.clear();
        // With the offset of 100 this press is at content y 150, the new shape's top edge.
        mouse().press(QPoint(50, 50));
        // Pointer y 198 means content y 298, which is 2 short of the guide at 300, so the bottom
        // edge is drawn to 300.
        mouse().drag(QPoint(150, 198));
        const sItem& shape = *canvas().shapes().back();
        QCOMPARE(shape.TopEdge(), 150);
        QCOMPARE(shape.BottomEdge(), 300);
        QCOMPARE(canvas().lastDragPosition().y(), 200);
        // MouseDrag carries the raw pointer and ShapeAdjusted the snapped one, so the two events
        // differ in y: 198 against 200.
        QCOMPARE(window().events.mid(window().events.size() - 2),
            (QStringList { "MouseDrag(150,198)", "ShapeAdjusted(Rectangle 1,true,150,200)" }));
        mouse().release(QPoint(150, 198));
    }

    void drawingToolWhileCropping()
    {
        openWithPicture();
        const auto shape = TestSupport::rectangle("R", QRect(10, 10, 50, 50));
        canvas().appendShape(shape);

        // Inside the crop rectangle: the first drag step crops and sizes nothing.
        canvas().ShowCropTool(true);
        canvas().SelectTool("RECT");
        mouse().press(QPoint(100, 100));
        // Cleared after the press so that the list starts with what the drag step itself sends.
        window().events.clear();
        mouse().drag(QPoint(120, 120));
        QVERIFY(!canvas().cropShape());
        QVERIFY(!canvas().GetSelectedShape()); // not the crop rectangle that is gone
        QCOMPARE(canvas().GetBackPicture()->Width(), 360);
        QCOMPARE(window().events.first(), QStringLiteral("MouseDrag(120,120)"));
        QVERIFY(!window().events.join(' ').contains("ShapeAdjusted"));
        mouse().release(QPoint(120, 120));

        // Outside it the press crops and leaves nothing selected; the drag then sizes the topmost shape.
        canvas().ShowCropTool(true);
        canvas().SelectTool("RECT");
        mouse().press(QPoint(395, 295));
        QVERIFY(!canvas().GetSelectedShape());
        mouse().drag(QPoint(200, 150));
        // The shape keeps its top left corner at (10, 10) and its opposite corner goes to the
        // pointer at (200, 150), hence 190 by 140.
        QCOMPARE(boundsOf(*shape), QRect(10, 10, 190, 140));
        QCOMPARE(window().events.last(), QStringLiteral("ShapeAdjusted(R,true,200,150)"));
        mouse().release(QPoint(200, 150));
    }

    void selectionDragWithNothingSelectedOnlyReportsTheDrag()
    {
        openWithPicture();
        mouse().press(QPoint(50, 50));
        window().events.clear();
        mouse().drag(QPoint(60, 70));
        // The whole list is compared, so a stray ShapeAdjusted or Modified would fail the test
        // too.
        QCOMPARE(window().events, QStringList { "MouseDrag(60,70)" });
        mouse().release(QPoint(60, 70));
    }

    // The rectangle (100,100)-(200,180), a horizontal guide at y 250, a vertical one at x 350.
    void cursorShowsWhatAPressWouldDo_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("crop");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("cursor");
        // The empty code selects no drawing tool, so these rows show the pointer feedback for
        // selecting and moving.
        QTest::newRow("nothing") << "" << false << QPoint(50, 50) << int(Qt::ArrowCursor);
        // The point lies 1 outside the corner at (200, 180) and still counts as on the handle.
        QTest::newRow("a handle") << "" << false << QPoint(201, 181) << int(Qt::SizeAllCursor);
        QTest::newRow("a horizontal guide") << "" << false << QPoint(50, 250) << int(Qt::SizeVerCursor);
        QTest::newRow("a vertical guide") << "" << false << QPoint(350, 50) << int(Qt::SizeHorCursor);
        QTest::newRow("a shape's body") << "" << false << QPoint(150, 140) << int(Qt::OpenHandCursor);
        // A drawing tool shows the cross even over an existing shape, because a press there would
        // start a new one.
        QTest::newRow("rectangle tool") << "RECT" << false << QPoint(150, 140) << int(Qt::CrossCursor);
        QTest::newRow("polygon tool over nothing") << "POLY" << false << QPoint(50, 50) << int(Qt::CrossCursor);
        QTest::newRow("crop rectangle's body") << "" << true << QPoint(150, 140) << int(Qt::OpenHandCursor);
        QTest::newRow("crop rectangle's handle") << "" << true << QPoint(21, 21) << int(Qt::SizeAllCursor);
        // While the crop rectangle is shown, a guide outside it no longer offers the sizing
        // cursor.
        QTest::newRow("guide outside the crop rectangle") << "" << true << QPoint(390, 250) << int(Qt::ArrowCursor);
    }

    void cursorShowsWhatAPressWouldDo()
    {
        QFETCH(QString, tool);
        QFETCH(bool, crop);
        QFETCH(QPoint, at);
        QFETCH(int, cursor);
        openWithPicture();
        canvas().appendShape(TestSupport::rectangle("R", QRect(100, 100, 100, 80)));
        canvas().DrawGuide(0, 250);
        canvas().DrawGuide(350, 0);
        if (crop)
            canvas().ShowCropTool(true);
        canvas().SelectTool(tool);
        mouse().move(at);
        QCOMPARE(int(canvas().cursor().shape()), cursor);
    }

    void handClosesForTheDragAndOpensAtRelease()
    {
        openWithPicture();
        canvas().appendShape(TestSupport::rectangle("R", QRect(100, 100, 100, 80)));
        mouse().move(QPoint(150, 140));
        QCOMPARE(canvas().cursor().shape(), Qt::OpenHandCursor);
        mouse().press(QPoint(150, 140));
        QCOMPARE(canvas().cursor().shape(), Qt::ClosedHandCursor);
        mouse().drag(QPoint(160, 150));
        QCOMPARE(canvas().cursor().shape(), Qt::ClosedHandCursor);
        mouse().release(QPoint(160, 150));
        // The release sets the cursor anew without waiting for a move: the shape has followed the
        // pointer, so the open hand returns.
        QCOMPARE(canvas().cursor().shape(), Qt::OpenHandCursor);
    }

    void leavingShowsTheArrowUntilTheNextMove()
    {
        openWithPicture();
        canvas().SelectTool("CIRC");
        mouse().move(QPoint(50, 50));
        QCOMPARE(canvas().cursor().shape(), Qt::CrossCursor);
        // The event is sent directly, since the test can't rely on a real pointer leaving the
        // widget. The tool stays selected, which is why the next move brings the cross back.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&canvas(), &leave);
        QCOMPARE(canvas().cursor().shape(), Qt::ArrowCursor);
        mouse().move(QPoint(60, 50));
        QCOMPARE(canvas().cursor().shape(), Qt::CrossCursor);
    }

    void shapeCursorRequestsReachTheCanvasEntered()
    {
        openWithPicture();
        canvas().SelectTool("RECT");
        mouse().move(QPoint(50, 50));
        // Entering makes this canvas the receiver of cursor requests made by shapes. It also
        // resets the cursor to the arrow, although the rectangle tool is still chosen.
        QEnterEvent enter(QPointF(60, 50), QPointF(60, 50), QPointF(canvas().mapToGlobal(QPoint(60, 50))));
        QCoreApplication::sendEvent(&canvas(), &enter);
        QCOMPARE(canvas().cursor().shape(), Qt::ArrowCursor);
        ShapeCursor::request(Qt::SizeAllCursor);
        QCOMPARE(canvas().cursor().shape(), Qt::SizeAllCursor);
    }

    void openPolygonFollowsThePointer()
    {
        openWithPicture();
        canvas().DrawGuide(302, 0);
        canvas().SelectTool("POLY");
        mouse().pressDragRelease(QPoint(50, 50), { QPoint(150, 50) });
        const auto* polygon = dynamic_cast<const sPolygon*>(canvas().shapes().back().get());
        // Stops the test here if the new shape is of another type, before the pointer is used.
        QVERIFY(polygon);
        mouse().move(QPoint(200, 120));
        // The point (150, 50) appears twice because the open polygon ends with a pending side: its
        // start, and an end that follows the pointer.
        QCOMPARE(polygon->GetPointsForXML(), QStringLiteral("50,50,150,50,150,50,200,120"));
        mouse().move(QPoint(300, 130)); // onto the guide
        // Pointer x 300 is 2 from the guide, so the moving point takes x 302 and keeps its own y.
        QCOMPARE(polygon->GetPointsForXML(), QStringLiteral("50,50,150,50,150,50,302,130"));
        mouse().doubleClick(QPoint(302, 130));
        QVERIFY(polygon->isClosed());
        const QString closed = polygon->GetPointsForXML();
        // Closing drops the doubled point, leaving the three corners, the last one where the guide
        // put it.
        QCOMPARE(closed, QStringLiteral("50,50,150,50,302,130"));
        mouse().move(QPoint(10, 10)); // a closed polygon no longer follows
        QCOMPARE(polygon->GetPointsForXML(), closed);
    }
};

PW_TEST_MAIN(tst_CanvasDrag)
#include "tst_CanvasDrag.moc"
