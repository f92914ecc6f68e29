// The map window keeping up with its canvas: the undo stack and the modified flag, the list's rows and
// selection, the inspector, the return to the selection tool and the ruler marks.
#include "controls/listbox/MegaListbox.h"
#include "controls/rulers/GraphicRuler.h"
#include "controls/rulers/RulerCanvas.h"
#include "core/Settings.h"
#include "docwindow/ListShapes.h"
#include "support/CanvasMouse.h"
#include "support/DrawWindowFixture.h"
#include "support/TestMain.h"
#include "undo/UndoStack.h"

#include <QSignalSpy>

using namespace TestSupport;

// Drives a map window through its canvas and checks what the window makes of each change. A test
// changes shapes by mouse, by canvas call or by calling the window's handler directly, then
// compares the list's rows, the undo menu, the modified flag and the ruler marks with what it
// expects. Calls to the inspector are read from the shared log, so a test sets inspectorOpen and
// clears old calls before the step it measures.
class tst_DrawWindowCanvasEvents : public TestSupport::TestCase {
    Q_OBJECT
private:
    DrawWindowLog log;
    QPointer<WNDDrawWindow> window;

    // Reads back the first column from top to bottom, so a comparison covers the order of the rows
    // as well as their texts.
    QStringList rows() const
    {
        QStringList texts;
        for (int i = 0; i < window->shapeList()->ListCount(); ++i)
            texts << window->shapeList()->Cell(i, 0);
        return texts;
    }
    // Goes through the real tool and mouse path, unlike addThree, so the undo entry, the selection
    // and the tool change come from the canvas itself.
    void drawRectangle()
    {
        window->SelectTool(WNDDrawWindow::kRectangleTool);
        CanvasMouse(window->canvas()).pressDragRelease(QPoint(20, 20), { QPoint(80, 60), QPoint(120, 90) });
    }
    // Three named rectangles added as the canvas adds shapes (ShapeAdded each), then a clean document.
    void addThree()
    {
        for (const char* name : { "K", "L", "M" }) {
            auto shape = rectangle(QString::fromLatin1(name), QRect(10, 10, 50, 40));
            window->canvas()->appendShape(shape);
            Q_EMIT window->canvas()->ShapeAdded(shape);
        }
        // Adding shapes marks the document. With the flag cleared here, a later Modified() can
        // only come from the step under test.
        window->setModified(false);
    }

protected:
    void initTest() override
    {
        window = startDrawWindowTest(log);
        giveMapPicture(*window);
    }

    void cleanupTest() override { endDrawWindowTest(window); }

private Q_SLOTS:
    void drawingARectangleIsOneUndoableEditWithASelectedRow()
    {
        // The inspector has to count as open before the drawing starts, or no LoadShape call is
        // logged.
        log.inspectorOpen = true;
        drawRectangle();
        // The press, the drag through two points and the release must end as a single undo entry.
        QCOMPARE(undoMenuTexts(*window->uMgr()), QStringList({ "Create HotSpot" }));
        QVERIFY(window->Modified());
        QVERIFY(window->isWindowModified());
        QCOMPARE(rows(), QStringList({ "Rectangle 1" }));
        QCOMPARE(window->shapeList()->ListIndex(), 0);
        QCOMPARE(log.calls.last(), QStringLiteral("LoadShape(Rectangle 1)"));
        // Undoing that one entry must take the row away as well as the shape.
        window->uMgr()->Undo();
        QCOMPARE(rows(), QStringList());
    }

    // An empty tool text stands for the selection tool. Of the four combinations just one returns
    // to it: the preference on and Option not held. With the preference off, Option changes
    // nothing.
    void finishingAShapeReturnsToTheSelectionTool_data()
    {
        QTest::addColumn<bool>("preference");
        QTest::addColumn<bool>("option");
        QTest::addColumn<QString>("tool");
        QTest::newRow("preference on") << true << false << "";
        QTest::newRow("preference on, Option held") << true << true << "RECT";
        QTest::newRow("preference off") << false << false << "RECT";
        QTest::newRow("preference off, Option held") << false << true << "RECT";
    }
    void finishingAShapeReturnsToTheSelectionTool()
    {
        QFETCH(bool, preference);
        QFETCH(bool, option);
        QFETCH(QString, tool);
        Settings::Switch_Selection.set(preference);
        input().option = option;
        drawRectangle();
        QCOMPARE(int(window->canvas()->shapes().size()), 1);
        QCOMPARE(window->canvas()->GetCurrentTool(), tool);
        // The strip's pressed buttons are joined with a bar, the drawing tool first and then the
        // map kind, which must stay pressed whichever tool ends up active.
        QCOMPARE(pressedStripButtons(*window->toolStrip()),
            (tool.isEmpty() ? QStringLiteral("Select Tool") : QStringLiteral("Rectangle")) + "|Simple Map");
    }

