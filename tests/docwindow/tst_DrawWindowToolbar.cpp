// The map window's tool bar: its nine items in order with their icons, and every button clicked with the
// mouse running its command on this window.
#include "core/Localization.h"
#include "core/Resources.h"
#include "docframe/MultipleDocumentApplication.h"
#include "docframe/ShowToolbarMenuItem.h"
#include "docwindow/MainToolbar.h"
#include "mapio/PagePreview.h"
#include "support/DrawWindowFixture.h"
#include "support/SolidPicture.h"
#include "support/TestMain.h"

#include <QFile>
#include <QHelpEvent>
#include <QTemporaryDir>
#include <QToolButton>
#include <QToolTip>
#include <QWidgetAction>

using namespace TestSupport;

namespace {

// Stands in for the real preview and notes each page it is asked to show. It keeps the file name
// without its folder, so a test need not know where the page was written.
class RecordingPreview final : public PagePreview {
public:
    QStringList shown;
    void ShowMe(const QFileInfo& page) override { shown << page.fileName(); }
};

}

class tst_DrawWindowToolbar : public TestSupport::TestCase {
    Q_OBJECT
protected:
    void initTest() override
    {
        // The general services go in first and the recording preview then replaces the one for
        // previews, all before the window exists, so the window never works with another.
        installDrawWindowTestServices(log);
        auto recording = std::make_unique<RecordingPreview>();
        // The plain pointer is taken before the move, which empties the unique_ptr. The installed
        // service owns the object; this pointer just reads it.
        preview = recording.get();
        Service<PagePreview>::install(std::move(recording));
        window = newShownWindow();
    }
    void cleanupTest() override
    {
        // The second window exists in one test; in the others this deletes null, which does
        // nothing. It goes before the fixture ends the first window.
        delete second;
        endDrawWindowTest(window);
    }

private:
    DrawWindowLog log;
    QPointer<WNDDrawWindow> window;
    QPointer<WNDDrawWindow> second;
    RecordingPreview* preview = nullptr; // the installed preview service

    MainToolbar& toolbar() const { return *window->mainToolbar(); }
    static void click(MainToolbar& bar, QAction* item)
    {
        // Clicks the real button, so the path from the mouse to the command is tested too. A
        // failed QVERIFY returns from this helper alone: the calling test is marked as failed but
        // runs on.
        QWidget* button = bar.widgetForAction(item);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

private Q_SLOTS:
    void nineItemsInOrderWithPreviewAndExportAtTheRight()
    {
        QStringList captions;
        // Separators and the flexible space have captions as well, "Untitled", so positions 2, 4
        // and 6 are told apart by the checks further down.
        for (int i = 0; i < MainToolbar::kItemCount; ++i)
            captions << toolbar().Item(i)->text();
        QCOMPARE(captions,
            QStringList({ "Save", "Open Image Map", "Untitled", "Inspector", "Untitled", "Change Image...", "Untitled",
                "Preview", "Export To Web Site" }));
        // Nothing beyond the nine items may be in the bar, such as an action added by the tool bar
        // itself.
        QCOMPARE(toolbar().actions().size(), MainToolbar::kItemCount);
        QVERIFY(toolbar().Item(2)->isSeparator());
        QVERIFY(toolbar().Item(4)->isSeparator());
        QVERIFY(qobject_cast<QWidgetAction*>(toolbar().Item(6)));
        for (int i : { 0, 1, 3, 5, 7, 8 }) {
            QVERIFY2(!toolbar().Item(i)->icon().isNull(), qPrintable(toolbar().Item(i)->text()));
            QVERIFY(toolbar().Item(i)->isEnabled());
            // No help tag: the tool-tip request never reaches the button.
            QWidget* button = toolbar().widgetForAction(toolbar().Item(i));
            // The event is sent directly and handled before sendEvent returns, so a tip would be
            // visible at once and no hover delay has to pass.
            QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
            QCoreApplication::sendEvent(button, &tip);
            QVERIFY(!QToolTip::isVisible());
        }
        // The flexible space takes the room between Change Image... and Preview.
        const QRect change = toolbar().widgetForAction(toolbar().ToolItem8)->geometry();
        const QRect previewButton = toolbar().widgetForAction(toolbar().ToolItem6)->geometry();
        const QRect exportButton = toolbar().widgetForAction(toolbar().ToolItem7)->geometry();
        // A gap of over 100 pixels shows that the space really stretches; the next check shows
        // that it pushes Export close to the right edge.
        QVERIFY(previewButton.left() - change.right() > 100);
        QVERIFY(toolbar().width() - exportButton.right() < 20);
        // It is the window's tool bar that View > Show Toolbar shows and hides.
        QCOMPARE(ShowToolbarMenuItem::toolbarOf(window), &toolbar());
    }

    void theSaveAndOpenButtonsShowTheirOwnIcons()
    {
        const QImage save = toolbar().ToolItem2->icon().pixmap(32, 32).toImage();
        const QImage folder = toolbar().ToolItem1->icon().pixmap(32, 32).toImage();
        const QImage expectedSave = Resources::GetPNGPicture("Save_map.png")->toImage();
        // Images of different formats compare as unequal even when they look alike, so both are
        // converted to the same one first.
        QCOMPARE(save.convertToFormat(QImage::Format_ARGB32), expectedSave.convertToFormat(QImage::Format_ARGB32));
        QVERIFY(folder != save);
    }

    void saveAsksForAFileOnlyWhileUntitled()
    {
        giveMapPicture(*window);
        // No answer is queued, so the file request is recorded but gives no path, and the map
        // stays untitled. That is why the next click asks again and the total becomes 2.
        click(toolbar(), toolbar().ToolItem2);
        QCOMPARE(dialogs().fileRequests.size(), 1);

        QTemporaryDir folder;
        const QString path = folder.filePath("map.zplw");
        dialogs().fileAnswers.enqueue(path);
        click(toolbar(), toolbar().ToolItem2);
        QVERIFY(!window->Modified());
        {
            // The saved file is overwritten so that a save which skips an unmodified document
            // would be noticed. The inner block closes the file, and so writes it out, before the
            // next click.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("damaged");
        }
        // Titled and clean: written again without a dialog.
        click(toolbar(), toolbar().ToolItem2);
        QCOMPARE(dialogs().fileRequests.size(), 2);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("<?xml"));
    }

