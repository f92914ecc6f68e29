// The single-instance windows held in one place: the reset between tests (and at the end of the program) closes
// and forgets every one of them, and the next ask makes a new window.
#include "framework/SingleWindows.h"

#include "app/WNDPreferences.h"
#include "feedback/AboutWindow.h"
#include "feedback/WNDNotesWarning.h"
#include "feedback/WNDSubmit.h"
#include "framework/Services.h"
#include "inspector/WNDInspector.h"
#include "inspector/WNDPreview.h"
#include "media/DRWMediaBrowsers.h"
#include "support/FeedbackFakes.h"
#include "support/PrivateHome.h"
#include "support/StubHTMLPreview.h"
#include "support/TestMain.h"
#include "update/WNDCheckNew.h"
#include "update/WNDDownloadUpdate.h"

#include <QPointer>
#include <functional>

namespace {

struct Kind {
    // Asks for the window as the program does: the open one, else a new one.
    std::function<QWidget*()> open;
    // The window held now, never a new one.
    std::function<QWidget*()> held;
};

const QMap<QString, Kind>& kinds()
{
    static const QMap<QString, Kind> table {
        { "preferences", { [] { return WNDPreferences::instance(); }, [] { return WNDPreferences::current(); } } },
        { "about", { [] { return AboutWindow::instance(); }, [] { return SingleWindows::find<AboutWindow>(); } } },
        { "tip",
            { [] { return WNDNotesWarning::instance(); }, [] { return SingleWindows::find<WNDNotesWarning>(); } } },
        { "feedback", { [] { return WNDSubmit::instance(); }, [] { return SingleWindows::find<WNDSubmit>(); } } },
        { "check-new", { [] { return WNDCheckNew::instance(); }, [] { return WNDCheckNew::existing(); } } },
        { "download", { [] { return WNDDownloadUpdate::instance(); }, [] { return WNDDownloadUpdate::existing(); } } },
        { "preview", { [] { return WNDPreview::instance(); }, [] { return WNDPreview::existing(); } } },
        { "inspector", { [] { return WNDInspector::instance(); }, [] { return WNDInspector::existing(); } } },
        { "media browser",
            { [] { return DRWMediaBrowsers::instance(); }, [] { return DRWMediaBrowsers::existing(); } } },
    };
    return table;
}

// A service a window still asks for while it goes.
struct Greeting {
    virtual ~Greeting() = default;
    virtual QString text() const { return QStringLiteral("default"); }
    static std::unique_ptr<Greeting> makeDefault() { return std::make_unique<Greeting>(); }
};

struct InstalledGreeting final : Greeting {
    QString text() const override { return QStringLiteral("installed"); }
};

class GreetingWindow final : public QWidget {
public:
    explicit GreetingWindow(QString& heard)
        : mHeard(heard)
    {
    }
    ~GreetingWindow() override { mHeard = Service<Greeting>::get().text(); }

private:
    QString& mHeard;
};

}

class tst_SingleWindows : public TestSupport::TestCase {
    Q_OBJECT

    std::unique_ptr<PrivateHome> mHome;
    QPointer<QWidget> mFront;

    // What the windows need of the services; again after each reset, so no window reaches a real one.
    static void installServices()
    {
        TestSupport::installFakes();
        FakeApplicationFacts::install();
        TestSupport::installStubHTMLPreview();
    }

protected:
    void initTest() override
    {
        mHome = std::make_unique<PrivateHome>();
        installServices();
    }
    void cleanupTest() override
    {
        delete mFront.data();
        mHome.reset();
    }

private Q_SLOTS:
    void resetClosesAndForgetsTheWindow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("besides");
        for (auto it = kinds().begin(); it != kinds().end(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key() << QStringList();
        QTest::newRow("tip and preferences together") << "tip" << QStringList { "preferences" };
        QTest::newRow("every one at once") << "inspector" << kinds().keys();
    }
    void resetClosesAndForgetsTheWindow()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, besides);
        QList<QPointer<QWidget>> opened;
        for (const QString& other : besides + QStringList { kind }) {
            QWidget* window = kinds()[other].open();
            QVERIFY(window);
            window->show();
            QCOMPARE(kinds()[other].open(), window);
            opened << window;
        }
        const QPointer<QWidget> old = opened.last();

        Services::resetAll();
        installServices();

        QVERIFY(!old || !old->isVisible());
        QVERIFY(!kinds()[kind].held());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<QWidget>& window : std::as_const(opened))
            QVERIFY(window.isNull());
        const QPointer<QWidget> fresh = kinds()[kind].open();
        QVERIFY(fresh);
        QCOMPARE(kinds()[kind].held(), fresh.data());
        delete fresh.data();
        QVERIFY(!kinds()[kind].held());
    }

    // A window goes before any service is reset, even one installed after the window was first held.
    void windowsGoBeforeTheServicesTheyUse()
    {
        QString heard;
        SingleWindows::hold(new GreetingWindow(heard))->show();
        Service<Greeting>::install(std::make_unique<InstalledGreeting>());
        Services::resetAll();
        installServices();
        QCOMPARE(heard, QStringLiteral("installed"));
        QVERIFY(!SingleWindows::find<GreetingWindow>());
    }

    // The tip stands over the window in front, which owns it: the reset hides it at once and it goes at the
    // next turn of the event loop, before its owner.
    void tipOverAWindowGoesWithTheReset()
    {
        mFront = new QWidget;
        mFront->show();
        mFront->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), mFront.data());
        const QPointer<WNDNotesWarning> tip = WNDNotesWarning::instance();
        QCOMPARE(tip->parentWidget(), mFront.data());
        tip->show();

        Services::resetAll();
        installServices();

        QVERIFY(tip && !tip->isVisible());
        QVERIFY(!SingleWindows::find<WNDNotesWarning>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(tip.isNull());
        QVERIFY(mFront);
        QVERIFY(WNDNotesWarning::instance() != nullptr);
    }
};

PW_TEST_MAIN(tst_SingleWindows)
#include "tst_SingleWindows.moc"
