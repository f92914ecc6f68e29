// The canvas's content model: its state once opened, moving shapes in the list, selecting, lookups by id
// (a copy finds its original), unique ids, clearing the list, and the reporting of recorded edits.
#include "canvas/CanvasGuide.h"
#include "canvas/DrawingCanvas.h"
#include "framework/Picture.h"
#include "shapes/sRectangle.h"
#include "support/CanvasFixture.h"
#include "support/CanvasTestWindow.h"
#include "support/Fakes.h"
#include "support/TestMain.h"
#include "undo/BackGroundPictureChanged.h"
#include "undo/ShapeCreatedAction.h"

#include <QSignalSpy>

namespace {

using TestSupport::addKLM;
using TestSupport::rectangle;
using TestSupport::shapeOrder;

}

// The tests that watch reporting use the fixture's canvas, whose window logs what it is told in
// events and keeps recorded actions in undoStack. Those that look just at the canvas's own state
// make a DrawingCanvas without a window.
class tst_DrawingCanvas : public TestSupport::CanvasTest {
    Q_OBJECT

private Q_SLOTS:
    void newCanvasOnceOpened()
    {
        QCOMPARE(canvas().GetName(), QString()); // named when it opens
        QVERIFY(window().showAndWait());
        QCOMPARE(canvas().GetName(), QStringLiteral("zuno_image_map"));
        QCOMPARE(canvas().GetCurrentTool(), QString());
        QCOMPARE(canvas().zoom(), 1.0);
        QVERIFY(!canvas().GetSelectedShape());
        QCOMPARE(canvas().ClassName(), QStringLiteral("DrawingCanvas"));
        QCOMPARE(canvas().borderColor(), QColor(0x0C, 0x0C, 0x00));
        QCOMPARE(canvas().selectionColor(), QColor(0, 0, 255));
        QVERIFY(canvas().acceptDrops());
        QCOMPARE(canvas().transportType(), 0);
    }

    void settersAndGetters()
    {
        DrawingCanvas canvas;
        canvas.SelectTool("POLY");
        QCOMPARE(canvas.GetCurrentTool(), QStringLiteral("POLY"));
        canvas.SetDefaultLink("http://example.org/");
        QCOMPARE(canvas.GetDefaultLink(), QStringLiteral("http://example.org/"));
        canvas.SetDefaultDirectory("/home/ann/site");
        QCOMPARE(canvas.GetWebSiteDirectory(), QStringLiteral("/home/ann/site"));
        // Given in percent and kept as a fraction: 75 becomes 0.75.
        canvas.SetTransparency(75);
        QCOMPARE(canvas.transparency(), 0.75f);
    }

