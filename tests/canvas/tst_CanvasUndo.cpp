// The canvas as undo provider, driven through the window's undo stack: each kind of recorded edit taken
// back and redone, the Edit menu's texts on the way, and actions whose shape has left the list.
#include "canvas/DrawingCanvas.h"
#include "framework/KeyText.h"
#include "framework/Picture.h"
#include "framework/RuntimeException.h"
#include "support/CanvasFixture.h"
#include "support/CanvasMouse.h"
#include "support/CanvasTestWindow.h"
#include "support/Fakes.h"
#include "support/Shapes.h"
#include "support/SolidPicture.h"
#include "support/TestMain.h"
#include "undo/BackGroundPictureChanged.h"
#include "undo/PolygonPointMove.h"
#include "undo/ShapeCreatedAction.h"
#include "undo/ShapeMoveAction.h"
#include "undo/ShapePropertiesUpdated.h"
#include "undo/ShapeRemovedAction.h"
#include "undo/ShapeRenamed.h"
#include "undo/UndoableAction.h"

#include <functional>

namespace {

using TestSupport::rectangle;

// Runs recorded canvas edits backwards and forwards and checks that shapes, list order, selection,
// events and menu texts follow. A test makes its edit through the mouse, a canvas call or a
// hand-built action passed to FireModifiedEvent, then steps the window's undo stack, which hands
// the action back to the canvas. A few tests call the canvas's Undo directly, to feed it records
// the stack would not hold. The window's event log keeps growing, so a test clears it before the
// one step whose complete event list it compares. The helpers below read bounds and menu texts,
// record a move, and alternate undo with redo across zoom levels.
QRect bounds(const sItem& shape)
{
    // Width and height are differences of the edges, because QRect's own right() is x + width - 1.
    // Edges 10, 20, 40, 60 give QRect(10, 20, 30, 40).
    return QRect(
        shape.LeftEdge(), shape.TopEdge(), shape.RightEdge() - shape.LeftEdge(), shape.BottomEdge() - shape.TopEdge());
}

// What a move with the mouse records: the bounds before, then the shape goes to its new place.
void recordMove(DrawingCanvas& canvas, const std::shared_ptr<sItem>& shape, const QRect& to)
{
    // Must be read before setBounds changes the shape; these numbers are all the action learns of
    // the old place.
    const QRect from = bounds(*shape);
    // The action is built while the shape still stands at its old place and is not told the
    // target, so the bounds a later redo needs can only come from the shape itself when the move
    // is undone.
    canvas.FireModifiedEvent(
        std::make_shared<ShapeMoveAction>(&canvas, shape, from.x(), from.y(), from.width(), from.height()), "Move");
    TestSupport::setBounds(*shape, to);
}

QString undoText(CanvasTestWindow& window)
{
    // The text is a stored value that the refresh brings up to date; without it the caller would
    // read what an earlier step left there.
    window.undoWindow.refreshMenuEnabling(); // as before the Edit menu shows
    return window.undoWindow.undoText;
}

QString redoText(CanvasTestWindow& window)
{
    window.undoWindow.refreshMenuEnabling();
    return window.undoWindow.redoText;
}

// Undo, redo, undo... each after a change to the next zoom; the geometry (picture pixels) must be exactly the one
// before the edit after each undo and the one after it after each redo.
void undoAndRedoAtZooms(CanvasTestWindow& window, const std::function<QString()>& geometry,
    std::initializer_list<double> zooms, const QString& before, const QString& after)
{
    // The direction is read from the state, not counted: if the geometry equals the result of the
    // edit the step is an undo, otherwise a redo. The caller must therefore have made the edit
    // already, and before and after must differ, or the steps would not alternate. Five zooms give
    // undo, redo, undo, redo, undo.
    for (const double zoom : zooms) {
        window.DrawingCanvas1->Zoom(zoom);
        const bool undo = geometry() == after;
        if (undo)
            window.undoStack.Undo();
        else
            window.undoStack.Redo();
        // A failed QCOMPARE returns from this helper only, not from the test, so callers make the
        // helper their last statement.
        QCOMPARE(geometry(), undo ? before : after);
    }
}

}

