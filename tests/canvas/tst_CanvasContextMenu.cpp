// The canvas's context menu: its items for the background, a guide and each kind of shape with the preview
// mode's check mark, the pop-up through the seam on a contextual click, and what each chosen item does to the
// selected shape (preview mode, removal, the inspector on its Behavior tab, the background chooser).
#include "canvas/CanvasGuide.h"
#include "canvas/DrawingCanvas.h"
#include "canvas/FloatingWindows.h"
#include "support/CanvasFixture.h"
#include "support/CanvasMouse.h"
#include "support/CanvasTestWindow.h"
#include "support/Fakes.h"
#include "support/Shapes.h"
#include "support/TestMain.h"
#include "undo/UndoableAction.h"

#include <QContextMenuEvent>

namespace {

// Records what the canvas asks of the inspector, one line per call.
class FakeInspector final : public FloatingWindows {
public:
    // The fake writes into a list owned by the test, because the fake itself is handed over as a
    // unique_ptr when it is installed and the test keeps no pointer through which to ask for its
    // calls.
    explicit FakeInspector(QStringList& calls)
        : mCalls(calls)
    {
    }
    void SetOwner(QWidget* documentWindow) override { mCalls << "SetOwner(" + documentWindow->objectName() + ")"; }
    void LoadShape(const std::shared_ptr<sItem>& shape) override
    {
        // A null shape is logged as nil instead of being dereferenced, so a wrong call shows as a
        // failed comparison and not as a crash.
        mCalls << "LoadShape(" + (shape ? shape->Name : QStringLiteral("nil")) + ")";
    }
    void SelectTab(int32_t index) override { mCalls << QStringLiteral("SelectTab(%1)").arg(index); }

private:
    QStringList& mCalls;
};

// The menu as text: one entry per item, "*" after a checked one; a separator reads "-", and an entry whose
// text and separator flag disagree reads with a "?" so that it fails the comparison.
QStringList texts(const QList<MenuEntry>& menu)
{
    QStringList result;
    for (const MenuEntry& entry : menu) {
        // A "-" entry without the separator flag comes out as "-?", and "Cut" with the flag as
        // "Cut?"; neither text occurs in the expected lists.
        const bool consistent = entry.separator == (entry.text == u"-");
        result << entry.text + (entry.checked ? QStringLiteral("*") : QString())
                + (consistent ? QString() : QStringLiteral("?"));
    }
    return result;
}

// Positions matter here as much as texts: Edit Properties is at index 4 and Remove at index 6, and
// tests below use those numbers as menu answers or to pick an entry.
const QStringList kCommonItems { "Cut", "Copy", "Paste", "-", "Edit Properties", "-", "Remove" };

// Takes the preview mode, 0 to 3, and not a menu index; another value would read outside the
// lookup array.
QStringList rectangleItems(int checked)
{
    QStringList items = kCommonItems;
    items << "-"
          << "Draw Generic Shape"
          << "-"
          << "Draw Normal Effect"
          << "Draw Mouse Down Effect"
          << "Draw Mouse Over Effect";
    // The common items fill 0 to 6 and a separator takes 7, so the generic shape is at 8; the
    // separator at 9 puts the three effects at 10 to 12. Mode 2 thus marks items[11], "Draw Mouse
    // Down Effect*".
    const int checkedIndex[] = { 8, 10, 11, 12 };
    items[checkedIndex[checked]] += "*";
    return items;
}

// A contextual click at the canvas point, as the platform delivers it.
void contextClick(DrawingCanvas& canvas, const QPoint& at)
{
    // The event carries the point twice, in widget and in global coordinates. sendEvent delivers
    // it synchronously, so the menu has been answered and the chosen item carried out by the time
    // this helper returns.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, canvas.mapToGlobal(at));
    QCoreApplication::sendEvent(&canvas, &event);
}

// Gives the first exact match or -1. Callers need the position because ContextualMenuAction takes
// a pointer to the entry inside the built list.
int indexOf(const QList<MenuEntry>& menu, const QString& text)
{
    for (int i = 0; i < menu.size(); ++i) {
        if (menu[i].text == text)
            return i;
    }
    return -1;
}

}