    void deselectingLeavesNoRowAndRaisesNoChange()
    {
        addThree();
        window->canvas()->SelectShape(1);
        QCOMPARE(window->shapeList()->ListIndex(), 1);
        // Opened after shape 1 was selected, so the log holds the deselection alone. The spy below
        // is also made late for that reason.
        log.inspectorOpen = true;
        QSignalSpy changes(window->shapeList(), &MegaListbox::Change);
        window->canvas()->SelectShape(-1);
        QCOMPARE(window->shapeList()->ListIndex(), -1);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(log.calls, QStringList({ "LoadShape(nil)" }));
        QVERIFY(!window->Modified());
    }

    // The inspector is told to show nothing when the last shape goes. Removing one of three
    // unselected shapes must not reach it at all.
    void removingShapes_data()
    {
        QTest::addColumn<int>("shapes");
        QTest::addColumn<QStringList>("inspector");
        QTest::newRow("one of several") << 3 << QStringList();
        QTest::newRow("the only one") << 1 << QStringList { "LoadShape(nil)" };
    }
    void removingShapes()
    {
        QFETCH(int, shapes);
        QFETCH(QStringList, inspector);
        addThree();
        // Nothing selected, so no row moves the selection when another row goes.
        window->canvas()->SelectShape(-1);
        // Brings the three shapes down to the wanted number: for 3 the loop does not run, for 1 it
        // removes two.
        for (int i = shapes; i < 3; ++i)
            window->canvas()->RemoveShape(0);
        // The removals above marked the document and may have logged calls, so both are reset
        // before the one removal being measured.
        window->setModified(false);
        log.inspectorOpen = true;
        log.calls.clear();
        window->canvas()->RemoveShape(0);
        QCOMPARE(window->shapeList()->ListCount(), shapes - 1);
        QVERIFY(window->Modified());
        QCOMPARE(log.calls, inspector);
    }

    void rowsFollowRenamesMovesAndClearing()
    {
        addThree();
        window->canvas()->RenameShape(window->canvas()->GetShape(1), QStringLiteral("Door"));
        QCOMPARE(rows(), QStringList({ "K", "Door", "M" }));
        QVERIFY(window->Modified());
        // Shape 2 is M. Sent to the back it becomes row 0, which shows that the list runs from the
        // backmost shape to the front.
        window->canvas()->BringShapeToBack(window->canvas()->GetShape(2));
        QCOMPARE(rows(), QStringList({ "M", "K", "Door" }));
        window->canvas()->RemoveAllShapes();
        QCOMPARE(rows(), QStringList());
    }

    void shapeAdjustmentsMarkTheRulers()
    {
        addThree();
        const auto shape = window->canvas()->GetShape(0);
        window->DrawingCanvas1_ShapeAdjusted(shape, true, 30, 40);
        QCOMPARE(window->topRulerCanvas()->ruler()->oldMouse, 30);
        // The left ruler keeps the vertical position plus one, so a y of 40 is stored as 41, while
        // the top ruler keeps 30 unchanged.
        QCOMPARE(window->leftRulerCanvas()->ruler()->oldMouse, 40 + 1);
        QVERIFY(window->Modified());

        // An arrow-key step (-1, -1) leaves the marks and still marks the document.
        window->setModified(false);
        // The key moves the selected shape, so one has to be selected first.
        window->canvas()->SelectShape(0);
        window->Event_KeyDown(QString(QChar(29)));
        QCOMPARE(window->topRulerCanvas()->ruler()->oldMouse, 30);
        QVERIFY(window->Modified());

        // A whole-shape move marks its top-left corner as the view shows it.
        window->horizontalScrollBar()->setMaximum(100);
        window->horizontalScrollBar()->setValue(5);
        window->DrawingCanvas1_ShapeAdjusted(shape, false, 0, 0);
        // The edge is read from the shape because the arrow-key step may have moved it from its
        // starting 10. The scroll offset of 5 is then taken off, and the 0, 0 passed in plays no
        // part.
        QCOMPARE(window->topRulerCanvas()->ruler()->oldMouse, shape->LeftEdge() - 5);

        window->setModified(false);
        // An adjustment without a shape must be accepted and still count as a change.
        window->DrawingCanvas1_ShapeAdjusted(nullptr, true, 50, 50);
        QVERIFY(window->Modified());
    }
};

PW_TEST_MAIN(tst_DrawWindowCanvasEvents)
#include "tst_DrawWindowCanvasEvents.moc"
