// Escape typed into the windows a person dismisses (the tip, About, Preferences) closes them as Ctrl+W does,
// wherever the focus stands in them, and the document window behind stays.
#include "AppFixture.h"

#include "core/Settings.h"
#include "docwindow/WNDDrawWindow.h"
#include "feedback/AboutWindow.h"
#include "feedback/WNDNotesWarning.h"
#include "support/MenuTesting.h"

#include <QCheckBox>
#include <QSlider>
#include <QTextEdit>

// Opens each dismissable window in turn, sends Escape to the widget that should hold the focus and
// checks that only that window goes. Each data row is a plain string that open() reads twice: its
// start picks the window and its end picks the widget inside it. The test method then activates
// the window, types the key into the returned widget and looks at the document list and the tip
// setting. The fixture is set up and torn down around each row, so rows do not share an
// application state on purpose.
class tst_EscapeCloses : public TestSupport::TestCase {
    Q_OBJECT
protected:
    void initTest() override { f.setUp(); }
    void cleanupTest() override
    {
        delete AboutWindow::instance();
        // Deferred deletions normally wait for an event loop to come round, so they are flushed
        // here, while the fixture still stands, and no window outlives it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f.tearDown();
    }

private:
    AppFixture f;

    // Opens the window and answers the widget that has the focus for Escape.
    static QWidget* open(const QString& which, QPointer<QWidget>& window)
    {
        // For example "tip, box ticked" starts with "tip" and ends with "ticked", so the tip is
        // shown, its box clicked and the box returned. Text that starts with neither "tip" nor
        // "about" falls through to the preferences.
        if (which.startsWith(QLatin1String("tip"))) {
            WNDNotesWarning* tip = WNDNotesWarning::instance();
            tip->setFadeMilliseconds(0);
            // The number 7 must match the one escapeClosesTheWindow passes to Settings::HideTip.
            tip->ShowTip(7, WNDNotesWarning::Lightbulb, QStringLiteral("Guides snap the shapes."));
            window = tip;
            if (which.endsWith(QLatin1String("ticked"))) {
                auto* box = tip->findChild<QCheckBox*>(QStringLiteral("chkHideTip"));
                // The click lands near the left edge because a checkbox wider than its label does
                // not react in its empty part, which its centre might hit.
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
                return box;
            }
            return tip;
        }
        if (which.startsWith(QLatin1String("about"))) {
            AboutWindow* about = AboutWindow::instance();
            const bool credits = which.endsWith(QLatin1String("credits"));
            about->Show(credits);
            window = about;
            if (credits) {
                auto* field = about->findChild<QTextEdit*>(QStringLiteral("EditAppCredits"));
                field->setFocus();
                return field;
            }
            return about;
        }
        WNDPreferences* preferences = WNDPreferences::instance();
        preferences->show();
        window = preferences;
        if (which.endsWith(QLatin1String("slider"))) {
            // Focus asked for before the window is active is remembered by Qt and takes effect on
            // activation, which the callers bring about with showActive.
            preferences->SLDTransparency->setFocus();
            return preferences->SLDTransparency;
        }
        return preferences;
    }

private Q_SLOTS:
    void escapeClosesTheWindow_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("tip") << "tip";
        QTest::newRow("tip, box ticked") << "tip, box ticked";
        QTest::newRow("about") << "about";
        QTest::newRow("about, in the credits") << "about, in the credits";
        QTest::newRow("preferences") << "preferences";
        QTest::newRow("preferences, on the slider") << "preferences, on the slider";
    }
    void escapeClosesTheWindow()
    {
        QFETCH(QString, which);
        f.app->Start({});
        auto* map = qobject_cast<WNDDrawWindow*>(AppFixture::documents().value(0));
        QVERIFY(map);
        QVERIFY(showActive(map));
        // Closing may delete the window as well as hide it; the QPointer turns null then, so the
        // check after the key does not touch a dead object.
        QPointer<QWidget> window;
        QWidget* focus = open(which, window);
        QVERIFY(showActive(window));

        QTest::keyClick(focus, Qt::Key_Escape);

        // Retried for a while, since the closing may need further turns of the event loop.
        QTRY_VERIFY(!window || !window->isVisible());
        QCOMPARE(AppFixture::documents(), QList<DocumentWindow*>({ map }));
        QVERIFY(map->isVisible());
        // The tip's box is honoured as by its OK button.
        QCOMPARE(Settings::HideTip(7).value(), which.endsWith(QLatin1String("ticked")));
    }

    void escapeWithAModifierLeavesTheWindow()
    {
        f.app->Start({});
        QPointer<QWidget> window;
        QWidget* focus = open(QStringLiteral("preferences"), window);
        QVERIFY(showActive(window));
        QTest::keyClick(focus, Qt::Key_Escape, Qt::ShiftModifier);
        // Gives a close that was only posted the chance to happen, otherwise the window could pass
        // as still open too early.
        QCoreApplication::processEvents();
        QVERIFY(window && window->isVisible());
    }
};

PW_TEST_MAIN(tst_EscapeCloses)
#include "tst_EscapeCloses.moc"