class tst_CanvasContextMenu : public TestSupport::CanvasTest {
    Q_OBJECT

protected:
    void initTest() override { TestSupport::installCanvasApplication(); }

private Q_SLOTS:
    void itemsForWhatLiesUnderThePointer_data()
    {
        QTest::addColumn<QString>("code"); // "" for no shape
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("empty canvas") << "" << 0 << true << QStringList { "Change Image..." };
        QTest::newRow("circle") << "CIRC" << 0 << true << kCommonItems;
        // Mode 2 on an oval shows that setting a mode does not by itself bring the preview items;
        // those are expected for rectangles.
        QTest::newRow("oval") << "OVAL" << 2 << true << kCommonItems;
        QTest::newRow("polygon") << "POLY" << 0 << true << kCommonItems;
        for (int mode = 0; mode <= 3; ++mode)
            QTest::addRow("rectangle in mode %d", mode) << "RECT" << mode << true << rectangleItems(mode);
    }
    void itemsForWhatLiesUnderThePointer()
    {
        QFETCH(QString, code);
        QFETCH(int, mode);
        QFETCH(bool, shown);
        QFETCH(QStringList, items);
        // A polygon is made from its corner points and the other kinds from a box, but both span
        // 50 to 150 in each direction, so the probe at (100, 100) hits every one of them at its
        // centre.
        if (code == u"POLY") {
            canvas().appendShape(TestSupport::newPolygon({ 50, 50, 150, 50, 150, 150, 50, 150 }));
        } else if (!code.isEmpty()) {
            canvas().appendShape(TestSupport::newBox(code, 50, 50, 100, 100));
        }
        // The row for the empty canvas has no shape to set a mode on, and front() of an empty list
        // is undefined.
        if (!canvas().shapes().empty())
            canvas().shapes().front()->ShowTransitionPic(mode);

        QList<MenuEntry> menu;
        QCOMPARE(canvas().ConstructContextualMenu(menu, 100, 100), shown);
        QCOMPARE(texts(menu), items);
    }

    void guideHasNoMenu()
    {
        canvas().appendShape(TestSupport::newBox("RECT", 50, 50, 100, 100));
        canvas().DrawGuide(100, 0); // across the rectangle: the guide lies on top
        QList<MenuEntry> menu;
        // The false result tells the caller to show no menu, and the list stays empty. The click
        // below checks the same rule along the event path, where the fake dialogs would have
        // recorded a pop-up.
        QVERIFY(!canvas().ConstructContextualMenu(menu, 100, 100));
        QVERIFY(menu.isEmpty());
        contextClick(canvas(), QPoint(100, 100));
        QVERIFY(TestSupport::dialogs().menus.isEmpty());
    }

    void menuOnScrolledCanvasFindsTheShapeUnderThePointer()
    {
        canvas().appendShape(TestSupport::newBox("CIRC", 550, 450, 100, 100));
        // With the canvas scrolled by (500, 400), the pointer at (100, 100) means content point
        // (600, 500), the centre of the circle. If the offset were left out, the lookup would find
        // bare canvas and offer the image item instead.
        canvas().ScrollMe(500, 400);
        QList<MenuEntry> menu;
        QVERIFY(canvas().ConstructContextualMenu(menu, 100, 100));
        QCOMPARE(texts(menu), kCommonItems);
    }

