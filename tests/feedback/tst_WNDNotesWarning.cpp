// The tip window: what it shows, the per-tip "don't show again" preference, and its fades.
#include "core/Preferences.h"
#include "core/Settings.h"
#include "feedback/WNDNotesWarning.h"
#include "framework/Services.h"
#include "support/Controls.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using TestSupport::control;

namespace {

bool hasIcon(WNDNotesWarning& tip)
{
    return !control<QLabel>(tip, "Canvas1")->pixmap().isNull();
}

// A new tip window whose fades take no time.
WNDNotesWarning* quickTip()
{
    WNDNotesWarning* tip = WNDNotesWarning::instance();
    tip->setFadeMilliseconds(0);
    return tip;
}

}

class TestWNDNotesWarning : public TestSupport::TestCase {
    Q_OBJECT
protected:
    void initTest() override
    {
        Service<Preferences::Memory>::reset();
        Preferences::TestSetup();
    }
    void cleanupTest() override
    {
        // Let windows closed by the test go.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private Q_SLOTS:
    void showsTheTipWithItsIcon_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("icon");
        QTest::newRow("lightbulb") << 0 << true;
        QTest::newRow("caution") << 1 << true;
        QTest::newRow("question") << 2 << true;
        QTest::newRow("3 has none") << 3 << false;
        QTest::newRow("-1 has none") << -1 << false;
    }
    void showsTheTipWithItsIcon()
    {
        QFETCH(int, kind);
        QFETCH(bool, icon);
        QPointer<WNDNotesWarning> tip = quickTip();
        tip->ShowTip(1, kind, QStringLiteral("Polygons become rectangles."));
        QVERIFY(tip->isVisible());
        QCOMPARE(tip->windowTitle(), QStringLiteral("Note!"));
        QCOMPARE(tip->size(), QSize(332, 205));
        QCOMPARE(
            control<QPlainTextEdit>(*tip, "EditField1")->toPlainText(), QStringLiteral("Polygons become rectangles."));
        QCOMPARE(control<QLabel>(*tip, "StaticText1")->text(), QStringLiteral("Did You Know?!"));
        QCOMPARE(control<QPushButton>(*tip, "PushButton1")->text(), QStringLiteral("OK"));
        QVERIFY(!control<QCheckBox>(*tip, "chkHideTip")->isChecked());
        QCOMPARE(hasIcon(*tip), icon);
        // A missing icon file would have asked the program to quit.
        QVERIFY(TestSupport::desktop().quitRequests.isEmpty());
        QVERIFY(!(tip->windowFlags() & Qt::WindowCloseButtonHint));
        control<QPushButton>(*tip, "PushButton1")->click();
        QTRY_VERIFY(tip.isNull());
    }

    void okWithTheBoxTurnsThatTipOff()
    {
        QPointer<WNDNotesWarning> tip = quickTip();
        tip->ShowTip(1, 1, QStringLiteral("one"));
        control<QCheckBox>(*tip, "chkHideTip")->setChecked(true);
        control<QPushButton>(*tip, "PushButton1")->click();
        QTRY_VERIFY(tip.isNull());
        QCOMPARE(Settings::HideTip(1).value(), true);

        // Tip 1 closes without showing; tip 2 still shows, in a new window with the box unchecked.
        tip = quickTip();
        tip->ShowTip(1, 1, QStringLiteral("one"));
        QTRY_VERIFY(tip.isNull());
        tip = quickTip();
        tip->ShowTip(2, 1, QStringLiteral("two"));
        QVERIFY(tip->isVisible());
        QVERIFY(!control<QCheckBox>(*tip, "chkHideTip")->isChecked());
        QCOMPARE(control<QPlainTextEdit>(*tip, "EditField1")->toPlainText(), QStringLiteral("two"));
        control<QPushButton>(*tip, "PushButton1")->click();
        QTRY_VERIFY(tip.isNull());
        QCOMPARE(Settings::HideTip(2).value(), false);
        QCOMPARE(Settings::HideTip(1).value(), true);
    }

    void fadesRunWithoutHoldingUpTheCaller()
    {
        QPointer<WNDNotesWarning> tip = WNDNotesWarning::instance();
        tip->ShowTip(2, 0, QStringLiteral("fading"));
        // ShowTip has returned while the fade-in has hardly begun.
        QVERIFY(tip->isVisible());
        QVERIFY(tip->windowOpacity() < 0.5);
        QTRY_COMPARE(tip->windowOpacity(), 1.0);

        control<QCheckBox>(*tip, "chkHideTip")->setChecked(true);
        control<QPushButton>(*tip, "PushButton1")->click();
        // The choice is stored at once; the window stays until its fade-out ends.
        QCOMPARE(Settings::HideTip(2).value(), true);
        QVERIFY(!tip.isNull());
        QVERIFY(tip->isVisible());
        QVERIFY(tip->windowOpacity() > 0.5);
        // A second OK during the fade changes nothing, and a new tip gets a window of its own.
        control<QPushButton>(*tip, "PushButton1")->click();
        QVERIFY(WNDNotesWarning::instance() != tip.data());
        delete WNDNotesWarning::instance();
        QTRY_VERIFY(tip.isNull());
    }

    void quittingStoresTheChoiceAndLetsTheWindowGo()
    {
        QPointer<WNDNotesWarning> tip = WNDNotesWarning::instance();
        tip->ShowTip(1, 1, QStringLiteral("one"));
        control<QCheckBox>(*tip, "chkHideTip")->setChecked(true);
        // The application's quit closes every window and gives up when one refuses.
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
        QVERIFY(quit.isAccepted());
        QVERIFY(tip.isNull() || !tip->isVisible());
        QCOMPARE(Settings::HideTip(1).value(), true);
        QTRY_VERIFY(tip.isNull());
    }
};

PW_TEST_MAIN(TestWNDNotesWarning)
#include "tst_WNDNotesWarning.moc"
