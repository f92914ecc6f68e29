// The map window's frame: its size and minimum, the controls' places before and after resizing, the
// hidden controls, keys and pointer moves, and activation with the inspector and the media browser.
#include "controls/listbox/MegaListbox.h"
#include "controls/rulers/GraphicRuler.h"
#include "controls/rulers/RulerCanvas.h"
#include "docwindow/ListShapes.h"
#include "support/DrawWindowFixture.h"
#include "support/TestMain.h"

#include <QPushButton>
#include <QScrollBar>

using namespace TestSupport;

// Checks the map window's geometry, focus, keys, ruler marks and activation by driving a real
// window and reading back what its controls and the log show. startDrawWindowTest sets up the
// window with the log before a test uses it, and endDrawWindowTest takes the window down
// afterwards. The log works both ways: its inspectorOpen and mediaBrowserOpen flags tell the
// window which other windows are open, and its calls list records in order what was asked of them.
// Resizes are followed by processEvents so that the layout has settled before geometry is read.
class tst_DrawWindowLayout : public TestSupport::TestCase {
    Q_OBJECT
private:
    DrawWindowLog log;
    // A QPointer turns null when the window is destroyed, so it cannot be left dangling.
    QPointer<WNDDrawWindow> window;

    // Several controls can share one object name, so index picks among the matches:
    // control("BBTool", 3) is the fourth. Only direct children of the content widget are searched,
    // which keeps equal names deeper in a control out of the count. Too large an index gives
    // nullptr, so callers check the result before using it.
    QWidget* control(const QString& name, int index = 0) const
    {
        const QList<QWidget*> found = window->content()->findChildren<QWidget*>(name, Qt::FindDirectChildrenOnly);
        return index < found.size() ? found[index] : nullptr;
    }

protected:
    void initTest() override { window = startDrawWindowTest(log); }

    void cleanupTest() override { endDrawWindowTest(window); }

private Q_SLOTS:
    void newWindowHasTheUntitledTitleAndItsSizes()
    {
        QCOMPARE(window->Title(), QStringLiteral("Untitled Map"));
        QCOMPARE(window->content()->size(), QSize(834, 572));
        // 100 x 100 is below the minimum size, so Qt clamps the request and the content stops at
        // 770 x 300.
        window->resize(100, 100);
        QCoreApplication::processEvents();
        QCOMPARE(window->content()->size(), QSize(770, 300));
        QVERIFY(!window->isWindowModified());
    }

    void controlsFollowTheirEdgeLocks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("designed");
        // An edge locked on one side only moves the control, and locks on both sides stretch it.
        // VScroll goes from x 819 to 919 and from height 535 to 585: it keeps to the right edge
        // and stretches downwards.
        QTest::addColumn<QRect>("grown"); // the content grown by 100 x 50

