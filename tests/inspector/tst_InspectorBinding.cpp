// Binding the inspector to a map window and loading shapes into it: no events while loading, the empty state,
// the caret kept while the user types, the owner that closes, and the Edit menu on the inspector's fields.
#include "controls/DropCanvas.h"
#include "controls/EnhancedCheckbox.h"
#include "controls/EnhancedRadioButton.h"
#include "controls/SelectColorBevel.h"
#include "controls/SuperSlider.h"
#include "framework/MenuItem.h"
#include "support/DocumentMenus.h"
#include "support/InspectorFixture.h"
#include "support/Shapes.h"
#include "support/SolidPicture.h"
#include "support/TestMain.h"
#include "undo/UndoStack.h"

#include <QApplication>
#include <QClipboard>
#include <QStackedWidget>
#include <QTemporaryDir>

using namespace TestSupport;

namespace {

// Every value of the shape set apart from the defaults.
void giveProperties(sItem& shape)
{
    shape.Name = QStringLiteral("Door");
    shape.outMyURL = QStringLiteral("rooms/door.html");
    shape.outAlt = QStringLiteral("The door");
    shape.outOpenInNewWindow = true;
    shape.outUseImages = true;
    shape.useNormalHighlight = false;
    shape.useOverHighlight = true;
    shape.useDownHighlight = true;
    shape.outHighlightColorNormal = QColor(10, 20, 30);
    shape.outHighlightColorOver = QColor(40, 50, 60);
    shape.outHighlightColorDown = QColor(70, 80, 90);
    shape.outHighlightTransparentNormal = 37;
    shape.outHighlightTransparentOver = 55;
    shape.outHighlightTransparentDown = 80;
    // The middle picture, for the mouse-over state, stays null, so one loaded shape covers both a
    // filled and an empty picture well.
    shape.SetPictures(solidPicture(4, 4, Qt::red), nullptr, solidPicture(4, 4, Qt::blue));
}

}

// The tests share one pattern: the fixture opens map windows, the inspector is bound to one, and
// the checks compare its controls with the canvas. TMRUpdate running means that an edit is still
// waiting in the inspector; HasUndo and Modified tell whether something was written to the
// document. Dialog answers are queued before the action that asks for them.
class tst_InspectorBinding : public TestSupport::InspectorTest {
    Q_OBJECT
private Q_SLOTS:
    void onlyTheOpeningCommandsCreateTheInspector()
    {
        WNDDrawWindow* window = fixture.newMap();
        window->canvas()->SelectShape(1);
        window->canvas()->SelectShape(0);
        // Selecting shapes and activating the window are the events that keep an open inspector
        // current. With none open they must pass without creating one, which existing() shows by
        // returning null.
        window->activateDocument();
        QVERIFY(!WNDInspector::existing());

        // Name, link and selection are set while no inspector exists, so the texts checked below
        // can only have arrived through the binding itself.
        window->canvas()->SetName(QStringLiteral("Rooms"));
        window->canvas()->SetDefaultLink(QStringLiteral("index.html"));
        window->canvas()->SelectShape(1);
        WNDInspector* inspector = InspectorFixture::showInspector(window);
        QCOMPARE(inspector->OwnerWindow(), window);
        QVERIFY(inspector->PagePanel1->isEnabled());
        QCOMPARE(inspector->TxtMapName->text(), QStringLiteral("Rooms"));
        QCOMPARE(inspector->txtDefaultLink->text(), QStringLiteral("index.html"));
        QCOMPARE(inspector->txtShapeName->text(), QStringLiteral("B"));
        QVERIFY(inspector->txtShapeName->isEnabled());
        // Filling the fields changes the controls. Were those changes taken for user edits, merely
        // opening the inspector would leave an undo step or mark the map as modified.
        QVERIFY(!window->uMgr()->HasUndo());
        QVERIFY(!window->Modified());

        // From now on the window's selection reaches the open inspector.
        window->canvas()->SelectShape(0);
        QCOMPARE(inspector->txtShapeName->text(), QStringLiteral("A"));
        QVERIFY(!window->uMgr()->HasUndo());
        QVERIFY(!window->Modified());
    }

