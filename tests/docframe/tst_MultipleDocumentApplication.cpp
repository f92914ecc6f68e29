// The application base: start-up (preferences, command-line files, a new document), one window per file,
// the quit through every window's guard before anything is stored, the quit after the last document
// window, the page setup and the review-before-quit question.
#include "DocFrameFixture.h"
#include "core/Settings.h"
#include "docframe/RecentFilesManager.h"

// Starts a TestApplication, opens and closes documents through it and ends it again, all without
// leaving the test process, because quit requests are only recorded. launch() installs the
// application as the service and runs Start(); the tests then follow app->events for its hooks and
// app->made for the windows in the order they were created. Dialog answers are queued before the
// action that needs them. Work that the application posts for later runs only when a test delivers
// it, which lets the tests look at the state before and after.
class tst_MultipleDocumentApplication : public TestSupport::TestCase {
    Q_OBJECT

    std::unique_ptr<DocFrame::Session> mSession;

    QString file(const QString& name, const QByteArray& bytes = "content")
    {
        return DocFrame::writeFile(mSession->path(name), bytes);
    }
    static FakeDialogs& dialogs() { return TestSupport::dialogs(); }

    // The service owns the application and the returned pointer only borrows it. Start() has
    // already run on return, so a test that needs setUp for the first windows has to install the
    // application itself.
    static TestApplication* launch(const QStringList& paths = {})
    {
        auto app = std::make_unique<TestApplication>();
        TestApplication* a = app.get();
        Service<MultipleDocumentApplication>::install(std::move(app));
        a->Start(paths);
        return a;
    }

protected:
    void initTest() override { mSession = std::make_unique<DocFrame::Session>(); }

    void cleanupTest() override { mSession.reset(); }

private Q_SLOTS:
    void startWithoutFilesMakesOneNewDocument()
    {
        TestApplication* app = launch();
        // The application's own Open comes before the first document, so its handler can prepare
        // what documents need.
        QCOMPARE(app->events, QStringList({ QStringLiteral("Open"), QStringLiteral("NewDocument system") }));
        QCOMPARE(app->made.size(), 1);
        QVERIFY(app->last()->isVisible());
        QCOMPARE(DocFrame::menuItem(QStringLiteral("EditPreferences"))->Text(), QStringLiteral("Preferences..."));
        QCOMPARE(DocFrame::menuItem(QStringLiteral("EditPreferences"))->keySequence(),
            QKeySequence(Qt::CTRL | Qt::Key_Comma));
        QCOMPARE(DocFrame::menuItem(QStringLiteral("FileQuit"))->keySequence(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    }

    void startOpensEachFileOfTheCommandLineOnce()
    {
        const QString a = file(QStringLiteral("a.zplw"));
        // The files must exist before launch(), since Start() opens them straight away.
        const QString b = file(QStringLiteral("b.zplw"));
        // The same file twice, once through another name for it.
        QVERIFY(QFile::link(a, mSession->path(QStringLiteral("link.zplw"))));
        TestApplication* app = launch({ a, b, mSession->path(QStringLiteral("link.zplw")) });
        // Three paths give two documents: a.zplw and b.zplw open, and link.zplw leads back to
        // a.zplw, which already has a window. Comparing path strings alone would have made a
        // third.
        QCOMPARE(app->events,
            QStringList({ QStringLiteral("Open"), QStringLiteral("OpenDocument a.zplw system"),
                QStringLiteral("OpenDocument b.zplw system") }));
        QCOMPARE(DocumentWindow::openDocumentWindows().size(), 2);
        QCOMPARE(RecentFilesManager::entries().size(), 2);
    }

    void theSameFileTwiceGivesOneWindowAndLeavesOpenRecent()
    {
        const QString a = file(QStringLiteral("a.zplw"));
        const QString b = file(QStringLiteral("b.zplw"));
        TestApplication* app = launch({ a, b });
        const QList<QFileInfo> before = RecentFilesManager::entries();
        TestDocWindow* windowOfA = app->made.first();
        // Brings b to the front first, so that a's window becoming active later can only come from
        // the open command.
        app->made.last()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app->made.last()));
        dialogs().fileAnswers.enqueue(a);
        app->_FileOpen_Action();
        QCOMPARE(dialogs().fileRequests.last().prompt, QStringLiteral("Select a file to open"));
        QCOMPARE(dialogs().fileRequests.last().filters, QStringList { QStringLiteral("Map (*.zplw)") });
        QCOMPARE(app->made.size(), 2);
        // Retried, because activation reaches the application some time after it was asked for.
        QTRY_COMPARE(QApplication::activeWindow(), windowOfA);
        // Going to a window that is already open is not a new opening, so neither the entries nor
        // their order may change.
        QCOMPARE(RecentFilesManager::entries(), before);
        // The cancelled dialog opens nothing.
        app->_FileOpen_Action();
        QCOMPARE(app->made.size(), 2);
    }

