// The seams answer through the fakes in tests.
#include "framework/Seams.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

// Calls go in through the Seams accessors while answers are scripted, and calls recorded, on the
// fakes that TestSupport hands out, which shows that both sides reach the same objects. The file
// dialog tests use no fake: Seams::makeFileDialog builds a real QFileDialog, which is shown,
// driven by keys and asked for its title, mode or chosen file. An answer has to be queued or set
// before the call that uses it.
class tst_Seams : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void dialogsAnswerFromTheQueue()
    {
        FakeDialogs& d = TestSupport::dialogs();
        // One answer serves one call: showMessage takes this one, and msgBox further down has to
        // return with nothing queued for it.
        d.messageAnswers.enqueue(MessageAnswer::Cancel);
        MessageRequest r;
        r.message = QStringLiteral("Save changes?");
        r.cancelVisible = true;
        QCOMPARE(Seams::dialogs().showMessage(r), MessageAnswer::Cancel);
        Seams::dialogs().msgBox(QStringLiteral("Done"));
        // Both kinds of message land in one record, in the order they were shown.
        QCOMPARE(d.messageTexts(), (QStringList { QStringLiteral("Save changes?"), QStringLiteral("Done") }));

        d.fileAnswers.enqueue(QStringLiteral("/tmp/a.png"));
        QCOMPARE(Seams::dialogs().chooseOpenFile({}), QStringLiteral("/tmp/a.png"));
        QCOMPARE(Seams::dialogs().chooseOpenFile({}), QString()); // empty queue: cancelled
        // With no answer scripted, a menu reports -1 and the colour picker an empty optional, the
        // same outcomes as a user who chooses nothing.
        QCOMPARE(Seams::dialogs().popupMenu({ MenuEntry { QStringLiteral("Cut") } }, QPoint(1, 2)), -1);
        QCOMPARE(Seams::dialogs().pickColor(Qt::red, QString()), std::nullopt);
        Seams::dialogs().beep();
        QCOMPARE(d.beeps, 1);
    }

    // The Qt form's file dialogs, made as it makes them and shown offscreen.
    void fileDialogsShowTheirPrompt_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a prompt alone") << ""
                                        << "Select a location to save your sitemap too..."
                                        << "Select a location to save your sitemap too...";
        QTest::newRow("a title alone") << "Open Picture"
                                       << ""
                                       << "Open Picture";
        // Equal texts are shown once, not joined into "Select a file to open: Select a file to
        // open".
        QTest::newRow("the same text in both") << "Select a file to open"
                                               << "Select a file to open"
                                               << "Select a file to open";
        // Only two different, non-empty texts are joined, with a colon and a blank between them.
        QTest::newRow("both") << "Export"
                              << "Choose a folder"
                              << "Export: Choose a folder";
    }
    void fileDialogsShowTheirPrompt()
    {
        QFETCH(QString, title);
        QFETCH(QString, prompt);
        QFETCH(QString, shown);
        FileRequest request;
        request.title = title;
        request.prompt = prompt;
        for (const Seams::FileDialogKind kind : { Seams::FileDialogKind::Open, Seams::FileDialogKind::Save }) {
            const std::unique_ptr<QFileDialog> dialog = Seams::makeFileDialog(request, kind);
            // open() shows the dialog and returns at once. exec() would block here, and the checks
            // below would never be reached.
            dialog->open();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            QCOMPARE(dialog->windowTitle(), shown);
            QCOMPARE(dialog->acceptMode(),
                kind == Seams::FileDialogKind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            dialog->reject();
        }
    }

    void theSaveDialogCompletesANameWithTheChosenKind_data()
    {
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<int>("filterSteps"); // Down keys in the file type box
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        const QStringList kinds { "Plotweave map (*.zplw)", "Web page (*.html *.htm)" };
        QTest::newRow("a map") << kinds << 0 << "Harbour"
                               << "Harbour.zplw";
        // One Down key moves from the map filter to the web page filter. That one lists two
        // patterns, and the first, *.html, supplies the extension.
        QTest::newRow("a page after choosing its kind") << kinds << 1 << "Harbour"
                                                        << "Harbour.html";
        // A name that already has an extension keeps it, even though the chosen filter is *.zplw.
        QTest::newRow("an extension typed") << kinds << 0 << "Harbour.txt"
                                            << "Harbour.txt";
        QTest::newRow("no filters: as typed") << QStringList() << 0 << "index"
                                              << "index";
        // The pattern * holds no extension to add, so the name stays as typed.
        QTest::newRow("any file: as typed") << QStringList { "All files (*)" } << 0 << "index"
                                            << "index";
    }
    void theSaveDialogCompletesANameWithTheChosenKind()
    {
        QFETCH(QStringList, filters);
        QFETCH(int, filterSteps);
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QTemporaryDir folder;
        FileRequest request;
        request.initialFolder = folder.path();
        request.suggestedName = QStringLiteral("Untitled Map.zplw");
        request.filters = filters;
        const std::unique_ptr<QFileDialog> dialog = Seams::makeFileDialog(request, Seams::FileDialogKind::Save);
        dialog->open();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // fileNameEdit and fileTypeCombo are object names inside Qt's own widget dialog. A native
        // system dialog has no such children, so these lookups also need makeFileDialog to avoid
        // one.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        QCOMPARE(name->text(), request.suggestedName);
        for (int step = 0; step < filterSteps; ++step)
            QTest::keyClick(dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")), Qt::Key_Down);
        // The box still holds the suggested name; without clearing it the typed text would be
        // added to "Untitled Map.zplw".
        name->clear();
        QTest::keyClicks(name, typed);
        QTest::keyClick(name, Qt::Key_Return);
        // Return accepts the dialog, and the check repeats until it has closed. The folder is new
        // and empty, so no question about overwriting a file can get in the way.
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->selectedFiles(), QStringList(QDir(folder.path()).filePath(chosen)));
    }

    void clockAndInputAreScripted()
    {
        TestSupport::clock().now = 500;
        TestSupport::input().shift = true;
        // QCOMPARE wants the same type on both sides, hence the int64_t around 500.
        QCOMPARE(Seams::clock().ticks(), int64_t(500));
        QVERIFY(Seams::input().shiftDown());
        Seams::helpTags().showTag(1, 2, QStringLiteral("Width: 20"));
        // An empty text takes the tag away instead of showing one, so the record below still holds
        // a single entry.
        Seams::helpTags().showTag(1, 2, QString());
        QCOMPARE(TestSupport::helpTags().shown.size(), 1);
    }
};

PW_TEST_MAIN(tst_Seams)
#include "tst_Seams.moc"