// Qt Test runs each private slot as a test; a slot ending in _data only fills the table of rows
// for the slot with the same name, which then runs once for each row.
class tst_CanvasUndo : public TestSupport::CanvasTest {
    Q_OBJECT

private Q_SLOTS:
    // Two edits stacked on one shape: they are undone last first and redone in their first order,
    // with the menu texts checked at each stage.
    void createMoveUndoTwiceRedoTwice()
    {
        canvas().SelectTool("RECT");
        const std::shared_ptr<sItem> shape = canvas().CreateNewShape("RECT", 20, 30, true, false);
        const QRect created = bounds(*shape);
        // Kept because the shape is removed and listed again further down; the id is what must
        // stay the same across that.
        const int32_t id = shape->GetUniqueId();
        const QRect moved(120, 90, 60, 40);
        recordMove(canvas(), shape, moved);
        QCOMPARE(undoText(window()), QStringLiteral("Undo Move"));

        window().undoStack.Undo();
        QCOMPARE(bounds(*shape), created);
        QCOMPARE(undoText(window()), QStringLiteral("Undo Create HotSpot"));
        QCOMPARE(redoText(window()), QStringLiteral("Redo Move"));
        // Only the last event is compared, since the log still holds those from creating and
        // moving the shape. The numbers are the restored left and top edges.
        QCOMPARE(window().events.last(),
            QStringLiteral("ShapeAdjusted(Rectangle 1,false,%1,%2)").arg(created.x()).arg(created.y()));

        // The create action is now on top, so undoing it takes the shape out of the list
        // altogether.
        window().undoStack.Undo();
        QVERIFY(canvas().shapes().empty());
        QVERIFY(window().events.contains("ShapeRemoved(0)"));
        QCOMPARE(redoText(window()), QStringLiteral("Redo Create HotSpot"));

        // Cleared so that the list compared below holds the events of this one redo and nothing
        // earlier.
        window().events.clear();
        window().undoStack.Redo();
        QCOMPARE(canvas().shapes().size(), size_t(1));
        // Read from the list again instead of reusing the first pointer, so the checks below apply
        // to whatever the canvas now really holds.
        const std::shared_ptr<sItem> back = canvas().shapes()[0];
        QCOMPARE(back->GetUniqueId(), id);
        QCOMPARE(canvas().GetSelectedShape(), back);
        QCOMPARE(bounds(*back), created);
        QCOMPARE(window().events,
            QStringList(
                { "Modified(ShapeCreatedAction)", "ShapeAdded(Rectangle 1)", "SelectionChanged(Rectangle 1,0)" }));
        QCOMPARE(undoText(window()), QStringLiteral("Undo Create HotSpot"));
        QCOMPARE(redoText(window()), QStringLiteral("Redo Move"));

        // The move was recorded before the shape was taken out and put back, yet redoing it must
        // change the shape that is listed now.
        window().undoStack.Redo();
        QCOMPARE(bounds(*back), moved);
        QCOMPARE(undoText(window()), QStringLiteral("Undo Move"));
        QVERIFY(!window().undoStack.HasRedo());
    }

    void undoMoveRestoresBoundsAndMarksTheRulers()
    {
        const auto shape = rectangle("R", QRect(10, 20, 30, 40));
        canvas().appendShape(shape);
        recordMove(canvas(), shape, QRect(50, 60, 70, 80)); // a resize
        window().events.clear();
        window().undoStack.Undo();
        QCOMPARE(bounds(*shape), QRect(10, 20, 30, 40));
        // The whole list is compared, so order counts: the counter-record first, then the
        // selection, then the adjustment with the restored corner 10,20.
        QCOMPARE(window().events,
            QStringList({ "Modified(ShapeMoveAction)", "SelectionChanged(R,0)", "ShapeAdjusted(R,false,10,20)" }));
        window().undoStack.Redo();
        QCOMPARE(bounds(*shape), QRect(50, 60, 70, 80));
    }

