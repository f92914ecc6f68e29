// The document window base: untitled names, the modified flag and mark, the title and title-bar file, the
// close guard with its sheet, Save and Save As (atomic and checked), Revert To Saved, the open failure and
// Print.
#include "DocFrameFixture.h"
#include "core/FileCommands.h"
#include "docframe/RecentFilesManager.h"

#include <QPrintDialog>
#include <QPrinter>

using DocFrame::newWindow;

// Plays whole document sessions against TestDocWindow, with scripted dialogs answering in place of
// a user. A test first queues its answers on dialogs(), then calls the window, and afterwards
// compares what was recorded: the requests shown, the window's events list, the titles and flags,
// and the bytes on disk. Answers have to be queued before the call, because the dialogs run inside
// it, and a dialog with nothing queued counts as cancelled. Windows that may close are held in a
// QPointer, since their deletion comes later through the event queue. Each test gets a new
// Session, which also supplies the folder its files live in.
class tst_DocumentWindow : public TestSupport::TestCase {
    Q_OBJECT

    std::unique_ptr<DocFrame::Session> mSession;

    // Only usable between initTest() and cleanupTest(), because the folder belongs to the session.
    QString path(const QString& name) const { return mSession->path(name); }
    static FakeDialogs& dialogs() { return TestSupport::dialogs(); }

    // Gives back an empty request unless exactly one message was shown, so a missing or doubled
    // sheet fails in the caller's text comparisons instead of reading the first element of an
    // empty list. The reference points into the recorded list, so read it before another dialog is
    // raised.
    static const MessageRequest& onlySheet()
    {
        static MessageRequest none;
        if (dialogs().messages.size() != 1)
            return none;
        return dialogs().messages.first();
    }

protected:
    void initTest() override { mSession = std::make_unique<DocFrame::Session>(); }

    // Dropping the session here, not at the next initTest(), keeps one test's state from reaching
    // the code that runs between tests.
    void cleanupTest() override { mSession.reset(); }

private Q_SLOTS:
    void untitledWindowsAreNumberedUnlessTheyNameThemselves()
    {
        // The counter is shared by the whole process and earlier tests may have moved it, so the
        // expected names are worked out from its present value. With a start of 4 the windows are
        // "Document 5", "Document 6", "Untitled Map" and "Document 8".
        const int before = DocumentWindow::DocumentCounter();
        TestDocWindow* first = newWindow();
        TestDocWindow* second = newWindow();
        TestDocWindow* map = newWindow(QStringLiteral("Untitled Map"));
        TestDocWindow* third = newWindow();
        QCOMPARE(first->Title(), QStringLiteral("Document %1").arg(before + 1));
        QCOMPARE(second->Title(), QStringLiteral("Document %1").arg(before + 2));
        QCOMPARE(map->Title(), QStringLiteral("Untitled Map"));
        // The jump from 2 to 4 is intended: a window that names itself still uses up a number.
        QCOMPARE(third->Title(), QStringLiteral("Document %1").arg(before + 4));
        QCOMPARE(map->DocumentName(), QStringLiteral("Untitled Map"));
        // Qt shows the modified mark where "[*]" stands in a window title, and windowTitle()
        // returns the text with that placeholder still in it. Title() is the name without it.
        QCOMPARE(map->windowTitle(), QStringLiteral("Untitled Map[*]"));
        QVERIFY(map->windowFilePath().isEmpty());
        QCOMPARE(map->events, QStringList { QStringLiteral("Open") });
    }

    // Qt reads "[*]" in a window title as the place for the modified mark, so a file name
    // containing it needs special care there. Title() and the file path must still give the name
    // back exactly as it is on disk.
    void aNameHoldingTheMarkPlaceIsShownAsItIs()
    {
        const QString file = DocFrame::writeFile(path(QStringLiteral("a[*]b.zplw")), "x");
        TestDocWindow* window = newWindow();
        window->RestoreItem(QFileInfo(file));
        QCOMPARE(window->Title(), QStringLiteral("a[*]b.zplw"));
        QCOMPARE(window->windowFilePath(), file);
    }

