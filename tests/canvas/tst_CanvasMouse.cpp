// Drawing and selecting with the mouse: the shape factory's names, creating shapes with the tools,
// selecting shapes, guides and the crop rectangle, what a press and release record, building and closing
// polygons, contextual presses, and a map without a picture.
#include "canvas/CanvasGuide.h"
#include "canvas/DrawingCanvas.h"
#include "framework/Picture.h"
#include "shapes/sCircle.h"
#include "shapes/sPolygon.h"
#include "shapes/sRectangle.h"
#include "support/CanvasFixture.h"
#include "support/CanvasMouse.h"
#include "support/CanvasTestWindow.h"
#include "support/Fakes.h"
#include "support/TestMain.h"
#include "undo/PolygonPointMove.h"
#include "undo/ShapeCreatedAction.h"
#include "undo/ShapeMoveAction.h"
#include "undo/UndoableAction.h"

using TestSupport::boundsOf;
using TestSupport::closedTriangle;

namespace {

// Flattens the recorded actions to their menu texts in the order they were recorded, so one
// comparison checks how many there are, what they are and their order. It reads
// window.modifications, which forget() empties, and not the undo stack.
QStringList recordedNames(const CanvasTestWindow& window)
{
    QStringList names;
    for (const auto& action : window.modifications)
        names << action->menuText;
    return names;
}

// Points is read from index 1: point k keeps its x at 2k - 1 and its y at 2k, so point 2 comes
// from entries 3 and 4 and entry 0 is skipped. PolygonPointMove::MyPoint uses the same index, that
// of the x.
QList<QPoint> pointsOf(const sPolygon& polygon)
{
    QList<QPoint> points;
    for (int32_t k = 1; k <= polygon.NumberOfPoints(); ++k)
        points << QPoint(polygon.Points[size_t(2 * k - 1)], polygon.Points[size_t(2 * k)]);
    return points;
}

// Matches whole strings, so an event with arguments must be given with them. The cast is there
// because QCOMPARE wants the same type on both sides and the tests compare with plain int
// literals.
int count(const QStringList& events, const QString& event)
{
    return int(events.count(event));
}

}

// The tests drive the canvas through the fixture's mouse() and then read three things from the
// window: events, a list of strings in the order they were announced; modifications, the actions
// recorded; and undoStack, which can take those actions back. Many comparisons are of the whole
// list, so an extra, missing or reordered announcement fails a test even when the shapes end up
// right.
class tst_CanvasMouse : public TestSupport::CanvasTest {
    Q_OBJECT

