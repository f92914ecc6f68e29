// The map window's shape list and the action bar under it, driven by real mouse and key events: the rows
// the canvas adds and how they look, selecting, deleting, renaming and inspecting shapes from the list,
// the bar's Add Shape and Delete Shape, and the grip that moves the column edge.
#include "controls/ActionBar.h"
#include "controls/rulers/GraphicRuler.h"
#include "controls/rulers/RulerCanvas.h"
#include "docwindow/ListShapes.h"
#include "shapes/sCircle.h"
#include "shapes/sPolygon.h"
#include "support/CanvasMouse.h"
#include "support/DrawWindowFixture.h"
#include "support/Files.h"
#include "support/TestMain.h"
#include "undo/UndoStack.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace TestSupport;

namespace {

// A row's middle in the list's viewport (the heading above it is not part of the viewport).
QPoint rowPoint(int row, int x = 80)
{
    // Rows are 32 pixels high, so row 2 gives y = 2 * 32 + 16 = 80. The default x of 80 keeps a
    // plain row click away from the "edit" button at the right end.
    return QPoint(x, row * 32 + 16);
}

bool isInk(const QColor& c)
{
    // The threshold tells dark text from the paler fills. The button colour (154, 171, 197) has a
    // grey value of 169, so it does not count as ink.
    return qGray(c.rgb()) < 100;
}

}

class tst_DrawWindowShapeList : public TestSupport::TestCase {
    Q_OBJECT
protected:
    void initTest() override
    {
        window = startDrawWindowTest(log);
        giveMapPicture(*window);
    }
    // The window is held in a QPointer, so a test that has already deleted it hands over null here
    // and not a dangling pointer.
    void cleanupTest() override { endDrawWindowTest(window); }

private:
    DrawWindowLog log;
    QPointer<WNDDrawWindow> window;

