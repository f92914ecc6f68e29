// The shape clipboard: the copied text is the marker and the shape's element as a document; a paste adds a
// copy with all its properties and a new id, 20 picture pixels right of and below the original at any zoom,
// recorded as "Create HotSpot"; text without the marker is passed over, and text with the marker that is no
// shape leaves the map and the selection as they were; Cut records one removal.
#include "canvas/CanvasGuide.h"
#include "canvas/DrawingCanvas.h"
#include "framework/Picture.h"
#include "framework/Xml.h"
#include "shapes/sRectangle.h"
#include "support/CanvasFixture.h"
#include "support/CanvasTestWindow.h"
#include "support/Fakes.h"
#include "support/TestMain.h"
#include "undo/UndoableAction.h"

#include <QContextMenuEvent>
#include <QRegularExpression>

namespace {

// Runs a canvas in a test window through selecting, copying, pasting and cutting, with a fake
// clipboard between the steps, and compares the resulting shapes, clipboard text, window events
// and undo entries. The expected clipboard text comes from the shape's own AsXMLElement, so the
// copy test checks the marker and the document around the element, while the paste test checks
// that the properties survive the round trip. Events are cleared just before the action under test
// wherever they are compared, because building the map records events too.
FakeClipboard& clipboard()
{
    return TestSupport::clipboard();
}

// "Door" at (100, 50), 40 by 30 picture pixels, with texts, flags, a colour and a roll-over picture.
std::shared_ptr<sRectangle> door()
{
    auto shape = TestSupport::rectangle("Door", QRect(100, 50, 40, 30));
    shape->outMyURL = "rooms/hall.html";
    shape->outAlt = "Front door";
    shape->outTitle = "Enter";
    shape->outOpenInNewWindow = true;
    shape->outUseImages = true;
    shape->outHighlightColorOver = QColor(0x12, 0x34, 0x56);
    shape->outHighlightTransparentOver = 40;
    QImage over(40, 30, QImage::Format_RGB32);
    over.fill(Qt::red);
    // The middle picture alone is set; the paste test reads it back as pMouseOver and checks its
    // width of 40, which shows that picture data travels inside the text.
    shape->SetPictures(nullptr, Picture::fromImage(over), nullptr);
    return shape;
}

QString shapeText(const sItem& shape)
{
    QDomDocument document = Xml::newDocument();
    // AsXMLElement is not handed this document, so its element belongs to another one. importNode
    // makes a copy owned by this document, and true takes the child elements along.
    document.appendChild(document.importNode(shape.AsXMLElement(), true));
    return Xml::toText(document);
}

QRect bounds(const sItem& shape)
{
    // The size is the difference of the edges, so a shape at 100 that is 40 wide must report a
    // right edge of 140, not the 139 that QRect::right() would give.
    return QRect(
        shape.LeftEdge(), shape.TopEdge(), shape.RightEdge() - shape.LeftEdge(), shape.BottomEdge() - shape.TopEdge());
}

}

// Counts such as "one shape after one paste" hold only if canvas() starts without shapes.
class tst_ShapeClipboard : public TestSupport::CanvasTest {
    Q_OBJECT

private Q_SLOTS:
    void copyPutsTheMarkerAndTheShapeDocument()
    {
        canvas().appendShape(door());
        canvas().SelectShape(0);
        canvas().CopyShape();
        QCOMPARE(clipboard().text(), "*ZPLW" + shapeText(*canvas().shapes().front()));
        // Copying changes nothing in the map, so it must not leave an undo entry.
        QVERIFY(window().undoStack.actions().empty());
    }

    void copyWithoutASelectedShapeKeepsTheClipboard()
    {
        canvas().appendShape(door());
        clipboard().setText("keep me");
        canvas().CopyShape();
        QCOMPARE(clipboard().text(), QStringLiteral("keep me"));

        // A guide can be the selected item as well, so a selection alone is not enough for
        // CopyShape: with a guide selected the clipboard must also stay as it was.
        canvas().DrawGuide(100, 0);
        canvas().setSelectedShape(canvas().guides().front());
        canvas().CopyShape();
        QCOMPARE(clipboard().text(), QStringLiteral("keep me"));
    }

