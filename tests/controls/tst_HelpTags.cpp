// Help tags: the module hands tags to the framework's service, an empty text changes nothing, and the
// tag window of this platform sits just below the point, 15 pixels to its right, one tag at a time.
#include "controls/HelpTags.h"
#include "framework/HelpTagWindow.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

// Checks help tags at two levels. The first test calls the HelpTags functions and looks at what
// reaches the fake service, and the middle ones drive a HelpTagWindow directly. The last test
// joins both by putting the platform's own service in place and looking for its window among the
// application's top-level widgets. The installed service is shared state, so that test puts the
// fakes back before it ends. Time comes from the test timers, so nothing really waits.
class tst_HelpTags : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void moduleUsesTheService()
    {
        HelpTags::ShowTag(100, 200, QStringLiteral("Width: 20"));
        HelpTags::ShowTag(100, 200, QString());
        HelpTags::ShowTag(104, 200, QStringLiteral("Width: 24"));
        FakeHelpTags& tags = TestSupport::helpTags();
        // Three calls, two tags: the one with the empty text leaves no trace.
        QCOMPARE(tags.shown.size(), 2);
        QCOMPARE(tags.shown.last().x, 104);
        QCOMPARE(tags.shown.last().text, QStringLiteral("Width: 24"));
        QVERIFY(tags.visible);
        HelpTags::HideTag();
        QVERIFY(!tags.visible);
    }

    void tagWindow()
    {
        HelpTagWindow tag;
        tag.hideTag(); // nothing showing: nothing happens
        QVERIFY(!tag.isVisible());

        tag.showTag(100, 200, QStringLiteral("Höhe: 20"));
        QVERIFY(tag.isVisible());
        QCOMPARE(tag.pos(), QPoint(115, 200));
        QCOMPARE(tag.text(), QStringLiteral("Höhe: 20"));

        tag.showTag(140, 210, QStringLiteral("Width: 120"));
        QCOMPARE(tag.pos(), QPoint(155, 210));
        QCOMPARE(tag.text(), QStringLiteral("Width: 120"));

        tag.showTag(10, 10, QString());
        // An empty text neither moves nor hides the tag that is showing; 155 is still 140 + 15.
        QCOMPARE(tag.pos(), QPoint(155, 210));
        QVERIFY(tag.isVisible());

        tag.hideTag();
        QVERIFY(!tag.isVisible());
    }

    void tagGoesAwayAtTheNextClick()
    {
        QWidget window;
        window.resize(100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        HelpTagWindow tag;
        tag.showTag(10, 10, QStringLiteral("Left: 3"));
        // The click lands in another window, so the tag has to notice clicks beyond its own area.
        QTest::mouseClick(&window, Qt::LeftButton);
        QVERIFY(!tag.isVisible());
    }

    void tagGoesAwayAfterTenSeconds()
    {
        HelpTagWindow tag;
        tag.showTag(10, 10, QStringLiteral("Left: 3"));
        TestSupport::timers().advance(9999);
        QVERIFY(tag.isVisible());
        tag.showTag(10, 10, QStringLiteral("Left: 4")); // a new tag counts afresh
        // By now 19998 milliseconds have passed since the first tag but 9999 since the second. The
        // tag is still visible, so the first countdown was dropped; one more millisecond completes
        // the 10000 of the second.
        TestSupport::timers().advance(9999);
        QVERIFY(tag.isVisible());
        TestSupport::timers().advance(1);
        QVERIFY(!tag.isVisible());
    }

    void qtServiceShowsTheWindow()
    {
        Service<HelpTagDisplay>::install(nullptr); // the platform's own service
        HelpTags::ShowTag(100, 200, QStringLiteral("Top: 7"));
        // Hidden tag windows are left out, so the count of 1 means one tag on screen.
        const auto isTag = [](QWidget* w) { return qobject_cast<HelpTagWindow*>(w) && w->isVisible(); };
        QWidgetList shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (isTag(w))
                shown << w;
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first()->pos(), QPoint(115, 200));
        HelpTags::HideTag();
        // The pointer is still usable here because hiding keeps the window. Putting the fakes back
        // destroys it, so this check has to come first.
        QVERIFY(!shown.first()->isVisible());
        TestSupport::installFakes(); // the platform's service closes its window as it goes
        QVERIFY(std::none_of(QApplication::topLevelWidgets().cbegin(), QApplication::topLevelWidgets().cend(),
            [](QWidget* w) { return qobject_cast<HelpTagWindow*>(w); }));
    }
};

PW_TEST_MAIN(tst_HelpTags)
#include "tst_HelpTags.moc"
