// The start-up check and the menu command against a local https server: what each shows for each outcome,
// the skip preference, and Last_Update_Check.
#include "core/MakerSiteConnection.h"
#include "framework/MenuItemClasses.h"
#include "support/Fakes.h"
#include "support/StoredSetting.h"
#include "support/TestMain.h"
#include "update/MICheckForUpdate.h"
#include "update/OnOpenVersionCheck.h"
#include "update/SoftwareUpdate.h"
#include "update/UpdateTestSupport.h"
#include "update/WNDCheckNew.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using UpdateTest::Response;

namespace {

// The request path the check must ask for; outcomes() compares it with the first request the
// server saw, as Latin-1 bytes.
const QString kPath = QStringLiteral("/pads/plotweavePAD.plist");

// Builds the smallest description these tests serve. Both arguments are pasted in unescaped, so a
// caller writes its own entities, and more lands after the version string, still inside the dict.
QByteArray description(const QByteArray& version, const QByteArray& more = QByteArray())
{
    return "<?xml version=\"1.0\"?><plist><dict><key>productVersion</key><string>" + version + "</string>" + more
        + "</dict></plist>";
}

// Compared word for word, so this constant and the message must change together. The 1.0 in it is
// the running version, which the served description repeats in the rows that expect this text.
const QString kUpToDate = QStringLiteral("You're copy is up to date!\n\nPlotweave 1.0 is currently the newest version "
                                         "available.");
// One text serves several failures: a 404, a closed connection, a timeout and an empty running
// version.
const QString kError = QStringLiteral(
    "An error occurred while trying to check for updates\n\nCheck your internet connection and try again later");

}

// Each test points the maker's site at a local server, queues replies, and starts a check through
// startupCheck(), checkForUpdate() or the menu item. The check works asynchronously and deletes
// itself when done, so tests hold it in a QPointer and wait for null before they look at the
// window, the recorded dialogs and the stored settings. The server must be installed and the
// preferences set before the check starts. The start-up check stays silent unless it finds a
// version to offer, while the menu check also reports that nothing is new or that it failed.
class TestUpdateCheckTriggers : public TestSupport::TestCase {
    Q_OBJECT
protected:
    void initTest() override { UpdateTest::startTest(); }
    // finishTest() reports by its return value; QVERIFY turns a false into a failure of the test
    // that just ran.
    void cleanupTest() override { QVERIFY(UpdateTest::finishTest()); }

private Q_SLOTS:
    // Each reply is tried from the menu and from start-up, and only the message differs within a
    // pair. The recorded column follows whether an HTTP reply came back at all: a 404 still stores
    // the time of the check, a connection closed without a reply does not.
    void outcomes_data()
    {
        QTest::addColumn<Response>("reply");
        QTest::addColumn<bool>("startup");
        QTest::addColumn<bool>("window");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("recorded");
        const Response newer { 200, description("1.1") };
        const Response same { 200, description("1.0") };
        // The body offers 1.1 on purpose: a check that read it despite the 404 would open the
        // window and fail the row.
        const Response missing { 404, description("1.1") };
        Response closed;
        closed.trouble = Response::CloseAtOnce;
        QTest::newRow("new, menu") << newer << false << true << "" << true;
        QTest::newRow("new, start-up") << newer << true << true << "" << true;
        QTest::newRow("up to date, menu") << same << false << false << kUpToDate << true;
        QTest::newRow("up to date, start-up") << same << true << false << "" << true;
        QTest::newRow("404, menu") << missing << false << false << kError << true;
        QTest::newRow("404, start-up") << missing << true << false << "" << true;
        QTest::newRow("closed before a reply, menu") << closed << false << false << kError << false;
        QTest::newRow("closed before a reply, start-up") << closed << true << false << "" << false;
    }
    void outcomes()
    {
        QFETCH(Response, reply);
        QFETCH(bool, startup);
        QFETCH(bool, window);
        QFETCH(QString, message);
        QFETCH(bool, recorded);
        TestHttpsServer server;
        server.installAsMakerSite();
        // Qt asks once more when a fresh connection closes without a reply.
        server.enqueue(reply);
        server.enqueue(reply);
        // Without this preference startupCheck() returns null, and the start-up rows would fail at
        // the QVERIFY below.
        Settings::Check_Version.set(true);

        // Taken before the check starts, as the lower bound for the time it stores.
        const double before = OnOpenVersionCheck::totalSecondsNow();
        // The QPointer becomes null when the check is destroyed, which serves as the signal that
        // it has finished.
        QPointer<OnOpenVersionCheck> check
            = startup ? SoftwareUpdate::startupCheck() : SoftwareUpdate::checkForUpdate();
        QVERIFY(check);
        QTRY_VERIFY(check.isNull());
        // Qt asks once more when a fresh connection closes without a reply.
        QVERIFY(!server.requests.isEmpty());
        QCOMPARE(server.requests.first().path, kPath.toLatin1());
        QCOMPARE(WNDCheckNew::existing() != nullptr, window);
        // An empty message column stands for no dialog at all, not for a dialog with empty text.
        QCOMPARE(TestSupport::dialogs().messageTexts(), message.isEmpty() ? QStringList() : QStringList { message });
        // The fallback of -1 marks a setting that was never stored, and no real time can be
        // mistaken for it.
        const double last = TestSupport::storedOr(Settings::Last_Update_Check, -1.0);
        if (recorded) {
            // One second of slack on each side absorbs rounding: with before at 1000.6, a stored
            // 1000 still passes, because the bound is 999.6.
            QVERIFY2(last >= before - 1 && last <= OnOpenVersionCheck::totalSecondsNow() + 1,
                qPrintable(QString::number(last)));
        } else {
            QCOMPARE(last, -1.0);
        }
    }