    void pasteAddsACopyOffsetByTwentyPicturePixels_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QRect>("pasted"); // content pixels
        QTest::newRow("100%") << 1.0 << QRect(120, 70, 40, 30);
        // At 200% the door lies at (200, 100) and measures 80 by 60; 20 picture pixels are 40
        // content pixels there, which gives (240, 140). An offset of 20 content pixels would give
        // (220, 120) and fail.
        QTest::newRow("200%") << 2.0 << QRect(240, 140, 80, 60);
    }
    void pasteAddsACopyOffsetByTwentyPicturePixels()
    {
        QFETCH(double, zoom);
        QFETCH(QRect, pasted);
        // A shape below the door makes the door's index 1 and the copy's index 2, so the events
        // compared later cannot pass with an index of 0.
        canvas().appendShape(TestSupport::rectangle("Back", QRect(0, 0, 10, 10)));
        canvas().appendShape(door());
        canvas().Zoom(zoom);
        const std::shared_ptr<sItem> original = canvas().shapes().back();
        canvas().SelectShape(1);
        canvas().CopyShape();
        window().events.clear();

        canvas().PasteShape();

        QCOMPARE(canvas().shapes().size(), size_t(3));
        const std::shared_ptr<sItem> copy = canvas().shapes().back();
        QCOMPARE(bounds(*copy), pasted);
        QVERIFY(copy->GetUniqueId() != original->GetUniqueId());
        QCOMPARE(copy->Name, QStringLiteral("Door"));
        QCOMPARE(copy->outMyURL, original->outMyURL);
        QCOMPARE(copy->outAlt, original->outAlt);
        QCOMPARE(copy->outTitle, original->outTitle);
        QCOMPARE(copy->outOpenInNewWindow, true);
        QCOMPARE(copy->outUseImages, true);
        QCOMPARE(copy->outHighlightColorOver, original->outHighlightColorOver);
        QCOMPARE(copy->outHighlightTransparentOver, 40);
        QVERIFY(copy->pMouseOver);
        QCOMPARE(copy->pMouseOver->Width(), 40);
        QCOMPARE(canvas().GetSelectedShape(), copy);
        // The last two events are compared and earlier ones ignored; what counts is that the shape
        // is announced before the selection that refers to it.
        QCOMPARE(window().events.mid(window().events.size() - 2),
            QStringList({ "ShapeUpdated(Door,2)", "SelectionChanged(Door,2)" }));
        QCOMPARE(TestSupport::undoMenuTexts(window().undoStack), QStringList { "Create HotSpot" });
        QVERIFY(window().undoStack.HasUndo());
        window().undoWindow.refreshMenuEnabling(); // as before the Edit menu shows
        QCOMPARE(window().undoWindow.undoText, QStringLiteral("Undo Create HotSpot"));

        // A second paste lands on the first: both are 20 picture pixels from the copied shape.
        canvas().PasteShape();
        QCOMPARE(canvas().shapes().size(), size_t(4));
        QCOMPARE(bounds(*canvas().shapes().back()), pasted);
        QVERIFY(canvas().shapes().back()->GetUniqueId() != copy->GetUniqueId());
        // Each paste is its own undo step: two undos take the map from four shapes back to two,
        // with the very same door object on top.
        window().undoStack.Undo();
        window().undoStack.Undo();
        QCOMPARE(canvas().shapes().size(), size_t(2));
        QCOMPARE(canvas().shapes().back(), original);
    }

    void lowerCaseMarkerIsAccepted()
    {
        // The text goes straight to the clipboard and the map is empty, so the paste depends on no
        // shape that was copied or selected here.
        clipboard().setText("*zplw" + shapeText(*door()));
        canvas().PasteShape();
        QCOMPARE(canvas().shapes().size(), size_t(1));
        QCOMPARE(bounds(*canvas().shapes().front()), QRect(120, 70, 40, 30));
    }

    // Three outcomes are told apart: text without the marker is ignored silently, text after the
    // marker that does not parse brings the parser's message, and a shape element from which no
    // shape can be made brings a beep. A well-formed element of another name is silent as well.
    void textThatIsNoCopiedShapeChangesNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("message");
        QTest::addColumn<int>("beeps");
        const QString shape = shapeText(*door());
        QTest::newRow("empty clipboard") << QString() << false << 0;
        QTest::newRow("no marker") << shape << false << 0;
        QTest::newRow("marker not at the start") << " *ZPLW" + shape << false << 0;
        QTest::newRow("marker + not XML") << "*ZPLWhello" << true << 0;
        QTest::newRow("marker alone") << "*ZPLW" << true << 0;
        // Half of the text ends before the closing tag of the element, so the parser fails
        // although the beginning is genuine.
        QTest::newRow("marker + cut-off element") << "*ZPLW" + shape.left(shape.size() / 2) << true << 0;
        QTest::newRow("marker + another element") << "*ZPLW<map><Type>RECT</Type></map>" << false << 0;
        QTest::newRow("marker + shape without properties") << "*ZPLW<shape/>" << false << 1;
        QTest::newRow("marker + unknown kind") << "*ZPLW<shape><Type>STAR</Type><Name>x</Name></shape>" << false << 1;
    }
    void textThatIsNoCopiedShapeChangesNothing()
    {
        QFETCH(QString, text);
        QFETCH(bool, message);
        QFETCH(int, beeps);
        canvas().appendShape(door());
        canvas().SelectShape(0);
        const std::shared_ptr<sItem> selected = canvas().GetSelectedShape();
        // The null text of the first row writes nothing, so the paste meets the fake clipboard as
        // the test finds it.
        if (!text.isNull())
            clipboard().setText(text);
        window().events.clear();

        canvas().PasteShape();

        QCOMPARE(canvas().shapes().size(), size_t(1));
        QCOMPARE(canvas().GetSelectedShape(), selected);
        // The selection is held twice, as the canvas's selected shape and as a flag on the shape;
        // a paste that fails must disturb neither.
        QVERIFY(selected->Selected);
        QVERIFY(window().events.isEmpty());
        QVERIFY(window().undoStack.actions().empty());
        FakeDialogs& dialogs = TestSupport::dialogs();
        QCOMPARE(dialogs.beeps, beeps);
        QCOMPARE(dialogs.messages.size(), message ? 1 : 0);
        // The parser's line, a line end and its message.
        if (message)
            QVERIFY(dialogs.messageTexts().front().contains(QRegularExpression("^\\d+\\n.+")));
    }

    void cutRecordsOneRemoval()
    {
        canvas().appendShape(door());
        canvas().SelectShape(0);
        // The expected text is taken beforehand, because the cut removes the shape it is built
        // from.
        const QString copied = "*ZPLW" + shapeText(*canvas().shapes().front());
        // The answer must be queued before the event is sent, since the menu asks for it while
        // sendEvent is still running.
        TestSupport::dialogs().menuAnswers.enqueue(0); // Cut
        window().events.clear();

        // (110, 60) lies inside the door, which spans 100 to 140 across and 50 to 80 down.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(110, 60), canvas().mapToGlobal(QPoint(110, 60)));
        QCoreApplication::sendEvent(&canvas(), &event);

        QCOMPARE(clipboard().text(), copied);
        QVERIFY(canvas().shapes().empty());
        QCOMPARE(TestSupport::undoMenuTexts(window().undoStack), QStringList { "Remove HotSpot" });
        // The whole list is compared, so a second removal or an extra event would fail the test.
        QCOMPARE(window().events, QStringList({ "Modified(ShapeRemovedAction)", "ShapeRemoved(0)" }));
    }

    void copyInOneWindowPasteInAnother()
    {
        // Two windows with separate undo stacks share one clipboard: the paste must be recorded in
        // the second and leave the first untouched.
        CanvasTestWindow first;
        CanvasTestWindow second;
        first.DrawingCanvas1->appendShape(door());
        first.DrawingCanvas1->SelectShape(0);
        first.DrawingCanvas1->CopyShape();
        second.DrawingCanvas1->PasteShape();

        QVERIFY(first.undoStack.actions().empty());
        QCOMPARE(TestSupport::undoMenuTexts(second.undoStack), QStringList { "Create HotSpot" });
        const std::shared_ptr<sItem> pasted = second.DrawingCanvas1->GetSelectedShape();
        QVERIFY(pasted);
        QCOMPARE(pasted->Name, QStringLiteral("Door"));
        QCOMPARE(pasted->outMyURL, QStringLiteral("rooms/hall.html"));
        // The offset is counted from the position in the copied text, so it applies in a window
        // that never held the original.
        QCOMPARE(bounds(*pasted), QRect(120, 70, 40, 30));
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here, after the class.
PW_TEST_MAIN(tst_ShapeClipboard)
#include "tst_ShapeClipboard.moc"
