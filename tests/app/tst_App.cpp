// The application object: documents at start, the launch update check, View > Zoom, unhandled exceptions,
// the user guide, the media browser command and the floating windows around a sheet.
#include "AppFixture.h"

#include "app/BuildDate.h"
#include "app/MenuItemAccessors.h"
#include "canvas/DrawingCanvas.h"
#include "canvas/FloatingWindows.h"
#include "core/ApplicationFacts.h"
#include "core/MakerSite.h"
#include "core/Settings.h"
#include "docwindow/WNDDrawWindow.h"
#include "feedback/AboutWindow.h"
#include "framework/Application.h"
#include "framework/MenuModel.h"
#include "framework/RuntimeException.h"
#include "inspector/WNDInspector.h"
#include "mapio/PagePreview.h"
#include "platform/MainBundle.h"
#include "support/Files.h"
#include "support/MenuTesting.h"
#include "support/TestHttpsServer.h"
#include "update/OnOpenVersionCheck.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

// Each slot works on a fixture put up in initTest and taken down in cleanupTest. It starts the
// application, drives it through menu items, key presses or direct calls, and then reads what the
// recorders behind TestSupport::dialogs() and TestSupport::desktop() took down. A quit request,
// for instance, is only noted, so a slot can go on after it. Answers to dialogs have to be queued
// before the command that asks for them.
class tst_App : public TestSupport::TestCase {
    Q_OBJECT
protected:
    void initTest() override { f.setUp(); }
    void cleanupTest() override
    {
        // The help tests point the bundle at a QTemporaryDir local to their slot, which is deleted
        // by the time this runs. Clearing the override keeps a later test from looking for the
        // guide in a folder that is gone.
        MainBundle::setResourcesFolder(QString());
        f.tearDown();
    }

private:
    AppFixture f;

    static MenuModel& model() { return Service<MenuModel>::get(); }

    // Dispatches the item as the event loop would: what it throws goes to the application's handler.
    void choose(const QString& itemName)
    {
        MenuItem* item = model().Child(itemName);
        // A failed QVERIFY returns from this helper only, not from the slot that called it. The
        // failure is recorded, but the slot carries on with its next line.
        QVERIFY(item);
        // A RuntimeException thrown by the item's handler ends in Event_UnhandledException and
        // does not reach the slot, so a test can choose a failing command and then look at the
        // report it caused.
        Application::guard(
            [&] { model().dispatch(item); }, [this](RuntimeException& e) { f.app->Event_UnhandledException(e); });
    }

private Q_SLOTS:
    void startWithoutPathsOpensOneUntitledMap()
    {
        f.app->Start({});
        const QList<DocumentWindow*> windows = AppFixture::documents();
        // Checked before first() below, which must not be called on an empty list; the macro
        // leaves the slot when the count is wrong.
        QCOMPARE(windows.size(), 1);
        auto* map = qobject_cast<WNDDrawWindow*>(windows.first());
        QVERIFY(map);
        QCOMPARE(map->Title(), QStringLiteral("Untitled Map"));
        QVERIFY(map->isVisible());
        // The window shows the program's icon, as every window does.
        const QImage icon(QStringLiteral(":/plotweave/builtin/picture-173.png"));
        QVERIFY(!icon.isNull());
        // Two QImages of different formats never compare equal, even with the same pixels, so the
        // window's icon is first converted to the format in which the file was loaded.
        QCOMPARE(map->windowIcon().pixmap(icon.size()).toImage().convertToFormat(icon.format()), icon);
        // The menu titles carry an ampersand for the keyboard mnemonic. It is taken out, so the
        // comparison covers names and left-to-right order and not the choice of mnemonic letters.
        QStringList menus;
        for (QAction* action : map->menuBar()->actions())
            menus << action->text().remove(QLatin1Char('&'));
        QCOMPARE(menus, QStringList({ "File", "Edit", "Tools", "View", "Window", "Help" }));
        // The export sheet reaches the application's floating windows.
        QVERIFY(Service<FloatingWindows>::find());
        QVERIFY(Service<PagePreview>::find());
    }

