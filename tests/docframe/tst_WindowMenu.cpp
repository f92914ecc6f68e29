// The Window menu: one entry per document window in opening order, titles kept current, the front one
// checked, closed windows' entries gone at the next display; Minimize and Zoom with the choice of screen.
#include "DocFrameFixture.h"
#include "docframe/WindowMenuManager.h"

#include <QScreen>

namespace {

// Adds " *" to the text of a checked entry, so that a single list comparison covers titles, order
// and check mark.
QStringList menuTexts()
{
    QStringList texts;
    MenuItem* menu = DocFrame::menuItem(QStringLiteral("WindowMenu"));
    for (int i = 0; i < menu->Count(); ++i)
        texts << menu->Item(i)->Text() + (menu->Item(i)->Checked() ? QStringLiteral(" *") : QString());
    return texts;
}

// These six entries stand before the windows, so the first window has index 6. The calls of mid(6)
// and Item(6) below depend on that number and must change with this list.
const QStringList kFixed { QStringLiteral("Minimize"), QStringLiteral("Zoom"), QStringLiteral("Bring All To Front"),
    QStringLiteral("-"), QStringLiteral("Show Media Browser"), QStringLiteral("-") };

}

// The tests open document windows, bring one to the front and run the enabling pass, which is when
// the Window menu takes in new titles, the check mark and closed windows. Reading the menu before
// and after the pass shows what waits for the next display. Zoom and Minimize are tried on real
// windows, while the choice of screen is tested with plain rectangles.
class tst_WindowMenu : public DocFrame::SessionTest {
    Q_OBJECT

private Q_SLOTS:
    void threeWindowsAreListedInOpeningOrderWithTheFrontOneChecked()
    {
        TestDocWindow* one = DocFrame::newWindow(QStringLiteral("One"));
        TestDocWindow* two = DocFrame::newWindow(QStringLiteral("Two"));
        TestDocWindow* three = DocFrame::newWindow(QStringLiteral("Three"));
        DocFrame::activate(two);
        MenuModel& model = Service<MenuModel>::get();
        model.runEnablingPass();
        QCOMPARE(menuTexts(),
            kFixed + QStringList({ QStringLiteral("One"), QStringLiteral("Two *"), QStringLiteral("Three") }));

        // Save As renames the entry at the next display.
        TestSupport::dialogs().fileAnswers.enqueue(mSession->path(QStringLiteral("renamed.zplw")));
        two->_FileSaveAs_Action();
        // The save has already given the window its new title, but the entry keeps the old text
        // until the pass below. Of the last two entries, the first belongs to the second window.
        QCOMPARE(menuTexts().last(2).first(), QStringLiteral("Two *"));
        model.runEnablingPass();
        QCOMPARE(menuTexts().mid(6),
            QStringList({ QStringLiteral("One"), QStringLiteral("renamed.zplw *"), QStringLiteral("Three") }));

        // A closed window's entry stays until the next display.
        one->close();
        // Six fixed entries and three windows, the closed one included.
        QCOMPARE(menuTexts().size(), 9);
        DocFrame::activate(three);
        model.runEnablingPass();
        QCOMPARE(menuTexts().mid(6), QStringList({ QStringLiteral("renamed.zplw"), QStringLiteral("Three *") }));

        // Choosing an entry brings its window to the front.
        QVERIFY(!model.dispatch(DocFrame::menuItem(QStringLiteral("WindowMenu"))->Item(6)));
        // Activation goes through the window system and may come later, so the check is repeated
        // until it holds or times out.
        QTRY_COMPARE(QApplication::activeWindow(), two);
    }

    void minimizeAndZoomAreEnabledForTheFrontWindow()
    {
        TestDocWindow* window = DocFrame::newWindow();
        DocFrame::activate(window);
        Service<MenuModel>::get().runEnablingPass();
        QVERIFY(DocFrame::menuItem(QStringLiteral("WindowMInimize"))->Enabled());
        QVERIFY(DocFrame::menuItem(QStringLiteral("WindowZoom"))->Enabled());
        // With CustomizeWindowHint only the named parts remain, so the window has no maximize
        // button and Zoom is disabled, while Minimize stays enabled. Setting the flags also hides
        // the window, hence the second activate().
        window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        DocFrame::activate(window);
        Service<MenuModel>::get().runEnablingPass();
        QVERIFY(!DocFrame::menuItem(QStringLiteral("WindowZoom"))->Enabled());
        QVERIFY(DocFrame::menuItem(QStringLiteral("WindowMInimize"))->Enabled());
    }