    void openImageMapAsksForADocument()
    {
        Service<MultipleDocumentApplication>::install(std::make_unique<MultipleDocumentApplication>());
        click(toolbar(), toolbar().ToolItem1);
        QCOMPARE(dialogs().fileRequests.size(), 1);
        QCOMPARE(dialogs().fileRequests[0].prompt, QStringLiteral("Select a file to open"));
    }

    void inspectorBindsTheInspectorToThisWindow()
    {
        click(toolbar(), toolbar().ToolItem3);
        // With no shape selected the inspector is still bound to the window, and is told so by an
        // empty shape.
        QCOMPARE(log.calls, QStringList({ "SetOwner(Map 1)", "LoadShape(nil)" }));
        // A second window with a selected shape shows that the button serves the window it sits
        // in: owner and shape must both come from "Map 2".
        second = newShownWindow(QStringLiteral("Map 2"));
        second->canvas()->CreateNewShape(QStringLiteral("RECT"), 10, 10, true, false);
        log.calls.clear();
        click(*second->mainToolbar(), second->mainToolbar()->ToolItem3);
        QCOMPARE(log.calls, QStringList({ "SetOwner(Map 2)", "LoadShape(Rectangle 1)" }));
    }

    void changeImageAsksForAPicture()
    {
        click(toolbar(), toolbar().ToolItem8);
        QCOMPARE(dialogs().fileRequests.size(), 1);
        // The request gets no answer, and a change that was not completed must leave the canvas
        // without a picture.
        QCOMPARE(window->canvas()->GetBackPicture(), nullptr);
    }

    void previewShowsThePage()
    {
        window->canvas()->SetBackDrop(solidPicture(120, 80, QColor(30, 140, 200)));
        window->canvas()->SetName(QStringLiteral("nav"));
        click(toolbar(), toolbar().ToolItem6);
        // The page name does not follow the map's name "nav".
        QCOMPARE(preview->shown, QStringList({ "zuno_index.html" }));
    }

    void exportOpensTheSheetOrSaysWhyNot_data()
    {
        QTest::addColumn<bool>("ready");
        QTest::newRow("named, with a picture") << true;
        QTest::newRow("a fresh map") << false;
    }
    void exportOpensTheSheetOrSaysWhyNot()
    {
        QFETCH(bool, ready);
        if (ready) {
            window->canvas()->SetBackDrop(solidPicture(120, 80, QColor(30, 140, 200)));
            window->canvas()->SetName(QStringLiteral("nav"));
        } else {
            // The empty name and the absent picture make the export refuse, so a message has to
            // appear in place of the sheet.
            window->canvas()->SetName(QString());
        }
        click(toolbar(), toolbar().ToolItem7);
        if (ready) {
            QCOMPARE(dialogs().modalDialogs.size(), 1);
            QCOMPARE(dialogs().messages.size(), 0);
        } else {
            QCOMPARE(dialogs().modalDialogs.size(), 0);
            QCOMPARE(dialogs().messages.size(), 1);
            // Just the beginning is compared, which leaves the rest of the message free to vary.
            QVERIFY(dialogs().messages[0].message.startsWith(Localization::kCantExport()));
            // After the refusal the inspector is opened for this window on tab 0; no shape is
            // loaded, as the map itself is what lacks something.
            QCOMPARE(log.calls, QStringList({ "SetOwner(Map 1)", "SelectTab(0)" }));
        }
    }

    void separatorsAndTheSpaceDoNothing()
    {
        // The handler is called directly, as these items are no buttons to click. Each of the four
        // records below must stay empty, so none of them may fall through to another item's
        // command.
        for (QAction* item : { toolbar().ToolItem4, toolbar().ToolItem9, toolbar().ToolItem5 })
            window->MainToolbar1_Action(item);
        QCOMPARE(dialogs().fileRequests.size(), 0);
        QCOMPARE(dialogs().messages.size(), 0);
        QCOMPARE(log.calls, QStringList());
        QCOMPARE(preview->shown, QStringList());
    }
};

// The test class with Q_OBJECT is defined in this source file, so its generated .moc has to be
// included after it, or linking fails.
PW_TEST_MAIN(tst_DrawWindowToolbar)
#include "tst_DrawWindowToolbar.moc"
