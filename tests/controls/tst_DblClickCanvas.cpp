// Double clicks on the canvas base: the interval between the two releases, the distance between the two
// presses, the order of events, and a press the subclass refuses. Real widget events, scripted clock.
#include "controls/DblClickCanvas.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

namespace {

class RecordingCanvas : public DblClickCanvas {
public:
    QStringList events;
    bool acceptPress = true;

protected:
    bool MouseDown(int32_t x, int32_t y) override
    {
        events << QStringLiteral("MouseDown %1,%2").arg(x).arg(y);
        return acceptPress;
    }
    void MouseUp(int32_t x, int32_t y) override { events << QStringLiteral("MouseUp %1,%2").arg(x).arg(y); }
    void DoubleClick(int32_t x, int32_t y) override { events << QStringLiteral("DoubleClick %1,%2").arg(x).arg(y); }
};

}

class tst_DblClickCanvas : public TestSupport::TestCase {
    Q_OBJECT
    std::unique_ptr<RecordingCanvas> canvas;

    void click(const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(canvas.get(), button, {}, at);
    }
    int doubleClicks() const { return int(canvas->events.filter(QStringLiteral("DoubleClick")).size()); }

protected:
    void initTest() override
    {
        TestSupport::clock().doubleClick = 30;
        canvas = std::make_unique<RecordingCanvas>();
        canvas->resize(200, 200);
        canvas->show();
        QVERIFY(QTest::qWaitForWindowExposed(canvas.get()));
    }

    void cleanupTest() override { canvas.reset(); }

private Q_SLOTS:
    void doubleClickOrder()
    {
        click(QPoint(20, 30));
        TestSupport::clock().advance(10);
        click(QPoint(20, 30));
        QCOMPARE(canvas->events,
            (QStringList {
                "MouseDown 20,30", "MouseUp 20,30", "MouseDown 20,30", "DoubleClick 20,30", "MouseUp 20,30" }));
    }

    void secondClick_data()
    {
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<bool>("isDouble");
        QTest::newRow("same point, exactly the interval") << QPoint(0, 0) << 30 << true;
        QTest::newRow("same point, one tick late") << QPoint(0, 0) << 31 << false;
        QTest::newRow("5 right") << QPoint(5, 0) << 1 << false;
        QTest::newRow("5 down") << QPoint(0, 5) << 1 << false;
        QTest::newRow("5 left") << QPoint(-5, 0) << 1 << false;
        QTest::newRow("4 right, 4 down") << QPoint(4, 4) << 1 << true;
        QTest::newRow("4 left, 4 up") << QPoint(-4, -4) << 1 << true;
    }
    void secondClick()
    {
        QFETCH(QPoint, offset);
        QFETCH(int, elapsed);
        QFETCH(bool, isDouble);
        click(QPoint(50, 50));
        TestSupport::clock().advance(elapsed);
        click(QPoint(50, 50) + offset);
        QCOMPARE(doubleClicks(), isDouble ? 1 : 0);
    }

    void pressFarAwayStartsANewSequence()
    {
        click(QPoint(50, 50));
        TestSupport::clock().advance(5);
        click(QPoint(55, 50)); // not a double click; its release starts the next sequence
        TestSupport::clock().advance(25);
        click(QPoint(55, 50)); // 30 ticks after the first release, 25 after the second
        QCOMPARE(doubleClicks(), 1);
        QCOMPARE(canvas->events.at(5), QStringLiteral("DoubleClick 55,50"));
    }

    void aThirdQuickClickIsAnotherDoubleClick()
    {
        click(QPoint(50, 50));
        TestSupport::clock().advance(10);
        click(QPoint(52, 50));
        TestSupport::clock().advance(10);
        click(QPoint(54, 50)); // 4 pixels from the press before, 20 ticks after the first release
        QCOMPARE(doubleClicks(), 2);
        TestSupport::clock().advance(11); // 31 ticks after the release that began the sequence
        click(QPoint(54, 50));
        QCOMPARE(doubleClicks(), 2);
    }

    void firstClickOnAYoungClockIsSingle()
    {
        // The tick clock counts from the program's start; the first release must not count as the
        // second half of a double click that never began.
        TestSupport::clock().now = 3;
        click(QPoint(0, 0));
        QCOMPARE(doubleClicks(), 0);
        TestSupport::clock().advance(10);
        click(QPoint(0, 0));
        QCOMPARE(doubleClicks(), 1);
    }

    void refusedPressGetsNoRelease()
    {
        canvas->acceptPress = false;
        click(QPoint(20, 20));
        TestSupport::clock().advance(5);
        click(QPoint(20, 20));
        QCOMPARE(canvas->events, (QStringList { "MouseDown 20,20", "MouseDown 20,20" }));
        canvas->acceptPress = true;
        click(QPoint(20, 20)); // nothing released before, so no sequence to complete
        QCOMPARE(canvas->events.mid(2), (QStringList { "MouseDown 20,20", "MouseUp 20,20" }));
    }

    // Qt may report the second press of a double click as a press followed by a double-click event, or
    // as the double-click event alone; both are one press.
    void qtDoubleClickEventIsOnePress_data()
    {
        QTest::addColumn<bool>("pressFirst");
        QTest::newRow("press, then double-click event") << true;
        QTest::newRow("double-click event alone") << false;
    }
    void qtDoubleClickEventIsOnePress()
    {
        QFETCH(bool, pressFirst);
        const QPoint at(30, 30);
        click(at);
        if (pressFirst)
            QTest::mousePress(canvas.get(), Qt::LeftButton, {}, at);
        QMouseEvent dbl(
            QEvent::MouseButtonDblClick, at, canvas->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas.get(), &dbl);
        QTest::mouseRelease(canvas.get(), Qt::LeftButton, {}, at);
        QCOMPARE(canvas->events,
            (QStringList {
                "MouseDown 30,30", "MouseUp 30,30", "MouseDown 30,30", "DoubleClick 30,30", "MouseUp 30,30" }));
    }

    void secondButtonBelongsToTheSameClick()
    {
        QTest::mousePress(canvas.get(), Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mousePress(canvas.get(), Qt::RightButton, {}, QPoint(12, 10));
        QTest::mouseRelease(canvas.get(), Qt::RightButton, {}, QPoint(12, 10));
        QTest::mouseRelease(canvas.get(), Qt::LeftButton, {}, QPoint(14, 10));
        QCOMPARE(canvas->events, (QStringList { "MouseDown 10,10", "MouseUp 14,10" }));
    }
};

PW_TEST_MAIN(tst_DblClickCanvas)
#include "tst_DblClickCanvas.moc"