    // The expected orders show a move and not an exchange: from 0 to 2 takes K out, leaving LM,
    // and puts it in at 2, giving LMK. Exchanging the two would give MLK.
    void swapShape_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0 to 2") << 0 << 2 << "LMK";
        QTest::newRow("2 to 0") << 2 << 0 << "MKL";
        QTest::newRow("1 to 2") << 1 << 2 << "KML";
        QTest::newRow("same place") << 1 << 1 << "KLM";
        // Three shapes have places 0 to 2, so 3 is outside and the list is left as it was; the
        // same goes for a start of -1.
        QTest::newRow("to beyond the list") << 0 << 3 << "KLM";
        QTest::newRow("from before the list") << -1 << 0 << "KLM";
    }
    void swapShape()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, expected);
        // The expected strings hold just these three letters, so each row relies on starting with
        // an empty canvas.
        addKLM(canvas());
        canvas().SwapShape(from, to);
        QCOMPARE(shapeOrder(canvas()), expected);
        // A move in the list is neither reported nor recorded; a caller that wants it undoable has
        // to see to that.
        QCOMPARE(window().events, QStringList());
        QCOMPARE(window().undoStack.actions().size(), size_t(0));
    }

    void selectShape()
    {
        QVERIFY(window().showAndWait());
        addKLM(canvas());

        QSignalSpy spy(&canvas(), &DrawingCanvas::SelectionChanged);
        canvas().SelectShape(1);
        // One call gives one report, with the shape and its index, both in the window's log and in
        // the signal.
        QCOMPARE(window().events, QStringList { "SelectionChanged(L,1)" });
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).value<std::shared_ptr<sItem>>(), canvas().shapes()[1]);
        QCOMPARE(spy.at(0).at(1).toInt(), 1);
        QCOMPARE(canvas().GetSelectedShape(), canvas().shapes()[1]);
        QVERIFY(canvas().shapes()[1]->Selected);

        // Selecting another shape takes the mark off the one selected before.
        canvas().SelectShape(2);
        QVERIFY(!canvas().shapes()[1]->Selected);
        QVERIFY(canvas().shapes()[2]->Selected);

        window().events.clear();
        // Both -1 and 3 lie outside the places 0 to 2 and mean no selection. The second call
        // reports again although nothing was selected any more.
        canvas().SelectShape(-1);
        canvas().SelectShape(3);
        QCOMPARE(window().events, (QStringList { "SelectionChanged(nil,-1)", "SelectionChanged(nil,-1)" }));
        QVERIFY(!canvas().GetSelectedShape());
        QVERIFY(!canvas().shapes()[2]->Selected);
        QCOMPARE(window().undoStack.actions().size(), size_t(0));
    }

    void selectShapeKeepsAGuideCurrent()
    {
        addKLM(canvas());
        canvas().DrawGuide(40, 0);
        const std::shared_ptr<sItem> guide = canvas().guides().front();
        // Two separate states are set here: the guide's own Selected mark, and which shape the
        // canvas holds as its current one.
        guide->SetSelected(true);
        canvas().setSelectedShape(guide);

        canvas().SelectShape(-1);
        // Clearing the selection takes the mark off the guide but leaves it the current shape,
        // while listeners are told that nothing is selected. Code reading GetSelectedShape after
        // such a report must expect this.
        QCOMPARE(canvas().GetSelectedShape(), guide);
        QVERIFY(!guide->Selected);
        QCOMPARE(window().events, QStringList { "SelectionChanged(nil,-1)" });
    }

    void selectShapeWhileCropping()
    {
        QVERIFY(window().showAndWait());
        addKLM(canvas());
        canvas().setUndoSuppressed(true);
        canvas().SetBackDrop(Picture::NewPicture(300, 200));
        canvas().ShowCropTool(true);
        // Drops what the setup reported, so the check below sees the selection's report alone.
        window().events.clear();

        // While the crop rectangle is shown it stays the current shape: the request for L is
        // answered with a report of no selection, and L is not marked.
        canvas().SelectShape(1);
        QCOMPARE(canvas().GetSelectedShape(), std::static_pointer_cast<sItem>(canvas().cropShape()));
        QCOMPARE(window().events, QStringList { "SelectionChanged(nil,-1)" });
        QVERIFY(!canvas().shapes()[1]->Selected);
    }

    void lookupsGoByIdFirstMatchWins()
    {
        DrawingCanvas canvas;
        addKLM(canvas);
        // A detached copy: another object with L's id.
        auto copy = rectangle("copy of L", QRect(0, 0, 50, 40));
        copy->SetUniqueId(canvas.shapes()[1]->GetUniqueId());

        // The copy is not in the list; its id leads to the listed shape, which is the object
        // returned.
        QCOMPARE(canvas.GetShape(copy.get()), canvas.shapes()[1]);
        QCOMPARE(canvas.GetShapeIndex(copy.get()), 1);
        QCOMPARE(canvas.GetShapeById(canvas.shapes()[2]->GetUniqueId()), canvas.shapes()[2]);
        QCOMPARE(canvas.GetShape(1), canvas.shapes()[1]);

        const auto stranger = rectangle("stranger", QRect(0, 0, 50, 40));
        // This gives the stranger an id without listing it, so the lookups below fail because no
        // listed shape has that id.
        canvas.ensureUniqueId(stranger);
        QVERIFY(!canvas.GetShape(stranger.get()));
        QCOMPARE(canvas.GetShapeIndex(stranger.get()), -1);
        // Null and places outside the list are valid questions: the index lookup answers -1, the
        // shape lookups an empty pointer.
        QCOMPARE(canvas.GetShapeIndex(nullptr), -1);
        QVERIFY(!canvas.GetShape(nullptr));
        QVERIFY(!canvas.GetShape(-1));
        QVERIFY(!canvas.GetShape(3));
    }

    void shapeIdsStayUnique()
    {
        DrawingCanvas canvas;
        // Two shapes read in with the same stored id.
        auto first = rectangle("first", QRect(0, 0, 50, 40));
        auto second = rectangle("second", QRect(0, 0, 50, 40));
        first->SetUniqueId(4242);
        second->SetUniqueId(4242);
        canvas.appendShape(first);
        canvas.appendShape(second);
        // The shape listed first keeps the id; the newcomer gets another one, within 0 to kMaxId.
        QCOMPARE(first->GetUniqueId(), 4242);
        QVERIFY(second->GetUniqueId() != 4242);
        QVERIFY(second->GetUniqueId() >= 0 && second->GetUniqueId() <= sItem::kMaxId);

        // A listed shape whose stored id is set afterwards, as a loader sets it.
        auto third = rectangle("third", QRect(0, 0, 50, 40));
        canvas.appendShape(third);
        // SetUniqueId does not look at the other shapes, so for a moment two listed shapes share
        // 4242. ensureUniqueId then changes the one it is given, and the id leads to the first
        // shape again.
        third->SetUniqueId(4242);
        canvas.ensureUniqueId(third);
        QVERIFY(third->GetUniqueId() != 4242);
        QCOMPARE(canvas.GetShapeById(4242), std::static_pointer_cast<sItem>(first));

        // A removed shape that lives on (in an undo action, say) does not take its id from the copy that
        // undo brings back; a shape that is listed again does.
        const int32_t firstId = first->GetUniqueId();
        // Taking the shape out frees its id although the object itself lives on in first.
        canvas.takeShape(0);
        auto copy = rectangle("copy of first", QRect(0, 0, 50, 40));
        copy->SetUniqueId(firstId);
        canvas.appendShape(copy);
        QCOMPARE(copy->GetUniqueId(), firstId);
        auto another = rectangle("another copy", QRect(0, 0, 50, 40));
        another->SetUniqueId(firstId);
        canvas.appendShape(another);
        // The id now belongs to the listed copy, so a further shape that brings it has to give
        // way.
        QVERIFY(another->GetUniqueId() != firstId);

        // After clearing, every id is free again.
        canvas.RemoveAllShapes();
        canvas.appendShape(first);
        QCOMPARE(first->GetUniqueId(), firstId);
    }

    // The canvas keeps where each shape stands; shapes taken out, put in and moved at any place, or an id set
    // without ensureUniqueId, must still give every shape's true place.
    void aShapeIsFoundAfterPlainListEdits()
    {
        for (int i = 0; i < 20; ++i)
            canvas().appendShape(rectangle(QStringLiteral("r%1").arg(i), QRect(i * 10, 0, 8, 8)));
        // Looking a shape up before the edits makes sure the canvas has worked out its places,
        // which the edits then put out of date.
        QCOMPARE(canvas().GetShapeIndex(canvas().shapes()[19].get()), 19);
        const std::shared_ptr<sItem> gone = canvas().shapes()[0];
        // Taking out place 0 three times removes r0, r1 and r2 and shifts all the others. 17
        // shapes remain, and the insertion below makes 18.
        for (int i = 0; i < 3; ++i)
            canvas().takeShape(0);
        canvas().insertShape(5, rectangle(QStringLiteral("inserted"), QRect(0, 20, 8, 8)));
        canvas().SwapShape(1, 12);
        canvas().SwapShape(11, 1);
        // The choice between 77 and 78 makes certain that the id really changes, whatever it was
        // before.
        canvas().shapes()[7]->SetUniqueId(canvas().shapes()[7]->GetUniqueId() == 77 ? 78 : 77);
        // Goes through the whole list, since an edit can shift shapes far from the place it was
        // made at.
        for (size_t i = 0; i < canvas().shapes().size(); ++i) {
            QCOMPARE(canvas().GetShapeIndex(canvas().shapes()[i].get()), int32_t(i));
            QCOMPARE(canvas().GetShapeById(canvas().shapes()[i]->GetUniqueId()), canvas().shapes()[i]);
        }
        QCOMPARE(canvas().GetShapeIndex(gone.get()), -1);
        QVERIFY(!canvas().GetShape(gone.get()));
    }

    void removeAllShapes()
    {
        addKLM(canvas());
        canvas().SelectShape(0);
        window().events.clear();

        canvas().RemoveAllShapes();
        QVERIFY(canvas().shapes().empty());
        // Clearing sends this one report and none about the selection, although a shape was
        // selected.
        QCOMPARE(window().events, QStringList { "Cleared" });
        QVERIFY(canvas().GetSelectedShape()); // left as it was
        QCOMPARE(window().undoStack.actions().size(), size_t(0));
    }

    void fireModifiedEvent()
    {
        // A handler that names the action itself; the name passed to FireModifiedEvent wins.
        QObject::connect(&canvas(), &DrawingCanvas::Modified,
            [](const std::shared_ptr<UndoableAction>& action) { action->menuText = "set by the window"; });

        auto named = std::make_shared<ShapeCreatedAction>(&canvas());
        canvas().FireModifiedEvent(named, "Create HotSpot");
        QCOMPARE(named->menuText, QStringLiteral("Create HotSpot"));
        auto unnamed = std::make_shared<ShapeCreatedAction>(&canvas());
        canvas().FireModifiedEvent(unnamed, QString());
        // An empty name wins as well: it replaces the text the handler set instead of leaving it.
        QCOMPARE(unnamed->menuText, QString());
        QCOMPARE(window().events, (QStringList { "Modified(ShapeCreatedAction)", "Modified(ShapeCreatedAction)" }));
        QCOMPARE(window().undoStack.actions().size(), size_t(2));

        canvas().setUndoSuppressed(true);
        // With undo suppressed the call does nothing to the action: it keeps its text, no event is
        // logged, and the stack stays at two.
        auto quiet = std::make_shared<ShapeCreatedAction>(&canvas());
        quiet->menuText = "before";
        canvas().FireModifiedEvent(quiet, "Create HotSpot");
        QCOMPARE(quiet->menuText, QStringLiteral("before"));
        QCOMPARE(window().events.size(), 2);
        QCOMPARE(window().undoStack.actions().size(), size_t(2));
    }

    void nameWinsOverTheStacksWhileUndoing()
    {
        // While undoing, the stack gives the opposite action the name of the one it replaces; the canvas's
        // name follows.
        canvas().SetBackDrop(Picture::NewPicture(20, 10));
        QCOMPARE(window().undoStack.actions().back()->menuText, QStringLiteral("Change Back Image"));
        // A different name makes the two sources distinguishable: "Renamed" after the undo would
        // be the stack's, "Change Back Image" the canvas's.
        window().undoStack.actions().back()->menuText = "Renamed";
        window().undoStack.Undo();
        // The undone action has left the stack and its opposite has taken its place, so the count
        // is 1 again.
        QCOMPARE(window().undoStack.actions().size(), size_t(1));
        QCOMPARE(window().undoStack.actions().back()->menuText, QStringLiteral("Change Back Image"));
        // There was no background before the change, so undoing it leads back to none.
        QVERIFY(!canvas().GetBackPicture());
    }
};

PW_TEST_MAIN(tst_DrawingCanvas)
#include "tst_DrawingCanvas.moc"
