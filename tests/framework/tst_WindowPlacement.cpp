// Where top-level windows stand: inside the screen's available area, tool windows opened beside the document
// (never over its tool bar) and kept in front of the document window they work on.
#include "framework/WindowPlacement.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QToolBar>
#include <QWidget>
#include <QWindow>

// Puts real widgets on the primary screen, calls the WindowPlacement functions and compares the
// resulting geometry, window attributes and transient parents. Table positions are relative to the
// available area and turned into screen coordinates inside each test, so the rows do not depend on
// where that area begins. Tests that look at frames or window handles first wait until the windows
// are exposed, since neither is settled before that.
class tst_WindowPlacement : public TestSupport::TestCase {
    Q_OBJECT

private Q_SLOTS:
    void windowsAreKeptInsideTheAvailableArea_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("placed"); // relative to the available area's top-left corner
        QTest::addColumn<QPoint>("kept");
        QTest::newRow("inside") << QSize(200, 100) << QPoint(40, 30) << QPoint(40, 30);
        // A kept value of -200 puts the 200 pixel wide window flush with the right edge. In an
        // area from 0 to 799 the expected x is 799 + 1 - 200 = 600, and the window covers 600 to
        // 799.
        QTest::newRow("off the right edge") << QSize(200, 100) << QPoint(5000, 30) << QPoint(-200, 30);
        QTest::newRow("off the bottom edge") << QSize(200, 100) << QPoint(40, 5000) << QPoint(40, -100);
        QTest::newRow("left of and above") << QSize(200, 100) << QPoint(-90, -60) << QPoint(0, 0);
        // When a window cannot fit, the top-left corner of the area wins and the far sides stick
        // out.
        QTest::newRow("larger than the area") << QSize(5000, 4000) << QPoint(50, 50) << QPoint(0, 0);
    }
    void windowsAreKeptInsideTheAvailableArea()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, placed);
        QFETCH(QPoint, kept);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // Negative "kept" coordinates count from the far edge.
        const QPoint expected(kept.x() < 0 ? available.right() + 1 + kept.x() : available.left() + kept.x(),
            kept.y() < 0 ? available.bottom() + 1 + kept.y() : available.top() + kept.y());
        QWidget window;
        window.resize(size);
        // The window is moved before it is shown, so it counts as placed; one never moved is left
        // alone, as the next test shows.
        window.move(available.topLeft() + placed);
        WindowPlacement::keepInsideScreen(window);
        QCOMPARE(window.pos(), expected);
        // Shown, the frame is what has to fit.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The first call already pulled the window inside, so it has to be put back at the
        // starting place before the shown case can be tested.
        window.move(available.topLeft() + placed);
        WindowPlacement::keepInsideScreen(window);
        const QRect frame = window.frameGeometry();
        if (size.width() < available.width() && size.height() < available.height())
            QVERIFY(available.contains(frame));
        else
            QCOMPARE(frame.topLeft(), available.topLeft());
        // The frame's thickness is not known here, so only its contact with the near edges is
        // checked: the frame touches the left edge exactly in the rows that expect x to be 0. The
        // next line does the same for the top.
        QCOMPARE(frame.left() == available.left(), kept.x() == 0);
        QCOMPARE(frame.top() == available.top(), kept.y() == 0);
    }

    void aWindowNeverPlacedIsLeftToTheWindowManager()
    {
        QWidget window;
        window.resize(5000, 100);
        WindowPlacement::keepInsideScreen(window);
        // Qt sets WA_Moved once a window is given a position, so its absence shows that no place
        // was forced on this one, although it is 5000 pixels wide.
        QVERIFY(!window.testAttribute(Qt::WA_Moved));
    }

    void aToolWindowOpensBesideTheDocument_data()
    {
        QTest::addColumn<QRect>("document"); // relative to the available area's top-left corner
        QTest::addColumn<QString>("side");
        QTest::newRow("room at the right") << QRect(20, 40, 300, 200) << "right";
        // In an area 800 wide the document starts at 800 - 400 = 400 and ends at 699. That leaves
        // 100 pixels at the right, too few for a tool of 120, but 400 at the left.
        QTest::newRow("room at the left only") << QRect(-400, 40, 300, 200) << "left";
        QTest::newRow("no room at either side") << QRect(0, 0, -1, 300) << "below the tool bar";
    }
    void aToolWindowOpensBesideTheDocument()
    {
        QFETCH(QRect, document);
        QFETCH(QString, side);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // A width of -1 fills the area; a negative left counts from the far edge.
        if (document.width() < 0)
            document.setWidth(available.width());
        // moveLeft keeps the width; setLeft would move only the left edge and change the size of
        // the document.
        if (document.left() < 0)
            document.moveLeft(available.width() + document.left());
        QMainWindow main;
        auto* bar = main.addToolBar(QStringLiteral("Commands"));
        bar->addAction(QStringLiteral("Save"));
        main.setCentralWidget(new QWidget);
        main.setGeometry(document.translated(available.topLeft()));
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QWidget tool(nullptr, Qt::Tool);
        tool.resize(120, 150);

        // The tool is given a control inside the window, not the window itself. The sides are
        // still measured from the frame of the whole main window, as the checks below show.
        WindowPlacement::placeBeside(tool, main.centralWidget());
        tool.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tool));

        const QRect frame = tool.frameGeometry();
        const QRect beside = main.frameGeometry();
        QVERIFY(available.contains(frame));
        // The tool bar's own coordinates begin at its corner, so they are mapped to the screen
        // before being compared with the frame.
        const QRect toolBar(bar->mapToGlobal(QPoint(0, 0)), bar->size());
        QVERIFY(!frame.intersects(toolBar));
        if (side == QLatin1String("right")) {
            // QRect::right() is the last column inside the rectangle, so right() + 1 means the
            // frames touch without a gap or an overlap.
            QCOMPARE(frame.left(), beside.right() + 1);
            QCOMPARE(frame.top(), beside.top());
        } else if (side == QLatin1String("left")) {
            QCOMPARE(frame.right(), beside.left() - 1);
            QCOMPARE(frame.top(), beside.top());
        } else {
            // The fallback lies over the document: against the right edge of the area, with its
            // top level with the central widget and so below the tool bar.
            QCOMPARE(frame.right(), available.right());
            QCOMPARE(frame.top(), main.centralWidget()->mapToGlobal(QPoint(0, 0)).y());
        }
    }

    void noShownDocumentLeavesTheToolToTheWindowManager()
    {
        QWidget hidden;
        QWidget tool(nullptr, Qt::Tool);
        // A document that exists but was never shown counts the same as null: neither call may
        // give the tool a position.
        WindowPlacement::placeBeside(tool, &hidden);
        WindowPlacement::placeBeside(tool, nullptr);
        QVERIFY(!tool.testAttribute(Qt::WA_Moved));
    }

    void aToolWindowFollowsTheFrontDocument()
    {
        QWidget first;
        QWidget second;
        QWidget tool(nullptr, Qt::Tool);
        // All three must be shown first, because windowHandle() is null until a widget has a
        // native window.
        for (QWidget* window : { &first, &second, &tool }) {
            window->resize(200, 100);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
        // The first window is made active so that the check further down can tell whether
        // keepAbove moved the activation elsewhere.
        first.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&first));
        tool.move(300, 200);
        const QPoint at = tool.pos();

        // A control inside the document names its window.
        auto* inside = new QWidget(&first);
        WindowPlacement::keepAbove(tool, inside);
        // The transient parent is what tells the window system which window the tool belongs in
        // front of. It has to be the top-level window, not the control that was passed.
        QCOMPARE(tool.windowHandle()->transientParent(), first.windowHandle());
        WindowPlacement::keepAbove(tool, &second);
        QCOMPARE(tool.windowHandle()->transientParent(), second.windowHandle());
        // Switching documents must not hide or move the tool, nor leave behind an attribute that
        // changes how it is shown next time.
        QVERIFY(tool.isVisible());
        QCOMPARE(tool.pos(), at);
        QVERIFY(!tool.testAttribute(Qt::WA_ShowWithoutActivating));
        // Activation changes arrive as events, so the comparison is retried for a while instead of
        // being made once.
        QTRY_COMPARE(QApplication::activeWindow(), &first);
        // No document leaves it as it was.
        WindowPlacement::keepAbove(tool, nullptr);
        QCOMPARE(tool.windowHandle()->transientParent(), second.windowHandle());
    }
};

PW_TEST_MAIN(tst_WindowPlacement)
#include "tst_WindowPlacement.moc"