    // The notes pass through two stages that must not be confused. Entities are decoded once, so
    // "&lt;b&gt;" becomes "<b>", and the window then shows those characters as they are instead of
    // rendering bold text.
    void theWindowShowsTheFoundVersionAndTheNotesLiterally()
    {
        TestHttpsServer server;
        server.installAsMakerSite();
        server.enqueue(200,
            description("1.1",
                "<key>productReleaseNotes</key><string>&lt;b&gt;Bold&lt;/b&gt; &amp; more</string>"
                "<key>productDownloadURL</key><array><string>https://h/u.zip</string></array>"));
        SoftwareUpdate::checkForUpdate();
        QTRY_VERIFY(WNDCheckNew::existing());
        WNDCheckNew* window = WNDCheckNew::existing();
        QCOMPARE(window->windowTitle(), QStringLiteral("Software Update"));
        auto* heading = window->findChild<QLabel*>("StaticText1");
        auto* info = window->findChild<QLabel*>("TxtINfo");
        QCOMPARE(heading->text(), QStringLiteral("A new version of Plotweave is available"));
        QCOMPARE(info->text(),
            QStringLiteral("Plotweave 1.1 is now available (you have 1.0). Would you like to download it now?"));
        // The sentence contains a version taken from the server, so the label must not interpret
        // it as rich text.
        QCOMPARE(info->textFormat(), Qt::PlainText);
        QCOMPARE(window->findChild<QPlainTextEdit*>("EditField1")->toPlainText(), QStringLiteral("<b>Bold</b> & more"));
        QCOMPARE(window->pDownloadURL, QStringLiteral("https://h/u.zip"));
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
    }

    // Three checks run in sequence, each using up one of the queued replies: the first opens the
    // window so that 1.1 can be skipped, the second comes from start-up and stays quiet, the third
    // comes from the menu and offers 1.1 again despite the skip.
    void skippedVersionIsPassedOverAtStartUpOnly()
    {
        TestHttpsServer server;
        server.installAsMakerSite();
        for (int i = 0; i < 3; ++i)
            server.enqueue(200, description("1.1"));
        Settings::Check_Version.set(true);

        SoftwareUpdate::checkForUpdate();
        QTRY_VERIFY(WNDCheckNew::existing());
        QTest::mouseClick(WNDCheckNew::existing()->findChild<QPushButton*>("PBSkipThisVersion"), Qt::LeftButton);
        // The window has to be gone before the next check, or existing() would find the old one
        // and the later assertions would mean nothing.
        QTRY_VERIFY(!WNDCheckNew::existing());
        QVERIFY(Settings::SkipVersion(QStringLiteral("1.1")).value());

        // The first check has already stored a time. Resetting it to 0 makes the later "> 0" prove
        // that the start-up check recorded its own, even though it showed nothing.
        Settings::Last_Update_Check.set(0);
        QPointer<OnOpenVersionCheck> startup = SoftwareUpdate::startupCheck();
        // The check is gone once it has answered: what it would show is there by now.
        QTRY_VERIFY(startup.isNull());
        QVERIFY(!WNDCheckNew::existing());
        QVERIFY(Settings::Last_Update_Check.value() > 0);

        QPointer<OnOpenVersionCheck> menu = SoftwareUpdate::checkForUpdate();
        QTRY_VERIFY(menu.isNull());
        QVERIFY(WNDCheckNew::existing());
        QCOMPARE(WNDCheckNew::existing()->pNewVersion, QStringLiteral("1.1"));
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
    }