    void loadingFillsEveryControlWithoutEvents_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("rectangle") << "RECT";
        QTest::newRow("oval") << "OVAL";
        QTest::newRow("circle") << "CIRC";
        QTest::newRow("polygon") << "POLY";
    }
    void loadingFillsEveryControlWithoutEvents()
    {
        QFETCH(QString, kind);
        // The map starts without shapes, so the one appended below is its only shape, and
        // appending it straight to the canvas records no undo step.
        WNDDrawWindow* window = fixture.newMap({});
        std::shared_ptr<sItem> shape = newShape(kind);
        QVERIFY(shape);
        giveProperties(*shape);
        window->canvas()->appendShape(shape);
        WNDInspector* inspector = InspectorFixture::showInspector(window);
        inspector->LoadShape(shape);
        QCOMPARE(inspector->txtShapeName->text(), QStringLiteral("Door"));
        QCOMPARE(inspector->txtLink->toPlainText(), QStringLiteral("rooms/door.html"));
        QCOMPARE(inspector->txtAlttext->text(), QStringLiteral("The door"));
        QVERIFY(inspector->chkTargetNew->isChecked());
        QVERIFY(inspector->RBUseImages->isChecked());
        QVERIFY(!inspector->RBHIghlightRegion->isChecked());
        QVERIFY(!inspector->chkNormal->isChecked());
        QVERIFY(inspector->chkMouseOver->isChecked());
        // A colour swatch follows its own check box: normal is off, so its swatch is disabled,
        // while over is on and enabled. This holds even though the shape is set to use images.
        QVERIFY(!inspector->CLRHighlightNormal->isEnabled());
        QVERIFY(inspector->CLRHighlightOver->isEnabled());
        QCOMPARE(inspector->CLRHighlightDown->GetColor(), QColor(70, 80, 90));
        QCOMPARE(inspector->SLDTransNormal->GetValue(), 37);
        QCOMPARE(inspector->SLDTransDown->GetValue(), 80);
        // The well must hold the very picture the shape holds, and the over well must be empty
        // because giveProperties passed null for it.
        QCOMPARE(inspector->PicNormal->GetPicture(), shape->pMouseNormal);
        QVERIFY(!inspector->PicOver->GetPicture());
        QVERIFY(inspector->btnSelectlink->isEnabled());
        // An idle timer shows that loading queued no delayed write; the two checks after it show
        // that nothing was written at once either.
        QVERIFY(!inspector->TMRUpdate->isActive());
        QVERIFY(!window->uMgr()->HasUndo());
        QVERIFY(!window->Modified());

        // Shown without a shape: disabled and emptied; the Map page stays usable.
        inspector->LoadShape(nullptr);
        for (QWidget* control : std::initializer_list<QWidget*> { inspector->txtShapeName, inspector->txtLink,
                 inspector->txtAlttext, inspector->btnSelectlink, inspector->PicNormal, inspector->RBUseImages,
                 inspector->chkNormal, inspector->CLRHighlightOver, inspector->SLDTransOver })
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        QVERIFY(inspector->txtShapeName->text().isEmpty());
        QVERIFY(inspector->txtLink->toPlainText().isEmpty());
        QVERIFY(!inspector->PicNormal->GetPicture());
        // With no shape, neither mode button is on. This third state keeps the inspector from
        // claiming a mode that no shape has.
        QVERIFY(!inspector->RBUseImages->isChecked() && !inspector->RBHIghlightRegion->isChecked());
        QVERIFY(!inspector->chkMouseOver->isChecked() && !inspector->chkTargetNew->isChecked());
        // Black and 0 replace the colour 70, 80, 90 and the value 80 loaded before, so nothing of
        // the previous shape stays on screen.
        QCOMPARE(inspector->CLRHighlightDown->GetColor(), QColor(0, 0, 0));
        QCOMPARE(inspector->SLDTransDown->GetValue(), 0);
        QVERIFY(inspector->TxtMapName->isEnabled());
        // Emptying the controls must go as unnoticed as filling them, or the blanks could be
        // recorded as an edit.
        QVERIFY(!window->uMgr()->HasUndo());
    }

    void reloadingKeepsTheCaretOfAnUnchangedField()
    {
        WNDDrawWindow* window = fixture.newMap({ "Front door" });
        window->canvas()->SelectShape(0);
        WNDInspector* inspector = InspectorFixture::showInspector(window);
        // Three characters from position 2 of "Front door" are "ont". QLineEdit drops its
        // selection when its text is set, so finding it again after the reload shows that the
        // unchanged text was not set anew.
        inspector->txtShapeName->setSelection(2, 3);
        inspector->LoadShape(window->canvas()->GetSelectedShape());
        QCOMPARE(inspector->txtShapeName->selectedText(), QStringLiteral("ont"));
        // A difference of letter case only leaves the field as it is.
        window->canvas()->GetSelectedShape()->Name = QStringLiteral("FRONT DOOR");
        inspector->LoadShape(window->canvas()->GetSelectedShape());
        QCOMPARE(inspector->txtShapeName->text(), QStringLiteral("Front door"));
        // Another text: the caret stays at its place, within the new text.
        inspector->txtShapeName->setCursorPosition(8);
        window->canvas()->GetSelectedShape()->Name = QStringLiteral("Back");
        inspector->LoadShape(window->canvas()->GetSelectedShape());
        QCOMPARE(inspector->txtShapeName->text(), QStringLiteral("Back"));
        // The caret stood at 8, past the end of the four-character "Back", so it is held at 4.
        QCOMPARE(inspector->txtShapeName->cursorPosition(), 4);
    }

    void bindingShowsTheDocumentsSiteFolder()
    {
        QTemporaryDir site;
        WNDDrawWindow* first = fixture.newMap({ "A" }, QStringLiteral("Map 1"));
        WNDDrawWindow* second = fixture.newMap({ "B" }, QStringLiteral("Map 2"));
        // The folder is stored in the form folderReference gives, not as a plain path, so the
        // binding has to resolve it before it can show it.
        first->canvas()->SetDefaultDirectory(WNDInspector::folderReference(QFileInfo(site.path())));
        second->canvas()->SetDefaultDirectory(QStringLiteral("/no/such/folder/here"));
        WNDInspector* inspector = InspectorFixture::showInspector(first);
        // The canonical path is needed because the temporary folder may be reached through a
        // symbolic link, while the field shows the resolved folder as an encoded file URL.
        QCOMPARE(inspector->txtWebSiteDirectory->text(),
            QUrl::fromLocalFile(QFileInfo(site.path()).canonicalFilePath()).toString(QUrl::FullyEncoded));
        // A folder that cannot be found shows nothing but stays recorded, and is written back as it was.
        inspector->SetOwner(second);
        QVERIFY(inspector->txtWebSiteDirectory->text().isEmpty());
        QCOMPARE(inspector->MySiteFolder(), QStringLiteral("/no/such/folder/here"));
        // UpdateOwner writes the inspector's values to the map. If it took the empty field for the
        // folder, binding to a map whose site folder is missing would erase the recorded path.
        inspector->UpdateOwner();
        QCOMPARE(second->canvas()->GetWebSiteDirectory(), QStringLiteral("/no/such/folder/here"));
    }

    // Run under ASan: nothing may reach the closed window. What was typed within the delay reaches the
    // document first, so its close guard asks.
    void aClosedOwnerUnbindsTheInspector()
    {
        WNDDrawWindow* closing = fixture.newMap({ "A" }, QStringLiteral("Map 1"));
        WNDDrawWindow* other = fixture.newMap({ "B" }, QStringLiteral("Map 2"));
        // The second map gets a known name so that a stray write from the inspector, once its
        // owner has closed, would show up at the end.
        other->canvas()->SetName(QStringLiteral("Other"));
        closing->canvas()->SelectShape(0);
        WNDInspector* inspector = InspectorFixture::showInspector(closing);
        const QString name = inspector->TxtMapName->text();
        InspectorFixture::type(inspector->TxtMapName, QStringLiteral("typed"));
        QVERIFY(inspector->TMRUpdate->isActive());
        // The typed text is still only in the inspector and the map counts as unmodified. Unless
        // closing first passes the text on, the window would close without asking and the edit
        // would be lost.
        QVERIFY(!closing->Modified());

        // The answer has to be queued before close(), which asks the question during the call.
        dialogs().messageAnswers.enqueue(MessageAnswer::Alternate); // Don't Save
        QVERIFY(closing->close());
        QCOMPARE(dialogs().messages.size(), 1);
        QVERIFY(dialogs().messages.first().message.startsWith(QStringLiteral("Do you want to save changes")));
        // The typed text was added to the name read before. The canvas can still be read after
        // close() because the window is deleted only when the deferred deletions are sent below.
        QCOMPARE(closing->canvas()->GetName(), name + QStringLiteral("typed"));
        QCOMPARE(inspector->OwnerWindow(), nullptr);
        QVERIFY(!inspector->PagePanel1->isEnabled());
        QVERIFY(!inspector->TMRUpdate->isActive());
        // No event loop runs between these steps, so the pending deletions are carried out by
        // hand. From here on the closing pointer must not be used.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Editing, updating and closing are the ways the inspector could still reach an owner.
        // With none bound they must do nothing, and must not fall back on the other open map.
        inspector->TxtMapName->setText(QStringLiteral("edited"));
        inspector->UpdateOwner();
        QVERIFY(inspector->close());
        QCOMPARE(other->canvas()->GetName(), QStringLiteral("Other"));
        QVERIFY(!other->Modified());
        QVERIFY(!other->uMgr()->HasUndo());
    }

    // Ctrl+S typed in the inspector within the delay: Save is enabled by the edit and the file holds it.
    void saveWithinTheDelayWritesTheEdit()
    {
        TestSupport::installDocumentMenus();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("rooms.zplw"));
        WNDDrawWindow* window = fixture.newMap({ "A" });
        dialogs().fileAnswers.enqueue(path);
        // AskSaveAs returns false here although the save went through: the map is unmodified
        // afterwards and has a file that the later Ctrl+S can write to without a dialog.
        QVERIFY(!window->AskSaveAs());
        QVERIFY(!window->Modified());
        window->canvas()->SelectShape(0);
        WNDInspector* inspector = InspectorFixture::showInspector(window);
        // The link field's page is brought to the front first, so that the typing goes to a field
        // the user could see.
        inspector->PagePanel1->setCurrentIndex(2);
        InspectorFixture::type(inspector->txtLink, QStringLiteral("kitchen.html"));
        QVERIFY(inspector->TMRUpdate->isActive());

        // The key goes to the inspector's field, not to the map window. The waiting edit has to
        // reach the shape before the file is written; the stopped timer, the shape's link and the
        // file's content check that order, and the map ends unmodified because the file holds the
        // edit.
        QTest::keyClick(inspector->txtLink, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!inspector->TMRUpdate->isActive());
        QCOMPARE(window->canvas()->GetShape(0)->outMyURL, QStringLiteral("kitchen.html"));
        QVERIFY(!window->Modified());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("kitchen.html"));
        QCOMPARE(dialogs().fileRequests.size(), 1); // saved to its file, no dialog
    }

    void editMenuWorksOnTheFocusedField()
    {
        WNDDrawWindow* window = fixture.newMap({ "A" });
        window->canvas()->SelectShape(0);
        WNDInspector* inspector = InspectorFixture::showInspector(window);
        inspector->PagePanel1->setCurrentIndex(2);
        QApplication::clipboard()->setText(QStringLiteral("pasted"));
        // The Edit commands act on the field that has the focus, so it is given before they are
        // invoked.
        inspector->txtAlttext->setFocus();
        inspector->txtAlttext->setText(QStringLiteral("alt "));
        inspector->txtAlttext->setCursorPosition(4);
        // The command name is written in lower case here and in mixed case below; both must find
        // their handler.
        QVERIFY(inspector->menuHandlers().invoke(QStringLiteral("editpaste")));
        QCOMPARE(inspector->txtAlttext->text(), QStringLiteral("alt pasted"));
        // Cutting the first three characters, "alt", leaves the space in front of "pasted" and
        // replaces the clipboard's earlier text.
        inspector->txtAlttext->setSelection(0, 3);
        QVERIFY(inspector->menuHandlers().invoke(QStringLiteral("EditCut")));
        QCOMPARE(inspector->txtAlttext->text(), QStringLiteral(" pasted"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("alt"));
        // A paste or a cut changes the text: an edit, which starts the delay like typing.
        QVERIFY(inspector->TMRUpdate->isActive());
        // Without a focused field the command is left to the document window.
        inspector->txtAlttext->clearFocus();
        QVERIFY(!inspector->menuHandlers().invoke(QStringLiteral("EditCopy")));
    }

    void editItemsAreEnabledWhileTheInspectorIsInFront()
    {
        MenuModel& bar = TestSupport::installDocumentMenus();
        // No map is open in this test, so the items must be enabled for an inspector without an
        // owner too.
        WNDInspector* inspector = WNDInspector::instance();
        for (const char* name : { "EditCopy", "EditCut", "EditPaste" }) {
            MenuItem* item = bar.Child(QLatin1String(name));
            QVERIFY(item);
            // The items are switched off first, so that finding them enabled afterwards can only
            // be the work of enableMenuItems.
            item->setEnabled(false);
        }
        inspector->enableMenuItems();
        for (const char* name : { "EditCopy", "EditCut", "EditPaste" })
            QVERIFY2(bar.Child(QLatin1String(name))->Enabled(), name);
    }
};

PW_TEST_MAIN(tst_InspectorBinding)
#include "tst_InspectorBinding.moc"