    void modifiedIsStoredOnlyOnceTheWindowHasOpened()
    {
        // Built directly, without newWindow(), so that the state before Constructor() can be
        // observed.
        TestDocWindow window;
        window.setModified(true);
        QVERIFY(!window.Modified());
        window.Constructor();
        window.setModified(true);
        QVERIFY(window.Modified());
        QVERIFY(window.isWindowModified());
        // Forbidding changes also clears a flag that is already set, and later setModified(true)
        // calls have no effect. The document's own flag and Qt's window flag are checked
        // separately, since the title mark follows the second one.
        window.setCanBeModified(false);
        QVERIFY(!window.Modified());
        QVERIFY(!window.isWindowModified());
        window.setModified(true);
        QVERIFY(!window.Modified());
        QVERIFY(!window.isWindowModified());
    }

    void closingACleanWindowAsksNothing()
    {
        QPointer<TestDocWindow> window = newWindow();
        QVERIFY(window->close());
        QVERIFY(dialogs().messages.isEmpty());
        // mid(1) skips the "Open" that newWindow() has already logged. The guard event has to come
        // before the close event, or a refusal would arrive too late. The list can still be read
        // after close() because the window object is not deleted at once.
        QCOMPARE(window->events.mid(1), QStringList({ QStringLiteral("CancelClose"), QStringLiteral("Close") }));
    }

    void theSheetHasTheTextsAndButtons()
    {
        TestDocWindow* window = newWindow(QStringLiteral("Untitled Map"));
        window->setModified(true);
        // Cancel keeps the window open, so it can still be compared with the sheet's parent below.
        dialogs().messageAnswers.enqueue(MessageAnswer::Cancel);
        QVERIFY(!window->close());
        const MessageRequest& sheet = onlySheet();
        QCOMPARE(sheet.message,
            QStringLiteral("Do you want to save changes to the document \"Untitled Map\" before closing?"));
        QCOMPARE(sheet.explanation, QStringLiteral("If you don't save, your changes will be lost."));
        QCOMPARE(sheet.title, QStringLiteral("Save Changes?"));
        QCOMPARE(sheet.actionCaption, QStringLiteral("&Save"));
        QCOMPARE(sheet.cancelCaption, QStringLiteral("Cancel"));
        QCOMPARE(sheet.alternateCaption, QStringLiteral("&Don't Save"));
        QVERIFY(sheet.cancelVisible && sheet.alternateVisible);
        QCOMPARE(sheet.parent.data(), window);
        QCOMPARE(sheet.icon, MessageRequest::Question);
    }

    void theSheetsAnswers_data()
    {
        // An empty saveDialogAnswer means no file is queued, which makes the save dialog come back
        // cancelled. The written column is about new.zplw only.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveDialogAnswer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("written");
        QTest::newRow("cancel keeps it open and modified") << int(MessageAnswer::Cancel) << QString() << false << false;
        QTest::newRow("don't save closes without writing")
            << int(MessageAnswer::Alternate) << QString() << true << false;
        // Cancelling the second dialog must cancel the close as well. If it did not, choosing Save
        // and then backing out would lose the document.
        QTest::newRow("save of an untitled one, dialog cancelled")
            << int(MessageAnswer::Action) << QString() << false << false;
        QTest::newRow("save of an untitled one into a file")
            << int(MessageAnswer::Action) << QStringLiteral("new.zplw") << true << true;
    }
    void theSheetsAnswers()
    {
        QFETCH(int, answer);
        QFETCH(QString, saveDialogAnswer);
        QFETCH(bool, closes);
        QFETCH(bool, written);
        QPointer<TestDocWindow> window = newWindow();
        window->setModified(true);
        dialogs().messageAnswers.enqueue(MessageAnswer(answer));
        if (!saveDialogAnswer.isEmpty())
            dialogs().fileAnswers.enqueue(path(saveDialogAnswer));
        QCOMPARE(window->close(), closes);
        QCOMPARE(dialogs().messages.size(), 1);
        // Only the Save answer leads on to a file dialog, because the window is untitled. Cancel
        // and Don't Save must not ask for a file.
        QCOMPARE(dialogs().fileRequests.size(), answer == int(MessageAnswer::Action) ? 1 : 0);
        if (!dialogs().fileRequests.isEmpty())
            QCOMPARE(dialogs().fileRequests.first().parent.data(), window.data());
        QCOMPARE(QFile::exists(path(QStringLiteral("new.zplw"))), written);
        // A refused close must leave both flags set, so that the next attempt asks again.
        if (!closes) {
            QVERIFY(window->Modified());
            QVERIFY(window->isWindowModified());
        }
    }

