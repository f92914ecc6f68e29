// The tab strip's drag-hover switch: a drag resting over a tab selects it after the dwell period.
#include "controls/tabs/DragTimer.h"
#include "controls/tabs/TabDragger.h"
#include "controls/tabs/Tabs.h"
#include "support/Fakes.h"
#include "support/TabStripFixture.h"
#include "support/TestMain.h"

#include <QDragMoveEvent>
#include <QMimeData>
#include <QSignalSpy>

using TestSupport::TabStripFixture;

namespace {

void advance(int milliseconds)
{
    TestSupport::timers().advance(milliseconds);
}

void drag(QWidget* target, QEvent::Type type, int x, int y = 10)
{
    QMimeData mime;
    mime.setText(QStringLiteral("a dragged text"));
    if (type == QEvent::DragEnter) {
        QDragEnterEvent event(QPoint(x, y), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    } else if (type == QEvent::DragMove) {
        QDragMoveEvent event(QPoint(x, y), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    } else {
        QDragLeaveEvent event;
        QApplication::sendEvent(target, &event);
    }
}

// A drag coming into the strip at x and its first move to x2; the second message over one tab arms the timer.
void enter(QWidget* strip, int x, int x2)
{
    drag(strip, QEvent::DragEnter, x);
    drag(strip, QEvent::DragMove, x2);
}

struct ShownStrip : TabStripFixture {
    explicit ShownStrip(int left = 0)
        : TabStripFixture(304, 3, left)
    {
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
    }
    bool exposed = false;
    DragTimer& timer() const { return *strip->Dragger()->MyTimer; }
};

}

class tst_TabDragger : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void stripSetsUpTheTracker()
    {
        ShownStrip f;
        QVERIFY(f.exposed);
        QVERIFY(f.strip->Dragger());
        QCOMPARE(f.strip->Dragger()->TabBar, f.strip);
        QCOMPARE(f.timer().Mode(), 0);
        QCOMPARE(f.timer().Period(), 1000);
        QCOMPARE(TestSupport::dialogs().beeps, 0);
    }

    void restingOverATabSelectsItAfterThePeriod()
    {
        ShownStrip f;
        QVERIFY(f.exposed);
        QSignalSpy spy(f.strip, &Tabs::TabAction);
        enter(f.strip, 170, 170);
        QCOMPARE(f.timer().Mode(), 1);
        advance(999);
        QCOMPARE(spy.count(), 0);
        advance(1);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<std::shared_ptr<TabData>>(), f.strip->GetTab(2));
        QCOMPARE(f.strip->ActiveTabIndex(), 2);
        QCOMPARE(f.timer().Mode(), 0);
        QCOMPARE(f.timer().remainingTime(), -1);
    }

    void movingOverTheSameTabDoesNotRestartTheCountdown()
    {
        ShownStrip f;
        QVERIFY(f.exposed);
        f.timer().setPeriod(60000);
        enter(f.strip, 90, 91);
        QCOMPARE(f.timer().Mode(), 1);
        const int atArming = f.timer().remainingTime();
        advance(101);
        QVERIFY(f.timer().remainingTime() < atArming - 100);
        drag(f.strip, QEvent::DragMove, 95);
        drag(f.strip, QEvent::DragMove, 100);
        QVERIFY(f.timer().remainingTime() < atArming - 100);
    }

    void movingOnCancels_data()
    {
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("forgetsLastTab");
        QTest::newRow("another tab") << 90 << false;
        QTest::newRow("beside the tabs") << 260 << true;
        QTest::newRow("the arrow area") << 295 << true;
    }
    void movingOnCancels()
    {
        QFETCH(int, to);
        QFETCH(bool, forgetsLastTab);
        ShownStrip f;
        QVERIFY(f.exposed);
        enter(f.strip, 20, 22);
        QCOMPARE(f.timer().Mode(), 1);
        drag(f.strip, QEvent::DragMove, to);
        QCOMPARE(f.timer().Mode(), 0);
        QCOMPARE(f.timer().remainingTime(), -1);
        QCOMPARE(f.strip->Dragger()->LastTab == nullptr, forgetsLastTab);
    }

    void leavingKeepsItArmed()
    {
        ShownStrip f;
        QVERIFY(f.exposed);
        QSignalSpy spy(f.strip, &Tabs::TabAction);
        enter(f.strip, 90, 90);
        drag(f.strip, QEvent::DragMove, 90, 0); // on the strip's top edge: outside
        drag(f.strip, QEvent::DragLeave, 0);
        QCOMPARE(f.timer().Mode(), 1);
        advance(1000);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(f.strip->ActiveTabIndex(), 1);
    }

    void restingOverTheSelectedTabNotifiesAgain()
    {
        ShownStrip f;
        QVERIFY(f.exposed);
        f.timer().setPeriod(10);
        QSignalSpy spy(f.strip, &Tabs::TabAction);
        enter(f.strip, 10, 10);
        advance(10);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<std::shared_ptr<TabData>>(), f.strip->GetTab(0));
    }

    void lateTimerAfterRemoveTabSelectsNothing()
    {
        ShownStrip f;
        QVERIFY(f.exposed);
        QSignalSpy spy(f.strip, &Tabs::TabAction);
        enter(f.strip, 170, 170);
        std::weak_ptr<TabData> removed = f.strip->GetTab(2);
        f.strip->RemoveTab(2);
        f.timer().setPeriod(10);
        advance(10);
        QCOMPARE(f.timer().Mode(), 0);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(f.strip->ActiveTabIndex(), 0);
        QVERIFY(!removed.expired()); // the timer still held it, so it was never freed under it
    }

    void stripLeftOfTheWindowEdgeMapsRelativeToItself()
    {
        ShownStrip f(-1);
        QVERIFY(f.exposed);
        TabDragger& dragger = *f.strip->Dragger();
        const QPoint origin = f.strip->mapToGlobal(QPoint(0, 0));
        QVERIFY(dragger.Dragging(TabDragger::InWindow, origin + QPoint(80, 5)));
        QCOMPARE(dragger.CurrentTab, f.strip->GetTab(1));
        QVERIFY(dragger.Dragging(TabDragger::InWindow, origin + QPoint(79, 5)));
        QCOMPARE(dragger.CurrentTab, f.strip->GetTab(0));
    }

    void ignoredMessages()
    {
        ShownStrip f;
        QVERIFY(f.exposed);
        TabDragger& dragger = *f.strip->Dragger();
        const QPoint inside = f.strip->mapToGlobal(QPoint(20, 5));
        QVERIFY(!dragger.Dragging(TabDragger::EnterWindow, inside));
        QVERIFY(!dragger.Dragging(TabDragger::InWindow, f.strip->mapToGlobal(QPoint(0, 5))));
        QVERIFY(!dragger.CurrentTab);
        f.strip->hide();
        QVERIFY(!dragger.Dragging(TabDragger::InWindow, inside));
        QVERIFY(!dragger.LastTab);
    }
};

PW_TEST_MAIN(tst_TabDragger)
#include "tst_TabDragger.moc"
