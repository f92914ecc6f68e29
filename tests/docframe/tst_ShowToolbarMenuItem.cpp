// View > Show Toolbar follows the front window's tool bar, and the smoothly resizing window keeps its
// anchor and can lose and regain its minimize button.
#include "DocFrameFixture.h"
#include "docframe/SmoothWindow.h"

#include <QToolBar>

namespace {

// Fetches the entry by its name at each use, so that the tests keep no pointer to it.
MenuItem* item()
{
    return DocFrame::menuItem(QStringLiteral("ViewShowToolbar"));
}

}

// The enabling pass works out the state and text of the menu entry from the front window. Each
// menu test therefore activates its window, if it has one, and runs the pass before it reads the
// entry. The SmoothWindow tests need no menu and work on a window of their own.
class tst_ShowToolbarMenuItem : public DocFrame::SessionTest {
    Q_OBJECT

private Q_SLOTS:
    void noWindowDisablesIt()
    {
        Service<MenuModel>::get().runEnablingPass();
        QVERIFY(!item()->Enabled());
        QCOMPARE(item()->Text(), QStringLiteral("Show Toolbar"));
        QCOMPARE(item()->keySequence(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T));
    }

    void aWindowWithoutAToolbarDisablesIt()
    {
        TestDocWindow* window = DocFrame::newWindow();
        DocFrame::activate(window);
        Service<MenuModel>::get().runEnablingPass();
        QVERIFY(!item()->Enabled());
        // Without a tool bar the text is the same as for a hidden one, so only Enabled() tells the
        // two cases apart.
        QCOMPARE(item()->Text(), QStringLiteral("Show Toolbar"));
    }

    void itTogglesTheFrontWindowsToolbar()
    {
        TestDocWindow* window = DocFrame::newWindow();
        QToolBar* toolbar = window->addToolBar(QStringLiteral("Document"));
        DocFrame::activate(window);
        MenuModel& model = Service<MenuModel>::get();
        model.runEnablingPass();
        QVERIFY(item()->Enabled());
        // The text names what the next choice will do: a visible tool bar gives "Hide Toolbar".
        QCOMPARE(item()->Text(), QStringLiteral("Hide Toolbar"));
        QVERIFY(model.dispatch(item()));
        // isHidden() reports the explicit hiding of the tool bar itself, whatever the state of its
        // window.
        QVERIFY(toolbar->isHidden());
        model.runEnablingPass();
        QCOMPARE(item()->Text(), QStringLiteral("Show Toolbar"));
        QVERIFY(item()->Enabled());
        QVERIFY(model.dispatch(item()));
        QVERIFY(!toolbar->isHidden());
    }

    void smoothResizeKeepsTheAnchor_data()
    {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<QRect>("expected");
        // The height grows from 200 to 320. Anchors 1 and 4 keep the top at 100. Anchor 3 keeps
        // the bottom edge at 100 + 200 = 300, so the top moves to 300 - 320 = -20.
        QTest::newRow("top-right corner") << 1 << QRect(200, 100, 300, 320);
        QTest::newRow("bottom-right corner") << 3 << QRect(200, -20, 300, 320);
        QTest::newRow("top edge, width split") << 4 << QRect(200, 100, 300, 320);
    }
    void smoothResizeKeepsTheAnchor()
    {
        QFETCH(int, anchor);
        QFETCH(QRect, expected);
        SmoothWindow window;
        window.setGeometry(200, 100, 300, 200);
        window.SmoothResize(0, 120, anchor);
        QCOMPARE(window.geometry(), expected);
        window.setGeometry(200, 100, 300, 200);
        // The rows above leave the width alone, so the split is checked here: 10 more pixels go
        // half to each side, and x moves from 200 to 195.
        window.SmoothResize(10, 0, 4);
        QCOMPARE(window.geometry(), QRect(195, 100, 310, 200));
    }

    void makeRect()
    {
        const QByteArray rect = SmoothWindow::MakeRect(10, 20, 30, 40);
        QCOMPARE(rect.size(), 8);
        const auto* values = reinterpret_cast<const int16_t*>(rect.constData());
        // The arguments are left, top, width and height, but the eight bytes hold four 16-bit
        // values in the order top, left, bottom, right: 20, 10, 20 + 40 = 60 and 10 + 30 = 40.
        QCOMPARE(QList<int>({ values[0], values[1], values[2], values[3] }), QList<int>({ 20, 10, 60, 40 }));
    }

    void minimizeButtonOffAndOnAgain()
    {
        SmoothWindow window;
        // An unrelated flag, set to show that changing the button leaves the other flags alone.
        window.setWindowFlag(Qt::WindowStaysOnTopHint);
        // Shown before the change, because Qt hides a visible window when its flags are set anew.
        // setMinimizeButton() has to bring it back, which the isVisible() checks prove.
        window.show();
        window.setMinimizeButton(false);
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(window.isVisible());
        window.setMinimizeButton(true);
        QVERIFY(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window.isVisible());
    }
};

PW_TEST_MAIN(tst_ShowToolbarMenuItem)
#include "tst_ShowToolbarMenuItem.moc"