    void dontSaveLeavesTheFileByteIdentical()
    {
        const QString file = DocFrame::writeFile(path(QStringLiteral("map.zplw")), "on disk");
        TestDocWindow* window = newWindow();
        window->RestoreItem(QFileInfo(file));
        // Memory and disk now differ, so a write during the close would show up in the bytes
        // compared at the end.
        window->content = "changed";
        window->setModified(true);
        dialogs().messageAnswers.enqueue(MessageAnswer::Alternate);
        QVERIFY(window->close());
        QCOMPARE(DocFrame::readAll(file), QByteArray("on disk"));
    }

    void aSuccessfulSaveRetitlesClearsTheMarkAndListsTheFile()
    {
        TestDocWindow* window = newWindow();
        window->setModified(true);
        dialogs().fileAnswers.enqueue(path(QStringLiteral("saved.zplw")));
        // Save() answers true when the document was not saved and false when it was, so the
        // negation here means success. AskSaveAs() follows the same rule.
        QVERIFY(!window->Save());
        QCOMPARE(DocFrame::readAll(path(QStringLiteral("saved.zplw"))), QByteArray("document"));
        QCOMPARE(window->Title(), QStringLiteral("saved.zplw"));
        QVERIFY(!window->Modified());
        QVERIFY(!window->isWindowModified());
        QCOMPARE(window->windowFilePath(), path(QStringLiteral("saved.zplw")));
        QCOMPARE(RecentFilesManager::entries().size(), 1);
        QCOMPARE(RecentFilesManager::entries().first().absoluteFilePath(), path(QStringLiteral("saved.zplw")));

        // Saving again writes to the same file without asking.
        window->content = "second";
        window->setModified(true);
        QVERIFY(!window->Save());
        // Still the one request from the first save: the window now has a file and does not ask
        // again.
        QCOMPARE(dialogs().fileRequests.size(), 1);
        QCOMPARE(DocFrame::readAll(path(QStringLiteral("saved.zplw"))), QByteArray("second"));
        // Saving to a file that is already listed must not add a second entry.
        QCOMPARE(RecentFilesManager::entries().size(), 1);
    }