    void undoPolygonMoveKeepsItsOutline()
    {
        // The points span x 10 to 50 and y 10 to 40, which is where the 10, 10, 40, 30 of the
        // recorded move come from.
        auto polygon = TestSupport::newPolygon({ 10, 10, 50, 10, 30, 40 });
        polygon->Closed = true;
        canvas().appendShape(polygon);
        canvas().FireModifiedEvent(std::make_shared<ShapeMoveAction>(&canvas(), polygon, 10, 10, 40, 30), "Move");
        // The points become 110,110, 150,110 and 130,140; the next line then pulls the third one
        // to 160,180.
        polygon->MoveBy(100, 100);
        polygon->SetPolyPoint(5, 160, 180); // reshaped after the move
        window().undoStack.Undo();
        // The undo shifts the outline by the distance from its present corner 110,110 to the
        // recorded 10,10, so 160,180 becomes 60,80. The recorded size 40 x 30 is not forced on it,
        // as that would squeeze the reshaped polygon.
        QCOMPARE(polygon->GetPointsForXML(), QStringLiteral("10,10,50,10,60,80"));
    }

    void undoPointDragPutsTheVertexBackExactly()
    {
        auto polygon = TestSupport::newPolygon({ 10, 10, 50, 10, 30, 40 }, 2.0);
        polygon->Closed = true;
        canvas().appendShape(polygon);
        // The drag stores the point's own coordinates, then moves it.
        int32_t x = 0;
        int32_t y = 0;
        // A point is addressed by the index of its x coordinate, counted from 1: 1, 3 and 5 are
        // the three points, so 3 reads 50,10.
        polygon->GetPointXY(3, x, y);
        canvas().FireModifiedEvent(std::make_shared<PolygonPointMove>(&canvas(), polygon, 3, x, y), "Adjust Point");
        polygon->SetPolyPoint(3, 77, 91);

        window().undoStack.Undo();
        // The list starts with a filler 0 in slot 0, which is why the coordinates count from 1.
        QCOMPARE(polygon->Points, sPolygon::PointList({ 0, 10, 10, 50, 10, 30, 40 }));
        QCOMPARE(redoText(window()), QStringLiteral("Redo Adjust Point"));
        QCOMPARE(canvas().GetSelectedShape(), std::shared_ptr<sItem>(polygon));
        // The event carries the restored vertex 50,10, not the corner of the bounds, which is
        // 10,10. The name is empty as the polygon was given none.
        QCOMPARE(window().events.last(), QStringLiteral("ShapeAdjusted(,false,50,10)"));

        window().undoStack.Redo();
        QCOMPARE(polygon->Points, sPolygon::PointList({ 0, 10, 10, 77, 91, 30, 40 }));
        QCOMPARE(undoText(window()), QStringLiteral("Undo Adjust Point"));
    }