    void anUntitledWindowNeverMatchesAFile()
    {
        // Start-up leaves one untitled window, which has no file. An empty path must not be taken
        // as equal to the file being opened, so a second window appears.
        TestApplication* app = launch();
        app->RestoreDocument(QFileInfo(file(QStringLiteral("a.zplw"))), false);
        QCOMPARE(app->made.size(), 2);
    }

    void aFileThatFailsToLoadIsListedButLeavesNoWindow()
    {
        TestApplication* app = launch();
        // Set after launch(), so the untitled start window is not affected and only the next
        // window fails to load.
        app->setUp = [](TestDocWindow& w) { w.restoreAnswers.enqueue(false); };
        app->RestoreDocument(QFileInfo(file(QStringLiteral("bad.zplw"))), false);
        QCOMPARE(dialogs().messages.size(), 1);
        // The window that remains is the untitled one from the start. The failed one has left the
        // list although its object may still await deletion.
        QCOMPARE(DocumentWindow::openDocumentWindows().size(), 1);
        QCOMPARE(RecentFilesManager::entries().size(), 1);
        // last() is the window that failed. It must never be left on the screen.
        QVERIFY(!app->last()->isVisible());
    }

    void filesThatAllFailAtStartLeaveANewDocument_data()
    {
        QTest::addColumn<QList<bool>>("loads"); // one file each
        QTest::addColumn<int>("newDocuments");
        // Even a single failure must not leave the program running without a window, so one new
        // document is made. It is one for the whole start, not one per failed file: two failures
        // still give 1.
        QTest::newRow("the only file fails") << QList<bool> { false } << 1;
        QTest::newRow("every file fails") << QList<bool> { false, false } << 1;
        QTest::newRow("one of two opens") << QList<bool> { false, true } << 0;
    }
    void filesThatAllFailAtStartLeaveANewDocument()
    {
        QFETCH(QList<bool>, loads);
        QFETCH(int, newDocuments);
        QStringList paths;
        for (qsizetype i = 0; i < loads.size(); ++i)
            paths << file(QStringLiteral("f%1.zplw").arg(i));
        // launch() cannot be used here, because setUp has to be in place before Start() creates
        // the first window.
        auto owned = std::make_unique<TestApplication>();
        TestApplication* app = owned.get();
        QQueue<bool> answers;
        for (const bool load : loads)
            answers.enqueue(load);
        // Each new window takes the next answer in file order. Once the queue is empty, the
        // replacement document gets none and opens normally. The queue is a local captured by
        // reference, so no window may be made after this test ends.
        app->setUp = [&answers](TestDocWindow& w) {
            if (!answers.isEmpty())
                w.restoreAnswers.enqueue(answers.dequeue());
        };
        Service<MultipleDocumentApplication>::install(std::move(owned));
        app->Start(paths);
        // Closing the failed windows posts later work, and that work may post more, so events are
        // run twice. Only then does the absence of a quit request mean anything.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();

        QCOMPARE(app->events.count(QStringLiteral("NewDocument system")), newDocuments);
        // Every row ends with one window: the file that did load, or else the new document.
        QCOMPARE(DocumentWindow::openDocumentWindows().size(), 1);
        QVERIFY(app->last()->isVisible());
        QVERIFY(TestSupport::desktop().quitRequests.isEmpty());
        // The open-failure dialog for each file that failed, nothing more.
        QCOMPARE(dialogs().messages.size(), loads.count(false));
    }