    // Three points at which a save can break: while writing the bytes, while putting the finished
    // file in place, and before either because the folder is not there. The outcome for the user
    // has to be the same in all of them.
    void aFailedWriteKeepsEverything_data()
    {
        QTest::addColumn<bool>("failWrite");
        QTest::addColumn<bool>("failCommit");
        QTest::addColumn<bool>("missingFolder");
        QTest::newRow("write fails") << true << false << false;
        QTest::newRow("commit fails") << false << true << false;
        QTest::newRow("folder gone") << false << false << true;
    }
    void aFailedWriteKeepsEverything()
    {
        QFETCH(bool, failWrite);
        QFETCH(bool, failCommit);
        QFETCH(bool, missingFolder);
        auto faults = std::make_unique<FailingWrites>();
        faults->write = failWrite;
        faults->commit = failCommit;
        // Installed for every row. In the "folder gone" row both switches are off, so that failure
        // comes from the real file system.
        Service<AtomicFileFaults>::install(std::move(faults));
        const QString file = DocFrame::writeFile(path(QStringLiteral("sub/map.zplw")), "old bytes");
        QPointer<TestDocWindow> window = newWindow();
        window->RestoreItem(QFileInfo(file));
        // Removed only after the document has loaded, so the window still holds a path that can no
        // longer be written.
        if (missingFolder)
            QVERIFY(QDir(path(QStringLiteral("sub"))).removeRecursively());
        window->content = "new bytes";
        window->setModified(true);

        // Through the close sheet: the save fails, so the window stays.
        dialogs().messageAnswers.enqueue(MessageAnswer::Action);
        // A failed save counts as a refusal to close. Otherwise the window would go away together
        // with the only copy of the new bytes.
        QVERIFY(!window->close());
        QVERIFY(window);
        QVERIFY(window->Modified());
        QVERIFY(window->isWindowModified());
        QCOMPARE(window->Title(), QStringLiteral("map.zplw"));
        QCOMPARE(dialogs().beeps, 1);
        // The first message is the save sheet, the second the report of the failure, which is why
        // the text is taken from the last one.
        QCOMPARE(dialogs().messages.size(), 2);
        const QString message = dialogs().messages.last().message;
        QVERIFY2(message.startsWith(QStringLiteral("Unable to write to file: map.zplw")), qPrintable(message));
        // With the folder gone, the message must carry more text after a blank line, and there is
        // no old file left to compare. In the other rows the old bytes must have survived, which
        // shows that the target is not overwritten in place.
        if (missingFolder)
            QVERIFY2(message.contains(QStringLiteral("\n\n")), qPrintable(message));
        else
            QCOMPARE(DocFrame::readAll(file), QByteArray("old bytes"));
        // Hidden files are listed too, so a temporary file left beside the target is noticed
        // whatever its name. For a removed folder the list is empty and is not judged.
        const QStringList leftovers = QDir(path(QStringLiteral("sub"))).entryList(QDir::Files | QDir::Hidden);
        QVERIFY2(
            missingFolder || leftovers == QStringList { QStringLiteral("map.zplw") }, qPrintable(leftovers.join(',')));
    }

    void saveAsThatFailsKeepsTheOldTitleAndFile()
    {
        const QString file = DocFrame::writeFile(path(QStringLiteral("map.zplw")), "old");
        TestDocWindow* window = newWindow();
        window->RestoreItem(QFileInfo(file));
        window->setModified(true);
        // Makes the window's own save step report failure, so the new path has been chosen but
        // nothing was stored under it.
        window->saveAnswers.enqueue(false);
        dialogs().fileAnswers.enqueue(path(QStringLiteral("other.zplw")));
        // True means not saved. The window must take over the chosen file only after a successful
        // write; otherwise the next plain Save would go to other.zplw while the title and the
        // user's work belong to map.zplw.
        QVERIFY(window->AskSaveAs());
        QCOMPARE(window->File().absoluteFilePath(), file);
        QCOMPARE(window->Title(), QStringLiteral("map.zplw"));
        QVERIFY(window->Modified());
    }

    void openingAFileTitlesTheWindowAndRaisesFileLoaded()
    {
        const QString file = DocFrame::writeFile(path(QStringLiteral("map.zplw")), "content");
        TestDocWindow* window = newWindow(QStringLiteral("Untitled Map"));
        window->RestoreItem(QFileInfo(file));
        // FileLoaded comes after RestoreFile, so its handler can rely on the content being there.
        // A failed load is covered by the test below.
        QCOMPARE(window->events,
            QStringList({ QStringLiteral("Open"), QStringLiteral("RestoreFile map.zplw"),
                QStringLiteral("FileLoaded map.zplw") }));
        QCOMPARE(window->Title(), QStringLiteral("map.zplw"));
        QCOMPARE(window->windowFilePath(), file);
        QCOMPARE(dialogs().beeps, 0);
    }