    // A removal undone puts the same shape back where it stood in the drawing order; a record that does not
    // know the place puts it on top, and one past the end of a list grown shorter at the end.
    void undoRemovalReturnsTheShapeToItsPlace_data()
    {
        QTest::addColumn<int>("removed"); // the index RemoveShape takes out; -1: a record made by hand
        QTest::addColumn<int>("place"); // the hand-made record's place
        QTest::addColumn<QString>("order");
        // In the rows with an index to remove, the place column is not read: RemoveShape makes the
        // record itself.
        QTest::newRow("the first") << 0 << 0 << "K L M";
        QTest::newRow("the middle") << 1 << 0 << "K L M";
        QTest::newRow("the last") << 2 << 0 << "K L M";
        QTest::newRow("a record without a place") << -1 << -1 << "K L M N";
        // N goes in at index 1, so L and M each move up by one.
        QTest::newRow("a place inside the list") << -1 << 1 << "K N L M";
        QTest::newRow("a place past the end") << -1 << 7 << "K L M N";
    }
    void undoRemovalReturnsTheShapeToItsPlace()
    {
        QFETCH(int, removed);
        QFETCH(int, place);
        QFETCH(QString, order);
        canvas().appendShape(rectangle("K", QRect(0, 0, 10, 10)));
        canvas().appendShape(rectangle("L", QRect(5, 0, 10, 10)));
        canvas().appendShape(rectangle("M", QRect(10, 0, 10, 10)));
        std::shared_ptr<sItem> back;
        // Two ways to the same undo: a real removal taken back through the stack, or a record for
        // a shape that was never listed, given straight to the canvas.
        if (removed >= 0) {
            back = canvas().shapes()[size_t(removed)];
            canvas().RemoveShape(back);
            window().undoStack.Undo();
        } else {
            back = rectangle("N", QRect(0, 5, 10, 10));
            auto action = std::make_shared<ShapeRemovedAction>(&canvas(), back);
            // Set after construction, so that a row can give a place no removal from this
            // three-shape list would record, such as -1 or 7.
            action->place = place;
            canvas().Undo(action);
        }
        QStringList names;
        // Putting a shape back in the middle shifts those behind it, so the index the canvas
        // reports is checked for every shape, not just the returned one.
        for (size_t i = 0; i < canvas().shapes().size(); ++i) {
            names << canvas().shapes()[i]->Name;
            QCOMPARE(canvas().GetShapeIndex(canvas().shapes()[i].get()), int32_t(i));
        }
        QCOMPARE(names.join(' '), order);
        // The expected index follows from the order string: in "K N L M" the returned N is at 1.
        const int32_t at = int32_t(order.split(' ').indexOf(back->Name));
        QCOMPARE(canvas().GetShapeById(back->GetUniqueId()), canvas().shapes()[size_t(at)]);
        QCOMPARE(canvas().GetSelectedShape(), canvas().shapes()[size_t(at)]);
        QCOMPARE(window().events.last(), QStringLiteral("SelectionChanged(%1,%2)").arg(back->Name).arg(at));
        // The redo checks need a removal recorded by RemoveShape, so the rows with a hand-made
        // record end here.
        if (removed < 0)
            return;
        QCOMPARE(redoText(window()), QStringLiteral("Redo Remove HotSpot"));
        window().undoStack.Redo();
        QCOMPARE(canvas().shapes().size(), size_t(2));
        QVERIFY(!canvas().GetShapeById(back->GetUniqueId()));
        // The second undo works from the record left by the redo, so the place must survive a full
        // round trip.
        window().undoStack.Undo();
        QCOMPARE(canvas().GetShapeIndex(back.get()), at);
    }

    void undoRenameLeavesTheSelection()
    {
        canvas().appendShape(rectangle("K", QRect(0, 0, 10, 10)));
        canvas().appendShape(rectangle("L", QRect(20, 0, 10, 10)));
        // The selected shape is deliberately not the one renamed, so an undo that selected its
        // target would show up.
        canvas().SelectShape(0);
        canvas().RenameShape(canvas().shapes()[1], "Door");
        window().events.clear();
        window().undoStack.Undo();
        QCOMPARE(canvas().shapes()[1]->Name, QStringLiteral("L"));
        QCOMPARE(canvas().GetSelectedShape(), canvas().shapes()[0]);
        // No SelectionChanged here, unlike the undo of a move or a removal.
        QCOMPARE(window().events, QStringList({ "Modified(ShapeRenamed)", "ShapeRenamed(L,1)" }));
        QCOMPARE(redoText(window()), QStringLiteral("Redo "));
        window().undoStack.Redo();
        QCOMPARE(canvas().shapes()[1]->Name, QStringLiteral("Door"));
    }

    void undoPropertiesUpdate()
    {
        canvas().appendShape(rectangle("K", QRect(0, 0, 10, 10)));
        canvas().appendShape(rectangle("L", QRect(20, 0, 10, 10)));
        const std::shared_ptr<sItem> l = canvas().shapes()[1];
        l->outMyURL = "a.html";
        // The new values are set on a copy, so the shape still has its old ones when UpdateShape
        // is called.
        auto source = l->DetachedCopy();
        source->outMyURL = "b.html";
        source->Name = "Gate";
        canvas().UpdateShape(source, l, false);
        window().events.clear();

        window().undoStack.Undo();
        // Checked through the pointer taken before the update: the old values must return to the
        // same object, not to a replacement.
        QCOMPARE(l->outMyURL, QStringLiteral("a.html"));
        QCOMPARE(l->Name, QStringLiteral("L"));
        // The name is among the restored properties, so a ShapeRenamed event comes in addition to
        // the selection event.
        QCOMPARE(window().events,
            QStringList({ "Modified(ShapePropertiesUpdated)", "ShapeRenamed(L,1)", "SelectionChanged(L,1)" }));
        QCOMPARE(redoText(window()), QStringLiteral("Redo Update Properties"));
        window().undoStack.Redo();
        QCOMPARE(l->outMyURL, QStringLiteral("b.html"));
        QCOMPARE(l->Name, QStringLiteral("Gate"));
    }

