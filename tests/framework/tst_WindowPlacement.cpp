// Where top-level windows stand: inside the screen's available area, and tool windows kept in front of the
// document window they work on.
#include "framework/WindowPlacement.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

class tst_WindowPlacement : public TestSupport::TestCase {
    Q_OBJECT

private Q_SLOTS:
    void windowsAreKeptInsideTheAvailableArea_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("placed"); // relative to the available area's top-left corner
        QTest::addColumn<QPoint>("kept");
        QTest::newRow("inside") << QSize(200, 100) << QPoint(40, 30) << QPoint(40, 30);
        QTest::newRow("off the right edge") << QSize(200, 100) << QPoint(5000, 30) << QPoint(-200, 30);
        QTest::newRow("off the bottom edge") << QSize(200, 100) << QPoint(40, 5000) << QPoint(40, -100);
        QTest::newRow("left of and above") << QSize(200, 100) << QPoint(-90, -60) << QPoint(0, 0);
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
        window.move(available.topLeft() + placed);
        WindowPlacement::keepInsideScreen(window);
        QCOMPARE(window.pos(), expected);
        // Shown, the frame is what has to fit.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.move(available.topLeft() + placed);
        WindowPlacement::keepInsideScreen(window);
        const QRect frame = window.frameGeometry();
        if (size.width() < available.width() && size.height() < available.height())
            QVERIFY(available.contains(frame));
        else
            QCOMPARE(frame.topLeft(), available.topLeft());
        QCOMPARE(frame.left() == available.left(), kept.x() == 0);
        QCOMPARE(frame.top() == available.top(), kept.y() == 0);
    }

    void aWindowNeverPlacedIsLeftToTheWindowManager()
    {
        QWidget window;
        window.resize(5000, 100);
        WindowPlacement::keepInsideScreen(window);
        QVERIFY(!window.testAttribute(Qt::WA_Moved));
    }

    void aToolWindowFollowsTheFrontDocument()
    {
        QWidget first;
        QWidget second;
        QWidget tool(nullptr, Qt::Tool);
        for (QWidget* window : { &first, &second, &tool }) {
            window->resize(200, 100);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
        first.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&first));
        tool.move(300, 200);
        const QPoint at = tool.pos();

        // A control inside the document names its window.
        auto* inside = new QWidget(&first);
        WindowPlacement::keepAbove(tool, inside);
        QCOMPARE(tool.windowHandle()->transientParent(), first.windowHandle());
        WindowPlacement::keepAbove(tool, &second);
        QCOMPARE(tool.windowHandle()->transientParent(), second.windowHandle());
        QVERIFY(tool.isVisible());
        QCOMPARE(tool.pos(), at);
        QVERIFY(!tool.testAttribute(Qt::WA_ShowWithoutActivating));
        QTRY_COMPARE(QApplication::activeWindow(), &first);
        // No document leaves it as it was.
        WindowPlacement::keepAbove(tool, nullptr);
        QCOMPARE(tool.windowHandle()->transientParent(), second.windowHandle());
    }
};

PW_TEST_MAIN(tst_WindowPlacement)
#include "tst_WindowPlacement.moc"