    static void forget(CanvasTestWindow& window)
    {
        // Empties only the two logs the tests read. The undo stack keeps its actions, so an edit
        // made before this call can still be undone after it.
        window.events.clear();
        window.modifications.clear();
    }

protected:
    void initTest() override { TestSupport::installCanvasApplication(); }

private Q_SLOTS:
    // The number in a name is the count of shapes already listed plus one, whatever their kind:
    // with three rectangles present, the first circle is called Circle 4.
    void factoryNamesAfterKindAndListSize_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("present");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::newRow("first rectangle") << "RECT" << 0 << "Rectangle 1"
                                         << "RECT";
        QTest::newRow("circle after three shapes") << "CIRC" << 3 << "Circle 4"
                                                   << "CIRC";
        QTest::newRow("polygon") << "POLY" << 1 << "Polygon 2"
                                 << "POLY";
        // The code is matched without regard to case, while ShapeType() still answers in capitals.
        QTest::newRow("oval, lower-case code") << "oval" << 0 << "Oval 1"
                                               << "OVAL";
        // A shape is made for this code too, but its kind word is empty, so the name is only the
        // blank and the number 2 + 1, and its type is an empty string.
        QTest::newRow("line: no kind word") << "LINE" << 2 << " 3"
                                            << "";
    }

    void factoryNamesAfterKindAndListSize()
    {
        QFETCH(QString, code);
        QFETCH(int, present);
        QFETCH(QString, name);
        QFETCH(QString, type);
        openWithPicture();
        // The fillers are named R0, R1 and so on, so the number in the new name can't have been
        // continued from theirs; it has to come from the size of the list.
        for (int i = 0; i < present; ++i)
            canvas().appendShape(TestSupport::rectangle(QStringLiteral("R%1").arg(i), QRect(10 * i, 0, 5, 5)));

        const std::shared_ptr<sItem> shape = canvas().CreateNewShape(code, 40, 30, false, false);
        QVERIFY(shape);
        QCOMPARE(shape->Name, name);
        QCOMPARE(shape->ShapeType(), type);
        QVERIFY(canvas().shapes().back() == shape);
        QVERIFY(canvas().GetSelectedShape() == shape);
        // Exactly one record, although up to three fillers were added before: appendShape() puts a
        // shape in the list without recording it, while the factory records what it makes.
        QCOMPARE(recordedNames(window()), QStringList { "Create HotSpot" });
        QCOMPARE(window().events.last(), QStringLiteral("ShapeAdded(%1)").arg(name));
    }

    void factoryDetachedOrUnknown()
    {
        openWithPicture();
        canvas().Zoom(2.0);
        // The same fourth flag is passed here and for the detached circle below. The fifth is what
        // differs, and with it false the shape is selected and listed.
        const std::shared_ptr<sItem> selected = canvas().CreateNewShape("RECT", 10, 10, true, false);
        forget(window());

        // Detached: made at the zoom and sized, but not selected, listed, recorded or announced.
        const std::shared_ptr<sItem> copy = canvas().CreateNewShape("CIRC", 20, 20, true, true);
        QVERIFY(dynamic_cast<sCircle*>(copy.get()));
        QCOMPARE(copy->pZoom, 2.0);
        // Numbered by the list although it doesn't join it: one listed shape plus one gives 2.
        QCOMPARE(copy->Name, QStringLiteral("Circle 2"));
        QCOMPARE(canvas().shapes().size(), size_t(1));
        QVERIFY(canvas().GetSelectedShape() == selected);
        QVERIFY(selected->Selected);
        QCOMPARE(window().events, QStringList());

        // An unknown code clears the selection and makes nothing.
        QVERIFY(!canvas().CreateNewShape("STAR", 20, 20, false, false));
        QVERIFY(!canvas().GetSelectedShape());
        QVERIFY(!selected->Selected);
        QCOMPARE(canvas().shapes().size(), size_t(1));
        QCOMPARE(window().modifications.size(), size_t(0));
    }

    void rectangleToolDrawsAndCompletes()
    {
        openWithPicture();
        canvas().SelectTool("RECT");

        // The press fixes one corner at (50,40) and the drag pulls the opposite one to (150,100),
        // which gives 150 - 50 = 100 wide and 100 - 40 = 60 high.
        mouse().pressDragRelease(QPoint(50, 40), { QPoint(150, 100) });
        QCOMPARE(canvas().shapes().size(), size_t(1));
        const sItem& shape = *canvas().shapes().front();
        QCOMPARE(shape.Name, QStringLiteral("Rectangle 1"));
        QCOMPARE(boundsOf(shape), QRect(50, 40, 100, 60));
        // The shape is recorded and announced at the press, before it has its size; the drag then
        // reports the pointer and the adjustment, and the release reports completion and
        // selection. Listeners therefore hear ShapeAdded for a shape that is still to be
        // stretched.
        QCOMPARE(window().events,
            (QStringList { "Modified(ShapeCreatedAction)", "ShapeAdded(Rectangle 1)", "MouseDrag(150,100)",
                "ShapeAdjusted(Rectangle 1,true,150,100)", "ShapeComplete", "SelectionChanged(Rectangle 1,0)" }));
        QCOMPARE(recordedNames(window()), QStringList { "Create HotSpot" });
        // A hide could be followed by another show, so the test asks both that the help tag was
        // hidden at some time and that it isn't visible at the end.
        QVERIFY(TestSupport::helpTags().hides > 0);
        QVERIFY(!TestSupport::helpTags().visible);
        QCOMPARE(window().focusWidget(), &canvas());
    }

    void drawingToolPressOnAShapeMakesANewOne()
    {
        openWithPicture();
        const auto existing = TestSupport::rectangle("Existing", QRect(10, 10, 200, 200));
        canvas().appendShape(existing);
        canvas().SelectTool("RECT");

        // (50,50) lies well inside the existing rectangle, which spans 10 to 210 both ways. With a
        // drawing tool the press doesn't go to the shape under it: a second one starts at x = 50,
        // and the old one is neither moved nor selected.
        mouse().click(QPoint(50, 50));
        QCOMPARE(canvas().shapes().size(), size_t(2));
        QCOMPARE(canvas().shapes().back()->Name, QStringLiteral("Rectangle 2"));
        QCOMPARE(canvas().shapes().back()->LeftEdge(), 50);
        QCOMPARE(boundsOf(*existing), QRect(10, 10, 200, 200));
        QVERIFY(!existing->Selected);
    }

    void selectionClickOnEmptyCanvas()
    {
        openWithPicture();
        const auto shape = TestSupport::rectangle("R", QRect(10, 10, 50, 50));
        canvas().appendShape(shape);
        // Selecting the shape first gives the second click a selection to clear; the logs are then
        // emptied so that only the second click is compared.
        mouse().click(QPoint(30, 30));
        QVERIFY(shape->Selected);
        forget(window());

        mouse().click(QPoint(300, 200));
        QVERIFY(!shape->Selected);
        QVERIFY(!canvas().GetSelectedShape());
        // The first entry comes from the press, which drops the selection, and the other two from
        // the release. The index -1 goes with nil when no shape is selected.
        QCOMPARE(
            window().events, (QStringList { "SelectionChanged(nil,-1)", "ShapeComplete", "SelectionChanged(nil,-1)" }));
        QCOMPARE(window().modifications.size(), size_t(0));
    }

    void selectingTheSameShapeAgainIsAnnouncedOnlyAtRelease()
    {
        openWithPicture();
        canvas().appendShape(TestSupport::rectangle("R", QRect(10, 10, 50, 50)));
        mouse().click(QPoint(30, 30));
        QCOMPARE(window().events, (QStringList { "SelectionChanged(R,0)", "ShapeComplete", "SelectionChanged(R,0)" }));
        forget(window());
        // The shape is already selected, so this press changes nothing and stays silent; both
        // events left are those of the release.
        mouse().click(QPoint(31, 31));
        QCOMPARE(window().events, (QStringList { "ShapeComplete", "SelectionChanged(R,0)" }));
    }

    // What one press, drag and release with the selection tool records.
    void pressAndReleaseRecord_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QStringList>("recorded");
        QTest::addColumn<QString>("pressEvent");
        // The rectangle spans (100,100)-(200,180); the triangle's points are (300,50), (380,50), (340,120);
        // the vertical guide stands at x = 250.
        QTest::newRow("rectangle clicked")
            << "rect" << QPoint(150, 140) << QPoint(150, 140) << QStringList() << "SelectionChanged(R,0)";
        QTest::newRow("rectangle moved")
            << "rect" << QPoint(150, 140) << QPoint(170, 150) << QStringList { "Move" } << "SelectionChanged(R,0)";
        // The press lands one pixel beyond the corner at (200,180) and still takes the handle. A
        // resize is recorded under the same name as a move, since both change the bounds.
        QTest::newRow("rectangle resized by handle 4")
            << "rect" << QPoint(201, 181) << QPoint(230, 200) << QStringList { "Move" } << "SelectionChanged(R,0)";
        // (302,52) is two pixels off the vertex at (300,50), near enough to take hold of it.
        // Unlike a click inside a shape, a press on a vertex is recorded even when nothing was
        // dragged.
        QTest::newRow("polygon point pressed, not moved") << "poly" << QPoint(302, 52) << QPoint(302, 52)
                                                          << QStringList { "Adjust Point" } << "SelectionChanged(P,1)";
        QTest::newRow("polygon point dragged") << "poly" << QPoint(302, 52) << QPoint(290, 40)
                                               << QStringList { "Adjust Point" } << "SelectionChanged(P,1)";
        QTest::newRow("polygon moved whole")
            << "poly" << QPoint(340, 80) << QPoint(350, 90) << QStringList { "Move" } << "SelectionChanged(P,1)";
        QTest::newRow("polygon clicked inside")
            << "poly" << QPoint(340, 80) << QPoint(340, 80) << QStringList() << "SelectionChanged(P,1)";
        // A guide isn't in the shape list, so selecting it is announced as nil with -1, and moving
        // it leaves no record.
        QTest::newRow("guide moved")
            << "guide" << QPoint(250, 250) << QPoint(270, 250) << QStringList() << "SelectionChanged(nil,-1)";
        // The press point also lies inside R, but the crop rectangle lies above the shapes and
        // takes it. It too is announced as nil with -1, yet its move is recorded, unlike a
        // guide's.
        QTest::newRow("crop rectangle moved")
            << "crop" << QPoint(150, 140) << QPoint(160, 150) << QStringList { "Move" } << "SelectionChanged(nil,-1)";
    }

    void pressAndReleaseRecord()
    {
        QFETCH(QString, target);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QStringList, recorded);
        QFETCH(QString, pressEvent);
        openWithPicture();
        canvas().appendShape(TestSupport::rectangle("R", QRect(100, 100, 100, 80)));
        canvas().appendShape(closedTriangle("P"));
        // The guide and the crop rectangle are put up only for their own rows. The crop rectangle
        // in particular would take the presses meant for the rectangle and the polygon.
        if (target == QLatin1String("guide"))
            canvas().DrawGuide(250, 0);
        if (target == QLatin1String("crop"))
            canvas().ShowCropTool(true);
        forget(window());

        mouse().press(from);
        // value(0) gives an empty string when nothing was announced, so a silent press fails the
        // comparison instead of reading past the end of the list.
        QCOMPARE(window().events.value(0), pressEvent);
        if (to != from)
            mouse().drag(to);
        mouse().release(to);
        QCOMPARE(recordedNames(window()), recorded);
        // The actions prepared at the press must be gone after the release, whether they were
        // recorded or dropped. One left behind could be recorded by a later release that has
        // nothing to do with it.
        QVERIFY(!canvas().lastMoveAction());
        QVERIFY(!canvas().lastPolygonPointMove());
        QCOMPARE(count(window().events, "ShapeComplete"), 1);
    }

    void moveRecordHoldsTheBoundsAtThePress()
    {
        openWithPicture();
        const auto shape = TestSupport::rectangle("R", QRect(100, 100, 100, 80));
        canvas().appendShape(shape);
        // Two drags make one gesture. The size grows by how far the pointer went from the press,
        // 230 - 201 = 29 and 200 - 181 = 19, so 100 by 80 becomes 129 by 99 and the one-pixel miss
        // at the press doesn't count.
        mouse().pressDragRelease(QPoint(201, 181), { QPoint(220, 190), QPoint(230, 200) });
        QCOMPARE(boundsOf(*shape), QRect(100, 100, 129, 99));
        QCOMPARE(window().modifications.size(), size_t(1));
        const auto* move = dynamic_cast<const ShapeMoveAction*>(window().modifications.front().get());
        QVERIFY(move);
        QVERIFY(move->Shape == shape);
        // The action keeps the bounds from before the gesture, neither the final ones nor those
        // after the first drag; Undo() below depends on that.
        QCOMPARE(QRect(move->x, move->y, move->width, move->height), QRect(100, 100, 100, 80));
        QCOMPARE(window().undoStack.actions().back()->menuText, QStringLiteral("Move"));
        window().undoStack.Undo();
        QCOMPARE(boundsOf(*shape), QRect(100, 100, 100, 80));
    }

    // Undo puts a dragged vertex back where it stood, not where the press happened to land near it.
    void pointDragRecordsThePointNotThePointer()
    {
        openWithPicture();
        const auto polygon = closedTriangle("P");
        canvas().appendShape(polygon);
        // The press is five pixels off the vertex (380,50) each way. The vertex moves by the
        // pointer's path, (10,15), to (390,65) and doesn't jump to the pointer at (395,60).
        mouse().pressDragRelease(QPoint(385, 45), { QPoint(395, 60) });
        QCOMPARE(pointsOf(*polygon), (QList<QPoint> { { 300, 50 }, { 390, 65 }, { 340, 120 } }));
        QCOMPARE(window().modifications.size(), size_t(1));
        const auto* point = dynamic_cast<const PolygonPointMove*>(window().modifications.front().get());
        QVERIFY(point);
        // MyPoint is an index into Points and not the number of the vertex: the second vertex has
        // its x at 2 × 2 - 1 = 3.
        QCOMPARE(point->MyPoint, 3);
        QCOMPARE(QPoint(point->x, point->y), QPoint(380, 50));
        window().undoStack.Undo();
        QCOMPARE(pointsOf(*polygon), (QList<QPoint> { { 300, 50 }, { 380, 50 }, { 340, 120 } }));
    }

    void polygonBuiltPointByPointAndClosedByDoubleClick()
    {
        openWithPicture();
        canvas().SelectTool("POLY");

        // The drag already gives the polygon its first edge, from the press point to the place of
        // release. Each later click adds a vertex to the same shape, so the list holds one shape
        // throughout.
        mouse().pressDragRelease(QPoint(50, 50), { QPoint(150, 50) });
        QCOMPARE(canvas().shapes().size(), size_t(1));
        auto* polygon = dynamic_cast<sPolygon*>(canvas().shapes().front().get());
        QVERIFY(polygon);
        mouse().click(QPoint(150, 150));
        // The trailing point follows the pointer, so it lies where the next press comes.
        mouse().move(QPoint(120, 180));
        mouse().move(QPoint(100, 200));
        mouse().click(QPoint(100, 200));
        QVERIFY(!polygon->isClosed());
        QCOMPARE(count(window().events, "ShapeComplete"), 0);
        // Recorded once it is known to stay.
        QCOMPARE(recordedNames(window()), QStringList());
        // The double-click places the last vertex and closes the polygon in one go. Building
        // doubles points as it goes, and closing leaves each place once: five places, five points.
        mouse().doubleClick(QPoint(50, 150));

        QVERIFY(polygon->isClosed());
        QVERIFY(polygon->Selected);
        QCOMPARE(
            pointsOf(*polygon), (QList<QPoint> { { 50, 50 }, { 150, 50 }, { 150, 150 }, { 100, 200 }, { 50, 150 } }));
        QCOMPARE(canvas().shapes().size(), size_t(1));
        QCOMPARE(recordedNames(window()), QStringList { "Create HotSpot" });
        QCOMPARE(count(window().events, "ShapeComplete"), 1);
        // Only the last two events are compared, because the moves and clicks of the building
        // announce others before them.
        QCOMPARE(window().events.mid(window().events.size() - 2),
            (QStringList { "ShapeComplete", "SelectionChanged(Polygon 1,0)" }));
    }

    // A polygon left unfinished counts as made before the next recorded edit, so undo takes them back in order.
    void unfinishedPolygonIsRecordedBeforeTheNextEdit()
    {
        openWithPicture();
        canvas().SelectTool("POLY");
        mouse().pressDragRelease(QPoint(50, 50), { QPoint(150, 50) });
        // Held here so that the first record can be matched with this very shape. Both records
        // carry the same menu text, so their names alone wouldn't show which shape came first.
        const std::shared_ptr<sItem> polygon = canvas().shapes().back();
        canvas().SelectTool("RECT");
        mouse().click(QPoint(300, 200));
        QCOMPARE(recordedNames(window()), (QStringList { "Create HotSpot", "Create HotSpot" }));
        QCOMPARE(std::dynamic_pointer_cast<ShapeCreatedAction>(window().modifications.front())->Shape, polygon);
        window().undoStack.Undo();
        window().undoStack.Undo();
        QVERIFY(canvas().shapes().empty());
    }

    // An undo while a polygon is being drawn takes back the edit before it; the polygon is recorded when it
    // closes, and the next undo takes it away.
    void undoWhileDrawingAPolygon()
    {
        openWithPicture();
        canvas().SelectTool("RECT");
        mouse().click(QPoint(300, 200));
        QCOMPARE(canvas().shapes().size(), size_t(1));
        canvas().SelectTool("POLY");
        mouse().pressDragRelease(QPoint(50, 50), { QPoint(150, 50) });
        // The rectangle is the only shape with a record so far, so it is what the undo removes,
        // and the polygon being drawn stays as the one shape in the list.
        window().undoStack.Undo();
        QCOMPARE(canvas().shapes().size(), size_t(1));
        QCOMPARE(canvas().shapes().front()->ShapeType(), QStringLiteral("POLY"));
        // A third place besides (50,50) and (150,50), needed because a polygon with fewer is
        // discarded when it closes. The double-click on the same spot then closes it without
        // adding another.
        mouse().click(QPoint(100, 120));
        mouse().doubleClick(QPoint(100, 120));
        QCOMPARE(recordedNames(window()).last(), QStringLiteral("Create HotSpot"));
        window().undoStack.Undo();
        QVERIFY(canvas().shapes().empty());
    }

    // A press with the polygon tool, by what the topmost shape is.
    void polygonToolPressOnTopmost_data()
    {
        QTest::addColumn<QString>("topmost");
        QTest::addColumn<int>("shapesAfter");
        QTest::addColumn<int>("topmostPointsAfter");
        // A click starts a polygon with its press point four times (vertex, trailing point, the release's
        // vertex and trailing point); building ones have four points before the click.
        QTest::newRow("closed polygon: a new one") << "closed" << 2 << 4;
        QTest::newRow("rectangle: a new polygon") << "rectangle" << 2 << 4;
        QTest::newRow("polygon being built: extended") << "building" << 1 << 6;
        QTest::newRow("unfinished polygon selected by the selection tool: unchanged") << "selected" << 1 << 4;
    }

    void polygonToolPressOnTopmost()
    {
        QFETCH(QString, topmost);
        QFETCH(int, shapesAfter);
        QFETCH(int, topmostPointsAfter);
        openWithPicture();
        if (topmost == QLatin1String("closed")) {
            canvas().appendShape(closedTriangle("P"));
        } else if (topmost == QLatin1String("rectangle")) {
            canvas().appendShape(TestSupport::rectangle("R", QRect(10, 10, 50, 50)));
        } else {
            // Both remaining rows start from the same open polygon. They differ only in the
            // selecting click, so that click alone accounts for their different results.
            canvas().SelectTool("POLY");
            mouse().pressDragRelease(QPoint(50, 50), { QPoint(150, 50) });
            if (topmost == QLatin1String("selected")) {
                canvas().SelectTool("");
                // Two pixels off the vertex at (50,50), so the press finds the polygon; the check
                // after it makes sure that it did.
                mouse().click(QPoint(52, 52));
                QVERIFY(canvas().shapes().back()->Selected);
            }
        }
        // For the polygon being built this chooses the tool it already has, and the row still
        // expects 4 + 2 = 6 points: choosing the tool again doesn't end the building.
        canvas().SelectTool("POLY");
        forget(window());

        // This point lies outside the rectangle, the triangle and the open polygon, so the result
        // follows from what the topmost shape is and not from what lies under the pointer.
        mouse().click(QPoint(200, 250));
        QCOMPARE(int(canvas().shapes().size()), shapesAfter);
        const auto* polygon = dynamic_cast<const sPolygon*>(canvas().shapes().back().get());
        QVERIFY(polygon);
        QCOMPARE(polygon->NumberOfPoints(), topmostPointsAfter);
    }

    // A polygon whose clicks all fell on one or two places has nothing left after closing.
    void degeneratePolygonIsDiscarded_data()
    {
        QTest::addColumn<QList<QPoint>>("drag");
        QTest::newRow("one place") << QList<QPoint>();
        QTest::newRow("two places") << QList<QPoint> { QPoint(150, 50) };
    }

    void degeneratePolygonIsDiscarded()
    {
        QFETCH(QList<QPoint>, drag);
        openWithPicture();
        // A bystander listed before the polygon. It must survive the discarding, and it puts the
        // polygon at index 1, the number expected in ShapeRemoved(1) below.
        canvas().appendShape(TestSupport::rectangle("R", QRect(500, 500, 50, 50)));
        const size_t historyBefore = window().undoStack.actions().size();
        canvas().SelectTool("POLY");
        mouse().pressDragRelease(QPoint(50, 50), drag);
        // The double-click falls on the last place used, so it adds no new one and the polygon
        // closes with only one or two distinct places.
        mouse().doubleClick(drag.isEmpty() ? QPoint(50, 50) : drag.last());

        QCOMPARE(canvas().shapes().size(), size_t(1));
        QCOMPARE(canvas().shapes().front()->Name, QStringLiteral("R"));
        QVERIFY(!canvas().GetSelectedShape());
        // Nothing of it stays in the history (which holds the picture's arrival).
        QCOMPARE(recordedNames(window()), QStringList());
        QCOMPARE(window().undoStack.actions().size(), historyBefore);
        QVERIFY(window().events.contains("ShapeRemoved(1)"));
        QCOMPARE(window().events.mid(window().events.size() - 2),
            (QStringList { "ShapeComplete", "SelectionChanged(nil,-1)" }));
    }

    void pressOnGuideOverShapeSelectsTheGuide()
    {
        openWithPicture();
        canvas().appendShape(TestSupport::rectangle("R", QRect(100, 100, 100, 80)));
        canvas().DrawGuide(150, 0);
        forget(window());
        // The guide at x = 150 crosses the rectangle, so both lie under the pointer. The guide
        // takes the press, and the drag must move it to 170 while the rectangle's left edge stays
        // at 100.
        mouse().press(QPoint(150, 140));
        QVERIFY(dynamic_cast<CanvasGuide*>(canvas().GetSelectedShape().get()));
        QCOMPARE(window().events, QStringList { "SelectionChanged(nil,-1)" });
        mouse().drag(QPoint(170, 140));
        mouse().release(QPoint(170, 140));
        QCOMPARE(canvas().guides().front()->mx, 170);
        QCOMPARE(canvas().shapes().front()->LeftEdge(), 100);
        QCOMPARE(window().modifications.size(), size_t(0));
    }

    void cropRectangle()
    {
        openWithPicture();
        canvas().SelectTool("POLY");
        mouse().pressDragRelease(QPoint(50, 50), { QPoint(150, 50) });
        canvas().ShowCropTool(true); // from (20,20), 360 by 260
        QVERIFY(canvas().cropShape());
        canvas().SelectTool("POLY");

        // The polygon being built still takes the press.
        mouse().click(QPoint(150, 150));
        QCOMPARE(dynamic_cast<sPolygon*>(canvas().shapes().back().get())->NumberOfPoints(), 6);
        QVERIFY(canvas().cropShape());

        // Outside the crop rectangle a press applies the crop.
        canvas().SelectTool("");
        // The crop rectangle ends at (380,280), so this press misses it. The crop takes effect at
        // once: the picture becomes 360 wide and the crop rectangle goes away, together with the
        // selection.
        mouse().click(QPoint(395, 295));
        QVERIFY(!canvas().cropShape());
        QVERIFY(!canvas().GetSelectedShape());
        QCOMPARE(canvas().GetBackPicture()->Width(), 360);
        QCOMPARE(recordedNames(window()).last(), QStringLiteral("Change Back Image"));
    }

    // A contextual press does all a press does but takes no drag and no release.
    void contextualPress()
    {
        openWithPicture();
        const auto shape = TestSupport::rectangle("R", QRect(100, 100, 100, 80));
        canvas().appendShape(shape);
        mouse().press(QPoint(150, 140), Qt::RightButton);
        mouse().drag(QPoint(170, 160));
        mouse().release(QPoint(170, 160));

        QVERIFY(canvas().GetSelectedShape() == shape);
        QCOMPARE(boundsOf(*shape), QRect(100, 100, 100, 80));
        // One event for the whole gesture: the press selects, and the missing ShapeComplete shows
        // that the release was not taken.
        QCOMPARE(window().events, QStringList { "SelectionChanged(R,0)" });

        // What the contextual press prepared is not recorded by a later release against another shape.
        canvas().SelectTool("POLY");
        // A move prepared for R and kept would show up here as an extra Move. The polygon gets
        // three distinct places, so that it isn't discarded and its own record is certain to
        // appear.
        mouse().pressDragRelease(QPoint(300, 250), { QPoint(350, 250) });
        mouse().doubleClick(QPoint(320, 290));
        QCOMPARE(recordedNames(window()), QStringList { "Create HotSpot" });
    }

    // The platform shows no context menu for a Control(Meta)-click, so it stays a plain press that drags.
    void controlClickIsAPlainPress()
    {
        openWithPicture();
        const auto shape = TestSupport::rectangle("R", QRect(100, 100, 100, 80));
        canvas().appendShape(shape);
        // The faked key state is shared, so it is set back right after the gesture and before the
        // first check: a failing QCOMPARE leaves the test at once and would skip the reset.
        TestSupport::input().control = true;
        mouse().pressDragRelease(QPoint(150, 140), { QPoint(170, 160) });
        TestSupport::input().control = false;
        QCOMPARE(boundsOf(*shape), QRect(120, 120, 100, 80));
        QCOMPARE(recordedNames(window()), QStringList { "Move" });
    }

    void contextualPressWithoutPictureIsAPlainPress()
    {
        QVERIFY(window().showAndWait());
        window().events.clear();
        mouse().press(QPoint(50, 50), Qt::RightButton);
        mouse().release(QPoint(50, 50));
        // The press asked for a picture (the chooser was cancelled); nothing else happened.
        QCOMPARE(int(TestSupport::dialogs().fileRequests.size()), 1);
        QVERIFY(canvas().shapes().empty());
        QVERIFY(!canvas().GetSelectedShape());
        QCOMPARE(window().events, (QStringList { "ShapeComplete", "SelectionChanged(nil,-1)" }));
    }

    void pressWithoutPictureOnlyAsksForOne()
    {
        QVERIFY(window().showAndWait());
        canvas().SelectTool("RECT");
        window().events.clear();
        // Sent without a release, so the empty event list below speaks for the press alone. Even
        // with the rectangle tool chosen, no shape may be made while there is no picture.
        mouse().press(QPoint(50, 50));
        QCOMPARE(int(TestSupport::dialogs().fileRequests.size()), 1);
        QVERIFY(canvas().shapes().empty());
        QCOMPARE(window().events, QStringList());
    }
};

// The class with Q_OBJECT is declared in a source file, so moc's output has to be included in that
// file, after the class.
PW_TEST_MAIN(tst_CanvasMouse)
#include "tst_CanvasMouse.moc"