    void choosingMouseOverSetsThePreviewModeAndItsCheckMark()
    {
        canvas().appendShape(TestSupport::newBox("RECT", 50, 50, 100, 100));
        canvas().SelectShape(0);
        FakeDialogs& dialogs = TestSupport::dialogs();
        // Queued answers are menu indexes and are used up one per pop-up. The second click below
        // finds the queue empty, which counts as dismissing the menu.
        dialogs.menuAnswers.enqueue(12);

        contextClick(canvas(), QPoint(60, 70));

        QCOMPARE(dialogs.menus.size(), 1);
        QCOMPARE(dialogs.menus.front().at(12).text, QStringLiteral("Draw Mouse Over Effect"));
        // The menu is placed in global coordinates, while the shape lookup works with canvas
        // coordinates.
        QCOMPARE(dialogs.menuPositions.front(), canvas().mapToGlobal(QPoint(60, 70)));
        QCOMPARE(canvas().shapes().front()->GetTransitionPicOption(), 3);
        // No cached picture may be left after the switch, since it could still show the former
        // mode.
        QVERIFY(!canvas().shapes().front()->PictureCache);

        contextClick(canvas(), QPoint(60, 70)); // dismissed
        QCOMPARE(texts(dialogs.menus.last()), rectangleItems(3));
        QCOMPARE(canvas().shapes().front()->GetTransitionPicOption(), 3);
        // The preview mode is a matter of display and is not recorded as an undoable edit.
        QVERIFY(window().undoStack.actions().empty());
    }

