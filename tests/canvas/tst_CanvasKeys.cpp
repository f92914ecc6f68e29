// The canvas's keys: Return applies the crop, Backspace or Delete removes the selected shape (and nothing else), the
// keys always go on to the window, arrow steps move the selected object one content pixel and record the
// step of a listed shape as "Move", and Ctrl with "=", "+" or "-" steps the zoom within its bounds.
#include "canvas/CanvasGuide.h"
#include "canvas/DrawingCanvas.h"
#include "framework/KeyText.h"
#include "framework/Picture.h"
#include "shapes/sRectangle.h"
#include "support/CanvasFixture.h"
#include "support/CanvasTestWindow.h"
#include "support/Fakes.h"
#include "support/Shapes.h"
#include "support/SolidPicture.h"
#include "support/TestMain.h"
#include "undo/ShapeMoveAction.h"

#include <QKeyEvent>

namespace {

using TestSupport::rectangle;

// MoveShapeFromKey takes the key as text, so an arrow code becomes a string of one character.
QString key(char16_t code)
{
    return QString(QChar(code));
}

}

// Keys reach the canvas in two ways here. Removing and cropping are tested with real key events
// sent to the widget, while arrow and zoom steps call MoveShapeFromKey directly. For those direct
// calls Ctrl and Alt come from TestSupport::input(), not from an event.
class tst_CanvasKeys : public TestSupport::CanvasTest {
    Q_OBJECT

private Q_SLOTS:
    void keysGoOnToTheWindow_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier);
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("left arrow") << int(Qt::Key_Left) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << int(Qt::ControlModifier);
    }
    void keysGoOnToTheWindow()
    {
        QFETCH(int, qtKey);
        QFETCH(int, modifiers);
        canvas().appendShape(rectangle("A", QRect(10, 10, 50, 40)));
        canvas().SelectShape(0);
        // The event is built by hand so that its accepted flag can be read afterwards. A key event
        // starts out accepted, so finding it not accepted means the canvas has ignored it, and Qt
        // then offers it to the parent widget.
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::KeyboardModifiers(modifiers));
        QCoreApplication::sendEvent(&canvas(), &press);
        QVERIFY(!press.isAccepted());
        // The arrows and the zoom keys are the window's to hand on: the canvas alone moves and zooms nothing.
        QCOMPARE(canvas().zoom(), 1.0);
        // The Backspace row has removed the one shape, so front() must not be called on the empty
        // list.
        if (qtKey != Qt::Key_Backspace)
            QCOMPARE(canvas().shapes().front()->LeftEdge(), 10);
    }

    void backspaceRemovesTheSelectedShapeOnly_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::newRow("Backspace") << int(Qt::Key_Backspace);
        QTest::newRow("Delete") << int(Qt::Key_Delete);
    }
    void backspaceRemovesTheSelectedShapeOnly()
    {
        QFETCH(int, qtKey);
        canvas().appendShape(rectangle("A", QRect(10, 10, 50, 40)));
        canvas().appendShape(rectangle("B", QRect(100, 10, 50, 40)));

        // With nothing selected the key must not fall back to some other shape, such as the last
        // one.
        QTest::keyClick(&canvas(), Qt::Key(qtKey)); // nothing selected
        QCOMPARE(canvas().shapes().size(), size_t(2));

        canvas().SelectShape(1);
        // A key with no meaning here leaves the selected shape alone, so the removal below is due
        // to the tested key.
        QTest::keyClick(&canvas(), Qt::Key_Space);
        QCOMPARE(canvas().shapes().size(), size_t(2));

        window().events.clear();
        QTest::keyClick(&canvas(), Qt::Key(qtKey));
        QCOMPARE(canvas().shapes().size(), size_t(1));
        QCOMPARE(canvas().shapes().front()->Name, QStringLiteral("A"));
        QVERIFY(!canvas().GetSelectedShape());
        // The removal is recorded before it is announced, and the announcement carries the place
        // the shape had in the list, 1 for B.
        QCOMPARE(window().events, QStringList({ "Modified(ShapeRemovedAction)", "ShapeRemoved(1)" }));
        QCOMPARE(TestSupport::undoMenuTexts(window().undoStack), QStringList { "Remove HotSpot" });
    }

    void backspaceLeavesGuidesAndTheCropRectangle()
    {
        canvas().appendShape(rectangle("A", QRect(10, 10, 50, 40)));
        canvas().DrawGuide(100, 0);
        // A guide is not in the list of shapes, so it is selected by pointer instead of by index.
        // The same goes for the crop rectangle below.
        canvas().setSelectedShape(canvas().guides().front());
        QTest::keyClick(&canvas(), Qt::Key_Backspace);
        QCOMPARE(canvas().guides().size(), size_t(1));

        canvas().SetBackDrop(TestSupport::solidPicture(300, 200, Qt::gray, TestSupport::kNoMask));
        canvas().ShowCropTool(true);
        canvas().setSelectedShape(canvas().cropShape());
        // Drops the events of setting the picture and showing the crop tool, so that the check at
        // the end sees the key press alone.
        window().events.clear();
        QTest::keyClick(&canvas(), Qt::Key_Backspace);
        QVERIFY(canvas().cropShape());
        // Shape A is in the list but not selected, and it survives as well.
        QCOMPARE(canvas().shapes().size(), size_t(1));
        QVERIFY(window().events.isEmpty());
    }

    void returnAppliesTheCropAndDeselects()
    {
        canvas().SetBackDrop(TestSupport::solidPicture(300, 200, Qt::gray, TestSupport::kNoMask));
        QTest::keyClick(&canvas(), Qt::Key_Return); // no crop rectangle: nothing happens
        QCOMPARE(canvas().GetBackPicture()->Width(), 300);
        // The one action is the picture set above; Return has added none.
        QCOMPARE(window().undoStack.actions().size(), size_t(1));

        canvas().ShowCropTool(true);
        // At zoom 1.0 content and picture pixels are the same, so this rectangle must leave a
        // picture of exactly 100 x 50.
        TestSupport::setBounds(*canvas().cropShape(), QRect(20, 30, 100, 50));
        canvas().setSelectedShape(canvas().cropShape());
        QTest::keyClick(&canvas(), Qt::Key_Return);
        QVERIFY(!canvas().cropShape());
        QVERIFY(!canvas().GetSelectedShape());
        QCOMPARE(canvas().GetBackPicture()->Width(), 100);
        QCOMPARE(canvas().GetBackPicture()->Height(), 50);
        // The first entry comes from SetBackDrop and the second from the crop, which is recorded
        // as a change of the back image too.
        QCOMPARE(
            TestSupport::undoMenuTexts(window().undoStack), QStringList({ "Change Back Image", "Change Back Image" }));
    }

    void arrowMovesOneContentPixelAsARecordedMove_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPoint>("step");
        QTest::newRow("left") << int(KeyText::LeftArrow) << 1.0 << QPoint(-1, 0);
        QTest::newRow("right") << int(KeyText::RightArrow) << 1.0 << QPoint(1, 0);
        QTest::newRow("up") << int(KeyText::UpArrow) << 1.0 << QPoint(0, -1);
        QTest::newRow("down") << int(KeyText::DownArrow) << 1.0 << QPoint(0, 1);
        // Half a picture pixel: the step is in content pixels, whatever the zoom.
        QTest::newRow("right at 200%") << int(KeyText::RightArrow) << 2.0 << QPoint(1, 0);
    }
    // Follows one step through to its record: the shape moves without changing size, the move is
    // put on the undo stack, the window is told, and the action holds the bounds from before the
    // step.
    void arrowMovesOneContentPixelAsARecordedMove()
    {
        QFETCH(int, code);
        QFETCH(double, zoom);
        QFETCH(QPoint, step);
        canvas().appendShape(rectangle("A", QRect(100, 50, 40, 30)));
        canvas().Zoom(zoom);
        const std::shared_ptr<sItem> shape = canvas().shapes().front();
        // Measured after zooming, so the expected result is one step from the edges the shape has
        // at that zoom.
        const QRect before(shape->LeftEdge(), shape->TopEdge(), shape->RightEdge() - shape->LeftEdge(),
            shape->BottomEdge() - shape->TopEdge());
        canvas().SelectShape(0);
        // A handle left over from an earlier press must not turn the step into a resize.
        shape->DraggingHandle = 3;
        // Appending, zooming and selecting may leave events behind; these are dropped so that the
        // exact list below belongs to the step.
        window().events.clear();
        const int marksBefore = window().modifiedMarks;

        QVERIFY(canvas().MoveShapeFromKey(key(char16_t(code))));

        QCOMPARE(QPoint(shape->LeftEdge(), shape->TopEdge()), before.topLeft() + step);
        QCOMPARE(shape->RightEdge() - shape->LeftEdge(), before.width());
        QCOMPARE(shape->BottomEdge() - shape->TopEdge(), before.height());
        // The move is recorded first and the adjustment announced after it, once each.
        QCOMPARE(window().events, QStringList({ "Modified(ShapeMoveAction)", "ShapeAdjusted(A,false,-1,-1)" }));
        QCOMPARE(window().modifiedMarks, marksBefore + 1);
        QCOMPARE(TestSupport::undoMenuTexts(window().undoStack), QStringList { "Move" });
        const auto move = std::dynamic_pointer_cast<ShapeMoveAction>(window().undoStack.actions().back());
        QVERIFY(move);
        QCOMPARE(move->Shape, shape);
        // The action keeps the old bounds, since undo has to put the shape back there. With the
        // new bounds undo would change nothing.
        QCOMPARE(QRect(move->x, move->y, move->width, move->height), before);
    }

    // Repeated steps are not merged into one action, even when the same shape moves the same way
    // each time.
    void everyArrowStepIsItsOwnMove()
    {
        canvas().appendShape(rectangle("A", QRect(100, 50, 40, 30)));
        canvas().SelectShape(0);
        for (int i = 0; i < 3; ++i)
            QVERIFY(canvas().MoveShapeFromKey(key(KeyText::RightArrow)));
        QCOMPARE(canvas().shapes().front()->LeftEdge(), 103);
        QCOMPARE(TestSupport::undoMenuTexts(window().undoStack), QStringList({ "Move", "Move", "Move" }));
        // Each keeps where its own step started, so undo walks back one pixel at a time.
        const auto& actions = window().undoStack.actions();
        // The three steps start at 100, 101 and 102, so action i holds 100 + i.
        for (size_t i = 0; i < actions.size(); ++i)
            QCOMPARE(std::static_pointer_cast<ShapeMoveAction>(actions[i])->x, int(100 + i));
        window().undoStack.Undo();
        QCOMPARE(canvas().shapes().front()->LeftEdge(), 102);
        window().undoStack.Undo();
        window().undoStack.Undo();
        QCOMPARE(canvas().shapes().front()->LeftEdge(), 100);
        // The right edge is back at 100 + 40, so undo has restored the width along with the
        // position.
        QCOMPARE(canvas().shapes().front()->RightEdge(), 140);
    }

    // Guides and the crop rectangle are not in the list of shapes. They move and are announced
    // like a shape, but leave nothing on the undo stack.
    void arrowMovesGuidesAndTheCropRectangleUnrecorded()
    {
        canvas().DrawGuide(100, 0);
        const std::shared_ptr<CanvasGuide> guide = canvas().guides().front();
        canvas().setSelectedShape(guide);
        QVERIFY(canvas().MoveShapeFromKey(key(KeyText::RightArrow)));
        QCOMPARE(guide->mx, 101);

        canvas().SetBackDrop(TestSupport::solidPicture(300, 200, Qt::gray, TestSupport::kNoMask));
        canvas().ShowCropTool(true);
        canvas().setSelectedShape(canvas().cropShape());
        // The tool chooses where the rectangle starts, so its edge is read here and the step is
        // checked against it.
        const int cropLeft = canvas().cropShape()->LeftEdge();
        QVERIFY(canvas().MoveShapeFromKey(key(KeyText::LeftArrow)));
        QCOMPARE(canvas().cropShape()->LeftEdge(), cropLeft - 1);

        // This single entry comes from setting the picture; neither arrow step has added one.
        QCOMPARE(TestSupport::undoMenuTexts(window().undoStack), QStringList { "Change Back Image" });
        // The first event is the guide's and the second the crop rectangle's. Both have an empty
        // name where a listed shape would show its own.
        QCOMPARE(window().events.filter("ShapeAdjusted"),
            QStringList({ "ShapeAdjusted(,false,-1,-1)", "ShapeAdjusted(,false,-1,-1)" }));
    }

    void arrowWithNothingSelectedIsNotUsed()
    {
        canvas().appendShape(rectangle("A", QRect(100, 50, 40, 30)));
        // Ctrl is held to show that an arrow is not taken for a zoom key either. The call returns
        // false, which tells the caller that the key was not used.
        TestSupport::input().command = true;
        QVERIFY(!canvas().MoveShapeFromKey(key(KeyText::DownArrow)));
        QCOMPARE(canvas().shapes().front()->TopEdge(), 50);
        QVERIFY(window().events.isEmpty());
    }

    void ctrlZoomSteps_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("to");
        // Every step lands on the next View > Zoom level: 25, 50, 75, 100, 125, 150, 175, 200, 300, 400, 800.
        QTest::newRow("25% in") << 0.25 << "=" << 0.5;
        QTest::newRow("75% in") << 0.75 << "=" << 1.0;
        QTest::newRow("100% in") << 1.0 << "=" << 1.25;
        QTest::newRow("100% in by +") << 1.0 << "+" << 1.25;
        QTest::newRow("175% in") << 1.75 << "=" << 2.0;
        QTest::newRow("200% in") << 2.0 << "=" << 3.0;
        QTest::newRow("400% in") << 4.0 << "=" << 8.0;
        // The highest level has no next one, so the zoom stays where it is.
        QTest::newRow("800% in stays") << 8.0 << "=" << 8.0;
        // The search starts from the current zoom, which need not be a level itself: the first
        // level above 1.1 is 1.25.
        QTest::newRow("between levels in") << 1.1 << "=" << 1.25;
        QTest::newRow("700% in") << 7.0 << "=" << 8.0;
        // Zooming in must never make the picture smaller. From 8.25 there is no higher level, and
        // the zoom is not pulled back to 8.0.
        QTest::newRow("825% in stays") << 8.25 << "=" << 8.25;
        QTest::newRow("800% out") << 8.0 << "-" << 4.0;
        QTest::newRow("300% out") << 3.0 << "-" << 2.0;
        QTest::newRow("200% out") << 2.0 << "-" << 1.75;
        QTest::newRow("125% out") << 1.25 << "-" << 1.0;
        QTest::newRow("100% out") << 1.0 << "-" << 0.75;
        QTest::newRow("50% out") << 0.5 << "-" << 0.25;
        QTest::newRow("25% out stays") << 0.25 << "-" << 0.25;
        // The first level below 2.5 is 2.0; the nearer or farther distance to 3.0 plays no part.
        QTest::newRow("between levels out") << 2.5 << "-" << 2.0;
        QTest::newRow("825% out") << 8.25 << "-" << 8.0;
    }
    void ctrlZoomSteps()
    {
        QFETCH(double, from);
        QFETCH(QString, typed);
        QFETCH(double, to);
        canvas().appendShape(rectangle("A", QRect(100, 50, 40, 30)));
        canvas().Zoom(from);
        // A selected shape does not take the zoom keys.
        canvas().SelectShape(0);
        // Setting the starting zoom is a zoom change of its own, so its events are cleared before
        // the key is tried.
        window().events.clear();
        TestSupport::input().command = true;

        // The key counts as used in every row, also where the zoom is at its limit and stays the
        // same.
        QVERIFY(canvas().MoveShapeFromKey(typed));

        QCOMPARE(canvas().zoom(), to);
        QCOMPARE(canvas().shapes().front()->pZoom, to);
        // One announcement is expected per key press, and this includes the rows where the zoom
        // does not change.
        QCOMPARE(window().events.filter("ZoomChanged"), QStringList { "ZoomChanged" });
        // Zooming alters the view and not the document, so there is nothing to undo.
        QVERIFY(window().undoStack.actions().empty());
    }

    // The first three rows have the right key without Ctrl, the last two have Ctrl without a zoom
    // key. The empty text must be turned down as well, without reading a first character from it.
    void zoomKeysNeedCtrl_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("command");
        QTest::newRow("= alone") << "=" << false;
        QTest::newRow("+ alone") << "+" << false;
        QTest::newRow("- alone") << "-" << false;
        QTest::newRow("Ctrl+0") << "0" << true;
        QTest::newRow("Ctrl nothing") << "" << true;
    }
    void zoomKeysNeedCtrl()
    {
        QFETCH(QString, typed);
        QFETCH(bool, command);
        TestSupport::input().command = command;
        TestSupport::input().option = true; // Alt is not Ctrl
        // Nothing is selected, so false means that neither the zoom nor the arrow handling has
        // used the key, and the zoom and the event list must be untouched.
        QVERIFY(!canvas().MoveShapeFromKey(typed));
        QCOMPARE(canvas().zoom(), 1.0);
        QVERIFY(window().events.isEmpty());
    }
};

PW_TEST_MAIN(tst_CanvasKeys)
#include "tst_CanvasKeys.moc"