    ListShapes& list() const { return *window->shapeList(); }
    // The texts of column 0 from top to bottom, read from the list itself, so a comparison also
    // checks the order and number of the rows.
    QStringList rows() const
    {
        QStringList texts;
        for (int i = 0; i < list().ListCount(); ++i)
            texts << list().Cell(i, 0);
        return texts;
    }
    // An empty string stands for no selection, which lets a test compare with QString() without
    // handling a null shape itself.
    QString selectedShapeName() const
    {
        const auto shape = window->canvas()->GetSelectedShape();
        return shape ? shape->Name : QString();
    }
    // Shapes made as the canvas makes them (rows through ShapeAdded), then a clean document.
    void addShapes(const QStringList& names)
    {
        // All shapes are made at the same place (20, 20); the tests that use them pick them by
        // row, not by clicking on the canvas. The name given by the canvas is replaced straight
        // away.
        for (const QString& name : names) {
            auto shape = window->canvas()->CreateNewShape(QStringLiteral("RECT"), 20, 20, true, false);
            window->canvas()->RenameShape(shape, name);
        }
        // Creating and renaming must not remain as undo steps or as a modified state: later checks
        // compare the whole undo stack and expect it to hold just the edit under test.
        window->uMgr()->Reset();
        window->setModified(false);
    }
    CanvasMouse listMouse() const { return CanvasMouse(list().viewport()); }
    CanvasMouse barMouse() const { return CanvasMouse(window->actionBar()); }
    // The image starts at the top of row 0, as the heading is outside the viewport, so y in the
    // image is the same y that rowPoint uses.
    QImage listImage() const { return list().viewport()->grab().toImage(); }
    // Where the "edit" button of a row is.
    QPoint editButton(int row) const { return rowPoint(row, list().ColumnWidthActual(0) - 12); }
    // Presses the grip at x = 195 and moves through each x in turn, so a test can pass a limit and
    // come back within one drag. The list must not be empty, as the release uses its last value.
    // The column edge starts at 203, 8 pixels right of the press, and an ordinary drag keeps that
    // distance: 215 gives a width of 223.
    void dragGrip(const QList<int>& xs)
    {
        CanvasMouse mouse = barMouse();
        mouse.press(QPoint(195, 10));
        for (int x : xs)
            mouse.drag(QPoint(x, 10));
        mouse.release(QPoint(xs.last(), 10));
        // Events posted during the drag are delivered before the caller compares any geometry.
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void aDrawnRectangleAppendsASelectedRowQuietly()
    {
        addShapes({ "Door" });
        // The spy starts after "Door" is in place, so it counts just what the drawing causes. The
        // count must stay 0: a row added and selected by the canvas is not reported as a change
        // made by the user.
        QSignalSpy changes(&list(), &MegaListbox::Change);
        window->SelectTool(WNDDrawWindow::kRectangleTool);
        CanvasMouse(window->canvas()).pressDragRelease(QPoint(200, 200), { QPoint(260, 240), QPoint(300, 280) });
        QCOMPARE(rows(), QStringList({ "Door", "Rectangle 2" }));
        QCOMPARE(list().ListIndex(), 1);
        QCOMPARE(list().CellTag(1, 0).toString(), QStringLiteral("RECT"));
        QCOMPARE(list().CellAlignmentOffset(1, 0), ListShapes::kNameLeft);
        QCOMPARE(changes.count(), 0);

        const QImage image = listImage();
        // This is the middle of row 0, "Door", which lost the selection to the new shape. Row 1 is
        // sampled at 32 + 16 = 48 further down.
        const int middle = 16;
        // The other row: the light band, the kind's icon at the left, the name from x = 35, the "edit" button.
        QCOMPARE(image.pixelColor(2, middle), ListShapes::kBandColor);
        QVERIFY(image.pixelColor(16, middle) != ListShapes::kBandColor);
        bool nameInk = false;
        // Two heights are sampled, y = 13 and y = 16, across the first 30 pixels of the name,
        // because a single line of pixels could pass between the strokes of the letters.
        for (int x = ListShapes::kNameLeft; x < ListShapes::kNameLeft + 30; ++x)
            nameInk = nameInk || isInk(image.pixelColor(x, middle - 3)) || isInk(image.pixelColor(x, middle));
        QVERIFY(nameInk);
        QCOMPARE(image.pixelColor(list().ColumnWidthActual(0) - 8, middle), QColor(154, 171, 197));
        // The selected row shows the gradient instead of the band.
        QVERIFY(image.pixelColor(2, 32 + middle) != ListShapes::kBandColor);
    }

    void rowIconsFollowTheKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("icon");
        QTest::newRow("rectangle") << "RECT" << true;
        QTest::newRow("circle") << "CIRC" << true;
        QTest::newRow("polygon") << "POLY" << true;
        // The oval is the counterexample: its row must show nothing but the band where the other
        // kinds have an icon.
        QTest::newRow("oval") << "OVAL" << false;
    }
    void rowIconsFollowTheKind()
    {
        QFETCH(QString, kind);
        QFETCH(bool, icon);
        window->canvas()->CreateNewShape(kind, 20, 20, true, false);
        // The second shape takes the selection away from row 0. A selected row is painted with the
        // gradient, and then pixels without an icon would differ from the band colour too, so the
        // oval would seem to have one.
        window->canvas()->CreateNewShape(QStringLiteral("RECT"), 20, 20, true, false);
        const QImage image = listImage();
        bool drawn = false;
        // The scan ends 2 pixels before the name begins, so that the edge of its first letter is
        // not taken for an icon.
        for (int x = ListShapes::kIconLeft; x < ListShapes::kNameLeft - 2; ++x)
            drawn = drawn || image.pixelColor(x, 16) != ListShapes::kBandColor;
        QCOMPARE(drawn, icon);
    }

    void aLongNameIsShortenedClearOfTheButton()
    {
        // Sixty wide letters cannot fit in the column. The second shape "x" takes the selection,
        // so the long name is drawn on the plain band.
        addShapes({ QString(60, QLatin1Char('W')), "x" });
        const QImage image = listImage();
        const int width = list().ColumnWidthActual(0);
        // x only grows in the outer loop, so the last hit is the rightmost one. If no ink is found
        // the value stays -1, which passes the first check below but fails the second.
        int rightmostInk = -1;
        for (int x = 0; x < width; ++x)
            for (int y = 8; y < 24; ++y)
                if (isInk(image.pixelColor(x, y)))
                    rightmostInk = x;
        QVERIFY2(rightmostInk <= width - ListShapes::kButtonRoom, qPrintable(QString::number(rightmostInk)));
        // The lower bound catches a name cut too early: the text has to reach into the last 20
        // pixels before the room kept for the button.
        QVERIFY(rightmostInk > width - ListShapes::kButtonRoom - 20);
    }