    void aboutWindowClosesWithFileClose_data()
    {
        // Both rows must close the About window in front and leave the map: one goes through the
        // keyboard shortcut in that window, the other through the item of the File menu.
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Ctrl+W") << true;
        QTest::newRow("File > Close") << false;
    }

    void aboutWindowClosesWithFileClose()
    {
        QFETCH(bool, byKey);
        f.app->Start({});
        WNDDrawWindow* map = qobject_cast<WNDDrawWindow*>(AppFixture::documents().first());
        QVERIFY(showActive(map));
        MenuModel& model = Service<MenuModel>::get();
        model.Child(QStringLiteral("HelpAbout"))->action()->trigger();
        // A QPointer turns null when its window is deleted. The wait at the end relies on that, so
        // hiding the window would not be enough to pass.
        QPointer<AboutWindow> about = AboutWindow::instance();
        QVERIFY(showActive(about));

        if (byKey) {
            QTest::keyClick(about, Qt::Key_W, Qt::ControlModifier);
        } else {
            QMenu* fileMenu = model.Child(QStringLiteral("FileMenu"))->menu();
            // A user opens the menu before picking an item, which emits this signal. Triggering
            // the action alone would skip whatever refresh of the items is tied to it.
            Q_EMIT fileMenu->aboutToShow();
            model.Child(QStringLiteral("FileClose"))->action()->trigger();
        }
        QTRY_VERIFY(!about);
        // The map behind it stays open.
        QCOMPARE(AppFixture::documents(), QList<DocumentWindow*>({ map }));
        QVERIFY(map->isVisible());
    }