    void zoomFillsTheAvailableAreaAndTwiceRestoresTheFrame()
    {
        TestDocWindow* window = DocFrame::newWindow();
        // An uneven position and size, so that the restored geometry cannot match a default by
        // chance.
        window->setGeometry(37, 81, 311, 207);
        const QRect before = window->geometry();
        DocFrame::activate(window);
        MenuModel& model = Service<MenuModel>::get();
        model.runEnablingPass();
        model.dispatch(DocFrame::menuItem(QStringLiteral("WindowZoom")));
        // The whole available area: no strip is left free above the window.
        QCOMPARE(window->frameGeometry(), QGuiApplication::primaryScreen()->availableGeometry());
        QVERIFY(window->IsZoomed);
        model.dispatch(DocFrame::menuItem(QStringLiteral("WindowZoom")));
        // The first Zoom has to remember the geometry, because the second one restores exactly
        // that.
        QCOMPARE(window->geometry(), before);
        QVERIFY(!window->IsZoomed);
    }

    void minimizeMinimizesWhenAllowed()
    {
        TestDocWindow* window = DocFrame::newWindow();
        window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        window->show();
        window->_WindowMinimize_Action();
        // The action itself looks at the window's flags: without a minimize button it does
        // nothing, although the test above shows the menu entry enabled for such a window.
        QVERIFY(!window->isMinimized());
        // With Qt::Window alone, Qt adds the usual title bar buttons, the minimize button among
        // them.
        window->setWindowFlags(Qt::Window);
        window->show();
        window->_WindowMinimize_Action();
        QVERIFY(window->isMinimized());
    }

    void findBestScreen_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<int>("best");
        // The screens span x from 0 to 1000 and from 1000 to 2000, and the lower one y from 800 to
        // 1600. A screen comes into question when the window's top lies within its height, and the
        // larger horizontal overlap then decides.
        const QRect main(0, 0, 1000, 800);
        const QRect right(1000, 0, 1000, 800);
        const QRect below(0, 800, 1000, 800);
        QTest::newRow("one screen") << QRect(5000, 5000, 10, 10) << QList<QRect> { main } << 0;
        QTest::newRow("top in the second screen") << QRect(1200, 100, 300, 300) << QList<QRect> { main, right } << 1;
        // The window spans x from 900 to 1200, with 100 pixels on the first screen and 200 on the
        // second. In the next row 800 to 1100 gives 200 and 100, and then 900 to 1100 gives 100
        // each, where the later screen wins.
        QTest::newRow("mostly on the second") << QRect(900, 100, 300, 300) << QList<QRect> { main, right } << 1;
        QTest::newRow("mostly on the first") << QRect(800, 100, 300, 300) << QList<QRect> { main, right } << 0;
        QTest::newRow("equal overlap takes the higher index")
            << QRect(900, 100, 200, 300) << QList<QRect> { main, right } << 1;
        // A top at -50 lies in no screen, so the first one is taken although the window stands
        // over the second. A window beside all screens, as in the last row, gets the first one
        // too.
        QTest::newRow("top above every screen") << QRect(1200, -50, 300, 300) << QList<QRect> { main, right } << 0;
        QTest::newRow("top in the lower screen") << QRect(100, 900, 300, 300) << QList<QRect> { main, below } << 1;
        QTest::newRow("no horizontal overlap") << QRect(3000, 100, 300, 300) << QList<QRect> { main, right } << 0;
    }
    void findBestScreen()
    {
        QFETCH(QRect, window);
        QFETCH(QList<QRect>, screens);
        QFETCH(int, best);
        // The screens are passed in as rectangles, so the rows need no second monitor.
        QCOMPARE(WindowMenuManager::FindBestScreen(window, screens), best);
    }

    void theEntryWithoutAWindowGoesAtTheFirstDisplay()
    {
        // Seven are the six fixed entries and one more that belongs to no window. The enabling
        // pass removes it, and the fixed entries remain.
        QCOMPARE(DocFrame::menuItem(QStringLiteral("WindowMenu"))->Count(), 7);
        Service<MenuModel>::get().runEnablingPass();
        QCOMPARE(menuTexts(), kFixed);
    }
};

PW_TEST_MAIN(tst_WindowMenu)
#include "tst_WindowMenu.moc"