    void undoFirstBackgroundPictureLeavesNone()
    {
        const auto picture = TestSupport::solidPicture(40, 30, Qt::yellow);
        // There is no picture before this one, so the old state to restore is "none", and the undo
        // has to cope with that.
        canvas().SetBackDrop(picture);
        window().undoStack.Undo();
        QVERIFY(!canvas().GetBackPicture());
        QCOMPARE(redoText(window()), QStringLiteral("Redo Change Back Image"));
        window().undoStack.Redo();
        QCOMPARE(canvas().GetBackPicture(), picture);
    }

    void actionWhoseShapeIsGone_data()
    {
        QTest::addColumn<QString>("kind");
        // How often one undo must beep: once for both kinds of move, not at all for the other
        // kinds.
        QTest::addColumn<int>("beeps");
        QTest::newRow("move") << "move" << 1;
        QTest::newRow("point move") << "point" << 1;
        QTest::newRow("created") << "created" << 0;
        QTest::newRow("renamed") << "renamed" << 0;
        QTest::newRow("properties") << "properties" << 0;
        QTest::newRow("move without shape") << "move-null" << 1;
        QTest::newRow("point move without shape") << "point-null" << 1;
        QTest::newRow("properties without copies") << "properties-null" << 0;
    }

    void actionWhoseShapeIsGone()
    {
        QFETCH(QString, kind);
        QFETCH(int, beeps);
        // A listed, selected shape that a nil-tolerant operation would wrongly act on.
        const auto listed = rectangle("Listed", QRect(0, 0, 10, 10));
        canvas().appendShape(listed);
        canvas().SelectShape(0);
        // Never appended, so the canvas cannot find it by id; this variable keeps the object
        // alive, so the actions do not refer to a destroyed shape.
        const auto gone = TestSupport::newPolygon({ 1, 1, 9, 1, 5, 9 });
        gone->Name = "Gone";
        window().events.clear();

        std::shared_ptr<UndoableAction> action;
        if (kind == "move")
            action = std::make_shared<ShapeMoveAction>(&canvas(), gone, 1, 2, 3, 4);
        else if (kind == "move-null")
            action = std::make_shared<ShapeMoveAction>(&canvas());
        else if (kind == "point")
            action = std::make_shared<PolygonPointMove>(&canvas(), gone, 1, 5, 5);
        else if (kind == "point-null")
            action = std::make_shared<PolygonPointMove>(&canvas());
        else if (kind == "created")
            action = std::make_shared<ShapeCreatedAction>(&canvas(), gone);
        else if (kind == "renamed")
            action = std::make_shared<ShapeRenamed>(&canvas(), gone->GetUniqueId(), "New", "Old");
        else if (kind == "properties")
            action = std::make_shared<ShapePropertiesUpdated>(&canvas(), gone->GetUniqueId(), gone, gone);
        else
            action = std::make_shared<ShapePropertiesUpdated>(&canvas(), listed->GetUniqueId(), nullptr, nullptr);
        // Whatever the kind, the undo must leave no trace but the beep: no event, and the listed
        // shape's name, bounds and selection as they were.
        canvas().Undo(action);

        QCOMPARE(TestSupport::dialogs().beeps, beeps);
        QVERIFY(window().events.isEmpty());
        QCOMPARE(canvas().shapes().size(), size_t(1));
        QCOMPARE(listed->Name, QStringLiteral("Listed"));
        QCOMPARE(bounds(*listed), QRect(0, 0, 10, 10));
        QCOMPARE(canvas().GetSelectedShape(), std::shared_ptr<sItem>(listed));
    }