    void previewItemsEachSetTheirMode_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("mode");
        QTest::newRow("generic") << "Draw Generic Shape" << 0;
        QTest::newRow("normal") << "Draw Normal Effect" << 1;
        QTest::newRow("mouse down") << "Draw Mouse Down Effect" << 2;
        QTest::newRow("mouse over") << "Draw Mouse Over Effect" << 3;
    }
    void previewItemsEachSetTheirMode()
    {
        QFETCH(QString, item);
        QFETCH(int, mode);
        canvas().appendShape(TestSupport::newBox("RECT", 50, 50, 100, 100));
        // The shape starts in a mode other than the expected one, 2 for the generic row and 0 for
        // the rest, so the final comparison can't pass unless the item really did something.
        canvas().shapes().front()->ShowTransitionPic(mode == 0 ? 2 : 0);
        canvas().SelectShape(0);
        QList<MenuEntry> menu;
        QVERIFY(canvas().ConstructContextualMenu(menu, 60, 60));
        // The result is false although the item takes effect, so it can't be read as success or
        // failure; the shape's mode is what tells.
        QVERIFY(!canvas().ContextualMenuAction(&menu[indexOf(menu, item)]));
        QCOMPARE(canvas().shapes().front()->GetTransitionPicOption(), mode);
    }

    void itemsWithoutASelectionChangeNothing()
    {
        canvas().appendShape(TestSupport::newBox("RECT", 50, 50, 100, 100));
        QList<MenuEntry> menu;
        // Building the menu finds the rectangle under the point but does not select it. The
        // actions work on the selection, so here even Remove and the preview items have no target.
        QVERIFY(canvas().ConstructContextualMenu(menu, 60, 60));
        window().events.clear();
        for (const MenuEntry& entry : menu)
            QVERIFY(!canvas().ContextualMenuAction(&entry));
        // A null entry is accepted and has no effect either.
        QVERIFY(!canvas().ContextualMenuAction(nullptr));
        QCOMPARE(canvas().shapes().size(), size_t(1));
        QCOMPARE(canvas().shapes().front()->GetTransitionPicOption(), 0);
        QVERIFY(window().undoStack.actions().empty());
        QVERIFY(window().events.isEmpty());
    }

    void removeRemovesTheSelectedShape()
    {
        canvas().appendShape(TestSupport::newBox("CIRC", 50, 50, 100, 100));
        canvas().appendShape(TestSupport::newBox("RECT", 200, 50, 100, 100));
        canvas().SelectShape(0);
        TestSupport::dialogs().menuAnswers.enqueue(6);
        window().events.clear();

        contextClick(canvas(), QPoint(100, 100));

        QCOMPARE(canvas().shapes().size(), size_t(1));
        QVERIFY(!canvas().GetSelectedShape());
        // The edit is recorded before the window hears that the shape is gone, and the number is
        // the index the shape had in the list.
        QCOMPARE(window().events, QStringList({ "Modified(ShapeRemovedAction)", "ShapeRemoved(0)" }));
        QCOMPARE(window().undoStack.actions().back()->menuText, QStringLiteral("Remove HotSpot"));
    }

    // The platform's order: the secondary press, the context menu event, then a release the canvas swallows.
    void contextualClickActsOnTheShapeUnderThePointer()
    {
        // Opening with a picture records an undo step of its own, which is why "Change Back Image"
        // precedes the removal in the last check.
        openWithPicture();
        canvas().appendShape(TestSupport::rectangle("A", QRect(20, 20, 60, 60)));
        canvas().appendShape(TestSupport::rectangle("B", QRect(200, 100, 60, 60)));
        canvas().SelectShape(0);
        TestSupport::dialogs().menuAnswers.enqueue(6); // Remove
        window().events.clear();

        // The secondary press moves the selection from A to B before the menu opens. Without that
        // step Remove would take A, the shape selected earlier.
        mouse().press(QPoint(230, 130), Qt::RightButton);
        contextClick(canvas(), QPoint(230, 130));
        mouse().release(QPoint(230, 130));

        QCOMPARE(texts(TestSupport::dialogs().menus.front()), rectangleItems(0));
        QCOMPARE(canvas().shapes().size(), size_t(1));
        QCOMPARE(canvas().shapes().front()->Name, QStringLiteral("A"));
        // The exact list also shows that the final release adds no event of its own.
        QCOMPARE(window().events,
            QStringList({ "SelectionChanged(B,1)", "Modified(ShapeRemovedAction)", "ShapeRemoved(1)" }));
        QCOMPARE(
            TestSupport::undoMenuTexts(window().undoStack), QStringList({ "Change Back Image", "Remove HotSpot" }));
    }

    void editPropertiesOpensTheInspectorOnTheBehaviorTab()
    {
        // The fake logs the owner by its object name, so the window needs one for the comparison
        // below.
        window().setObjectName("document");
        canvas().appendShape(TestSupport::rectangle("Door", QRect(50, 50, 100, 100)));
        canvas().SelectShape(0);
        QStringList calls;
        Service<FloatingWindows>::install(std::make_unique<FakeInspector>(calls));
        TestSupport::dialogs().menuAnswers.enqueue(4);

        contextClick(canvas(), QPoint(100, 100));

        QCOMPARE(TestSupport::dialogs().menus.front().at(4).text, QStringLiteral("Edit Properties"));
        // The order is part of the check: the owner is set first, then the shape is loaded, and
        // then the tab is chosen.
        QCOMPARE(calls, QStringList({ "SetOwner(document)", "LoadShape(Door)", "SelectTab(2)" }));
    }

    void editPropertiesWithoutAnInspectorDoesNothing()
    {
        canvas().appendShape(TestSupport::rectangle("Door", QRect(50, 50, 100, 100)));
        canvas().SelectShape(0);
        QList<MenuEntry> menu;
        QVERIFY(canvas().ConstructContextualMenu(menu, 100, 100));
        window().events.clear();
        // This test installs no FloatingWindows, so Edit Properties has nothing to open even
        // though a shape is selected.
        QVERIFY(!canvas().ContextualMenuAction(&menu[4]));
        QVERIFY(window().events.isEmpty());
    }

    void changeImageOnEmptyCanvasAsksForAPicture()
    {
        // Index 0 is the image item, the sole entry when there is no shape under the pointer.
        TestSupport::dialogs().menuAnswers.enqueue(0);
        contextClick(canvas(), QPoint(100, 100));
        QCOMPARE(TestSupport::dialogs().menus.front().size(), 1);
        QCOMPARE(TestSupport::dialogs().fileRequests.size(), 1); // cancelled: no answer queued
        QVERIFY(!canvas().GetBackPicture());
    }
};

// The moc file has to be included at the end because the Q_OBJECT class is defined in this source
// file and not in a header.
PW_TEST_MAIN(tst_CanvasContextMenu)
#include "tst_CanvasContextMenu.moc"