    // Two launches in one slot: the first writes the project file and closes its only map, the
    // second is started with the path of that file. The inner block keeps the map pointer from
    // being used after the window has closed.
    void startWithProjectOpensIt()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Harbour.zplw"));
        {
            f.app->Start({});
            auto* map = qobject_cast<WNDDrawWindow*>(AppFixture::documents().first());
            // Giving the map its file first lets Save write straight to the path, with no file
            // dialog to answer.
            map->setFile(QFileInfo(path));
            // False is the good outcome of Save here: the second launch below opens the file it
            // has written.
            QVERIFY(!map->Save());
            map->close();
        }
        // Closing the last document asks for a quit with exit code 0. The request is waited for
        // before the fixture goes, so that it belongs to the first launch and is not mixed up with
        // the second.
        QTRY_COMPARE(TestSupport::desktop().quitRequests, QList<int>({ 0 }));
        f.tearDown();
        f.setUp();
        f.app->Start({ path });
        const QList<DocumentWindow*> windows = AppFixture::documents();
        QCOMPARE(windows.size(), 1);
        QCOMPARE(windows.first()->File().fileName(), QStringLiteral("Harbour.zplw"));
        QVERIFY(windows.first()->Title().startsWith(QStringLiteral("Harbour")));
    }

    void openOffersEveryKindAndOpensAFileByItsContent()
    {
        QTemporaryDir dir;
        // A page copied without its extension.
        const QString copy = dir.filePath(QStringLiteral("nav copy"));
        QFile file(copy);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html><map name=\"m\"><area shape=\"rect\" coords=\"0,0,9,9\"></map></html>");
        file.close();
        f.app->Start({});
        // The file dialog takes its answer from this queue while the command runs, so the path has
        // to be there before FileOpen is chosen.
        TestSupport::dialogs().fileAnswers.enqueue(copy);
        choose(QStringLiteral("FileOpen"));
        QCOMPARE(TestSupport::dialogs().fileRequests.size(), 1);
        // Each pattern is listed in small and in capital letters, since a dialog that matches by
        // case would otherwise hide a file such as NAV.HTML. The combined filter comes first and
        // the unrestricted one last.
        QCOMPARE(TestSupport::dialogs().fileRequests[0].filters,
            QStringList({ "Maps and web pages (*.zplw *.html *.htm *.ZPLW *.HTML *.HTM)",
                "Plotweave map (*.zplw *.ZPLW)", "Web page (*.html *.htm *.HTML *.HTM)", "All files (*)" }));
        QCOMPARE(TestSupport::dialogs().messages.size(), 0);
        QStringList names;
        for (const DocumentWindow* window : AppFixture::documents())
            names << window->Title();
        // The order of the windows is not under test, so the titles are sorted. The sort goes by
        // character code, which puts the capital U of "Untitled Map" before the small n of "nav
        // copy".
        names.sort();
        QCOMPARE(names, QStringList({ "Untitled Map", "nav copy" }));
    }

    // The program does not end as it starts: the failed file leaves a new, empty map. The message names the
    // file, though it is not there, with the critical icon.
    void unreadablePathShowsOpenFailureAndLeavesANewMap()
    {
        // The folder does not exist either, so the failure comes from the file system, and its own
        // wording appears in the explanation checked below.
        f.app->Start({ QStringLiteral("/nonexistent/folder/Lost.zplw") });
        QCOMPARE(TestSupport::dialogs().messages.size(), 1);
        QCOMPARE(TestSupport::dialogs().messages.first().message,
            QStringLiteral("There was an error opening the document 'Lost.zplw'"));
        QCOMPARE(TestSupport::dialogs().messages.first().explanation,
            QStringLiteral("The file could not be read: No such file or directory."));
        QCOMPARE(TestSupport::dialogs().messages.first().icon, MessageRequest::Stop);
        const QList<DocumentWindow*> windows = AppFixture::documents();
        QCOMPARE(windows.size(), 1);
        // The replacement map must not take over the path that failed; it is as unnamed as any new
        // map.
        QVERIFY(windows.first()->File().filePath().isEmpty());
        QVERIFY(windows.first()->isVisible());
        // A quit that is only posted would not show until events run. The second round picks up
        // anything that the first round posted in its turn.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(TestSupport::desktop().quitRequests.isEmpty());
    }

    void launchUpdateCheck_data()
    {
        QTest::addColumn<bool>("checkVersion");
        QTest::addColumn<QList<QByteArray>>("paths");
        QTest::newRow("off") << false << QList<QByteArray>();
        QTest::newRow("on") << true << QList<QByteArray>({ "/pads/plotweavePAD.plist" });
    }
    void launchUpdateCheck()
    {
        QFETCH(bool, checkVersion);
        QFETCH(QList<QByteArray>, paths);
        // Made before the preferences are saved below, so that the file lands in a temporary home
        // and not in the one of whoever runs the tests.
        PrivateHome home;
        TestHttpsServer site;
        // From here on the update check asks the local test server, which records each request it
        // gets.
        site.installAsMakerSite();
        // The answer never comes: the check is still waiting when the application goes at the end.
        site.enqueue(TestHttpsServer::Response { 200, {}, {}, true });
        // The value is set, written to disk and then dropped from memory, so Start can learn it
        // only by reading the preferences file, as a real launch does.
        Settings::Check_Version.set(checkVersion);
        Preferences::Save();
        Service<Preferences::Memory>::reset();
        f.app->Start({});
        // Without the preference no check is made (no check waits, below), so nothing is left to ask later.
        if (checkVersion)
            QTRY_COMPARE(site.requests.size(), 1);
        // The whole list of paths is compared and not just its first entry, so a second request or
        // a wrong address would fail the "on" row, and any request at all the "off" row.
        QList<QByteArray> asked;
        for (const TestHttpsServer::Request& request : std::as_const(site.requests))
            asked << request.path;
        QCOMPARE(asked, paths);
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
        // The check belongs to the application while it waits.
        QCOMPARE(f.app->findChild<OnOpenVersionCheck*>(QString(), Qt::FindDirectChildrenOnly) != nullptr, checkVersion);
    }

    void zoomMenuCompletedOnceAtOpen()
    {
        f.app->Start({});
        // Start has already opened one map. This second one would add the zoom levels again if
        // they were filled in for each window and not once.
        f.app->CreateDocument();
        QStringList captions;
        // Twelve indices are asked for eleven expected captions, so exactly one index must give no
        // item and is skipped. A repeated or surplus level would turn up in the list as an extra
        // caption.
        for (int i = 0; i <= 11; ++i) {
            if (MenuItem* member = ViewZoomOption(i))
                captions << member->Text();
        }
        QCOMPARE(captions,
            QStringList({ "25%", "50%", "75%", "100%", "125%", "150%", "175%", "200%", "300%", "400%", "800%" }));
    }

    void exceptionsReportOneAtATime()
    {
        int thrown = 0;
        // The handler throws a numbered message at each call, so the text of a report or log line
        // tells which call it came from: "broken find 2" can only be the one made inside the first
        // report.
        model().AddMenuHandler(QStringLiteral("FindFind"), MenuHandlerTable::Handler([&]() -> bool {
            ++thrown;
            throw RuntimeException(QStringLiteral("broken find %1").arg(thrown));
        }));
        // While the first report is open, the same command throws again: that one is only logged.
        TestSupport::dialogs().modalHandlers.enqueue([&](QDialog& report) {
            // The expectation has to stand before the command that logs the warning. Qt Test also
            // fails the slot if the expected message never comes, so this line proves that the
            // second exception was logged.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("exception while a report is open.*broken find 2"));
            // This runs while the first report is still open: the outer choose threw exception 1,
            // its report called this handler, and the handler now throws exception 2 from within.
            choose(QStringLiteral("FindFind"));
            report.findChild<QPushButton*>(QStringLiteral("ok"))->click();
            return int(QDialog::Accepted);
        });
        choose(QStringLiteral("FindFind"));
        // Two exceptions were thrown, yet there is one dialog and one mail: the nested exception
        // went to the log alone.
        QCOMPARE(thrown, 2);
        QCOMPARE(TestSupport::dialogs().modalDialogs.size(), 1);
        QCOMPARE(TestSupport::desktop().openedUrls.size(), 1);
        // The mail's text travels inside the URL in percent-encoded form and is decoded here so
        // that it can be searched as plain words.
        const QString mail = QUrl::fromPercentEncoding(TestSupport::desktop().openedUrls.first().toEncoded());
        QVERIFY2(mail.contains(QStringLiteral("Location: Unknown Source")), qPrintable(mail));
        // The program goes on: the next exception gets a report of its own.
        choose(QStringLiteral("FindFind"));
        // The third exception is thrown after the first report has closed. A second dialog shows
        // that the block on nested reports was lifted again.
        QCOMPARE(TestSupport::dialogs().modalDialogs.size(), 2);
    }

    void helpOpensTheUserGuide_data()
    {
        QTest::addColumn<bool>("guidePresent");
        QTest::addColumn<bool>("viewer");
        // A missing guide is tried only with a viewer present, because without the file there is
        // nothing to hand to one.
        QTest::newRow("missing") << false << true;
        QTest::newRow("present") << true << true;
        QTest::newRow("present, no PDF viewer") << true << false;
    }
    void helpOpensTheUserGuide()
    {
        QFETCH(bool, guidePresent);
        QFETCH(bool, viewer);
        TestSupport::desktop().canOpen = viewer;
        QTemporaryDir resources;
        MainBundle::setResourcesFolder(resources.path());
        // The path uses the name constant of the application itself, so the test file is put
        // exactly where the help command looks.
        const QString guide = resources.filePath(App::kUserGuideName());
        if (guidePresent) {
            QFile file(guide);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("%PDF-1.4\n");
        }
        choose(QStringLiteral("HelpZUNOPlotweaveHelp"));
        // Holds for whichever message a row brings. When the guide opens without trouble the list
        // is empty and the loop checks nothing.
        for (const MessageRequest& message : TestSupport::dialogs().messages)
            QCOMPARE(message.icon, MessageRequest::Caution);
        if (guidePresent) {
            // The file is recorded as asked for even in the row without a viewer: the program
            // tries to open it first and shows its message after the refusal.
            QCOMPARE(TestSupport::desktop().openedFiles, QStringList({ guide }));
            QCOMPARE(TestSupport::dialogs().messageTexts(),
                viewer ? QStringList()
                       : QStringList(QStringLiteral("The Manual Could Not Be Opened\n\nNo program to show PDF "
                                                    "documents was found. You can open the manual with one from ")
                           + guide));
            QCOMPARE(TestSupport::dialogs().beeps, 0);
            return;
        }
        QVERIFY(TestSupport::desktop().openedFiles.isEmpty());
        // The text names a folder after the running executable, which here is the test program, so
        // the expected name is worked out and not written down.
        const QString executable = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QCOMPARE(TestSupport::dialogs().messageTexts(),
            QStringList({ QStringLiteral("The Manual Could Not Be Found\n\nThe manual is included in the ") + executable
                + QStringLiteral(" folder. If you do not have it, you can go to ") + QLatin1String(MakerSite::kAddress)
                + QStringLiteral(" and download it again.") }));
    }

    // With the desktop's own opener, whose exit alone tells whether a program took the guide (a stand-in
    // for xdg-open here): a failure says where the guide is, however long after the command it comes.
    void helpSaysWhereTheGuideIsWhenTheOpenerFails_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("told");
        // Exit code 0 alone counts as opened. The codes 3 and 4 differ in cause but must lead to
        // the same message.
        QTest::newRow("opened") << 0 << false;
        QTest::newRow("no program for PDF") << 3 << true;
        QTest::newRow("the program failed") << 4 << true;
    }
    void helpSaysWhereTheGuideIsWhenTheOpenerFails()
    {
        QFETCH(int, exitCode);
        QFETCH(bool, told);
        QTemporaryDir resources;
        MainBundle::setResourcesFolder(resources.path());
        const QString guide = resources.filePath(App::kUserGuideName());
        QVERIFY(TestSupport::writeFile(guide, "%PDF-1.4\n"));
        QTemporaryDir bin;
        const QString asked = bin.filePath(QStringLiteral("asked"));
        const QString opener = bin.filePath(QStringLiteral("xdg-open"));
        // The script writes its first argument to a file and exits with the row's code. It uses
        // printf without a newline, so the bytes can be compared directly with the encoded path of
        // the guide.
        QVERIFY(TestSupport::writeFile(opener,
            "#!/bin/sh\nprintf '%s' \"$1\" > '" + QFile::encodeName(asked) + "'\nexit " + QByteArray::number(exitCode)
                + "\n"));
        // Without the execute permission the search through PATH would pass this script over and
        // go on to the system's own opener.
        QVERIFY(QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        // Put in front of the existing PATH, so this xdg-open is found first while the shell and
        // its tools can still be found behind it.
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
        // Replaces the recorder with the program's real desktop service, since this test is about
        // starting a process and reading its exit code.
        Service<Desktop>::install(Desktop::makeDefault());

        choose(QStringLiteral("HelpZUNOPlotweaveHelp"));
        QTRY_VERIFY(QFile::exists(asked));
        // The file shows only that the script ran, not that it has ended. Once no QProcess is left
        // under the application object, the exit code has been dealt with, and the absence of a
        // message means something.
        QTRY_VERIFY(QCoreApplication::instance()->findChildren<QProcess*>().isEmpty());
        qputenv("PATH", path);
        QCOMPARE(TestSupport::fileBytes(asked), QFile::encodeName(guide));
        if (!told) {
            QCOMPARE(TestSupport::dialogs().messages.size(), 0);
            return;
        }
        QCOMPARE(TestSupport::dialogs().messageTexts(),
            QStringList(QStringLiteral("The Manual Could Not Be Opened\n\nNo program to show PDF documents was "
                                       "found. You can open the manual with one from ")
                + guide));
        QCOMPARE(TestSupport::dialogs().messages.first().icon, MessageRequest::Caution);
    }

    // Each kind of message met in the running program carries its icon: a refusal the user can put right
    // the warning, a failure the critical one, a question the question.
    void messagesCarryTheIconOfTheirKind_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("beginning");
        QTest::newRow("export of an unnamed map")
            << "export" << int(MessageRequest::Caution) << "Your image map can not be exported";
        QTest::newRow("save into a missing folder")
            << "save" << int(MessageRequest::Stop) << "Unable to write to file: ";
        QTest::newRow("closing a changed map")
            << "close" << int(MessageRequest::Question) << "Do you want to save changes";
        QTest::newRow("quitting with a changed map") << "quit" << int(MessageRequest::Question) << "You have";
    }
    void messagesCarryTheIconOfTheirKind()
    {
        QFETCH(QString, action);
        QFETCH(int, icon);
        QFETCH(QString, beginning);
        f.app->Start({});
        // value(0) gives a null pointer when there is no document, so the check below fails in an
        // orderly way where first() would not.
        auto* map = qobject_cast<WNDDrawWindow*>(AppFixture::documents().value(0));
        QVERIFY(map);
        // The menu commands act on the window in front, so the map must really be active before
        // any of them is chosen.
        map->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), map);
        // Cancel ends the two questions without closing the map or quitting. It is queued for
        // every row, since a message may come up in each.
        TestSupport::dialogs().messageAnswers.enqueue(MessageAnswer::Cancel);
        if (action == QLatin1String("export")) {
            // Taking away the map's name is what makes the export refuse.
            map->canvas()->SetName(QString());
            choose(QStringLiteral("FileExport"));
        } else if (action == QLatin1String("save")) {
            TestSupport::dialogs().fileAnswers.enqueue(QStringLiteral("/nonexistent/folder/Map.zplw"));
            choose(QStringLiteral("FileSaveAs"));
        } else {
            map->canvas()->CreateNewShape(QStringLiteral("RECT"), 10, 10, true, false);
            // Closing or quitting asks only about a changed map, so the new shape must have marked
            // this one as modified.
            QVERIFY(map->Modified());
            if (action == QLatin1String("close"))
                choose(QStringLiteral("FileClose"));
            else
                f.app->AttemptQuit();
        }
        QVERIFY(!TestSupport::dialogs().messages.isEmpty());
        const MessageRequest& shown = TestSupport::dialogs().messages.first();
        QVERIFY2(shown.message.startsWith(beginning), qPrintable(shown.message));
        QCOMPARE(int(shown.icon), icon);
    }

    void mediaBrowserShownAndClosed()
    {
        f.app->Start({});
        MenuItem* item = WindowShowMediaBrowser();
        // The caption is brought up to date by the enabling pass, so the pass is run before each
        // reading of the item's text.
        model().runEnablingPass();
        QCOMPARE(item->Text(), QStringLiteral("Show Media Browser"));
        QVERIFY(item->Enabled());
        choose(QStringLiteral("WindowShowMediaBrowser"));
        model().runEnablingPass();
        QCOMPARE(item->Text(), QStringLiteral("Hide Media Browser"));
        choose(QStringLiteral("WindowShowMediaBrowser"));
        model().runEnablingPass();
        QCOMPARE(item->Text(), QStringLiteral("Show Media Browser"));
        // The same item was chosen twice and led to one "show" and one "close": what it does
        // depends on whether the browser is there at that moment.
        QCOMPARE(f.floating->calls, QStringList({ "show", "close" }));
        // Its own close box turns the caption back too.
        f.app->ShowMediaBrowser();
        // Closes the window without the menu command, so the caption has to follow the state of
        // the window and not a count of how often the item was chosen.
        f.floating->browser->close();
        model().runEnablingPass();
        QCOMPARE(item->Text(), QStringLiteral("Show Media Browser"));
    }

    void floatingWindowsStepAsideForASheet()
    {
        f.floating->inspector = new QWidget(nullptr, Qt::Tool);
        f.floating->inspector->show();
        f.app->ShowMediaBrowser();
        // Sets up the case that matters for showAll: it may bring back only what hideAll has
        // hidden, not every window that exists.
        f.floating->browser->hide(); // the browser exists but is not shown
        Service<FloatingWindows>::get().hideAll();
        QVERIFY(!f.floating->inspector->isVisible());
        Service<FloatingWindows>::get().showAll();
        QVERIFY(f.floating->inspector->isVisible());
        QVERIFY(!f.floating->browser->isVisible());
        // A window gone while the sheet showed is simply left out.
        Service<FloatingWindows>::get().hideAll();
        // Deleted between hideAll and showAll. The last call must notice that the window is gone;
        // the test passes if it returns without touching the deleted object.
        delete f.floating->inspector.data();
        Service<FloatingWindows>::get().showAll();
    }

    void buildDateIsFixed()
    {
        // 3286519222 wall-clock seconds after the 1904 epoch.
        const QDateTime wallClock = QDateTime(QDate(1904, 1, 1), QTime(0, 0), Qt::UTC).addSecs(3286519222LL);
        // Worked out, 3286519222 seconds are 38038 days and 36022 seconds, which gives 22 February
        // 2008, 10:00:22. The sum is done in UTC, where no clock change can shift it, and then
        // only date and time of day are compared, since BuildDate gives the same reading in local
        // time whatever the zone.
        const QDateTime built = BuildDate();
        QCOMPARE(built.date(), wallClock.date());
        QCOMPARE(built.time(), wallClock.time());
        QCOMPARE(built.timeSpec(), Qt::LocalTime);
        QCOMPARE(BuildDate(f.app), built);
        QCOMPARE(Service<ApplicationFacts>::get().BuildDate(), QDate(2008, 2, 22));
    }

    // The map's name typed into the inspector, then Quit within the typing delay: the edit reaches the
    // document, so the quit asks about it instead of ending the program with it.
    void quitWithinTheInspectorsDelayAsks_data()
    {
        QTest::addColumn<bool>("typedShortcut");
        QTest::newRow("Ctrl+Q in the inspector") << true;
        QTest::newRow("File > Quit") << false;
    }
    void quitWithinTheInspectorsDelayAsks()
    {
        QFETCH(bool, typedShortcut);
        AppFloatingWindows::install(); // the real inspector
        // The real floating windows have taken the place of the fixture's recorder, so its pointer
        // is cleared and cannot be used by mistake.
        f.floating = nullptr;
        f.app->Start({});
        auto* map = qobject_cast<WNDDrawWindow*>(AppFixture::documents().value(0));
        QVERIFY(map);
        // The map starts out unchanged, so the modified state found at the end can come only from
        // the typed name.
        QVERIFY(!map->Modified());
        map->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), map);
        choose(QStringLiteral("ToolsShowInspectorWindow"));
        WNDInspector* inspector = WNDInspector::existing();
        QVERIFY(inspector);
        inspector->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), inspector);
        inspector->TxtMapName->setFocus();
        // Selecting the old name makes the typed text replace it; otherwise "Rooms" would be
        // inserted into what is there.
        inspector->TxtMapName->selectAll();
        QTest::keyClicks(inspector->TxtMapName, QStringLiteral("Rooms"));
        // A running timer proves that the edit is still held back in the inspector. Without this
        // check a slow run could quit after the delay and show nothing.
        QVERIFY(inspector->TMRUpdate->isActive());

        TestSupport::dialogs().messageAnswers.enqueue(MessageAnswer::Cancel);
        // The shortcut is sent to the text field that has the focus, so the quit command must be
        // reached from there as well as from the menu.
        if (typedShortcut)
            QTest::keyClick(inspector->TxtMapName, Qt::Key_Q, Qt::ControlModifier);
        else
            choose(QStringLiteral("FileQuit"));
        // The question still says "Untitled Map", because the document's title is separate from
        // the map name that was typed.
        QCOMPARE(TestSupport::dialogs().messageTexts(),
            QStringList {
                QStringLiteral("Do you want to save changes to the document \"Untitled Map\" before closing?") });
        QVERIFY(TestSupport::desktop().quitRequests.isEmpty());
        QVERIFY(!map->hasClosed());
        QVERIFY(map->Modified());
        QCOMPARE(map->canvas()->GetName(), QStringLiteral("Rooms"));
        delete inspector;
    }

    void quitSavesThePreferences()
    {
        // Quitting writes the preferences file, which must land in a temporary home. It also
        // starts without such a file, so finding one at the end proves that Quit wrote it.
        PrivateHome home;
        f.app->Start({});
        QVERIFY(f.app->Quit());
        QCOMPARE(TestSupport::desktop().quitRequests, QList<int>({ 0 }));
        QVERIFY(QFile::exists(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                                  .filePath(Preferences::FileName())));
    }
};

PW_TEST_MAIN(tst_App)
#include "tst_App.moc"