    // Covers both ways of lacking consent: the first call runs before this test has set the
    // preference, the second after it was set to false. Neither may create a check.
    void startUpCheckNeedsThePreference()
    {
        TestHttpsServer server;
        server.installAsMakerSite();
        QVERIFY(!SoftwareUpdate::startupCheck());
        Settings::Check_Version.set(false);
        QVERIFY(!SoftwareUpdate::startupCheck());
        // No check was made, so nothing can connect later.
        QCOMPARE(server.connections, 0);
    }

    void timedOutCheckAnswersOnlyFromTheMenu_data()
    {
        QTest::addColumn<bool>("startup");
        QTest::newRow("menu") << false;
        QTest::newRow("start-up") << true;
    }
    // The server never answers, so only the time limit can end the check. It counts as a failure
    // without a reply: the menu shows the error, start-up shows nothing, and no time is stored.
    void timedOutCheckAnswersOnlyFromTheMenu()
    {
        QFETCH(bool, startup);
        UpdateTest::StallingServer server;
        server.installAsMakerSite();
        // Set before the check is started, so that its limit matches the 200 the timers are
        // advanced by below.
        UpdateTest::installSettings().checkConnectLimitMs = 200;
        Settings::Check_Version.set(true);
        QPointer<OnOpenVersionCheck> check
            = startup ? SoftwareUpdate::startupCheck() : SoftwareUpdate::checkForUpdate();
        TestSupport::timers().advance(200);
        QTRY_VERIFY(check.isNull());
        QCOMPARE(TestSupport::dialogs().messageTexts(), startup ? QStringList() : QStringList { kError });
        QCOMPARE(TestSupport::storedOr(Settings::Last_Update_Check, -1.0), -1.0);
    }

    // With no running version there is nothing to compare against, so the check fails before
    // sending anything. Both calls still return an object, which is idle already and is deleted a
    // little later.
    void emptyRunningVersionEndsAtOnce()
    {
        UpdateTest::installHost("");
        TestHttpsServer server;
        server.installAsMakerSite();
        Settings::Check_Version.set(true);
        const QPointer<OnOpenVersionCheck> startup = SoftwareUpdate::startupCheck();
        // Start-up goes first, so the single message found after the second call must come from
        // the menu check.
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
        const QPointer<OnOpenVersionCheck> menu = SoftwareUpdate::checkForUpdate();
        QCOMPARE(TestSupport::dialogs().messageTexts(), QStringList { kError });
        // Both ended without a request and go: nothing is left to connect later.
        QVERIFY(startup && !startup->isBusy());
        QVERIFY(menu && !menu->isBusy());
        QTRY_VERIFY(startup.isNull() && menu.isNull());
        QCOMPARE(server.connections, 0);
    }

    // An empty site address makes both entry points return null instead of a check. Only the menu
    // item is shown to explain this to the user; start-up passes in silence.
    void buildWithoutAMakersSiteChecksNothing()
    {
        Service<MakerSiteConnection>::install(std::make_unique<MakerSiteConnection>(QString()));
        Settings::Check_Version.set(true);
        QVERIFY(!SoftwareUpdate::startupCheck());
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
        // The class has to be registered before create() can produce the item from its name.
        SoftwareUpdate::registerMenuItemClass();
        std::unique_ptr<MenuItem> item = Service<MenuItemClasses>::get().create("MICheckForUpdate");
        // Action() returns false here and also when a check does start, so the return value says
        // nothing about whether one is running.
        QVERIFY(!item->Action());
        QCOMPARE(TestSupport::dialogs().messageTexts(),
            QStringList { QStringLiteral("This service is not available in this build.\n\nThis copy of the program "
                                         "was built without a web site to talk to, so nothing was sent.") });
        QVERIFY(!SoftwareUpdate::checkForUpdate());
        QCOMPARE(TestSupport::storedOr(Settings::Last_Update_Check, -1.0), -1.0);
    }

    void menuItemShowsItsTextAndStartsTheMenuCheck()
    {
        TestHttpsServer server;
        server.installAsMakerSite();
        server.enqueue(200, description("1.0"));
        SoftwareUpdate::registerMenuItemClass();
        std::unique_ptr<MenuItem> item = Service<MenuItemClasses>::get().create("MICheckForUpdate");
        // create() hands back the base type; the cast proves that the name is registered to the
        // right class.
        QVERIFY(qobject_cast<MICheckForUpdate*>(item.get()));
        QCOMPARE(item->kind(), MenuItem::Kind::ApplicationMenu);
        item->EnableMenu();
        QCOMPARE(item->Text(), QStringLiteral("Check For Update..."));
        QVERIFY(!item->Action());
        // Action() returns before the reply is in, so the message has to be waited for.
        QTRY_COMPARE(TestSupport::dialogs().messageTexts(), QStringList { kUpToDate });
    }
};

PW_TEST_MAIN(TestUpdateCheckTriggers)
#include "tst_UpdateCheckTriggers.moc"
