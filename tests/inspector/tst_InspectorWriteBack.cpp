// Writing the inspector back into the document: one "Update Properties" step per write-back, the shared edit
// timer of the text fields, pending edits that go to the shape they were typed for, the link and site-folder
// choosers and the roll-over mode set by the wells and the state boxes.
#include "controls/DropCanvas.h"
#include "controls/EnhancedCheckbox.h"
#include "controls/EnhancedRadioButton.h"
#include "controls/SelectColorBevel.h"
#include "controls/SuperSlider.h"
#include "controls/tabs/Tabs.h"
#include "docframe/DocumentWindowTracker.h"
#include "docwindow/ListShapes.h"
#include "support/DocumentMenus.h"
#include "support/InspectorFixture.h"
#include "support/TestMain.h"
#include "undo/UndoStack.h"

#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTemporaryDir>

using namespace TestSupport;

namespace {

// Asks the canvas each time. Tests that undo a step call it again afterwards and do not rely on a
// pointer taken before.
std::shared_ptr<sItem> shapeAt(WNDDrawWindow* window, int index)
{
    return window->canvas()->GetShape(index);
}

// The number of undoable steps, counted from the entries of the undo menu.
int steps(WNDDrawWindow* window)
{
    return undoMenuTexts(*window->uMgr()).size();
}

}

// The tests share the window and inspector members, which each test sets anew, mostly through
// showA(). Time is moved by hand through timers() and InspectorFixture::pause(), and answers to
// choosers are queued in dialogs() before the action that asks for them.
class tst_InspectorWriteBack : public TestSupport::InspectorMapTest {
    Q_OBJECT
private:
    // The map window with shapes A and B, A selected and shown in the inspector.
    void showA()
    {
        // A is selected before the inspector is shown, so the inspector opens with A loaded and no
        // edit pending.
        window = fixture.newMap({ "A", "B" });
        window->canvas()->SelectShape(0);
        inspector = InspectorFixture::showInspector(window);
    }

private Q_SLOTS:
    void oneWriteBackIsOneUndoableStep()
    {
        showA();
        std::shared_ptr<sItem> a = shapeAt(window, 0);
        // Three different values, so a mix-up of the states would show. They have to outlast the
        // write-back although the opacity sliders cannot be seen or used.
        a->outHighlightTransparentNormal = 37;
        a->outHighlightTransparentOver = 55;
        a->outHighlightTransparentDown = 80;
        // The shape was changed behind the inspector's back; loading it again makes the fields
        // agree with it before the edit.
        inspector->LoadShape(a);
        inspector->txtShapeName->setText(QStringLiteral("Hall"));
        {
            // Put in quietly, as the line field's text is: the multi-line field would take it for typing.
            const QSignalBlocker quiet(inspector->txtLink);
            inspector->txtLink->setPlainText(QStringLiteral("hall.html"));
        }
        // Writes at once, without the edit timer. Name and link changed together, yet they make a
        // single step.
        inspector->UpdateOwner();
        QCOMPARE(undoMenuTexts(*window->uMgr()), QStringList({ "Update Properties" }));
        QVERIFY(window->Modified());
        QCOMPARE(a->Name, QStringLiteral("Hall"));
        QCOMPARE(a->outMyURL, QStringLiteral("hall.html"));
        // The shape list has to follow the new name as well.
        QCOMPARE(window->shapeList()->Cell(0, 0), QStringLiteral("Hall"));
        QCOMPARE(a->outHighlightTransparentNormal, 37);
        QCOMPARE(a->outHighlightTransparentOver, 55);
        QCOMPARE(a->outHighlightTransparentDown, 80);
        window->uMgr()->Undo();
        // Taken again from the canvas, since the undo may have put another object in the place of
        // the one held so far.
        a = shapeAt(window, 0);
        QCOMPARE(a->Name, QStringLiteral("A"));
        QVERIFY(a->outMyURL.isEmpty());
    }

    // The map's name belongs to the document and not to a shape. With nothing selected, the
    // write-back marks the document as modified but leaves the undo stack empty.
    void mapSettingsAloneRecordNoStep()
    {
        window = fixture.newMap({ "A" });
        inspector = InspectorFixture::showInspector(window);
        InspectorFixture::replaceText(inspector->TxtMapName, QStringLiteral("Garden"));
        InspectorFixture::pause(inspector);
        QCOMPARE(window->canvas()->GetName(), QStringLiteral("Garden"));
        QVERIFY(window->Modified());
        QCOMPARE(steps(window), 0);
    }

