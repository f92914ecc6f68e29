// The picture well: fitting and drawing its picture, the remove button, the chooser, drops and the
// pointer over the remove button.
#include "controls/DropCanvas.h"
#include "controls/PictureEffects.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "support/Fakes.h"
#include "support/Files.h"
#include "support/SolidPicture.h"
#include "support/TestMain.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

using TestSupport::solidPicture;

namespace {

const QColor kGrey(180, 180, 180);
const QColor kWhite(255, 255, 255);
// None of the pictures or expected colours here use magenta, so a pixel equal to this one was left
// undrawn.
const QColor kBackground(255, 0, 255);

// A well on a magenta background, so what it leaves undrawn shows.
struct Well {
    // The window is the well's Qt parent and deletes it, so the raw pointer is valid as long as
    // this struct lives and must not be deleted separately.
    QWidget window;
    DropCanvas* well;
    // The default 110 x 120 leaves 5 pixels on either side of a 100 pixel wide picture. The
    // expected rectangles and click points in the tests rest on this size.
    explicit Well(int width = 110, int height = 120)
    {
        window.resize(300, 300);
        well = new DropCanvas(&window);
        well->setGeometry(0, 0, width, height);
        QPalette palette = well->palette();
        palette.setColor(QPalette::Window, kBackground);
        well->setPalette(palette);
        well->setAutoFillBackground(true);
        // The window is never shown, so the style's polish is forced here rather than left to the
        // first show.
        well->ensurePolished();
    }
    // Renders the well off screen, background included. The tests read the image with widget
    // coordinates, which match image pixels at a device pixel ratio of 1.
    QImage shown() const { return well->grab().toImage(); }
};

void click(QWidget* widget, int x, int y)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(x, y));
}