        QTest::newRow("BBFill") << "BBFill" << 0 << QRect(202, 22, 18, 17) << QRect(202, 22, 18, 17);
        QTest::newRow("strip") << "GradientCanvas1" << 0 << QRect(203, -1, 633, 24) << QRect(203, -1, 733, 24);
        QTest::newRow("VScroll") << "VScroll" << 0 << QRect(819, 23, 17, 535) << QRect(919, 23, 17, 585);
        QTest::newRow("HScroll") << "HScroll" << 0 << QRect(203, 557, 557, 16) << QRect(203, 607, 657, 16);
        QTest::newRow("list") << "LSTShapes" << 0 << QRect(0, -1, 203, 552) << QRect(0, -1, 203, 602);
        QTest::newRow("action bar") << "ActionBar1" << 0 << QRect(0, 550, 203, 23) << QRect(0, 600, 203, 23);
        // The BBTool controls sit at y -46, above the content, and no resize moves them.
        QTest::newRow("BBTool 0") << "BBTool" << 0 << QRect(265, -46, 30, 20) << QRect(265, -46, 30, 20);
        QTest::newRow("BBTool 3") << "BBTool" << 3 << QRect(377, -46, 30, 20) << QRect(377, -46, 30, 20);
        QTest::newRow("txtStatus") << "txtStatus" << 0 << QRect(219, 585, 561, 20) << QRect(219, 635, 561, 20);
        // The canvas must keep filling the space between its neighbours: 219 + 600 = 819 is where
        // VScroll starts and 39 + 518 = 557 is where HScroll starts. Once grown, 219 + 700 = 919
        // and 39 + 568 = 607 meet them again.
        QTest::newRow("canvas") << "DrawingCanvas1" << 0 << QRect(219, 39, 600, 518) << QRect(219, 39, 700, 568);
        QTest::newRow("CROP") << "PushButton1" << 0 << QRect(-92, 116, 80, 20) << QRect(-92, 116, 80, 20);
        QTest::newRow("leftRuler") << "leftRuler" << 0 << QRect(203, 38, 16, 519) << QRect(203, 38, 16, 569);
        QTest::newRow("topRuler") << "topRuler" << 0 << QRect(219, 23, 600, 16) << QRect(219, 23, 700, 16);
        // BBZoom1 follows the bottom right corner but stays below the content both times: y 607
        // against a height of 572, then 657 against 622.
        QTest::newRow("BBZoom1") << "BBZoom1" << 0 << QRect(681, 607, 60, 16) << QRect(781, 657, 60, 16);
        QTest::newRow("BBZoom") << "BBZoom" << 0 << QRect(759, 557, 60, 16) << QRect(859, 607, 60, 16);
    }
    void controlsFollowTheirEdgeLocks()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QRect, designed);
        QFETCH(QRect, grown);
        QWidget* c = control(name, index);
        // A failed check returns from the test here, before the null pointer is used.
        QVERIFY2(c, qPrintable(name));
        QCOMPARE(c->geometry(), designed);
        window->resize(window->size() + QSize(100, 50));
        QCoreApplication::processEvents();
        // 834 + 100 by 572 + 50: the content takes up the whole growth of the window, which the
        // grown rectangles depend on.
        QCOMPARE(window->content()->size(), QSize(934, 622));
        QCOMPARE(c->geometry(), grown);
        // Back to the first size: every control where it began.
        window->resize(window->size() - QSize(100, 50));
        QCoreApplication::processEvents();
        QCOMPARE(c->geometry(), designed);
    }

    void hiddenControlsCannotBeSeenOrReached()
    {
        const QList<QWidget*> hidden { control("BBTool", 0), control("BBTool", 1), control("BBTool", 2),
            control("BBTool", 3), control("BBZoom1"), control("txtStatus"), control("PushButton1") };
        for (QWidget* c : hidden) {
            QVERIFY(c);
            QVERIFY2(!c->isVisible(), qPrintable(c->objectName()));
            // NoFocus keeps a control out of both the Tab order and focus by clicking, even if it
            // were shown later.
            QCOMPARE(c->focusPolicy(), Qt::NoFocus);
        }
        // Tab from the canvas never lands on a hidden control.
        window->canvas()->setFocus();
        // Each Tab goes to the widget that has the focus at that moment, so the walk moves on from
        // control to control. The window gets the key when nothing has the focus.
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.data(), Qt::Key_Tab);
            QVERIFY(!hidden.contains(QApplication::focusWidget()));
        }
    }

    void openingGivesRulersTheSelectionToolAndAnEditableColumn()
    {
        // Both rulers must exist as soon as the window opens, because the pointer move test reads
        // oldMouse through these pointers without a check.
        QVERIFY(window->topRulerCanvas()->ruler());
        QVERIFY(window->leftRulerCanvas()->ruler());
        QCOMPARE(window->canvas()->GetCurrentTool(), QString());
        QCOMPARE(window->shapeList()->ColumnType(0), 3);
        QCOMPARE(window->shapeList()->Heading(0), QStringLiteral("Hotspots"));
        QCOMPARE(window->canvas()->zoom(), 1.0);
    }

    void everyKeyIsConsumed_data()
    {
        QTest::addColumn<int>("key");
        // Where the shape's top left corner must be after the key: unmoved at (10, 10) for a key
        // the canvas does not use, one pixel to the right for the arrow.
        QTest::addColumn<QPoint>("selectedAt");
        QTest::newRow("a letter the canvas does not use") << int(Qt::Key_Q) << QPoint(10, 10);
        QTest::newRow("an arrow moves the shape") << int(Qt::Key_Right) << QPoint(11, 10);
    }
    void everyKeyIsConsumed()
    {
        QFETCH(int, key);
        QFETCH(QPoint, selectedAt);
        window->canvas()->appendShape(rectangle("K", QRect(10, 10, 50, 40)));
        window->canvas()->SelectShape(0);
        // The window's own handler is asked directly here. The key event below goes through the
        // canvas, so the two routes are checked separately.
        QCOMPARE(window->Event_KeyDown(QStringLiteral("q")), true);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent delivers before it returns and leaves ownership with the caller, so the event
        // can live on the stack and be examined at once.
        QCoreApplication::sendEvent(window->canvas(), &press);
        // QWidget's default key handler ignores a key, so an accepted event means that some
        // handler claimed it.
        QVERIFY(press.isAccepted());
        const auto shape = window->canvas()->GetShape(0);
        QCOMPARE(QPoint(shape->LeftEdge(), shape->TopEdge()), selectedAt);
    }

    void pointerMovesMarkTheRulersInTheirOwnCoordinates()
    {
        window->Event_MouseMove(300, 200);
        // The top ruler starts at x 219 and the left one at y 38, so the pointer at (300, 200) is
        // marked at 81 and 162.
        QCOMPARE(window->topRulerCanvas()->ruler()->oldMouse, 300 - 219);
        QCOMPARE(window->leftRulerCanvas()->ruler()->oldMouse, 200 - 38);
        window->resize(window->size() + QSize(100, 50));
        QCoreApplication::processEvents();
        window->Event_MouseMove(400, 300);
        // Growing the window lengthens the rulers but leaves their origins in place, so the same
        // offsets apply: 400 - 219 = 181 and 300 - 38 = 262.
        QCOMPARE(window->topRulerCanvas()->ruler()->oldMouse, 400 - 219);
        QCOMPARE(window->leftRulerCanvas()->ruler()->oldMouse, 300 - 38);
    }

    void activationBindsTheInspectorAndTheMediaBrowser()
    {
        log.inspectorOpen = true;
        log.mediaBrowserOpen = true;
        QPointer<WNDDrawWindow> second = newShownWindow(QStringLiteral("Map 2"));
        second->canvas()->appendShape(rectangle("B", QRect(10, 10, 50, 40)));
        // The selection is what makes the last expected call LoadShape(B).
        second->canvas()->SelectShape(0);
        DocumentWindowTracker& tracker = Service<DocumentWindowTracker>::get();
        // Brings the first window to the front through the tracker, without waiting for the window
        // system. Clearing the log afterwards leaves only the calls made by the switch to the
        // second window.
        tracker.focusWindowChanged(window->windowHandle());
        log.calls.clear();

        tracker.focusWindowChanged(second->windowHandle());
        // The order matters: the media target and the shape are first cleared to nil, and only
        // then are the second window's target, owner and selected shape set. The other way round,
        // the nil calls would wipe out the new bindings.
        QCOMPARE(log.calls,
            QStringList(
                { "MediaTarget(nil)", "LoadShape(nil)", "MediaTarget(Map 2)", "SetOwner(Map 2)", "LoadShape(B)" }));

        // Clicking into a floating tool window (the inspector) leaves the document in front.
        log.calls.clear();
        // The widget must be shown before windowHandle() is used, since a top-level widget gets
        // its native window only then.
        QWidget inspector(nullptr, Qt::Tool);
        inspector.show();
        QVERIFY(QTest::qWaitForWindowExposed(&inspector));
        tracker.focusWindowChanged(inspector.windowHandle());
        QCOMPARE(log.calls, QStringList());
        QCOMPARE(tracker.front(), second.data());

        // Nothing is asked of windows that are not open.
        log.inspectorOpen = false;
        log.mediaBrowserOpen = false;
        // This really changes the front window, as the second one was still in front, so the empty
        // log is due to the two flags alone.
        tracker.focusWindowChanged(window->windowHandle());
        QCOMPARE(log.calls, QStringList());
        // cleanupTest ends only the first window, so the second is deleted here.
        delete second;
    }

    void closingTheMediaBrowserOnlyWhenItIsOpen()
    {
        // With the flag still false the call must leave no trace. The same call is logged once the
        // flag is set.
        window->CloseMediaBrowser();
        QCOMPARE(log.calls, QStringList());
        log.mediaBrowserOpen = true;
        window->CloseMediaBrowser();
        QCOMPARE(log.calls, QStringList({ "CloseMediaBrowser" }));
    }
};

// The class has Q_OBJECT in a .cpp file, so the .moc file has to be included after it to supply
// its meta-object code.
PW_TEST_MAIN(tst_DrawWindowLayout)
#include "tst_DrawWindowLayout.moc"