    void quitStopsAtTheFirstCancelAndStoresNothing()
    {
        // One window from the start and two from the commands below make the three that must
        // survive.
        TestApplication* app = launch();
        app->_FileNew_Action();
        app->_FileNew_Action();
        for (const QPointer<TestDocWindow>& w : app->made)
            w->setModified(true);
        dialogs().messageAnswers.enqueue(MessageAnswer::Cancel);
        DocFrame::menuItem(QStringLiteral("FileQuit"))->Action();
        // One sheet only: after the first Cancel the remaining windows are not asked.
        QCOMPARE(dialogs().messages.size(), 1);
        QCOMPARE(DocumentWindow::openDocumentWindows().size(), 3);
        // The flag has to be taken back after a cancelled quit, or later closes of single windows
        // would count as part of quitting.
        QVERIFY(!app->isQuitting());
        // Preferences are written only once every window has agreed, so a cancelled quit leaves no
        // file behind.
        QVERIFY(!QFile::exists(DocFrame::preferencesPath()));
        QVERIFY(TestSupport::desktop().quitRequests.isEmpty());
        QVERIFY(!app->events.contains(QStringLiteral("Close")));
    }

    void quitWithDontSaveOnEveryWindowStoresThenEnds()
    {
        const QString a = file(QStringLiteral("a.zplw"));
        TestApplication* app = launch({ a });
        app->_FileNew_Action();
        for (const QPointer<TestDocWindow>& w : app->made)
            w->setModified(true);
        // One answer for each window: the one holding a.zplw and the new one.
        dialogs().messageAnswers.enqueue(MessageAnswer::Alternate);
        dialogs().messageAnswers.enqueue(MessageAnswer::Alternate);
        QVERIFY(app->Quit());
        QCOMPARE(dialogs().messages.size(), 2);
        QVERIFY(DocumentWindow::openDocumentWindows().isEmpty());
        QCOMPARE(TestSupport::desktop().quitRequests, QList<int> { 0 });
        // The application's Close comes after all windows have gone.
        QCOMPARE(app->events.last(), QStringLiteral("Close"));
        // A window may be deleted by now, hence the null test. Those still there must have been
        // told that their guard ran as part of quitting and not for a single close.
        for (const QPointer<TestDocWindow>& w : app->made)
            QVERIFY(!w || w->events.contains(QStringLiteral("CancelClose quitting")));
        // Stored before the file was written: the next start finds the list.
        Service<Preferences::Memory>::reset();
        Preferences::Load();
        QCOMPARE(Settings::MaxRecentFiles.value(), 10);
        QVERIFY(Settings::RecentItems.value());
    }

    void closingTheLastDocumentQuitsOneTurnLater()
    {
        TestApplication* app = launch();
        QPointer<TestDocWindow> only = app->last();
        only->close();
        // Closing must not quit at once, since Revert To Saved closes a window and then opens
        // another. The delay gives the new one time to appear.
        QVERIFY(TestSupport::desktop().quitRequests.isEmpty());
        // The check is a call queued on the application (a zero single-shot with a receiver is one).
        QCoreApplication::sendPostedEvents(app, QEvent::MetaCall);
        QCOMPARE(TestSupport::desktop().quitRequests, QList<int> { 0 });
        QVERIFY(QFile::exists(DocFrame::preferencesPath()));
    }