// Sends the enter and then the drop, in the order Qt delivers them, and sends the drop whether or
// not the enter was accepted. Both are handled before this returns, so callers can check results
// at once. The mime data still belongs to the caller.
void drop(QWidget* widget, QMimeData* mime)
{
    QDragEnterEvent enter(QPoint(50, 60), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QDropEvent event(QPointF(50, 60), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A PNG whose left half is opaque red and right half 25 % opaque blue, under the given name.
QString writeAlphaPng(const QTemporaryDir& dir, const QString& name)
{
    // ARGB32 holds colours not multiplied by alpha, so blue at alpha 64 is stored as written; 64
    // of 255 is about 25 %.
    QImage image(8, 4, QImage::Format_ARGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            image.setPixel(x, y, x < 4 ? qRgba(255, 0, 0, 255) : qRgba(0, 0, 255, 64));
    const QString path = dir.filePath(name);
    // The format is named, so the bytes are PNG whatever the file is called. A failed save gives
    // an empty path, which the tests check before using it.
    if (!image.save(path, "PNG"))
        return QString();
    return path;
}

// Gives an empty path on failure, like writeAlphaPng, so one isEmpty check serves both.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    return TestSupport::writeFile(dir.filePath(name), bytes) ? dir.filePath(name) : QString();
}

}

// Qt Test runs each private slot as a test; one with a matching _data slot runs once per row.
// Q_OBJECT in a .cpp file also needs the .moc include after the class.
class tst_DropCanvas : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void scaleDimensions_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QRect>("fitted"); // x, y, width, height as given back

        // The smaller ratio decides: 100/400 = 0.25 against 100/100 = 1 gives 100 x 25. The spare
        // height is 75, and half of it, 37.5, is cut to 37.
        QTest::newRow("wide: the width ratio wins") << QSize(400, 100) << QSize(100, 100) << QRect(0, 37, 100, 25);
        // The offset comes from the width before it is cut to a whole number: 50 * 100/300 = 16.67
        // is given back as 16, while (100 - 16.67) / 2 = 41.67 gives 41. Centring the cut width
        // would give 42.
        QTest::newRow("tall: the height ratio wins") << QSize(50, 300) << QSize(100, 100) << QRect(41, 0, 16, 100);
        QTest::newRow("smaller: never enlarged") << QSize(20, 10) << QSize(100, 100) << QRect(40, 45, 20, 10);
        QTest::newRow("exact fit") << QSize(100, 100) << QSize(100, 100) << QRect(0, 0, 100, 100);
        // At a ratio of 0.1 the height is 0.2, given back as 0, and y is 99.8 / 2 = 49.9, cut to
        // 49. The picture itself still has one row, which the test checks apart from the returned
        // height.
        QTest::newRow("thinner than a pixel keeps one") << QSize(1000, 2) << QSize(100, 100) << QRect(0, 49, 100, 0);
    }
    void scaleDimensions()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, box);
        QFETCH(QRect, fitted);
        // Starting at -1, a value no row expects, shows up an output that was never written.
        int32_t x = -1, y = -1, w = -1, h = -1;
        const std::shared_ptr<Picture> scaled = PictureEffects::ScaleDimensions(
            solidPicture(source.width(), source.height(), Qt::red), box.width(), box.height(), x, y, w, h);
        QCOMPARE(QRect(x, y, w, h), fitted);
        QVERIFY(scaled);
        // A returned size of 0 still goes with a picture at least one pixel wide and high.
        QCOMPARE(scaled->Width(), std::max(1, w));
        QCOMPARE(scaled->Height(), std::max(1, h));
        QCOMPARE(scaled->image().pixelColor(0, 0), QColor(Qt::red));
    }

    void scaleDimensionsWithoutRoom()
    {
        // No width, a negative height and no source each give no picture. The zeros expected at
        // the end differ from the starting -1, so they must have been written.
        int32_t x = -1, y = -1, w = -1, h = -1;
        QVERIFY(!PictureEffects::ScaleDimensions(solidPicture(10, 10, Qt::red), 0, 50, x, y, w, h));
        QVERIFY(!PictureEffects::ScaleDimensions(solidPicture(10, 10, Qt::red), 50, -3, x, y, w, h));
        QVERIFY(!PictureEffects::ScaleDimensions(nullptr, 50, 50, x, y, w, h));
        QCOMPARE(QRect(x, y, w, h), QRect(0, 0, 0, 0));
    }

    void drawsThePictureFittedFramedAndCentred_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QRect>("drawn");
        // The picture is centred in the whole well: (110 - 100) / 2 = 5 and (120 - 25) / 2 = 47.5,
        // cut to 47.
        QTest::newRow("400 x 100 in 110 x 120") << QSize(400, 100) << QRect(5, 47, 100, 25);
        QTest::newRow("smaller than the box") << QSize(20, 10) << QRect(45, 55, 20, 10);
    }
    void drawsThePictureFittedFramedAndCentred()
    {
        QFETCH(QSize, source);
        QFETCH(QRect, drawn);
        Well w;
        w.well->SetPicture(solidPicture(source.width(), source.height(), QColor(0, 0, 200)));
        const QImage image = w.shown();
        // The frame lies within the fitted rectangle and covers the picture's edge: one grey pixel
        // outside, one white pixel inside it, then the picture. QRect's bottomRight is the last
        // pixel inside, so one step further must be background.
        QCOMPARE(image.pixelColor(drawn.topLeft()), kGrey);
        QCOMPARE(image.pixelColor(drawn.bottomRight()), kGrey);
        QCOMPARE(image.pixelColor(drawn.topLeft() + QPoint(1, 1)), kWhite);
        QCOMPARE(image.pixelColor(drawn.bottomRight() - QPoint(1, 1)), kWhite);
        QCOMPARE(image.pixelColor(drawn.center()), QColor(0, 0, 200));
        QCOMPARE(image.pixelColor(drawn.topLeft() - QPoint(1, 0)), kBackground);
        QCOMPARE(image.pixelColor(drawn.bottomRight() + QPoint(1, 1)), kBackground);
        // The remove button in the top-left corner.
        QVERIFY(image.pixelColor(10, 12) != kBackground);
    }

    void emptyWellShowsThePlaceholderWithWhiteTransparent()
    {
        Well w;
        const QImage image = w.shown();
        QCOMPARE(image.pixelColor(8, 8), QColor(176, 176, 176)); // the placeholder's frame
        QCOMPARE(image.pixelColor(0, 0), kBackground); // its white shows through
        QCOMPARE(image.pixelColor(50, 50), kBackground);
    }

    // The placeholder is 96 pixels square; the inspector's wells are 64.
    void aSmallEmptyWellShowsThePlaceholderWhole()
    {
        Well w(64, 64);
        const QImage image = w.shown();
        // Grows to the bounding box of everything drawn. If nothing is drawn it stays null with
        // left and top at 0, and the first check below fails.
        QRect drawn;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != kBackground)
                    drawn |= QRect(x, y, 1, 1);
        // Its frame stands inside the well on every side, none of it cut off.
        QVERIFY(drawn.left() > 0 && drawn.top() > 0);
        QVERIFY2(drawn.right() < 63 && drawn.bottom() < 63,
            qPrintable(QStringLiteral("%1,%2").arg(drawn.right()).arg(drawn.bottom())));
        // In a 64 pixel well the last column is 63, so a centred box has left + right = 63. A box
        // of odd width cannot split the spare space evenly, hence the tolerance of 1.
        QVERIFY(qAbs(drawn.left() + drawn.right() - 63) <= 1); // centred
        QVERIFY(qAbs(drawn.top() + drawn.bottom() - 63) <= 1);
        // Scaling may blend the frame's grey with its neighbours, so the test asks for a fairly
        // dark pixel rather than the exact 176.
        const QColor frame = image.pixelColor(drawn.right(), drawn.center().y());
        QVERIFY(frame != kBackground && qGray(frame.rgb()) < 220);
    }

    void tooSmallWellDrawsNothing()
    {
        // The 5 pixel margins on both sides use up all 10 pixels of width, leaving no room for a
        // picture. The point checked would lie on the remove button in a larger well, so that must
        // be missing too.
        Well w(10, 20);
        w.well->SetPicture(solidPicture(40, 40, Qt::blue));
        const QImage image = w.shown();
        QCOMPARE(image.pixelColor(5, 15), kBackground);
    }

    void removeButtonEmptiesTheWell()
    {
        Well w;
        w.well->SetPicture(solidPicture(40, 40, Qt::blue));
        QSignalSpy removed(w.well, &DropCanvas::PictureRemoved);
        QSignalSpy updated(w.well, &DropCanvas::NeedsUpdate);
        // 27 is still on the button for a click, though the hand pointer already ends before 25.
        click(w.well, 27, 27);
        QVERIFY(!w.well->GetPicture());
        QCOMPARE(removed.count(), 1);
        // Removal has its own signal and does not raise NeedsUpdate as well; the same click must
        // not go on to open the chooser either.
        QCOMPARE(updated.count(), 0);
        QVERIFY(TestSupport::dialogs().fileRequests.isEmpty());
        QCOMPARE(w.well->cursor().shape(), Qt::ArrowCursor);
    }

    void clickElsewhereAsksForAFile_data()
    {
        QTest::addColumn<bool>("full");
        QTest::addColumn<QPoint>("at");
        // The first column past the button, since a click at 27 still removes.
        QTest::newRow("just right of the remove button") << true << QPoint(28, 10);
        // An empty well has no remove button, so the same corner opens the chooser.
        QTest::newRow("empty well, in the corner") << false << QPoint(10, 10);
    }
    void clickElsewhereAsksForAFile()
    {
        QFETCH(bool, full);
        QFETCH(QPoint, at);
        Well w;
        const std::shared_ptr<Picture> before = full ? solidPicture(40, 40, Qt::blue) : nullptr;
        w.well->SetPicture(before);
        QSignalSpy removed(w.well, &DropCanvas::PictureRemoved);
        QSignalSpy updated(w.well, &DropCanvas::NeedsUpdate);
        click(w.well, at.x(), at.y()); // the fake chooser cancels
        // A failed QCOMPARE leaves the test, so first() below is never called on an empty list.
        QCOMPARE(TestSupport::dialogs().fileRequests.size(), 1);
        const FileRequest request = TestSupport::dialogs().fileRequests.first();
        QCOMPARE(request.prompt, QStringLiteral("Select an image file..."));
        QCOMPARE(request.filters, QStringList { QStringLiteral("images (*.jpg *.jpeg *.gif *.png)") });
        QCOMPARE(w.well->GetPicture(), before);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(updated.count(), 0);
    }

    void chosenPngKeepsItsAlpha()
    {
        QTemporaryDir dir;
        // The capitals also check that the extension is matched without regard to case.
        const QString path = writeAlphaPng(dir, QStringLiteral("PIC.PNG"));
        QVERIFY(!path.isEmpty());
        Well w;
        QSignalSpy updated(w.well, &DropCanvas::NeedsUpdate);
        // Queued before the click, because the chooser is asked and answered while the click is
        // being handled.
        TestSupport::dialogs().fileAnswers.enqueue(path);
        click(w.well, 60, 60);
        QCOMPARE(updated.count(), 1);
        const std::shared_ptr<Picture> picture = w.well->GetPicture();
        QVERIFY(picture);
        QVERIFY(picture->hasMask());
        // The mask runs opposite to alpha: opaque red gives 0, and blue at alpha 64 gives 255 - 64
        // = 191.
        QCOMPARE(qGray(picture->Mask()->image().pixel(0, 0)), 0);
        QCOMPARE(qGray(picture->Mask()->image().pixel(7, 0)), 255 - 64);
    }

    void chosenFileThatIsNoPictureChangesNothing()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, QStringLiteral("notes.png"), "not a picture");
        Well w;
        const std::shared_ptr<Picture> before = solidPicture(40, 40, Qt::blue);
        w.well->SetPicture(before);
        QSignalSpy updated(w.well, &DropCanvas::NeedsUpdate);
        TestSupport::dialogs().fileAnswers.enqueue(path);
        click(w.well, 60, 60);
        // Compares the pointers, so the well must keep the very same picture object, not an equal
        // one.
        QCOMPARE(w.well->GetPicture(), before);
        QCOMPARE(updated.count(), 0);
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
    }

    void droppedFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<bool>("masked");
        QTest::newRow("PNG in capitals keeps its alpha") << "PIC.PNG" << true << true;
        QTest::newRow("other formats have no mask") << "pic.jpg" << true << false;
        QTest::newRow("unreadable keeps the picture") << "broken.png" << false << false;
    }
    void droppedFiles()
    {
        QFETCH(QString, name);
        QFETCH(bool, readable);
        QFETCH(bool, masked);
        QTemporaryDir dir;
        QString path;
        if (name == QLatin1String("pic.jpg")) {
            path = dir.filePath(name);
            QVERIFY(solidPicture(8, 4, Qt::red)->SaveAsJPEG(path, 90));
        } else {
            // The broken file starts like a PNG and has an accepted extension, so it is only found
            // out when it is decoded. The hex escape ends at 89 because P is no hex digit.
            path = readable ? writeAlphaPng(dir, name) : writeFile(dir, name, "\x89PNG broken");
        }
        QVERIFY(!path.isEmpty());
        Well w;
        const std::shared_ptr<Picture> before = solidPicture(40, 40, Qt::blue);
        w.well->SetPicture(before);
        QSignalSpy updated(w.well, &DropCanvas::NeedsUpdate);
        auto* mime = new QMimeData;
        mime->setUrls({ QUrl::fromLocalFile(path) });
        drop(w.well, mime);
        // Deleted before the checks, so the stored picture must not depend on the dropped data.
        delete mime;
        if (readable) {
            QCOMPARE(updated.count(), 1);
            QVERIFY(w.well->GetPicture() != before);
            // The file's pictures are 8 wide and the earlier one 40, so the width shows which one
            // the well holds.
            QCOMPARE(w.well->GetPicture()->Width(), 8);
            QCOMPARE(w.well->GetPicture()->hasMask(), masked);
            QCOMPARE(TestSupport::dialogs().beeps, 0);
        } else {
            QCOMPARE(updated.count(), 0);
            QCOMPARE(w.well->GetPicture(), before);
            // An unreadable drop is answered with a beep alone: no message, no signal, and the old
            // picture stays.
            QCOMPARE(TestSupport::dialogs().beeps, 1);
        }
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
    }

    void droppedPictureIsStored()
    {
        Well w;
        QSignalSpy updated(w.well, &DropCanvas::NeedsUpdate);
        QImage image(6, 3, QImage::Format_RGB32);
        image.fill(Qt::green);
        QMimeData mime;
        mime.setImageData(image);
        drop(w.well, &mime);
        QCOMPARE(updated.count(), 1);
        QVERIFY(w.well->GetPicture());
        // The last pixel of the 6 x 3 image, so the picture must have arrived at its full size.
        QCOMPARE(w.well->GetPicture()->image().pixelColor(5, 2), QColor(Qt::green));
    }

    void acceptsOnlyImageFilesAndPictures_data()
    {
        QTest::addColumn<QString>("file"); // "" for a picture drop
        QTest::addColumn<bool>("accepted");
        // These paths need not exist: the answer on entering depends on the name alone. "/x/png"
        // is refused because without a dot it has no extension.
        QTest::newRow("png") << "/x/a.png" << true;
        QTest::newRow("JPEG in capitals") << "/x/a.JPEG" << true;
        QTest::newRow("gif") << "/x/a.gif" << true;
        QTest::newRow("text file") << "/x/a.txt" << false;
        QTest::newRow("no extension") << "/x/png" << false;
        QTest::newRow("picture") << "" << true;
    }
    void acceptsOnlyImageFilesAndPictures()
    {
        QFETCH(QString, file);
        QFETCH(bool, accepted);
        Well w;
        QMimeData mime;
        if (file.isEmpty())
            mime.setImageData(QImage(2, 2, QImage::Format_RGB32));
        else
            mime.setUrls({ QUrl::fromLocalFile(file) });
        QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // Cleared first, so an accepted event can only come from its handling by the widget.
        event.ignore();
        QApplication::sendEvent(w.well, &event);
        QCOMPARE(event.isAccepted(), accepted);
        // Refusing one drag must not switch off drops for the next.
        QVERIFY(w.well->acceptDrops());
    }

    void pointerShowsTheHandOverTheRemoveButton()
    {
        Well w;
        // Neither the hand nor the arrow, so finding it again proves that the empty well left the
        // pointer alone.
        w.well->setCursor(Qt::IBeamCursor);
        QTest::mouseMove(w.well, QPoint(5, 5));
        QCOMPARE(w.well->cursor().shape(), Qt::IBeamCursor); // empty: unchanged
        w.well->SetPicture(solidPicture(40, 40, Qt::blue));
        // Sends the move straight to the well, with no button held, and returns the pointer shape
        // it leaves.
        const auto hover = [&](int x, int y) {
            QMouseEvent event(QEvent::MouseMove, QPointF(x, y), w.well->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w.well, &event);
            return w.well->cursor().shape();
        };
        // The hand reaches 24 in both directions, and x = 25 is already outside. Leaving the
        // button sets the arrow, not the shape the widget had before.
        QCOMPARE(hover(24, 24), Qt::PointingHandCursor);
        QCOMPARE(hover(26, 26), Qt::ArrowCursor);
        QCOMPARE(hover(3, 24), Qt::PointingHandCursor);
        QCOMPARE(hover(25, 3), Qt::ArrowCursor);
    }

    // The signals report what the user does by click or drop; setting or clearing the picture from
    // code stays silent.
    void setPictureRaisesNothing()
    {
        Well w;
        QSignalSpy updated(w.well, &DropCanvas::NeedsUpdate);
        QSignalSpy removed(w.well, &DropCanvas::PictureRemoved);
        const std::shared_ptr<Picture> picture = solidPicture(4, 4, Qt::blue);
        w.well->SetPicture(picture);
        QCOMPARE(w.well->GetPicture(), picture);
        w.well->SetPicture(nullptr);
        QVERIFY(!w.well->GetPicture());
        QCOMPARE(updated.count() + removed.count(), 0);
    }
};

PW_TEST_MAIN(tst_DropCanvas)
#include "tst_DropCanvas.moc"