    void emptiedControlsNeverReachTheSelectedShape()
    {
        showA();
        // The document stays selected while another kind of window is in front; the inspector shows nothing.
        inspector->LoadShape(nullptr);
        // This starts the edit timer, and its write-back runs while the shape fields are empty
        // although A is still selected in the canvas.
        InspectorFixture::replaceText(inspector->TxtMapName, QStringLiteral("Garden"));
        InspectorFixture::pause(inspector);
        QCOMPARE(window->canvas()->GetName(), QStringLiteral("Garden"));
        QCOMPARE(steps(window), 0);
        // Had the write-back gone by the canvas's selection instead of the shape shown, the empty
        // name field would have replaced "A".
        QCOMPARE(shapeAt(window, 0)->Name, QStringLiteral("A"));
    }

    // The name and the link share one timer. Without a pause both edits wait for the same timeout
    // and make one step; a pause after the name lets the timer run out in between and makes two.
    void keysCloseTogetherMakeOneWriteBack_data()
    {
        QTest::addColumn<bool>("pauseBetween");
        QTest::addColumn<int>("expectedSteps");
        QTest::newRow("no pause") << false << 1;
        QTest::newRow("pause after the name") << true << 2;
    }
    void keysCloseTogetherMakeOneWriteBack()
    {
        QFETCH(bool, pauseBetween);
        QFETCH(int, expectedSteps);
        showA();
        // The Behavior page has to be in front, because the Tab key passes over fields that are
        // not visible.
        inspector->PagePanel1->setCurrentIndex(2);
        InspectorFixture::type(inspector->txtShapeName, QStringLiteral("x"));
        if (pauseBetween)
            InspectorFixture::pause(inspector);
        // Moving from one text field to another does not write by itself; otherwise the row
        // without a pause would end with two steps.
        QTest::keyClick(inspector->txtShapeName, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), inspector->txtLink);
        InspectorFixture::type(inspector->txtLink, QStringLiteral("y.html"));
        InspectorFixture::pause(inspector);
        QCOMPARE(steps(window), expectedSteps);
        QCOMPARE(shapeAt(window, 0)->Name, QStringLiteral("Ax"));
        QCOMPARE(shapeAt(window, 0)->outMyURL, QStringLiteral("y.html"));
    }

    void theTimerFiresOnItsOwn()
    {
        showA();
        InspectorFixture::type(inspector->txtAlttext, QStringLiteral("alt"));
        QVERIFY(inspector->TMRUpdate->isActive());
        // The exact value can be compared because the test's clock stands still until it is
        // advanced.
        QCOMPARE(inspector->TMRUpdate->remainingTime(), 400);
        // One millisecond short of the delay nothing is written; the next one brings the total to
        // 400 and the step appears.
        timers().advance(399);
        QCOMPARE(steps(window), 0);
        timers().advance(1);
        QCOMPARE(steps(window), 1);
        QCOMPARE(shapeAt(window, 0)->outAlt, QStringLiteral("alt"));
        // It fires once.
        QVERIFY(!inspector->TMRUpdate->isActive());
        // Another full delay adds no second step, as the timer is single-shot.
        timers().advance(400);
        QCOMPARE(steps(window), 1);
    }

    void inputMethodTextCountsAsTyping()
    {
        showA();
        inspector->txtShapeName->setFocus();
        // Composed text arrives as an input method event without a key press, so an edit noticed
        // only by its keys would be lost.
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("\u5b57"));
        QApplication::sendEvent(inspector->txtShapeName, &composed);
        QVERIFY(inspector->TMRUpdate->isActive());
        InspectorFixture::pause(inspector);
        // The character lands before the "A", as the caret stands at the start of the field when
        // it gets the focus this way.
        QCOMPARE(shapeAt(window, 0)->Name, QStringLiteral("\u5b57A"));
    }

    // Only a change of a field's text starts the edit delay: modifiers alone, shortcuts and caret moves do not.
    void onlyKeysThatChangeTheTextAreEdits_data()
    {
        QTest::addColumn<bool>("link"); // the multi-line link field, else the alternate text
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("edited"); // the text written back; empty: no edit
        // In every row an empty last column means that the timer must stay idle and the document
        // unmodified. The fields hold "door" and "door.html" and the clipboard "mat", so pasting
        // at the end gives "doormat" and "door.htmlmat".
        QTest::newRow("Ctrl") << false << int(Qt::Key_Control) << int(Qt::NoModifier) << "";
        QTest::newRow("Shift") << false << int(Qt::Key_Shift) << int(Qt::NoModifier) << "";
        QTest::newRow("Alt") << false << int(Qt::Key_Alt) << int(Qt::NoModifier) << "";
        QTest::newRow("Ctrl+C") << false << int(Qt::Key_C) << int(Qt::ControlModifier) << "";
        QTest::newRow("arrow") << false << int(Qt::Key_Left) << int(Qt::NoModifier) << "";
        QTest::newRow("letter") << false << int(Qt::Key_X) << int(Qt::NoModifier) << "doorx";
        // A key that types no character can still be an edit: Backspace shortens "door" to "doo".
        QTest::newRow("Backspace") << false << int(Qt::Key_Backspace) << int(Qt::NoModifier) << "doo";
        QTest::newRow("Ctrl+V") << false << int(Qt::Key_V) << int(Qt::ControlModifier) << "doormat";
        QTest::newRow("link, Ctrl") << true << int(Qt::Key_Control) << int(Qt::NoModifier) << "";
        QTest::newRow("link, Ctrl+C") << true << int(Qt::Key_C) << int(Qt::ControlModifier) << "";
        QTest::newRow("link, arrow") << true << int(Qt::Key_Up) << int(Qt::NoModifier) << "";
        QTest::newRow("link, letter") << true << int(Qt::Key_X) << int(Qt::NoModifier) << "door.htmlx";
        QTest::newRow("link, Ctrl+V") << true << int(Qt::Key_V) << int(Qt::ControlModifier) << "door.htmlmat";
    }
    void onlyKeysThatChangeTheTextAreEdits()
    {
        QFETCH(bool, link);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, edited);
        window = fixture.newMap({ "A" });
        // Set on the shape before it is selected and shown, so the fields are filled by loading
        // and not by typing.
        window->canvas()->GetShape(0)->outAlt = QStringLiteral("door");
        window->canvas()->GetShape(0)->outMyURL = QStringLiteral("door.html");
        window->canvas()->SelectShape(0);
        inspector = InspectorFixture::showInspector(window);
        inspector->PagePanel1->setCurrentIndex(2);
        QGuiApplication::clipboard()->setText(QStringLiteral("mat"));
        QWidget* field = link ? static_cast<QWidget*>(inspector->txtLink) : inspector->txtAlttext;
        // Typing nothing puts the field in place for the key under test; the check after it makes
        // sure that this step has not started the timer.
        InspectorFixture::type(field, QString());
        QVERIFY(!inspector->TMRUpdate->isActive());

        QTest::keyClick(field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The timer is checked right after the key, before the pause lets it run out and become
        // idle again.
        QCOMPARE(inspector->TMRUpdate->isActive(), !edited.isEmpty());
        InspectorFixture::pause(inspector);
        QCOMPARE(window->Modified(), !edited.isEmpty());
        QCOMPARE(steps(window), edited.isEmpty() ? 0 : 1);
        const auto shape = shapeAt(window, 0);
        // Without an edit the shape must still hold the text it was given at the start.
        QCOMPARE(link ? shape->outMyURL : shape->outAlt,
            !edited.isEmpty() ? edited : QString::fromLatin1(link ? "door.html" : "door"));
    }

    // Ctrl pressed in a field, then Ctrl+W: the saved document closes without a question, its redo step kept
    // until then.
    void aBareCtrlLeavesTheDocumentAsItWas()
    {
        // Ctrl+W is a menu shortcut and does nothing until the menus exist.
        TestSupport::installDocumentMenus();
        QTemporaryDir folder;
        showA();
        // The arrow key changes the map and the undo takes that back, which leaves a redo step.
        // Any new step recorded later would discard it, so it serves as a witness.
        QTest::keyClick(window->canvas(), Qt::Key_Right);
        window->uMgr()->Undo();
        // Saving clears the modified mark, without which closing would ask a question.
        dialogs().fileAnswers.enqueue(folder.filePath(QStringLiteral("rooms.zplw")));
        QVERIFY(!window->AskSaveAs());
        QVERIFY(!window->Modified());
        QVERIFY(window->uMgr()->HasRedo());
        inspector->PagePanel1->setCurrentIndex(2);
        inspector->txtAlttext->setFocus();

        // If the bare modifier counted as an edit, the pause would write a step: the document
        // would become modified and the redo step would be gone.
        QTest::keyClick(inspector->txtAlttext, Qt::Key_Control);
        InspectorFixture::pause(inspector);
        QVERIFY(!window->Modified());
        QVERIFY(window->uMgr()->HasRedo());

        // The shortcut may delete the window, so the member must not be followed afterwards.
        // Either the pointer has turned null or the window reports itself closed.
        const QPointer<WNDDrawWindow> closing(window);
        QTest::keyClick(inspector->txtAlttext, Qt::Key_W, Qt::ControlModifier);
        QVERIFY(dialogs().modalDialogs.isEmpty());
        QVERIFY(!closing || closing->hasClosed());
        // Leaves no pointer to a window that may be gone.
        window = nullptr;
    }

    void aPendingEditGoesToTheShapeItWasTypedFor_data()
    {
        QTest::addColumn<bool>("rename");
        QTest::newRow("alternate text") << false;
        QTest::newRow("name") << true; // the rename reloads the inspector on the way
    }
    void aPendingEditGoesToTheShapeItWasTypedFor()
    {
        QFETCH(bool, rename);
        showA();
        // Left pending on purpose: no pause follows, so it is the change of selection that has to
        // bring the edit home.
        InspectorFixture::type(rename ? inspector->txtShapeName : inspector->txtAlttext, QStringLiteral("1"));
        // The waiting text must be written to A before B fills the fields. In the other order B's
        // texts would replace the edit, or B would receive it.
        window->canvas()->SelectShape(1);
        QCOMPARE(
            rename ? shapeAt(window, 0)->Name : shapeAt(window, 0)->outAlt, QString::fromLatin1(rename ? "A1" : "1"));
        QCOMPARE(window->shapeList()->Cell(0, 0), shapeAt(window, 0)->Name);
        QCOMPARE(shapeAt(window, 1)->Name, QStringLiteral("B"));
        QVERIFY(shapeAt(window, 1)->outAlt.isEmpty());
        QCOMPARE(inspector->shownShape(), shapeAt(window, 1));
        QCOMPARE(inspector->txtShapeName->text(), QStringLiteral("B"));
        QVERIFY(inspector->txtAlttext->text().isEmpty());
        // The pending timer ends with the early write-back; if it still ran, it would write B's
        // unchanged fields as a second step.
        QVERIFY(!inspector->TMRUpdate->isActive());
        QCOMPARE(steps(window), 1);
    }

    void aPendingEditGoesToItsDocumentWhenAnotherIsBound()
    {
        // The map shown last is the front one, which the inspector is bound to.
        WNDDrawWindow* second = fixture.newMap({ "C" }, QStringLiteral("Map 2"));
        showA();
        // Kept under a name of its own, because the test goes on to compare both documents.
        WNDDrawWindow* first = window;
        InspectorFixture::replaceText(inspector->TxtMapName, QStringLiteral("First map"));
        // Binding another document first writes what is waiting to the old one. The new map's name
        // is read into the field only after that, so "First map" must not show up there.
        inspector->SetOwner(second);
        inspector->LoadShape(second->canvas()->GetSelectedShape());
        QCOMPARE(first->canvas()->GetName(), QStringLiteral("First map"));
        // The edit must not leak into the newly bound document, which would then ask to be saved.
        QVERIFY(!second->Modified());
        QCOMPARE(inspector->TxtMapName->text(), second->canvas()->GetName());
    }

    void leavingAFieldWritesItsEdit()
    {
        showA();
        inspector->PagePanel1->setCurrentIndex(2);
        InspectorFixture::type(inspector->txtAlttext, QStringLiteral("left"));
        // To a control that is none of the five text fields (those share the timer).
        inspector->chkTargetNew->setFocus();
        // No time is advanced here, so the text cannot have come from the edit timer.
        QTRY_COMPARE(shapeAt(window, 0)->outAlt, QStringLiteral("left"));
        QVERIFY(!inspector->TMRUpdate->isActive());
    }

    // Closing writes back in both rows, even with nothing typed, and a waiting edit is part of
    // that one step instead of adding a second.
    void closingWritesBack_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("without an edit") << "";
        QTest::newRow("with an edit waiting") << "typed";
    }
    void closingWritesBack()
    {
        QFETCH(QString, typed);
        showA();
        if (!typed.isEmpty())
            InspectorFixture::type(inspector->txtAlttext, typed);
        // Checked at once afterwards, so the write-back has to be done by the time close()
        // returns.
        QVERIFY(inspector->close());
        QCOMPARE(undoMenuTexts(*window->uMgr()), QStringList({ "Update Properties" }));
        QVERIFY(window->Modified());
        QCOMPARE(shapeAt(window, 0)->outAlt, typed);
    }

    void checkBoxesWriteAtOnceWithTheTextSoFar()
    {
        showA();
        // The link is still waiting for the timer when the box is clicked.
        InspectorFixture::type(inspector->txtLink, QStringLiteral("a.html"));
        // The click writes the whole inspector, which takes the unfinished link along in the same
        // step.
        inspector->chkTargetNew->click();
        QCOMPARE(steps(window), 1);
        QVERIFY(shapeAt(window, 0)->outOpenInNewWindow);
        QCOMPARE(shapeAt(window, 0)->outMyURL, QStringLiteral("a.html"));
        InspectorFixture::pause(inspector);
        // The click leaves the edit timer running. When it runs out it writes once more, which
        // makes the second step although the text was already stored.
        QCOMPARE(steps(window), 2);
    }

    // The two modes exclude each other and follow the control used last: a picture in a well turns
    // pictures on, a click on a state box turns highlighting on. Each change is written at once as
    // one step.
    void aDroppedPictureSwitchesToPictures()
    {
        showA();
        QVERIFY(inspector->RBHIghlightRegion->isChecked());
        InspectorFixture::dropPicture(inspector->PicOver, Qt::green);
        QVERIFY(inspector->RBUseImages->isChecked());
        QVERIFY(!inspector->RBHIghlightRegion->isChecked());
        QCOMPARE(steps(window), 1);
        QVERIFY(shapeAt(window, 0)->outUseImages);
        QVERIFY(shapeAt(window, 0)->pMouseOver);
        // Only the well that received the picture passes one on; the others stay empty.
        QVERIFY(!shapeAt(window, 0)->pMouseNormal);

        // The opposite direction: ticking a state goes back to highlighting, enables that state's
        // colour well and clears outUseImages.
        inspector->chkMouseDown->click();
        QVERIFY(inspector->RBHIghlightRegion->isChecked());
        QCOMPARE(steps(window), 2);
        QVERIFY(!shapeAt(window, 0)->outUseImages);
        QVERIFY(shapeAt(window, 0)->useDownHighlight);
        QVERIFY(inspector->CLRHighlightDown->isEnabled());
    }

    // A colour picker or picture chooser opened from the inspector stands in front of the document as a window
    // of its own while it is open; its answer still reaches the shape shown when it opened.
    void aChoosersAnswerReachesTheShownShape_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("stateBox"); // ticked first for a colour well
        QTest::newRow("Normal colour") << "CLRHighlightNormal"
                                       << "chkNormal";
        QTest::newRow("Over colour") << "CLRHighlightOver"
                                     << "chkMouseOver";
        QTest::newRow("Down colour") << "CLRHighlightDown"
                                     << "chkMouseDown";
        QTest::newRow("Normal picture") << "PicNormal"
                                        << "";
        QTest::newRow("Over picture") << "PicOver"
                                      << "";
        QTest::newRow("Down picture") << "PicDown"
                                      << "";
    }
    void aChoosersAnswerReachesTheShownShape()
    {
        QFETCH(QString, control);
        QFETCH(QString, stateBox);
        showA();
        window->canvas()->setImageMapType(1); // an effects map: the Effects tab asks nothing
        // This point lies on the second tab, Effects, as the next check confirms.
        QTest::mouseClick(inspector->Tabs1, Qt::LeftButton, {}, QPoint(120, 12));
        QCOMPARE(inspector->PagePanel1->currentIndex(), 1);
        QCOMPARE(Service<DocumentWindowTracker>::get().front(), window);
        const std::shared_ptr<sItem> a = shapeAt(window, 0);
        // A colour well can be clicked only when its state is ticked. The picture wells need no
        // such preparation.
        if (!stateBox.isEmpty()) {
            auto* box = inspector->findChild<QAbstractButton*>(stateBox);
            // Near the left end, on the box's mark, where a user would click.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
            QVERIFY(box->isChecked());
        }
        // Counted after the state box, whose click writes a step of its own.
        const int before = steps(window);

        QTemporaryDir folder;
        const QString picture = folder.filePath(QStringLiteral("over.png"));
        QImage image(12, 8, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QVERIFY(image.save(picture));
        // Both answers are queued in every row; the control clicked takes the one of its kind and
        // the other stays unused.
        dialogs().colorAnswers.enqueue(QColor(255, 255, 0));
        dialogs().fileAnswers.enqueue(picture);
        // Stands in for the chooser's own window, which would take the activation away from the
        // document.
        QDialog inFront;
        bool dialogWasActive = false;
        // Runs while the chooser is open, that is, between the click and its answer. Waiting until
        // the dialog is active makes sure that the change of front window has happened before the
        // answer comes.
        dialogs().whileOpen = [&] {
            inFront.show();
            inFront.activateWindow();
            dialogWasActive = QTest::qWaitFor([&] { return QApplication::activeWindow() == &inFront; });
        };
        auto* clicked = inspector->findChild<QWidget*>(control);
        QVERIFY(clicked && clicked->isEnabled());
        QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(clicked->width() - 10, clicked->height() / 2));
        // The function refers to local variables, so it must not outlive this test.
        dialogs().whileOpen = nullptr;
        inFront.hide();
        QVERIFY(dialogWasActive);

        // The answer makes exactly one step, and a change of window in between adds none.
        QCOMPARE(steps(window), before + 1);
        // Losing the front place must not have emptied the inspector; otherwise the answer would
        // have had no shape to go to.
        QCOMPARE(inspector->shownShape(), a);
        QVERIFY(inspector->txtShapeName->isEnabled());
        if (control == QLatin1String("CLRHighlightNormal"))
            QCOMPARE(a->outHighlightColorNormal, QColor(255, 255, 0));
        else if (control == QLatin1String("CLRHighlightOver"))
            QCOMPARE(a->outHighlightColorOver, QColor(255, 255, 0));
        else if (control == QLatin1String("CLRHighlightDown"))
            QCOMPARE(a->outHighlightColorDown, QColor(255, 255, 0));
        // Tells the colour rows from the picture rows by the type of the control clicked. For a
        // colour the well has to show what the shape received.
        if (auto* swatch = qobject_cast<SelectColorBevel*>(clicked)) {
            QCOMPARE(swatch->GetColor(), QColor(255, 255, 0));
        } else {
            const std::shared_ptr<Picture> chosen = control == QLatin1String("PicNormal") ? a->pMouseNormal
                : control == QLatin1String("PicOver")                                     ? a->pMouseOver
                                                                                          : a->pMouseDown;
            QVERIFY(chosen);
            QCOMPARE(QSize(chosen->Width(), chosen->Height()), QSize(12, 8));
            // A picture from the chooser switches to pictures, just as a dropped one does.
            QVERIFY(a->outUseImages);
        }
    }

    // A link is relative while the site folder exists: from "site", the file "site/sub/file.html"
    // becomes "sub/file.html" and "file.html" one level up becomes "../file.html". With no folder,
    // or one that has vanished, the link is the file's full URL.
    void linkChooserWritesTheLinkFromTheSiteFolder_data()
    {
        QTest::addColumn<QString>("site"); // "" for none
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("link"); // "URL" for the file's URL
        QTest::newRow("in a subfolder") << "site"
                                        << "site/sub/file.html"
                                        << "sub/file.html";
        QTest::newRow("in the parent") << "site"
                                       << "file.html"
                                       << "../file.html";
        QTest::newRow("no site folder") << ""
                                        << "site/sub/file.html"
                                        << "URL";
        QTest::newRow("site folder gone") << "gone"
                                          << "site/sub/file.html"
                                          << "URL";
        QTest::newRow("cancelled") << "site"
                                   << ""
                                   << "";
    }
    void linkChooserWritesTheLinkFromTheSiteFolder()
    {
        QFETCH(QString, site);
        QFETCH(QString, file);
        QFETCH(QString, link);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("site/sub")));
        // Made first and removed again further down, so that the inspector is given a folder that
        // exists and disappears afterwards.
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("gone")));
        // An empty answer is what a cancelled chooser returns.
        const QString chosen = file.isEmpty() ? QString() : root.filePath(file);
        showA();
        if (!site.isEmpty())
            inspector->SetMySiteFolder(QFileInfo(root.filePath(site)));
        // Comes after the folder was set and before the chooser runs, so its existence has to be
        // tested when the link is made.
        if (site == QLatin1String("gone"))
            QVERIFY(QDir(root.filePath(site)).removeRecursively());
        dialogs().fileAnswers.enqueue(chosen);
        inspector->btnSelectlink_Action();
        // The temporary folder has another path in each run, so the URL cannot be written in the
        // table and is worked out here.
        const QString expected = link == QLatin1String("URL") ? WNDInspector::fileUrl(QFileInfo(chosen)) : link;
        QCOMPARE(inspector->txtLink->toPlainText(), expected);
        QCOMPARE(shapeAt(window, 0)->outMyURL, expected);
        // A cancelled chooser leaves the link empty and records no step.
        QCOMPARE(steps(window), chosen.isEmpty() ? 0 : 1);
        if (link == QLatin1String("URL"))
            QVERIFY(expected.startsWith(QStringLiteral("file:///")));
    }

    void siteFolderIsRecordedAndCleared()
    {
        QTemporaryDir root;
        showA();
        dialogs().fileAnswers.enqueue(root.path());
        inspector->btnSelectWebSite_Action();
        const QString reference = WNDInspector::folderReference(QFileInfo(root.path()));
        QCOMPARE(window->canvas()->GetWebSiteDirectory(), reference);
        QVERIFY(inspector->txtWebSiteDirectory->text().startsWith(QStringLiteral("file:///")));
        // Choosing the folder may have recorded steps of its own; only those made by deleting are
        // counted from here on.
        const int before = steps(window);

        // Deleting the shown URL down to four bytes clears the record once.
        inspector->txtWebSiteDirectory->setFocus();
        // Puts the caret at the end without selecting anything, so that each Backspace takes one
        // character.
        inspector->txtWebSiteDirectory->end(false);
        // Stops at five bytes, which is "file:". The record is still whole there; one more
        // Backspace leaves "file", four bytes, and clears it. The length is measured in UTF-8, not
        // in characters.
        while (inspector->txtWebSiteDirectory->text().toUtf8().size() > 5)
            QTest::keyClick(inspector->txtWebSiteDirectory, Qt::Key_Backspace);
        QCOMPARE(window->canvas()->GetWebSiteDirectory(), reference);
        QTest::keyClick(inspector->txtWebSiteDirectory, Qt::Key_Backspace);
        QVERIFY(window->canvas()->GetWebSiteDirectory().isEmpty());
        QCOMPARE(steps(window), before + 1);
        // At three bytes the record is already empty, so no further step is made.
        QTest::keyClick(inspector->txtWebSiteDirectory, Qt::Key_Backspace);
        QCOMPARE(steps(window), before + 1);
        // Typing a path records nothing.
        InspectorFixture::replaceText(inspector->txtWebSiteDirectory, root.path());
        // The folder can be set through the chooser but not by typing, even if the text names an
        // existing folder.
        QVERIFY(inspector->MySiteFolder().isEmpty());
    }

    void siteFolderSurvivesSaveAndReopen()
    {
        QTemporaryDir root;
        showA();
        // Sets the folder in the inspector only; UpdateOwner() then carries it into the document,
        // and this has to happen before the project is saved.
        inspector->SetMySiteFolder(QFileInfo(root.path()));
        inspector->UpdateOwner();
        const QString project = root.filePath(QStringLiteral("map.zplw"));
        dialogs().fileAnswers.enqueue(project);
        QVERIFY(!window->AskSaveAs());
        WNDDrawWindow* reopened = newShownWindow(QStringLiteral("Map 2"));
        fixture.windows.push_back(reopened);
        // Read from the file into a second window, so the value cannot come from the first
        // document's memory.
        reopened->RestoreItem(QFileInfo(project));
        QCOMPARE(reopened->canvas()->GetWebSiteDirectory(), WNDInspector::folderReference(QFileInfo(root.path())));
        // Binding the reopened document turns the stored reference back into the URL shown in the
        // field.
        inspector->SetOwner(reopened);
        QCOMPARE(inspector->txtWebSiteDirectory->text(), WNDInspector::fileUrl(QFileInfo(root.path())));
    }
};

PW_TEST_MAIN(tst_InspectorWriteBack)
#include "tst_InspectorWriteBack.moc"