    void closingOneOfTwoKeepsRunning()
    {
        TestApplication* app = launch();
        app->_FileNew_Action();
        app->made.first()->close();
        // The check does run here but finds the second window still open.
        QCoreApplication::sendPostedEvents(app, QEvent::MetaCall);
        QVERIFY(TestSupport::desktop().quitRequests.isEmpty());
    }

    void pageSetupCancelledStillGivesPrintADefaultSetup()
    {
        TestApplication* app = launch();
        // There is no setup until it is first asked for, so callers have to expect null before
        // that.
        QVERIFY(!app->PageSetupDialog());
        app->_FilePageSetup_Action();
        QVERIFY(app->PageSetupDialog());
        QCOMPARE(dialogs().modalDialogs.size(), 1);
    }

    void applicationItemsAreEnabledAndDispatched()
    {
        TestApplication* app = launch();
        MenuModel& model = Service<MenuModel>::get();
        // Enabled states are only worked out by this pass, so it has to run before they are read.
        model.runEnablingPass();
        for (const char* name :
            { "FileNew", "FileOpen", "FilePageSetup", "WindowBringAllToFront", "EditPreferences", "HelpAbout" })
            QVERIFY2(DocFrame::menuItem(QString::fromLatin1(name))->Enabled(), name);
        // Going through dispatch() shows that the item reaches the application's handler: the
        // start document plus this one make two.
        model.dispatch(DocFrame::menuItem(QStringLiteral("FileNew")));
        QCOMPARE(app->made.size(), 2);
    }

    // An empty message leaves the wording unchecked. The two full texts cover singular and plural,
    // "1 document" and "2 documents". In the last row nothing is modified, so no question appears
    // and its Cancel is never used.
    void attemptQuitAnswers_data()
    {
        QTest::addColumn<int>("modified");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("quits");
        QTest::newRow("review")
            << 2 << int(MessageAnswer::Action)
            << QStringLiteral(
                   "You have 2 documents with unsaved changes. Do you want to review these changes before quitting?")
            << false;
        QTest::newRow("cancel")
            << 1 << int(MessageAnswer::Cancel)
            << QStringLiteral(
                   "You have 1 document with unsaved changes. Do you want to review these changes before quitting?")
            << false;
        QTest::newRow("discard") << 2 << int(MessageAnswer::Alternate) << QString() << true;
        QTest::newRow("nothing modified") << 0 << int(MessageAnswer::Cancel) << QString() << true;
    }
    void attemptQuitAnswers()
    {
        QFETCH(int, modified);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(bool, quits);
        TestApplication* app = launch();
        // Makes two windows in all, so modified must not be greater than 2 or the index below runs
        // past the list.
        app->_FileNew_Action();
        for (int i = 0; i < modified; ++i)
            app->made[i]->setModified(true);
        dialogs().messageAnswers.enqueue(MessageAnswer(answer));
        // Review asks each window in turn; its sheet is cancelled here.
        dialogs().messageAnswers.enqueue(MessageAnswer::Cancel);
        app->AttemptQuit();
        if (modified > 0) {
            // The question about all documents comes before any window's own sheet, so it is the
            // first message.
            const MessageRequest& question = dialogs().messages.first();
            if (!message.isEmpty())
                QCOMPARE(question.message, message);
            QCOMPARE(question.actionCaption, QStringLiteral("&Review Changes"));
            QCOMPARE(question.alternateCaption, QStringLiteral("&Discard Changes"));
            QVERIFY(question.cancelVisible);
            QCOMPARE(question.icon, MessageRequest::Question);
        } else {
            QVERIFY(dialogs().messages.isEmpty());
        }
        QCOMPARE(TestSupport::desktop().quitRequests.size(), quits ? 1 : 0);
        // Discarding closes every window without further sheets. A refused quit keeps some open.
        QCOMPARE(DocumentWindow::openDocumentWindows().isEmpty(), quits);
    }
};

PW_TEST_MAIN(tst_MultipleDocumentApplication)
#include "tst_MultipleDocumentApplication.moc"