    void anUnreadableFileShowsTheOpenFailureAndLeavesNoWindow_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("errorText");
        QTest::addColumn<QString>("message");
        QTest::newRow("existing file")
            << true << QString() << QStringLiteral("There was an error opening the document 'bad.zplw'");
        QTest::newRow("with the reader's text")
            << true << QStringLiteral("Line 3") << QStringLiteral("There was an error opening the document 'bad.zplw'");
        // Which file failed is what the user needs, most of all when it is not there.
        QTest::newRow("vanished file")
            << false << QString() << QStringLiteral("There was an error opening the document 'bad.zplw'");
    }
    void anUnreadableFileShowsTheOpenFailureAndLeavesNoWindow()
    {
        QFETCH(bool, exists);
        QFETCH(QString, errorText);
        QFETCH(QString, message);
        const QString file
            = exists ? DocFrame::writeFile(path(QStringLiteral("bad.zplw")), "x") : path(QStringLiteral("bad.zplw"));
        QPointer<TestDocWindow> window = newWindow();
        // Makes the load fail in every row, including those where the file exists and could be
        // read.
        window->restoreAnswers.enqueue(false);
        window->restoreErrorText = errorText;
        // A half-done load that marked the document changed does not ask to save it.
        window->setModified(true);
        window->RestoreItem(QFileInfo(file));
        // One message in total shows that the modified flag set above did not bring up a save
        // sheet when the failed window was closed.
        QCOMPARE(dialogs().messages.size(), 1);
        const MessageRequest& shown = dialogs().messages.first();
        QCOMPARE(shown.message, message);
        // The reader's reason stands in for the guess at a wrong format.
        QCOMPARE(shown.explanation,
            errorText.isEmpty()
                ? QStringLiteral("The document could not be opened because an error occured while loading the "
                                 "document. It may not be the proper format or it may have become corrupted.")
                : errorText);
        // The failed window is going away, so the message stands on its own, and with nothing to
        // choose it has only its one button.
        QVERIFY(!shown.parent);
        QVERIFY(!shown.cancelVisible && !shown.alternateVisible);
        QCOMPARE(shown.icon, MessageRequest::Stop);
        // Qt holds back a deferred deletion until the event loop gets to it, and no loop runs
        // here. Without this call the QPointer would still be set and the next check would fail.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        QVERIFY(DocumentWindow::openDocumentWindows().isEmpty());
    }

    void revertClosesWithoutAskingAndReopensTheFile()
    {
        auto app = std::make_unique<TestApplication>();
        // The service takes ownership in the next step, so a plain pointer is kept for the calls
        // below. Revert needs an installed application because the reopened window is made through
        // it.
        TestApplication* a = app.get();
        Service<MultipleDocumentApplication>::install(std::move(app));
        const QString file = DocFrame::writeFile(path(QStringLiteral("map.zplw")), "saved");
        a->RestoreDocument(QFileInfo(file), false);
        QPointer<TestDocWindow> first = a->last();
        first->content = "changed";
        first->setModified(true);
        first->_FileReverttoSaved_Action();
        QVERIFY(dialogs().messages.isEmpty());
        // The object can still be asked because its deletion is pending. Closed is therefore
        // tested by hasClosed(), not by the pointer being null.
        QVERIFY(first->hasClosed());
        // Revert does not reload in place: the old window is closed and a second one is made from
        // the file, so pointers to the first must not be kept across it.
        QCOMPARE(a->made.size(), 2);
        TestDocWindow* second = a->last();
        QCOMPARE(second->content, QByteArray("saved"));
        QCOMPARE(second->File().absoluteFilePath(), file);
        // The reopened window keeps the program running when the queued check after the close runs.
        QCoreApplication::sendPostedEvents(a, QEvent::MetaCall);
        QVERIFY(TestSupport::desktop().quitRequests.isEmpty());
    }

    void revertOfAVanishedFileBeepsAndKeepsTheWindow()
    {
        const QString file = DocFrame::writeFile(path(QStringLiteral("map.zplw")), "saved");
        QPointer<TestDocWindow> window = newWindow();
        window->RestoreItem(QFileInfo(file));
        window->setModified(true);
        // The file disappears while the window is open. Revert has to notice this before it closes
        // anything, since the window then holds the only copy of the document.
        QFile::remove(file);
        window->_FileReverttoSaved_Action();
        QCOMPARE(dialogs().beeps, 1);
        QVERIFY(window && !window->hasClosed());
        QVERIFY(window->Modified());
    }

    void saveCommandOfAnUntitledDocumentAsksForAFile()
    {
        TestDocWindow* window = newWindow();
        window->setModified(true);
        window->_FileSave_Action();
        QCOMPARE(dialogs().fileRequests.size(), 1);
        // No answer is queued, so the dialog is cancelled and nothing is written. Only the request
        // and its suggested name matter here.
        QCOMPARE(dialogs().fileRequests.first().suggestedName, window->DocumentName());
    }

    // Save follows the modified flag alone, with or without a file. Revert also needs a file that
    // exists when the menu is checked. In the last row Save stays enabled, as it can write the
    // file again, while Revert has nothing to read.
    void fileItemsFollowTheDocument_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("fileGone");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("revert");
        QTest::newRow("untitled, clean") << false << false << false << false << false;
        QTest::newRow("untitled, modified") << false << true << false << true << false;
        QTest::newRow("file, clean") << true << false << false << false << false;
        QTest::newRow("file, modified") << true << true << false << true << true;
        QTest::newRow("file gone, modified") << true << true << true << true << false;
    }
    void fileItemsFollowTheDocument()
    {
        QFETCH(bool, withFile);
        QFETCH(bool, modified);
        QFETCH(bool, fileGone);
        QFETCH(bool, save);
        QFETCH(bool, revert);
        TestDocWindow* window = newWindow();
        if (withFile) {
            const QString file = DocFrame::writeFile(path(QStringLiteral("map.zplw")), "x");
            window->RestoreItem(QFileInfo(file));
            if (fileGone)
                QFile::remove(file);
        }
        window->setModified(modified);
        window->activateWindow();
        // Activation arrives through the window system some time after the request, so the menu
        // pass must wait for it.
        QVERIFY(QTest::qWaitForWindowActive(window));
        Service<MenuModel>::get().runEnablingPass();
        auto enabled = [](const char* name) { return DocFrame::menuItem(QString::fromLatin1(name))->Enabled(); };
        QCOMPARE(enabled("FileSave"), save);
        QCOMPARE(enabled("FileRevertToSaved"), revert);
        // These three do not depend on the file or the flag and hold in every row.
        QVERIFY(enabled("FileSaveAs") && enabled("FileClose") && enabled("FilePrint"));
    }

    void printRunsTheDialogWithTheApplicationsPageSetup()
    {
        auto app = std::make_unique<TestApplication>();
        TestApplication* a = app.get();
        Service<MultipleDocumentApplication>::install(std::move(app));
        // Page Setup cancelled: a default setup stays in place all the same.
        a->_FilePageSetup_Action();
        QVERIFY(a->PageSetupDialog());
        QCOMPARE(dialogs().modalDialogs.size(), 1);

        TestDocWindow* window = newWindow();
        const QString pdf = path(QStringLiteral("out.pdf"));
        QPrinter* seen = nullptr;
        // Plays the user inside the print dialog: it picks PDF output to a known path and accepts.
        // It captures locals by reference, which works because it runs during _FilePrint_Action()
        // below. The cast relies on the queued handler being given the print dialog and no other.
        dialogs().modalHandlers.enqueue([&](QDialog& dialog) {
            auto& print = static_cast<QPrintDialog&>(dialog);
            seen = print.printer();
            seen->setOutputFormat(QPrinter::PdfFormat);
            seen->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        });
        window->_FilePrint_Action();
        // Compares the pointers, not the settings: the dialog has to work on the very printer that
        // Page Setup changes, so that the paper and margins chosen there apply.
        QCOMPARE(seen, a->PageSetupDialog());
        QCOMPARE(window->events.mid(1), QStringList({ QStringLiteral("PrintSetup"), QStringLiteral("PrintFile") }));
        QVERIFY(QFile::exists(pdf));

        // A cancelled print dialog raises nothing more.
        window->events.clear();
        // The one handler has been used up, so this dialog is cancelled and PrintFile must not
        // follow.
        window->_FilePrint_Action();
        QCOMPARE(window->events, QStringList { QStringLiteral("PrintSetup") });
    }
};

// The moc include has to follow because the class with Q_OBJECT is declared in this source file
// and not in a header.
PW_TEST_MAIN(tst_DocumentWindow)
#include "tst_DocumentWindow.moc"