    void clickingARowSelectsItsShape()
    {
        addShapes({ "A", "B", "C" });
        listMouse().click(rowPoint(1));
        QCOMPARE(list().ListIndex(), 1);
        QCOMPARE(selectedShapeName(), QStringLiteral("B"));
    }

    // A page read leaves no shape selected on the canvas; no row may look selected either, or Backspace in
    // the list would remove a shape nobody chose.
    void afterOpeningARowLooksSelectedOnlyWithItsShape()
    {
        QTemporaryDir folder;
        const QString page = folder.filePath(QStringLiteral("map.html"));
        QVERIFY(TestSupport::writeFile(page,
            "<html><body><map name=\"m\"><area shape=\"rect\" coords=\"1,1,40,20\" href=\"a.html\" alt=\"A\">"
            "<area shape=\"rect\" coords=\"50,1,90,20\" href=\"b.html\" alt=\"B\">"
            "<area shape=\"rect\" coords=\"100,1,140,20\" href=\"c.html\" alt=\"C\"></map></body></html>"));
        window->RestoreItem(QFileInfo(page));
        // A window that closed itself during the restore would make the checks below meaningless,
        // so this is settled first.
        QVERIFY(!window->hasClosed());
        QCOMPARE(list().ListCount(), 3);
        QCOMPARE(selectedShapeName(), QString());
        // Selection and current row are checked apart, since a list can have a current row that is
        // not selected, and a key could still act on it.
        QCOMPARE(list().SelCount(), 0);
        QCOMPARE(list().ListIndex(), -1);
        // The last row is drawn as the others, in the band.
        QCOMPARE(listImage().pixelColor(2, 2 * 32 + 16), ListShapes::kBandColor);

        // Focus is set by code because a click in the list would select a row and spoil the case
        // being tested.
        list().setFocus();
        QTest::keyClick(&list(), Qt::Key_Backspace);
        QCOMPARE(list().ListCount(), 3);
        // The rows and the shapes are counted separately: a shape removed without its row, or the
        // other way round, would show up here.
        QCOMPARE(window->canvas()->shapes().size(), size_t(3));

        // Having no selection after opening must not leave the list unconnected: a click on row 1
        // still selects the second shape on the canvas.
        listMouse().click(rowPoint(1));
        QCOMPARE(list().ListIndex(), 1);
        QCOMPARE(selectedShapeName(), window->canvas()->shapes()[1]->Name);
    }

