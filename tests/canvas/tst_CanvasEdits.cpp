// The recorded edits of the shape list: removal with its undo copy, the drawing-order moves and what the
// window hears of them, property updates, renaming and clearing; and the detached copies the records keep.
#include "canvas/DrawingCanvas.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "support/CanvasFixture.h"
#include "support/CanvasTestWindow.h"
#include "support/Fakes.h"
#include "support/Shapes.h"
#include "support/SolidPicture.h"
#include "support/TestMain.h"
#include "undo/BackGroundPictureChanged.h"
#include "undo/ShapePropertiesUpdated.h"
#include "undo/ShapeRemovedAction.h"
#include "undo/ShapeRenamed.h"

namespace {

using TestSupport::addKLM;
using TestSupport::rectangle;
using TestSupport::solidPicture;

// Returns shared ownership, so the caller can go on using the shape after it has moved in the list
// or left it. An unknown name gives null.
std::shared_ptr<sItem> named(const DrawingCanvas& canvas, const QString& name)
{
    for (const auto& shape : canvas.shapes()) {
        if (shape->Name == name)
            return shape;
    }
    return nullptr;
}

}

class tst_CanvasEdits : public TestSupport::CanvasTest {
    Q_OBJECT

private Q_SLOTS:
    void drawingOrder_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("shape"); // "" passes null with that shape selected
        QTest::addColumn<QString>("selected");
        // The expected order lists the names from the back to the front, so the last letter is the
        // shape drawn on top.
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("events");
        // A shape already at the end it is sent to makes no change, and the window must hear
        // nothing.
        const QStringList none;
        // Forward is one step: K changes places with L. The window hears of it as a removal at the
        // old index followed by an addition.
        QTest::newRow("forward K") << "Forward"
                                   << "K"
                                   << ""
                                   << "LKM" << QStringList { "ShapeRemoved(0)", "ShapeAdded(K)" };
        QTest::newRow("forward M, at the end") << "Forward"
                                               << "M"
                                               << ""
                                               << "KLM" << none;
        QTest::newRow("backward K, at the start") << "Backward"
                                                  << "K"
                                                  << ""
                                                  << "KLM" << none;
        QTest::newRow("backward M") << "Backward"
                                    << "M"
                                    << ""
                                    << "KML" << QStringList { "ShapeRemoved(2)", "ShapeAdded(M)" };
        QTest::newRow("back M") << "Back"
                                << "M"
                                << ""
                                << "MKL" << QStringList { "ShapeRemoved(2)", "ShapeAdded(M)" };
        QTest::newRow("back K, at the start") << "Back"
                                              << "K"
                                              << ""
                                              << "KLM" << none;
        // Unlike a step forward, this passes all the other shapes, so K goes from index 0 to the
        // end.
        QTest::newRow("front K") << "Front"
                                 << "K"
                                 << ""
                                 << "LMK" << QStringList { "ShapeRemoved(0)", "ShapeAdded(K)" };
        QTest::newRow("front M, at the end") << "Front"
                                             << "M"
                                             << ""
                                             << "KLM" << none;
        // When the moved shape is the selected one, a third event gives its new index, 2, so that
        // the window's idea of the selection keeps up.
        QTest::newRow("front, the selected L")
            << "Front"
            << ""
            << "L"
            << "KML" << QStringList { "ShapeRemoved(1)", "ShapeAdded(L)", "SelectionChanged(L,2)" };
        // The shape passed in takes precedence over the selection. If the selected L were used
        // here, the result would be LKM.
        QTest::newRow("back K while L is selected") << "Back"
                                                    << "K"
                                                    << "L"
                                                    << "KLM" << none;
        // L slips from index 1 to 0 because K passes it, yet no SelectionChanged follows, since
        // the moved shape is not the selected one.
        QTest::newRow("forward K while L is selected") << "Forward"
                                                       << "K"
                                                       << "L"
                                                       << "LKM" << QStringList { "ShapeRemoved(0)", "ShapeAdded(K)" };
    }

    void drawingOrder()
    {
        QFETCH(QString, operation);
        QFETCH(QString, shape);
        QFETCH(QString, selected);
        QFETCH(QString, expected);
        QFETCH(QStringList, events);
        addKLM(canvas());
        QList<int32_t> ids;
        for (const auto& s : canvas().shapes())
            ids << s->GetUniqueId();
        if (!selected.isEmpty())
            canvas().SelectShape(canvas().GetShapeIndex(named(canvas(), selected).get()));
        // Adding and selecting can send events of their own, so the list is emptied just before
        // the call under test.
        window().events.clear();

        // A null argument asks the canvas to act on its selection; the row must then name a
        // selected shape.
        const std::shared_ptr<sItem> argument = shape.isEmpty() ? nullptr : named(canvas(), shape);
        if (operation == "Front")
            canvas().BringShapeToFront(argument);
        else if (operation == "Back")
            canvas().BringShapeToBack(argument);
        else if (operation == "Forward")
            canvas().BringShapeForward(argument);
        else
            canvas().BringShapeBackward(argument);

        QCOMPARE(TestSupport::shapeOrder(canvas()), expected);
        QCOMPARE(window().events, events);
        // A move within the list: nothing recorded, no copy, every id kept.
        QVERIFY(window().modifications.empty());
        QList<int32_t> after;
        for (const auto& s : canvas().shapes())
            after << s->GetUniqueId();
        // The order is expected to differ, so both lists are sorted and compared as sets of ids. A
        // shape that was copied under a new id, lost or doubled would show up here.
        std::sort(ids.begin(), ids.end());
        std::sort(after.begin(), after.end());
        QCOMPARE(after, ids);
        QCOMPARE(TestSupport::dialogs().beeps, 0);
        // The selection belongs to the shape and not to its index, so it must survive the move.
        if (!selected.isEmpty())
            QCOMPARE(canvas().GetSelectedShape(), named(canvas(), selected));
    }

    void drawingOrderWithNothingSelectedBeeps()
    {
        addKLM(canvas());
        canvas().BringShapeToFront(nullptr);
        canvas().BringShapeToBack(nullptr);
        canvas().BringShapeForward(nullptr);
        canvas().BringShapeBackward(nullptr);
        // Each call has neither an argument nor a selection to work on, and each one beeps once.
        QCOMPARE(TestSupport::dialogs().beeps, 4);
        QCOMPARE(TestSupport::shapeOrder(canvas()), QStringLiteral("KLM"));
        QVERIFY(window().events.isEmpty());
    }

    void drawingOrderOfAShapeNotListed()
    {
        addKLM(canvas());
        // A shape that is not in the list is ignored: the order stays as it was and no event is
        // sent.
        canvas().BringShapeToBack(rectangle("X", QRect(0, 0, 5, 5)));
        QCOMPARE(TestSupport::shapeOrder(canvas()), QStringLiteral("KLM"));
        QVERIFY(window().events.isEmpty());
    }

    void removeSelectedShape()
    {
        addKLM(canvas());
        canvas().SelectShape(1);
        // Holding the shape here keeps it alive after its removal, so that it can be compared with
        // the copy in the record.
        const std::shared_ptr<sItem> l = canvas().shapes()[1];
        window().events.clear();

        // Null means the selected shape, as with the drawing-order moves.
        canvas().RemoveShape(nullptr);

        QCOMPARE(TestSupport::shapeOrder(canvas()), QStringLiteral("KM"));
        QCOMPARE(window().events, QStringList({ "Modified(ShapeRemovedAction)", "ShapeRemoved(1)" }));
        QVERIFY(!canvas().GetSelectedShape());
        QCOMPARE(window().modifications.size(), size_t(1));
        auto removed = std::dynamic_pointer_cast<ShapeRemovedAction>(window().modifications[0]);
        QVERIFY(removed);
        QCOMPARE(removed->menuText, QStringLiteral("Remove HotSpot"));
        // The record keeps a copy of the shape, not the shape.
        QVERIFY(removed->Shape && removed->Shape != l);
        // The copy keeps the id of its original, which is how the canvas can match the two later.
        QCOMPARE(removed->Shape->GetUniqueId(), l->GetUniqueId());
        QCOMPARE(removed->Shape->Name, QStringLiteral("L"));
        QCOMPARE(removed->Shape->GetPointsForXML(), l->GetPointsForXML());
        // The original was selected when it was removed, but the copy must not carry that state
        // along.
        QVERIFY(!removed->Shape->Selected);
    }

    void removeByCopyByIndexAndNotListed()
    {
        addKLM(canvas());
        // A copy is a different object, so this works only because shapes are matched by their id
        // and not by their address.
        canvas().RemoveShape(canvas().shapes()[2]->DetachedCopy());
        QCOMPARE(TestSupport::shapeOrder(canvas()), QStringLiteral("KL"));
        // The casts make it plain that the overload taking a list index is meant, beside the one
        // taking a shape.
        canvas().RemoveShape(int32_t(0));
        QCOMPARE(TestSupport::shapeOrder(canvas()), QStringLiteral("L"));
        window().events.clear();
        // With one shape left, 1 and -1 are the nearest indexes outside the list on either side;
        // both are ignored.
        canvas().RemoveShape(int32_t(1));
        canvas().RemoveShape(int32_t(-1));
        canvas().RemoveShape(rectangle("X", QRect(0, 0, 5, 5)));
        canvas().RemoveShape(nullptr); // nothing selected
        QCOMPARE(TestSupport::shapeOrder(canvas()), QStringLiteral("L"));
        QVERIFY(window().events.isEmpty());
    }

    void updateShape_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<bool>("announce");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("same name") << "L" << false << QStringList { "Modified(ShapePropertiesUpdated)" };
        QTest::newRow("new name")
            << "Gate" << false << QStringList { "Modified(ShapePropertiesUpdated)", "ShapeRenamed(Gate,1)" };
        // Names are compared without regard to letter case when deciding on a rename event, so "l"
        // for "L" sends none. The new spelling is still stored, as the check of the name shows.
        QTest::newRow("name in other letter case")
            << "l" << false << QStringList { "Modified(ShapePropertiesUpdated)" };
        // With the announcement asked for, ShapeUpdated takes the place of ShapeRenamed even
        // though the name has changed.
        QTest::newRow("announced")
            << "Gate" << true << QStringList { "Modified(ShapePropertiesUpdated)", "ShapeUpdated(Gate,1)" };
    }

    void updateShape()
    {
        QFETCH(QString, newName);
        QFETCH(bool, announce);
        QFETCH(QStringList, events);
        addKLM(canvas());
        const std::shared_ptr<sItem> l = canvas().shapes()[1];
        // The title is not among the properties an update copies. The source carries a different
        // one below, so this text would be lost if it were.
        l->outTitle = "kept title";
        l->outMyURL = "old.html";
        canvas().SelectShape(1);
        const int32_t id = l->GetUniqueId();
        const QString points = l->GetPointsForXML();
        window().events.clear();

        // What the inspector hands over: a plain shape carrying its controls' values.
        auto source = std::make_shared<sItem>();
        source->Name = newName;
        source->outMyURL = "new.html";
        source->outAlt = "alt";
        source->outTitle = "not taken";
        source->outOpenInNewWindow = true;
        source->outUseImages = true;
        source->outHighlightColorOver = QColor(1, 2, 3);
        source->outHighlightTransparentDown = 40;
        source->useOverHighlight = true;
        source->pMouseOver = solidPicture(4, 4, Qt::red);
        // The null target means the selected shape, L in this test.
        canvas().UpdateShape(source, nullptr, announce);

        QCOMPARE(window().events, events);
        QCOMPARE(l->Name, newName);
        QCOMPARE(l->outMyURL, QStringLiteral("new.html"));
        QCOMPARE(l->outAlt, QStringLiteral("alt"));
        QVERIFY(l->outOpenInNewWindow && l->outUseImages && l->useOverHighlight);
        QCOMPARE(l->outHighlightColorOver, QColor(1, 2, 3));
        QCOMPARE(l->outHighlightTransparentDown, 40);
        // The picture object itself is taken over and shared, not duplicated.
        QCOMPARE(l->pMouseOver, source->pMouseOver);
        QCOMPARE(l->outTitle, QStringLiteral("kept title"));
        // An update changes properties and never the identity or geometry. The plain source shape
        // has points and an id of its own, which must not reach the target.
        QCOMPARE(l->GetUniqueId(), id);
        QCOMPARE(l->GetPointsForXML(), points);

        auto updated = std::dynamic_pointer_cast<ShapePropertiesUpdated>(window().modifications.at(0));
        QVERIFY(updated);
        QCOMPARE(updated->menuText, QStringLiteral("Update Properties"));
        // Despite its name this field holds the shape's unique id and not its list position. An id
        // stays valid when shapes are reordered; an index would not.
        QCOMPARE(updated->OriginalShapeIndex, id);
        QCOMPARE(updated->OldShape->Name, QStringLiteral("L"));
        QCOMPARE(updated->OldShape->outMyURL, QStringLiteral("old.html"));
        // The old state must be captured before the update is applied, when the shape had no
        // mouse-over picture yet.
        QVERIFY(!updated->OldShape->pMouseOver);
        QCOMPARE(updated->NewShape->outMyURL, QStringLiteral("new.html"));
        // Both sides of the record are copies, so later edits of the live shape or the source
        // can't alter what undo and redo would use.
        QVERIFY(updated->OldShape != l && updated->NewShape != source);
    }

    void updateShapeWithoutSourceOrTarget()
    {
        addKLM(canvas());
        // A missing source is ignored even though the target is valid and an announcement is asked
        // for.
        canvas().UpdateShape(nullptr, canvas().shapes()[0], true);
        canvas().UpdateShape(std::make_shared<sItem>(), nullptr, true); // nothing selected
        QVERIFY(window().events.isEmpty());
    }

    void renameShape()
    {
        addKLM(canvas());
        const std::shared_ptr<sItem> m = canvas().shapes()[2];
        canvas().RenameShape(m, "Door");
        QCOMPARE(m->Name, QStringLiteral("Door"));
        // The number in the event is the list index, 2 for M, while the record below identifies
        // the shape by its id.
        QCOMPARE(window().events, QStringList({ "Modified(ShapeRenamed)", "ShapeRenamed(Door,2)" }));
        auto renamed = std::dynamic_pointer_cast<ShapeRenamed>(window().modifications.at(0));
        QVERIFY(renamed);
        // The empty menu text tells this record apart from the other edits, which name themselves.
        QCOMPARE(renamed->menuText, QString());
        // As in the properties record, a field called an index holds the unique id.
        QCOMPARE(renamed->ShapeIndex, m->GetUniqueId());
        QCOMPARE(renamed->OldName, QStringLiteral("M"));
        QCOMPARE(renamed->NewName, QStringLiteral("Door"));
        window().events.clear();
        canvas().RenameShape(nullptr, "x");
        QVERIFY(window().events.isEmpty());
    }

    void clearRemovesShapesForGoodAndThePictureUndoably()
    {
        addKLM(canvas());
        // Kept by the test so that it can check that undo restores this very object and not an
        // equal one.
        const auto picture = solidPicture(30, 20, Qt::blue);
        canvas().setBackPicture(picture);
        canvas().Clear();
        QVERIFY(canvas().shapes().empty());
        QVERIFY(!canvas().GetBackPicture());
        // Cleared has to come first, ahead of the recorded change of picture.
        QCOMPARE(window().events.first(), QStringLiteral("Cleared"));
        QVERIFY(window().events.contains("Modified(BackGroundPictureChanged)"));
        window().undoStack.Undo();
        QCOMPARE(canvas().GetBackPicture(), picture);
        // Undo brings back the picture alone; removing the shapes leaves no record, so they stay
        // gone.
        QVERIFY(canvas().shapes().empty());
    }

    void detachedCopyOfEveryKind_data()
    {
        QTest::addColumn<QString>("code");
        for (const char* code : { "RECT", "OVAL", "CIRC", "POLY", "LINE", "FRHD" })
            QTest::newRow(code) << code;
    }

    void detachedCopyOfEveryKind()
    {
        QFETCH(QString, code);
        // Zooming comes before the shape is made so that it is created at 1.5. The position is
        // chosen not to divide evenly: 31 / 1.5 is about 20.67, and a copy rounded to 21 picture
        // pixels would come back at 31.5.
        canvas().Zoom(1.5);
        const std::shared_ptr<sItem> shape = canvas().CreateNewShape(code, 31, 47, true, false);
        QVERIFY(shape);
        shape->Name = "Some name";
        shape->outTitle = "title";
        shape->outHighlightTransparentOver = 33;
        shape->pMouseDown = solidPicture(3, 3, Qt::green);
        // Painting on the mask gives the picture content beyond its plain colour, which a copy
        // made by converting it might lose.
        shape->pMouseDown->Mask()->Graphics().FillRect(0, 0, 1, 1);

        const std::shared_ptr<sItem> copy = shape->DetachedCopy();

        // Compares the dynamic types, so a copy cut down to the sItem base would fail.
        QCOMPARE(typeid(*copy).name(), typeid(*shape).name());
        QVERIFY(copy != shape);
        QCOMPARE(copy->GetUniqueId(), shape->GetUniqueId());
        QCOMPARE(copy->Name, shape->Name);
        QCOMPARE(copy->outTitle, shape->outTitle);
        QCOMPARE(copy->outHighlightTransparentOver, 33);
        // Exact geometry at the zoom in force, no rounding through picture pixels.
        QCOMPARE(copy->pZoom, shape->pZoom);
        QCOMPARE(copy->LeftEdge(), shape->LeftEdge());
        QCOMPARE(copy->TopEdge(), shape->TopEdge());
        QCOMPARE(copy->RightEdge(), shape->RightEdge());
        QCOMPARE(copy->BottomEdge(), shape->BottomEdge());
        QCOMPARE(copy->pMouseDown, shape->pMouseDown); // shared, not re-encoded
        QVERIFY(!copy->Selected);
        // The cached rendering is not copied; unlike the mouse pictures it can be made again from
        // the shape.
        QVERIFY(!copy->PictureCache);
        // Closedness is state of the polygon beyond its points, so the copy has to carry it as
        // well.
        if (code == "POLY")
            QVERIFY(copy->isClosed());
        QVERIFY(canvas().GetShapeIndex(copy.get()) == 0); // found as its original
        // Creating the shape put it in the list, and copying it must not add a second entry.
        QCOMPARE(canvas().shapes().size(), size_t(1));
    }
};

PW_TEST_MAIN(tst_CanvasEdits)
#include "tst_CanvasEdits.moc"
