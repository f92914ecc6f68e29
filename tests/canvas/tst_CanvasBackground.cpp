// The background picture: chosen in the open dialog (a PNG keeps its transparency, an unreadable file is
// refused with the message), replaced as one recorded edit each time, taken from drops of files and
// pictures, and cut down by the crop tool in picture pixels at any zoom, as an edit that undo takes back.
#include "canvas/DrawingCanvas.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "framework/RegularFile.h"
#include "shapes/sRectangle.h"
#include "support/CanvasFixture.h"
#include "support/CanvasTestWindow.h"
#include "support/Fakes.h"
#include "support/TestMain.h"
#include "undo/BackGroundPictureChanged.h"

#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>

namespace {

// Pixel (x, y) has red x and green y, so a pixel of a cut tells where it came from.
std::shared_ptr<Picture> coordinateCoded(int width, int height)
{
    // The remainder by 256 keeps the values in a colour channel, so positions are unique up to 256
    // pixels each way; the crop test stays within that with 250.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 0));
    return Picture::fromImage(image);
}

// A 40 by 20 PNG whose left half is opaque red and right half fully transparent.
QString writeHalfTransparentPng(const QTemporaryDir& dir, const QString& name)
{
    // The transparent half is filled with blue, so a reader that dropped the transparency would
    // show blue instead of the canvas. The result is an empty path when the file cannot be saved.
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(qRgba(255, 0, 0, 255));
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            image.setPixel(x, y, qRgba(0, 0, 255, 0));
    const QString path = dir.filePath(name);
    return image.save(path, "PNG") ? path : QString();
}

// The texts come in stack order, oldest edit first.
QStringList menuTexts(const UndoStack& stack)
{
    QStringList texts;
    for (const auto& action : stack.actions())
        texts << action->menuText;
    return texts;
}

}

class tst_CanvasBackground : public TestSupport::CanvasTest {
    Q_OBJECT

    QTemporaryDir mDir;

protected:
    // Installed anew for each test, because one of them takes the application away to see what a
    // drop does without it.
    void initTest() override { TestSupport::installCanvasApplication(); }

private Q_SLOTS:
    void chosenPngKeepsItsTransparency()
    {
        QVERIFY(window().showAndWait());
        // The extension is in capitals although the dialog's filter lists it in small letters, so
        // the picture must be accepted regardless of case.
        const QString path = writeHalfTransparentPng(mDir, "half.PNG");
        QVERIFY(!path.isEmpty());
        TestSupport::dialogs().fileAnswers.enqueue(path);

        canvas().SelectBackPicture();
        const FileRequest request = TestSupport::dialogs().fileRequests.last();
        QCOMPARE(request.prompt, QStringLiteral("Select an image file..."));
        QCOMPARE(request.filters, QStringList { "images (*.jpg *.jpeg *.gif *.png)" });
        const std::shared_ptr<Picture> picture = canvas().GetBackPicture();
        QVERIFY(picture);
        QVERIFY(picture->hasMask());
        // In the mask, white stands for transparent and black for opaque: x 30 lies in the
        // transparent right half, x 5 in the red left half.
        QCOMPARE(qGray(picture->Mask()->image().pixel(30, 10)), 255);
        QCOMPARE(qGray(picture->Mask()->image().pixel(5, 10)), 0);
        // The edit is recorded first and the scroll bars are then fitted to the new picture's 40
        // by 20 pixels.
        QCOMPARE(window().events, (QStringList { "Modified(BackGroundPictureChanged)", "AdjustBars(40,20)" }));
        QCOMPARE(menuTexts(window().undoStack), QStringList { "Change Back Image" });

        const QImage shown = window().grabCanvas();
        QCOMPARE(shown.pixelColor(5, 10), QColor(255, 0, 0));
        QCOMPARE(shown.pixelColor(30, 10), QColor(Qt::white)); // the canvas shows through
    }

    void chosenJpegIsPlainAndCancelChangesNothing()
    {
        QImage image(30, 10, QImage::Format_RGB32);
        image.fill(Qt::green);
        const QString path = mDir.filePath("plain.jpg");
        QVERIFY(image.save(path, "JPEG"));

        // With no answer queued the dialog counts as dismissed, which must leave both the picture
        // and the window's events untouched.
        canvas().SelectBackPicture(); // cancelled
        QVERIFY(!canvas().GetBackPicture());
        QCOMPARE(window().events, QStringList());

        TestSupport::dialogs().fileAnswers.enqueue(path);
        canvas().SelectBackPicture();
        QVERIFY(canvas().GetBackPicture());
        // JPEG carries no transparency, so no mask is expected.
        QVERIFY(!canvas().GetBackPicture()->hasMask());
        QCOMPARE(canvas().GetBackPicture()->Width(), 30);
    }