    void backspaceDeletesTheRowsShapeAndSelectsTheNext_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QString>("selected");
        QTest::newRow("a middle row") << int(Qt::Key_Backspace) << 1 << QStringList { "A", "C" } << "C";
        // There is no next row after the last, so the selection falls back to the one before it:
        // deleting "C" from A, B, C selects "B".
        QTest::newRow("the last row") << int(Qt::Key_Backspace) << 2 << QStringList { "A", "B" } << "B";
        QTest::newRow("a middle row, Delete") << int(Qt::Key_Delete) << 1 << QStringList { "A", "C" } << "C";
    }
    void backspaceDeletesTheRowsShapeAndSelectsTheNext()
    {
        QFETCH(int, key);
        QFETCH(int, row);
        QFETCH(QStringList, left);
        QFETCH(QString, selected);
        addShapes({ "A", "B", "C" });
        // The name is worked out before the deletion, as the row holds another shape afterwards.
        // For row 1 it is "B", which undo must bring back selected.
        const QString removed = QStringList({ "A", "B", "C" }).at(row);
        listMouse().click(rowPoint(row));
        QTest::keyClick(&list(), Qt::Key(key));
        QCOMPARE(rows(), left);
        // The list and the canvas each keep a selection. Both must name the same shape after the
        // deletion, or the next key press would act on a shape other than the one shown.
        QCOMPARE(list().Cell(list().ListIndex(), 0), selected);
        QCOMPARE(selectedShapeName(), selected);
        QCOMPARE(undoMenuTexts(*window->uMgr()), QStringList({ "Remove HotSpot" }));
        // Undo brings the shape back to its place in the drawing order, and its row to where it was.
        window->uMgr()->Undo();
        QCOMPARE(rows(), QStringList({ "A", "B", "C" }));
        QCOMPARE(list().ListIndex(), row);
        QCOMPARE(selectedShapeName(), removed);
    }

    // The canvas finds a shape's place without walking the list; through every edit that moves shapes, each
    // shape is found at its row, by itself, by a copy and by its id, and the list's rows follow.
    void everyShapeIsFoundAtItsRowThroughTheEdits()
    {
        QStringList names;
        // Fourteen shapes leave three after the eleven deletions further down, so lookups are
        // still tested against several shapes at that point.
        for (int i = 0; i < 14; ++i)
            names << QStringLiteral("S%1").arg(i);
        addShapes(names);
        DrawingCanvas& canvas = *window->canvas();
        // The first shape not found where it stands, or not at its row; empty when all are.
        const auto misplaced = [&]() -> QString {
            // The counts are compared first, because the loop below reads a list row for each
            // shape and needs the two to match.
            if (list().ListCount() != int(canvas.shapes().size()))
                return QStringLiteral("%1 rows for %2 shapes").arg(list().ListCount()).arg(canvas.shapes().size());
            for (size_t i = 0; i < canvas.shapes().size(); ++i) {
                const std::shared_ptr<sItem>& shape = canvas.shapes()[i];
                // The copy is a different object, so finding it shows that the lookup does not
                // depend on the pointer alone. The temporary copy lives until the whole condition
                // has been evaluated, which keeps the raw pointer from get() valid during the
                // call.
                if (canvas.GetShapeIndex(shape.get()) != int32_t(i)
                    || canvas.GetShapeIndex(shape->DetachedCopy().get()) != int32_t(i)
                    || canvas.GetShapeById(shape->GetUniqueId()) != shape || list().Cell(int(i), 0) != shape->Name)
                    return QStringLiteral("shape %1 (%2)").arg(i).arg(shape->Name);
            }
            return QString();
        };
        // Deletes as a user would, by click and key, so the list, the canvas and the undo stack
        // all take part. The row has to be in view for the click to hit it.
        const auto deleteRow = [&](int row) {
            listMouse().click(rowPoint(row));
            QTest::keyClick(&list(), Qt::Key_Backspace);
        };
        QCOMPARE(misplaced(), QString()); // start
        deleteRow(3);
        QCOMPARE(misplaced(), QString()); // a row deleted
        window->uMgr()->Undo();
        QCOMPARE(misplaced(), QString()); // the deletion undone
        // The first row is chosen because bringing it to the front changes the place of each shape
        // behind it: S0 goes from 0 to 13 and the others move down by one.
        listMouse().click(rowPoint(0));
        window->_ToolsFront_Action();
        QCOMPARE(misplaced(), QString()); // to the front
        listMouse().click(rowPoint(5));
        window->_ToolsBack_Action();
        QCOMPARE(misplaced(), QString()); // to the back
        // There is no click before this step; it works on the selection that the move to the back
        // has left.
        window->_ToolsBringForward_Action();
        QCOMPARE(misplaced(), QString()); // forward
        canvas.RenameShape(canvas.GetShape(2), QStringLiteral("Renamed"));
        QCOMPARE(misplaced(), QString()); // renamed
        // More removals than the places are allowed to lag behind, each from the front.
        for (int i = 0; i < 11; ++i)
            deleteRow(0);
        QCOMPARE(misplaced(), QString()); // eleven deleted
        // One undo for each deletion, in reverse order. As each deletion took row 0, each undo
        // puts a shape back at the front and shifts the others up again.
        for (int i = 0; i < 11; ++i)
            window->uMgr()->Undo();
        QCOMPARE(misplaced(), QString()); // eleven deletions undone
        QCOMPARE(int(canvas.shapes().size()), 14);
        listMouse().click(rowPoint(4));
        window->_editclear_Action();
        QCOMPARE(misplaced(), QString()); // cleared
        // Lookups that cannot succeed must answer plainly: an unknown id gives an empty pointer
        // and a null shape gives -1, the same value that stands for no selection.
        QVERIFY(!canvas.GetShapeById(-5));
        QCOMPARE(canvas.GetShapeIndex(nullptr), -1);
    }

    void backspaceWithoutASelectedRowIsPassedOn()
    {
        addShapes({ "A" });
        // Selecting -1 clears the selection. Without this, "A" could still be selected from its
        // creation and Backspace would rightly delete it.
        window->canvas()->SelectShape(-1);
        QTest::keyClick(&list(), Qt::Key_Backspace);
        QCOMPARE(rows(), QStringList({ "A" }));
    }

    void returnOpensTheNameForRenaming_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("undo");
        QTest::newRow("a new name") << int(Qt::Key_Return) << "Door"
                                    << "Door" << QStringList { "Rename" };
        QTest::newRow("Enter, a new name") << int(Qt::Key_Enter) << "Window"
                                           << "Window" << QStringList { "Rename" };
        // Typing the same name again, or one that differs in letter case only, counts as no
        // change: "GATE" typed over "Gate" keeps "Gate" and adds no undo step.
        QTest::newRow("the same name") << int(Qt::Key_Return) << "Gate"
                                       << "Gate" << QStringList();
        QTest::newRow("letter case only") << int(Qt::Key_Return) << "GATE"
                                          << "Gate" << QStringList();
    }
    void returnOpensTheNameForRenaming()
    {
        QFETCH(int, key);
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(QStringList, undo);
        addShapes({ "Gate" });
        listMouse().click(rowPoint(0));
        QTest::keyClick(&list(), Qt::Key(key));
        QLineEdit* field = list().ActiveCell();
        QVERIFY(field);
        // The old text is selected so that typing replaces it. Otherwise the new name could end up
        // joined to "Gate".
        field->selectAll();
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
        // Work that the finished edit has posted to the event queue runs before the name and the
        // undo stack are read.
        QCoreApplication::processEvents();
        QCOMPARE(window->canvas()->GetShape(0)->Name, name);
        // addShapes emptied the stack, so its size is what this edit added: one step for "Door",
        // none for "GATE".
        QCOMPARE(int(window->uMgr()->actions().size()), int(undo.size()));
        if (!undo.isEmpty()) {
            QVERIFY(window->Modified());
            QVERIFY(window->uMgr()->HasUndo());
        }
    }

    void theHeadingNeitherSortsNorSelects()
    {
        // The names are out of alphabetical order on purpose, so that a sort set off by the
        // heading would turn them round and be noticed.
        addShapes({ "B", "A" });
        listMouse().click(rowPoint(0));
        // Created after the click on row 0, whose own selection change must not be counted.
        QSignalSpy changes(&list(), &MegaListbox::Change);
        QTest::mouseClick(list().header()->viewport(), Qt::LeftButton, {}, QPoint(40, 10));
        QCOMPARE(rows(), QStringList({ "B", "A" }));
        QCOMPARE(list().ListIndex(), 0);
        QCOMPARE(changes.count(), 0);
    }

    // Closing or saving while a shape's name is being typed in the list: the name is the user's work, so the
    // close asks and the save writes it; nothing reaches the window while it is torn down.
    void aNameBeingTypedIsPartOfTheDocument()
    {
        addShapes({ "A", "B" });
        listMouse().click(rowPoint(0));
        QTest::keyClick(list().viewport(), Qt::Key_Return);
        QVERIFY(list().ActiveCell());
        QTest::keyClicks(list().ActiveCell(), "Door");
        // Text still in the field has not reached the shape, so the window is unmodified here. The
        // close below therefore asks only if it first takes over the typed name.
        QVERIFY(!window->Modified());

        // The answer has to be queued before close(), which asks its question before it returns.
        TestSupport::dialogs().messageAnswers.enqueue(MessageAnswer::Cancel);
        window->close();
        QCOMPARE(TestSupport::dialogs().messages.size(), 1);
        // Cancel keeps the window open, but the name stays taken over: the row, the shape and the
        // modified state all show "Door".
        QVERIFY(window->isVisible());
        QCOMPARE(rows(), QStringList({ "Door", "B" }));
        QCOMPARE(window->canvas()->GetShape(0)->Name, QStringLiteral("Door"));
        QVERIFY(window->Modified());

        // Torn down with the field open again.
        listMouse().click(rowPoint(1));
        QTest::keyClick(list().viewport(), Qt::Key_Return);
        QVERIFY(list().ActiveCell());
        QTest::keyClicks(list().ActiveCell(), "Window");
        // Deleted directly, without close(), while "Window" is still being typed. The QPointer
        // becomes null, so cleanupTest does not meet the deleted window.
        delete window;
    }

    void theEditButtonInspectsItsRowOnTheBehaviorTab()
    {
        addShapes({ "A", "B", "C" });
        // Another row is selected first, so the button on row 0 has to move the selection as well
        // as open the inspector.
        listMouse().click(rowPoint(2));
        // Calls logged by the selecting click are dropped, which lets the exact list below cover
        // just the button.
        log.calls.clear();
        listMouse().click(editButton(0));
        QCOMPARE(list().ListIndex(), 0);
        QCOMPARE(selectedShapeName(), QStringLiteral("A"));
        // The order matters: the inspector gets its owner window, then the shape, and then tab 2.
        QCOMPARE(log.calls, QStringList({ "SetOwner(Map 1)", "LoadShape(A)", "SelectTab(2)" }));
    }

    void aDoubleClickInspectsTheSelectedShapeOnItsTab()
    {
        addShapes({ "A", "B" });
        listMouse().click(rowPoint(1));
        log.calls.clear();
        listMouse().doubleClick(rowPoint(1));
        // In contrast to the "edit" button, a double click sends no SelectTab, so the inspector's
        // tab is left as it is.
        QCOMPARE(log.calls, QStringList({ "SetOwner(Map 1)", "LoadShape(B)" }));
    }

    void addShapeAddsTheCurrentToolsKindInTheVisibleCorner_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("kind");
        // The selection tool draws no shape of its own, so Add Shape falls back to a rectangle.
        QTest::newRow("selection tool: a rectangle") << int(WNDDrawWindow::kSelectionTool) << "RECT";
        QTest::newRow("rectangle") << int(WNDDrawWindow::kRectangleTool) << "RECT";
        QTest::newRow("circle") << int(WNDDrawWindow::kCircleTool) << "CIRC";
        QTest::newRow("polygon") << int(WNDDrawWindow::kPolygonTool) << "POLY";
    }
    void addShapeAddsTheCurrentToolsKindInTheVisibleCorner()
    {
        QFETCH(int, tool);
        QFETCH(QString, kind);
        addShapes({ "A" });
        window->SelectTool(tool);
        // Scrolling away from the origin tells the visible corner from the canvas corner: with 50
        // and 30 scrolled off, the shape must begin at (60, 40), 10 pixels in from what is seen.
        window->horizontalScrollBar()->setValue(50);
        window->verticalScrollBar()->setValue(30);
        // On the bar, x = 10 hits Add Shape and x = 45 hits Delete Shape.
        barMouse().click(QPoint(10, 10));
        QCOMPARE(int(window->canvas()->shapes().size()), 2);
        const auto shape = window->canvas()->GetShape(1);
        QCOMPARE(shape->ShapeType(), kind);
        QCOMPARE(QPoint(shape->LeftEdge(), shape->TopEdge()), QPoint(50 + 10, 30 + 10));
        if (kind == "POLY") {
            // The cast relies on the kind compared above. A polygon is checked by its three
            // points, the other kinds by their 100 by 100 size.
            QCOMPARE(static_cast<sPolygon&>(*shape).NumberOfPoints(), 3);
        } else {
            QCOMPARE(shape->RightEdge() - shape->LeftEdge(), 100);
            QCOMPARE(shape->BottomEdge() - shape->TopEdge(), 100);
        }
        QCOMPARE(window->canvas()->GetSelectedShape(), shape);
        QCOMPARE(list().ListIndex(), 1);
        QCOMPARE(undoMenuTexts(*window->uMgr()), QStringList({ "Create HotSpot" }));
        QVERIFY(window->Modified());
    }

    void deleteShapeRemovesTheSelectedRowsShape()
    {
        addShapes({ "A", "B", "C" });
        // With nothing selected the button must change nothing and leave no undo step behind.
        window->canvas()->SelectShape(-1);
        barMouse().click(QPoint(45, 10));
        QCOMPARE(rows(), QStringList({ "A", "B", "C" }));
        QVERIFY(!window->uMgr()->HasUndo());

        listMouse().click(rowPoint(0));
        barMouse().click(QPoint(45, 10));
        QCOMPARE(rows(), QStringList({ "B", "C" }));
        // The index is 0 as before, but the row now belongs to "B", which moved up when "A" went.
        QCOMPARE(list().ListIndex(), 0);
        QCOMPARE(selectedShapeName(), QStringLiteral("B"));
    }

    void theGripMovesTheColumnEdge()
    {
        // The grip moves 20 pixels right, from 195 to 215, so the list grows from 203 to 223. What
        // stands right of it starts 20 further on, and the minimum width rises from 770 to 790.
        dragGrip({ 215 });
        QCOMPARE(list().geometry(), QRect(0, -1, 223, 552));
        QCOMPARE(window->actionBar()->geometry(), QRect(0, 550, 223, 23));
        QCOMPARE(window->toolStrip()->geometry(), QRect(223, -1, 613, 24));
        // The canvas starts after the list and the 16 pixel ruler, 223 + 16 = 239, and ends at 239
        // + 580 = 819, where the vertical scroll bar begins.
        QCOMPARE(window->canvas()->geometry(), QRect(239, 39, 580, 518));
        QCOMPARE(window->horizontalScrollBar()->geometry(), QRect(223, 557, 537, 16));
        QCOMPARE(window->topRulerCanvas()->geometry(), QRect(239, 23, 580, 16));
        QCOMPARE(window->leftRulerCanvas()->geometry(), QRect(223, 38, 16, 519));
        QCOMPARE(window->rulerCorner()->geometry(), QRect(222, 22, 18, 17));
        QCOMPARE(window->content()->minimumWidth(), 790);
        QCOMPARE(window->verticalScrollBar()->geometry(), QRect(819, 23, 17, 535));
        // The window keeps its size, and the controls their edge locks afterwards.
        window->resize(window->size() + QSize(100, 0));
        QCoreApplication::processEvents();
        // The extra 100 pixels go to the canvas width alone (580 to 680); its left edge stays at
        // 239.
        QCOMPARE(window->canvas()->geometry(), QRect(239, 39, 680, 518));
    }

    void aNarrowWindowGrowsToTheNewMinimum()
    {
        // The content is brought down to 780, between the old minimum of 770 and the coming one of
        // 790, so the drag has to widen the window.
        window->resize(window->size() - QSize(54, 0));
        QCoreApplication::processEvents();
        QCOMPARE(window->content()->width(), 780);
        dragGrip({ 215 });
        QCOMPARE(window->content()->width(), 790);
        // QRect::right() is the last pixel inside the rectangle, so touching neighbours differ by
        // one.
        QCOMPARE(window->canvas()->geometry().right(), window->verticalScrollBar()->x() - 1);
    }

    void narrowingTheListRebuildsBothRulers()
    {
        dragGrip({ 150 });
        QCOMPARE(list().width(), 158);
        // The grip goes 45 pixels left, so the list shrinks from 203 to 158. Compared with a list
        // of 223 and a ruler of 580, the 65 pixels given up make 645.
        QCOMPARE(window->topRulerCanvas()->width(), 645);
        // The ruler's picture is checked apart from its control, because a picture kept at the old
        // width would leave the added stretch without marks.
        QCOMPARE(window->topRulerCanvas()->ruler()->rulerPic->Width(), 645);
        QCOMPARE(window->content()->minimumWidth(), 770 - 45);
    }

    void theGripStopsAtItsLimits_data()
    {
        QTest::addColumn<QList<int>>("xs");
        QTest::addColumn<int>("listWidth");
        // Without a limit, 400 would give 203 + 205 = 408 and 20 would give 203 - 175 = 28; the
        // width is held between 150 and 300.
        QTest::newRow("widest") << QList<int> { 400 } << 300;
        QTest::newRow("narrowest") << QList<int> { 20 } << 150;
        // At 350 the pointer is still beyond the widest edge, so moving back that far must not
        // narrow the list yet.
        QTest::newRow("back left from past the limit") << QList<int> { 400, 350 } << 300;
        // Here the result equals the last pointer position. The 8 pixels kept in an ordinary drag
        // would have given 290, so that distance no longer holds once the limit has been passed.
        QTest::newRow("back at the grip's middle") << QList<int> { 400, 350, 300, 292, 282 } << 282;
    }
    void theGripStopsAtItsLimits()
    {
        QFETCH(QList<int>, xs);
        QFETCH(int, listWidth);
        dragGrip(xs);
        QCOMPARE(list().width(), listWidth);
        // The tool strip must start exactly where the list ends, also at a limit, with no gap or
        // overlap.
        QCOMPARE(window->toolStrip()->x(), listWidth);
    }
};

PW_TEST_MAIN(tst_DrawWindowShapeList)
#include "tst_DrawWindowShapeList.moc"