    void unknownActionKindFailsLoudly()
    {
        canvas().appendShape(rectangle("Listed", QRect(0, 0, 10, 10)));
        window().events.clear();
        // An action of the plain base class, which is none of the kinds the canvas knows how to
        // take back.
        auto stranger = std::make_shared<UndoableAction>(&canvas());
        window().undoStack.Record(stranger, "Stranger");
        QVERIFY_THROWS_EXCEPTION(TypeMismatchException, window().undoStack.Undo());
        // The exception passes through the stack's Undo, which must still drop its undoing state
        // on the way out and step back below the failed action, to index 0.
        QVERIFY(!window().undoStack.undoing());
        QCOMPARE(window().undoStack.index(), 0);
        QCOMPARE(canvas().shapes().size(), size_t(1));
    }

    // Undo and redo put back the same picture pixels whatever zoom changes came between the edit and them;
    // a removed shape comes back at the zoom in force. The rectangle spans picture (100,100)-(200,180), the
    // triangle's points are (300,50), (380,50), (340,120).
    void undoAndRedoAcrossZoomChanges_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // The mouse travels 20,10, and both corners shift by that much: 100,100,200,180 becomes
        // 120,110,220,190.
        QTest::newRow("move") << "drag 150,140 170,150"
                              << "R"
                              << "100,100,200,180"
                              << "120,110,220,190";
        // Pressed one pixel outside the corner 200,180. The travel of 29,19 is added to the
        // corner, giving 229,199, not the release point 230,200.
        QTest::newRow("resize") << "drag 201,181 230,200"
                                << "R"
                                << "100,100,200,180"
                                << "100,100,229,199";
        // Pressed 5 pixels right of and above the point 380,50; the travel of 10,15 takes the
        // point to 390,65, so the offset of the press is kept.
        QTest::newRow("point move") << "drag 385,45 395,60"
                                    << "P"
                                    << "300,50,380,50,340,120"
                                    << "300,50,390,65,340,120";
        QTest::newRow("polygon move") << "drag 340,80 350,95"
                                      << "P"
                                      << "300,50,380,50,340,120"
                                      << "310,65,390,65,350,135";
        QTest::newRow("removal") << "remove"
                                 << "R"
                                 << "100,100,200,180"
                                 << "";
    }
    void undoAndRedoAcrossZoomChanges()
    {
        QFETCH(QString, edit);
        QFETCH(QString, target);
        QFETCH(QString, before);
        QFETCH(QString, after);
        openWithPicture();
        canvas().appendShape(rectangle("R", QRect(100, 100, 100, 80)));
        canvas().appendShape(TestSupport::closedTriangle("P"));
        // The shape is followed by id, since in the removal row it leaves the list and is looked
        // up again after each step.
        const int32_t id = (target == "R" ? canvas().shapes()[0] : canvas().shapes()[1])->GetUniqueId();
        // The area's coordinates are picture pixels; "" when the shape is not listed.
        const auto geometry = [&] {
            const std::shared_ptr<sItem> shape = canvas().GetShapeById(id);
            // QCOMPARE returns without a value on failure, which would not compile in a lambda
            // returning QString; hence the inner void lambda. It checks that a listed shape, even
            // one just put back, has the canvas's present zoom.
            if (shape)
                [&] { QCOMPARE(shape->pZoom, canvas().zoom()); }();
            return shape ? shape->GetPointsForHTML() : QString();
        };
        if (edit == "remove") {
            canvas().RemoveShape(canvas().GetShapeById(id));
        } else {
            // For "drag 150,140 170,150", words[1] is where the button goes down and words[2]
            // where it is released.
            const QStringList words = edit.split(' ');
            const auto point = [](const QString& text) {
                return QPoint(text.section(',', 0, 0).toInt(), text.section(',', 1, 1).toInt());
            };
            mouse().pressDragRelease(point(words[1]), { point(words[2]) });
        }
        // Confirms that the edit took effect; the zoom loop relies on this state to begin with an
        // undo.
        QCOMPARE(geometry(), after);

        // Undo, redo, undo, redo, each after a zoom change, and a last undo at the zoom of the redo.
        undoAndRedoAtZooms(window(), geometry, { 2.0, 3.0, 4.0, 1.0, 1.0 }, before, after);
    }

    // A polygon edited where a view pixel covers a fraction of picture pixels (or several) comes back to the
    // same picture pixels at every zoom; its odd coordinates fall between view pixels at 50% and 75%.
    void aPolygonEditedAtAnyZoomComesBackToItsPixels_data()
    {
        QTest::addColumn<double>("editZoom");
        QTest::addColumn<QString>("edit"); // "point": the second point dragged; "move": the whole polygon
        // Three zooms with three edits each, so nine rows.
        for (const double zoom : { 0.5, 0.75, 1.5 }) {
            const QByteArray at = QByteArray::number(zoom * 100) + "%";
            QTest::newRow("point drag at " + at) << zoom << "point";
            QTest::newRow("whole move at " + at) << zoom << "move";
            QTest::newRow("arrow step at " + at) << zoom << "arrow";
        }
    }
    void aPolygonEditedAtAnyZoomComesBackToItsPixels()
    {
        QFETCH(double, editZoom);
        QFETCH(QString, edit);
        openWithPicture();
        auto polygon = std::make_shared<sPolygon>();
        // Given in picture pixels. At 50% the x of 301 would fall at 150.5 in the view, so rounded
        // view coordinates alone could not bring it back.
        polygon->SetPointsFromHTML(QStringLiteral("301,51,383,53,341,121"));
        polygon->Closed = true;
        canvas().appendShape(polygon);
        const int32_t id = polygon->GetUniqueId();
        const auto geometry = [&] { return canvas().GetShapeById(id)->GetPointsForHTML(); };
        const QString before = geometry();

        canvas().Zoom(editZoom);
        // Changing the zoom must not alter the picture pixels by itself, otherwise later
        // differences could not be put down to the edit.
        QCOMPARE(geometry(), before);
        int32_t x = 0;
        int32_t y = 0;
        // Read after the zoom change, as the mouse needs the place of the second point in the
        // view.
        polygon->GetPointXY(3, x, y);
        if (edit == "point") {
            // The same 7,5 in the view is 14,10 picture pixels at 50%, but only about 4.7,3.3 at
            // 150%.
            mouse().pressDragRelease(QPoint(x, y), { QPoint(x + 7, y + 5) });
        } else if (edit == "move") {
            // The cast cuts off fractions: at 75% the press is at 255,56, from 255.75 and 56.25.
            const QPoint inside(int(341 * editZoom), int(75 * editZoom)); // near the middle of the triangle
            mouse().pressDragRelease(inside, { inside + QPoint(7, 5) });
        } else {
            // The step the window asks of the canvas for the right arrow key.
            canvas().SelectShape(canvas().GetShapeIndex(polygon.get()));
            QVERIFY(canvas().MoveShapeFromKey(QString(QChar(KeyText::RightArrow))));
        }
        // Taken from the canvas instead of a table, because the result depends on the zoom and the
        // kind of edit.
        const QString after = geometry();
        // Guards the loop below: had the drag missed the polygon, before and after would be equal
        // and each step would be taken for an undo.
        QVERIFY(after != before);

        undoAndRedoAtZooms(window(), geometry, { 1.0, 2.0, editZoom, 0.75, 1.0, 3.0 }, before, after);
    }

    void moveOfTheCropRectangleBeepsBothWays()
    {
        // The crop rectangle is not in the canvas's shape list, so neither direction finds a shape
        // to move. The step still passes to the redo side, and one beep for each direction makes
        // two.
        const auto crop = rectangle("crop", QRect(0, 0, 10, 10));
        canvas().FireModifiedEvent(std::make_shared<ShapeMoveAction>(&canvas(), crop, 5, 5, 10, 10), "Move");
        window().undoStack.Undo();
        QCOMPARE(redoText(window()), QStringLiteral("Redo Move"));
        window().undoStack.Redo();
        QCOMPARE(TestSupport::dialogs().beeps, 2);
    }
};

// Q_OBJECT is used in a .cpp file here, so the .moc include has to stay below the class
// definition.
PW_TEST_MAIN(tst_CanvasUndo)
#include "tst_CanvasUndo.moc"