    void unreadablePictureIsRefusedAndTheOldOneKept()
    {
        const std::shared_ptr<Picture> old = Picture::NewPicture(10, 10);
        canvas().SetBackDrop(old);
        // Setting the old picture reports events of its own; they are cleared so that what follows
        // shows the effect of the refusal alone.
        window().events.clear();

        TestSupport::dialogs().fileAnswers.enqueue(QStringLiteral(PW_TEST_DATA_DIR "/not_a_picture.jpg"));
        canvas().SelectBackPicture();
        QCOMPARE(TestSupport::dialogs().messages.size(), 1);
        const MessageRequest message = TestSupport::dialogs().messages.first();
        QCOMPARE(message.message, QStringLiteral("The selected picture could not be opened"));
        QCOMPARE(message.explanation,
            QStringLiteral("The picture may not be the correct file type. Try opening a JPEG or GIF image file."));
        QCOMPARE(message.parent.data(), &window());
        QCOMPARE(canvas().GetBackPicture(), old);
        QCOMPARE(window().events, QStringList());
        // The single edit is the one from setting the old picture; the refused file adds none.
        QCOMPARE(window().undoStack.actions().size(), size_t(1));
    }

    // A pipe would block the read for ever and an endless device would fill the memory: only a regular
    // file within the picture limit is read, and the message says why the others are refused.
    void aPictureThatIsNoRegularFileIsRefusedWithTheReason_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("dropped"); // else chosen with Change Image
        QTest::addColumn<QString>("reason");
        const QString notRegular
            = QStringLiteral("This is not a regular file: folders, devices and pipes cannot be opened.");
        // Taken from the same function that words the refusal, so the expected text follows the
        // limit if that changes.
        const QString tooLarge = RegularFile::tooLargeText(RegularFile::kPictureLimit);
        QTest::newRow("chosen pipe") << "pipe" << false << notRegular;
        QTest::newRow("dropped pipe") << "pipe" << true << notRegular;
        // A kind that is neither pipe nor large is used as the target of a symbolic link.
        QTest::newRow("chosen endless device") << "/dev/zero" << false << notRegular;
        QTest::newRow("dropped endless device") << "/dev/zero" << true << notRegular;
        QTest::newRow("chosen oversized file") << "large" << false << tooLarge;
        QTest::newRow("dropped oversized file") << "large" << true << tooLarge;
    }
    void aPictureThatIsNoRegularFileIsRefusedWithTheReason()
    {
        QFETCH(QString, kind);
        QFETCH(bool, dropped);
        QFETCH(QString, reason);
        // A fresh folder for each row, since every kind is created under the same name.
        QTemporaryDir dir;
        // The name has a picture's extension in all rows, so the refusal must come from what the
        // file is and not from what it is called.
        const QString path = dir.filePath(QStringLiteral("picture.jpg"));
        if (kind == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("large")) {
            // Sparse: the size without the disk space.
            QFile big(path);
            // One byte above the limit, the smallest size that has to be refused.
            QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(RegularFile::kPictureLimit + 1));
        } else {
            // The link itself has a harmless name; the check has to look at what it points to.
            QVERIFY(QFile::link(kind, path));
        }
        QVERIFY(window().showAndWait());
        const std::shared_ptr<Picture> old = Picture::NewPicture(10, 10);
        canvas().SetBackDrop(old);
        window().events.clear();

        if (dropped) {
            QMimeData data;
            data.setUrls({ QUrl::fromLocalFile(path) });
            // The drop counts as taken even though the picture is refused: the file type fits, and
            // the failure is told by the message.
            QVERIFY(window().drop(data, QPoint(10, 10)));
        } else {
            TestSupport::dialogs().fileAnswers.enqueue(path);
            canvas().SelectBackPicture();
        }
        QCOMPARE(TestSupport::dialogs().messages.size(), 1);
        const MessageRequest message = TestSupport::dialogs().messages.first();
        QCOMPARE(message.message, QStringLiteral("The selected picture could not be opened"));
        QCOMPARE(message.explanation, reason);
        // The same picture object must still be in place, not an equal copy.
        QCOMPARE(canvas().GetBackPicture(), old);
        QCOMPARE(window().undoStack.actions().size(), size_t(1));
    }

    void everySetBackDropIsOneEdit()
    {
        const std::shared_ptr<Picture> first = Picture::NewPicture(100, 50);
        canvas().SetBackDrop(first);
        canvas().SetBackDrop(first); // the same picture again is another edit
        QCOMPARE(menuTexts(window().undoStack), (QStringList { "Change Back Image", "Change Back Image" }));
        // The second edit went from the picture to itself, so both its ends hold the same object.
        const auto second = std::dynamic_pointer_cast<BackGroundPictureChanged>(window().undoStack.actions().back());
        QVERIFY(second);
        QCOMPARE(second->OldPicture, first);
        QCOMPARE(second->NewPicture, first);

        // Removing the picture is an edit as well, the third on the stack.
        canvas().SetBackDrop(nullptr);
        QVERIFY(!canvas().GetBackPicture());
        // With no picture the bars are fitted to a size of 1 by 1.
        QCOMPARE(window().events.last(), QStringLiteral("AdjustBars(1,1)"));

        // Undo puts the picture back and Redo removes it again, each marking the document modified.
        const int marks = window().modifiedMarks;
        window().undoStack.Undo();
        QCOMPARE(canvas().GetBackPicture(), first);
        window().undoStack.Redo();
        QVERIFY(!canvas().GetBackPicture());
        QCOMPARE(window().modifiedMarks, marks + 2);
        QCOMPARE(window().undoStack.actions().size(), size_t(3));
        QCOMPARE(window().undoStack.actions().back()->menuText, QStringLiteral("Change Back Image"));

        // While loading nothing is recorded.
        canvas().setUndoSuppressed(true);
        // The picture is still replaced while undo is suppressed; only the record is left out, so
        // the count remains 3.
        canvas().SetBackDrop(first);
        QCOMPARE(window().undoStack.actions().size(), size_t(3));
        QCOMPARE(canvas().GetBackPicture(), first);
    }

    void dropOfAFileAndAPictureIsTwoEdits()
    {
        QVERIFY(window().showAndWait());
        const QString path = writeHalfTransparentPng(mDir, "dropped.png");
        QImage bitmap(60, 30, QImage::Format_RGB32);
        bitmap.fill(Qt::yellow);
        QMimeData data;
        // One drop carries both a file and a picture. The file is handled first, so its masked
        // picture belongs to the first edit and the 60 pixel wide bitmap is the one that stays.
        data.setUrls({ QUrl::fromLocalFile(path) });
        data.setImageData(bitmap);

        QVERIFY(window().drop(data, QPoint(100, 100)));
        QCOMPARE(window().undoStack.actions().size(), size_t(2));
        QCOMPARE(canvas().GetBackPicture()->Width(), 60); // the picture last
        QVERIFY(canvas().guides().empty());
        const auto fromFile = std::dynamic_pointer_cast<BackGroundPictureChanged>(window().undoStack.actions().front());
        QVERIFY(fromFile->NewPicture->hasMask());
    }

    void whatADropTakes()
    {
        QVERIFY(window().showAndWait());

        QFile text(mDir.filePath("notes.txt"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("notes");
        text.close();
        // A local file whose type is not a picture type is declined outright: the drop returns
        // false and no message is expected.
        QMimeData textFile;
        textFile.setUrls({ QUrl::fromLocalFile(text.fileName()) });
        QVERIFY(!window().drop(textFile, QPoint(10, 10)));

        // An address that is not a local file is declined in the same way.
        QMimeData remote;
        remote.setUrls({ QUrl("https://example.org/picture.png") });
        QVERIFY(!window().drop(remote, QPoint(10, 10)));

        // A file of the picture type that is no picture: the message, the picture kept.
        QMimeData broken;
        broken.setUrls({ QUrl::fromLocalFile(QStringLiteral(PW_TEST_DATA_DIR "/not_a_picture.jpg")) });
        QVERIFY(window().drop(broken, QPoint(10, 10)));
        QCOMPARE(TestSupport::dialogs().messageTexts(), QStringList { "The selected picture could not be opened" });
        QVERIFY(!canvas().GetBackPicture());
        QCOMPARE(window().undoStack.actions().size(), size_t(0));

        // Without the application's file types no file is taken.
        Service<CanvasApplication>::install(nullptr);
        // Another test shows a file written by this same helper being accepted, so the refusal
        // here comes from the missing file types.
        const QString png = writeHalfTransparentPng(mDir, "unknown.png");
        QMimeData file;
        file.setUrls({ QUrl::fromLocalFile(png) });
        QVERIFY(!window().drop(file, QPoint(10, 10)));
    }

    void cropCutsPicturePixelsAtAnyZoom_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QRect>("rectangle"); // in content pixels
        QTest::addColumn<QRect>("cut"); // in picture pixels
        QTest::newRow("zoom 1") << 1.0 << QRect(30, 40, 200, 100) << QRect(30, 40, 200, 100);
        // Content pixels divided by the zoom give picture pixels: 60, 80, 400 and 200 at zoom 2
        // become 30, 40, 200 and 100.
        QTest::newRow("zoom 2, same picture pixels") << 2.0 << QRect(60, 80, 400, 200) << QRect(30, 40, 200, 100);
        QTest::newRow("zoom 0.5") << 0.5 << QRect(15, 20, 100, 50) << QRect(30, 40, 200, 100);
        // The picture is 250 by 250. The rectangle would reach 300 across and 280 down, so 50
        // columns and 70 rows are left.
        QTest::newRow("clamped to the picture") << 1.0 << QRect(200, 180, 100, 100) << QRect(200, 180, 50, 70);
        // A negative size means the corner was dragged up and to the left: from 230 back by 200
        // gives a left edge of 30, and from 140 back by 100 a top of 40.
        QTest::newRow("drawn out backwards") << 1.0 << QRect(230, 140, -200, -100) << QRect(30, 40, 200, 100);
    }
    void cropCutsPicturePixelsAtAnyZoom()
    {
        QFETCH(double, zoom);
        QFETCH(QRect, rectangle);
        QFETCH(QRect, cut);
        QVERIFY(window().showAndWait());
        const std::shared_ptr<Picture> original = coordinateCoded(250, 250);
        canvas().SetBackDrop(original);
        // Added while the zoom is still 1, so its left edge is 70 there and 140 at zoom 2 or 35 at
        // zoom 0.5.
        const auto shape = TestSupport::rectangle("R", QRect(70, 60, 10, 10));
        canvas().appendShape(shape);
        // The zoom is set before the tool appears, so the bounds given next are content pixels at
        // that zoom.
        canvas().Zoom(zoom);

        canvas().ShowCropTool(true);
        QVERIFY(canvas().cropShape());
        TestSupport::setBounds(*canvas().cropShape(), rectangle);
        window().events.clear();
        canvas().DoAskCrop();

        const std::shared_ptr<Picture> result = canvas().GetBackPicture();
        QCOMPARE(QSize(result->Width(), result->Height()), cut.size());
        // Since pixels encode their position, a cut that is off by a single row or column fails
        // this comparison.
        QCOMPARE(result->image(), original->image().copy(cut));
        QVERIFY(!canvas().cropShape());
        QCOMPARE(window().events,
            (QStringList { "Modified(BackGroundPictureChanged)",
                QStringLiteral("AdjustBars(%1,%2)").arg(cut.width()).arg(cut.height()) }));
        QCOMPARE(window().undoStack.actions().back()->menuText, QStringLiteral("Change Back Image"));
        QCOMPARE(shape->LeftEdge(), int(70 * zoom)); // shapes stay where they were

        // Undo must return the very picture that was set, not one rebuilt from the cut.
        window().undoStack.Undo();
        QCOMPARE(canvas().GetBackPicture(), original);
    }

    void cropKeepsTheTransparency()
    {
        const QString path = writeHalfTransparentPng(mDir, "masked.png");
        canvas().SetBackDrop(Picture::OpenAsPictureWithMask(path));
        canvas().ShowCropTool(true);
        // The cut takes columns 10 to 29, which straddle the border at 20. Column 5 of the result
        // was 15 and is opaque; column 15 was 25 and is transparent.
        TestSupport::setBounds(*canvas().cropShape(), QRect(10, 0, 20, 5));
        canvas().DoAskCrop();
        const std::shared_ptr<Picture> result = canvas().GetBackPicture();
        QCOMPARE(result->Width(), 20);
        QVERIFY(result->hasMask());
        QCOMPARE(qGray(result->Mask()->image().pixel(5, 2)), 0);
        QCOMPARE(qGray(result->Mask()->image().pixel(15, 2)), 255);
    }

    void cropRefusals()
    {

        // No picture: no crop tool.
        canvas().ShowCropTool(true);
        QVERIFY(!canvas().cropShape());
        QCOMPARE(TestSupport::dialogs().beeps, 1);

        // A rectangle that covers none of the picture: a beep, the picture kept, nothing recorded.
        const std::shared_ptr<Picture> picture = Picture::NewPicture(100, 80);
        canvas().SetBackDrop(picture);
        canvas().ShowCropTool(true);
        // The picture is 100 wide, so a rectangle starting at 150 has no pixel in common with it.
        canvas().cropShape()->SetLeft(150);
        canvas().DoAskCrop();
        QCOMPARE(TestSupport::dialogs().beeps, 2);
        QCOMPARE(canvas().GetBackPicture(), picture);
        // A refused crop puts the tool away too, which is why it is turned on again for the next
        // case.
        QVERIFY(!canvas().cropShape());
        QCOMPARE(window().undoStack.actions().size(), size_t(1));

        canvas().ShowCropTool(true);
        // A rectangle without width is refused like one outside the picture.
        canvas().cropShape()->SetWidth(0);
        canvas().DoAskCrop();
        QCOMPARE(TestSupport::dialogs().beeps, 3);
        QCOMPARE(canvas().GetBackPicture(), picture);

        // Without the tool, nothing.
        canvas().DoAskCrop();
        QCOMPARE(TestSupport::dialogs().beeps, 3);
    }

    void cropToolOnAndOff()
    {
        QVERIFY(window().showAndWait());
        canvas().SetBackDrop(Picture::NewPicture(1000, 200));
        auto shape = std::make_shared<sRectangle>();
        canvas().appendShape(shape);
        canvas().SelectShape(0);
        canvas().SelectTool("RECT");
        // Scrolled sideways so that the test can see whether the rectangle is placed in the
        // visible part.
        canvas().SetHPos(50);
        window().events.clear();

        canvas().ShowCropTool(true);
        QVERIFY(!shape->Selected);
        QVERIFY(!canvas().GetSelectedShape());
        // Turning the crop tool on drops both the selected shape and the drawing tool.
        QCOMPARE(canvas().GetCurrentTool(), QString());
        QCOMPARE(window().events, QStringList()); // the window is not told
        const auto crop = canvas().cropShape();
        // The left edge is the scroll position 50 plus a margin of 20; the top is the same margin
        // with no vertical scroll.
        QCOMPARE(crop->LeftEdge(), 70);
        QCOMPARE(crop->TopEdge(), 20);
        QCOMPARE(crop->RightEdge() - crop->LeftEdge(), 360); // the canvas is narrower than the picture
        // The picture's height of 200 less a margin of 20 above and below.
        QCOMPARE(crop->BottomEdge() - crop->TopEdge(), 160); // the picture is lower than the canvas
        QVERIFY(crop->Selected);
        QVERIFY(crop->fill);
        QCOMPARE(crop->thickness, 5);
        QCOMPARE(crop->Transparency, 0.6f);

        // Turned on again, it keeps the rectangle where the user left it.
        crop->MoveBy(5, 5);
        canvas().ShowCropTool(true);
        // The same object is kept, so turning the tool on twice does not put the rectangle back to
        // its starting place at 70.
        QCOMPARE(canvas().cropShape(), crop);
        QCOMPARE(crop->LeftEdge(), 75);

        // It follows the zoom over the same picture pixels.
        canvas().Zoom(2.0);
        // The left edge of 75 at zoom 1 doubles with the zoom.
        QCOMPARE(crop->LeftEdge(), 150);

        canvas().ShowCropTool(false);
        QVERIFY(!canvas().cropShape());
        QCOMPARE(canvas().GetBackPicture()->Width(), 1000);
        // Turning the tool off cuts nothing: the one edit is from setting the picture.
        QCOMPARE(window().undoStack.actions().size(), size_t(1));
    }
};

PW_TEST_MAIN(tst_CanvasBackground)
#include "tst_CanvasBackground.moc"
