// Saving a document that was opened from a web page, through the window with real keys: Ctrl+S changes
// only the page's map, a renamed map and a new background take the img along, Save As writes the page
// into its new place, and a page changed on disk is not written over unasked. Also what the save dialog
// offers.
#include "mapio/HTMLPage.h"
#include "mapio/HTMLParse.h"
#include "support/CanvasMouse.h"
#include "support/DrawWindowFixture.h"
#include "support/FileWindowFixture.h"
#include "support/Files.h"
#include "support/MenuTesting.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace TestSupport;

// Opens small HTML pages from a test folder in a map window, edits the map with the mouse or
// through the canvas, saves by key and reads the file back as bytes. The helpers at the top hold
// the shared steps: moving the first shape, pressing the save key, and following the page's img to
// its picture. Answers to dialogs are queued and must be in the queue before the call that brings
// the dialog up; the recorded requests and messages then tell what the window asked. Where saved
// values must load again, the page is opened a second time.
class tst_DrawWindowPageSave : public TestSupport::FileWindowTest {
    Q_OBJECT
private:
    static QString coordsOf(const WNDDrawWindow& window, int index)
    {
        // The text has the form of an area's coords attribute, so a rectangle reads left, top,
        // right, bottom, as in "10,10,60,50".
        return window.canvas()->GetShape(index)->GetPointsForHTML();
    }

    // Drags the first shape, a rectangle at 10,10 to 60,50, by 7 right and 5 down with the mouse.
    static void moveFirstShape(WNDDrawWindow& window)
    {
        // The press at 30,30 falls inside the rectangle and the release at 37,35 gives the
        // distance, so 10,10,60,50 becomes 17,15,67,55. After that move 30,30 is still inside, so
        // a second call works too and gives 24,20,74,60.
        CanvasMouse(window.canvas()).pressDragRelease(QPoint(30, 30), { QPoint(33, 32), QPoint(37, 35) });
    }

    // The key event is handled before keyClick returns, so the callers can check the file and the
    // modified flag on the next line.
    static void pressSave(WNDDrawWindow& window) { QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier); }

    // The img that uses the page's map names a file that is there.
    bool pictureResolves(const QString& page)
    {
        HTMLParse parsed;
        // The bytes go through the page's own decoding first, because one of the pages is Latin-1
        // and not UTF-8.
        if (!parsed.ParseHTML(HTMLPage::decode(fileBytes(page))) || parsed.ImagePath.isEmpty())
            return false;
        // The path is resolved from the page's folder, not the working directory: for
        // copy/other.html, "../pics/nav.png" leads to pics/nav.png beside the copy folder.
        return QFileInfo(QDir(QFileInfo(page).path()).filePath(parsed.ImagePath)).isFile();
    }

private Q_SLOTS:
    // Each page is split in three so that the test can demand the outer parts back byte for byte
    // and look for the change in the map alone.
    void ctrlSChangesOnlyThePagesMap_data()
    {
        // The page is before + map + after; the map's first area is the rectangle that is moved.
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("map");
        QTest::addColumn<QByteArray>("after");
        // The same text serves as the img's src in the page and as the place in the test folder
        // where the picture is written.
        QTest::addColumn<QString>("picture");
        const QByteArray area = "<area shape=\"rect\" coords=\"10,10,60,50\" href=\"hall.html\" alt=\"Hall\">";

        QTest::newRow("text around the map")
            << QByteArray("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Our house</title></head>\n"
                          "<body><h1>Floor plan</h1>\n<p>Pick a room.</p>\n")
            << "<map name=\"m\">\n  " + area + "\n</map>"
            << QByteArray("\n<img src=\"nav.png\" usemap=\"#m\" width=\"200\" height=\"150\">\n"
                          "<p>Written by hand.</p></body></html>\n")
            << "nav.png";
        // The second map and both imgs lie in the part after the map, so a save that touched the
        // other map would fail the comparison of that part.
        QTest::newRow("two maps")
            << QByteArray("<html><body>\n") << "<map name=\"m\">" + area + "</map>"
            << QByteArray("\n<map name=\"other\"><area shape=\"rect\" coords=\"1,1,5,5\" href=\"o.html\"></map>\n"
                          "<img src=\"nav.png\" usemap=\"#m\"><img src=\"nav.png\" usemap=\"#other\"></body></html>")
            << "nav.png";
        // The map has no end tag, and the expected result has none either: the save must neither
        // add one nor swallow the paragraph that follows.
        QTest::newRow("unclosed map")
            << QByteArray("<html><body>\n") << "<map name=\"m\">\n" + area
            << QByteArray("\n<img src=\"nav.png\" usemap=\"#m\">\n<p>The end.</p></body></html>") << "nav.png";
        // The accented letters are single bytes here; written back as UTF-8, \xe9 would become two
        // bytes and the comparison would fail. Each escape is followed by a character that is not
        // a hex digit, since a hex escape runs on as long as digits follow.
        QTest::newRow("Latin-1 page")
            << QByteArray("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">"
                          "</head><body><h1>Caf\xe9</h1>\n")
            << QByteArray("<map name=\"m\"><area shape=\"rect\" coords=\"10,10,60,50\" href=\"caf\xe9.html\" "
                          "alt=\"Caf\xe9\"></map>")
            << QByteArray("\n<img src=\"nav.png\" usemap=\"#m\"><p>\xc0 bient\xf4t</p></body></html>") << "nav.png";
        // The src must keep its folder, and the picture must not be copied elsewhere.
        QTest::newRow("picture in a sub-folder")
            << QByteArray("<html><body>\n") << "<map name=\"m\">" + area + "</map>"
            << QByteArray("\n<img src=\"pics/nav.png\" usemap=\"#m\"></body></html>") << "pics/nav.png";
    }
    void ctrlSChangesOnlyThePagesMap()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, map);
        QFETCH(QByteArray, after);
        QFETCH(QString, picture);
        // The picture has to be there before the page is opened, as its width is checked at the
        // end.
        QVERIFY(writePicture(picture, QSize(200, 150), Qt::yellow));
        QVERIFY(writeFile(path("page.html"), before + map + after));

        WNDDrawWindow* window = opened(path("page.html"));
        QVERIFY(window);
        // Link and alt text are taken from the window and not from the row, because the rows
        // differ and the Latin-1 one has to be compared as decoded text.
        const QString link = window->canvas()->GetShape(0)->outMyURL;
        const QString alt = window->canvas()->GetShape(0)->outAlt;
        QCOMPARE(coordsOf(*window, 0), QStringLiteral("10,10,60,50"));
        moveFirstShape(*window);
        QCOMPARE(coordsOf(*window, 0), QStringLiteral("17,15,67,55"));
        QVERIFY(window->Modified());

        pressSave(*window);
        QVERIFY(!window->Modified());
        // The file on disk is still the one that was opened, so the save has nothing to ask.
        QCOMPARE(dialogs().messages.size(), 0);
        const QByteArray written = fileBytes(path("page.html"));
        QVERIFY2(written.startsWith(before), written.constData());
        QVERIFY2(written.endsWith(after), written.constData());
        // With both ends known to match, what lies between them is the map as it was written.
        const QByteArray newMap = written.mid(before.size(), written.size() - before.size() - after.size());
        // Edited in place: the moved area's coordinates alone change.
        QCOMPARE(newMap, QByteArray(map).replace("coords=\"10,10,60,50\"", "coords=\"17,15,67,55\""));
        QVERIFY(pictureResolves(path("page.html")));
        // The images folder is where a changed background goes, so its absence shows that an
        // unchanged picture was not written again.
        QVERIFY(!QFileInfo::exists(path("images")));

        // Opening the page again takes the values from the file, not from the window that saved
        // it.
        WNDDrawWindow* reopened = opened(path("page.html"));
        QVERIFY(reopened);
        QCOMPARE(coordsOf(*reopened, 0), QStringLiteral("17,15,67,55"));
        QCOMPARE(reopened->canvas()->GetShape(0)->outMyURL, link);
        QCOMPARE(reopened->canvas()->GetShape(0)->outAlt, alt);
        QCOMPARE(reopened->canvas()->GetBackPicture()->Width(), 200);
    }

    void aRenamedMapTakesItsImgAlong()
    {
        QVERIFY(writePicture("nav.png", QSize(120, 90), Qt::yellow));
        QVERIFY(writeFile(path("page.html"),
            "<html><body><map name=\"m\"><area shape=\"rect\" coords=\"10,10,60,50\"></map>"
            "<img src=\"nav.png\" usemap=\"#m\"></body></html>"));
        WNDDrawWindow* window = opened(path("page.html"));
        QVERIFY(window);
        window->canvas()->SetName(QStringLiteral("Ground floor"));
        // The name was set on the canvas directly, so the test marks the window as modified
        // itself.
        window->setModified(true);
        pressSave(*window);
        // The whole page is compared: the name and the usemap change together, the space in the
        // name is kept as it is, and no other byte moves.
        QCOMPARE(fileBytes(path("page.html")),
            QByteArray("<html><body><map name=\"Ground floor\"><area shape=\"rect\" coords=\"10,10,60,50\"></map>"
                       "<img src=\"nav.png\" usemap=\"#Ground floor\"></body></html>"));
        QVERIFY(pictureResolves(path("page.html")));
    }

    void aNewBackgroundIsWrittenBesideThePage()
    {
        QVERIFY(writePicture("pics/nav.png", QSize(120, 90), Qt::yellow));
        QVERIFY(writePicture("new.png", QSize(300, 200), Qt::blue));
        // The img has attributes on both sides of the src, so the test sees that src, width and
        // height are replaced while alt, usemap and their order stay.
        const QByteArray after = "<img alt=\"plan\" src=\"pics/nav.png\" width=\"120\" height=\"90\" usemap=\"#m\">"
                                 "</body></html>";
        QVERIFY(writeFile(path("page.html"),
            "<html><body><map name=\"m\"><area shape=\"rect\" coords=\"10,10,60,50\"></map>" + after));
        WNDDrawWindow* window = opened(path("page.html"));
        QVERIFY(window);
        // Edit > Change Background Picture, answered in the file chooser.
        dialogs().fileAnswers.enqueue(path("new.png"));
        // Checked first, so that a missing handler fails here and not later as a picture that did
        // not change.
        QVERIFY(window->menuHandlers().hasHandler(QStringLiteral("EditChangeBackroundPicture")));
        window->menuHandlers().invoke(QStringLiteral("EditChangeBackroundPicture"), -1);
        // The width tells the pictures apart: 300 is the chosen one, 120 the page's old one.
        QCOMPARE(window->canvas()->GetBackPicture()->Width(), 300);
        window->setModified(true);

        pressSave(*window);
        QVERIFY(!window->Modified());
        const QByteArray written = fileBytes(path("page.html"));
        // The file is named after the page, page.html giving images/page.jpg, and is a JPEG
        // although a PNG was chosen. Width and height follow the new picture.
        QVERIFY2(written.endsWith("<img alt=\"plan\" src=\"images/page.jpg\" width=\"300\" "
                                  "height=\"200\" usemap=\"#m\"></body></html>"),
            written.constData());
        QVERIFY(pictureResolves(path("page.html")));
        // Only the size is compared, as JPEG does not keep pixels exactly.
        QCOMPARE(QImage(path("images/page.jpg")).size(), QSize(300, 200));
        // The user's own picture is left where it was.
        QCOMPARE(QImage(path("pics/nav.png")).size(), QSize(120, 90));

        // Saved once, the picture is the page's: the next save writes the map alone.
        QVERIFY(QFile::remove(path("images/page.jpg")));
        moveFirstShape(*window);
        pressSave(*window);
        // With the file removed beforehand, a save that wrote the picture again would bring it
        // back.
        QVERIFY(!QFileInfo::exists(path("images/page.jpg")));
        // The moved coordinates prove that the second save did run, so the missing picture is not
        // just the result of no save.
        QVERIFY(fileBytes(path("page.html")).contains("coords=\"17,15,67,55\""));
    }

    void saveAsANewPageWritesAWholePage()
    {
        QVERIFY(writePicture("pics/nav.png", QSize(120, 90), Qt::yellow));
        const QByteArray page = "<html><body><h1>Mine</h1><map name=\"m\"><area shape=\"rect\" coords=\"10,10,60,50\" "
                                "href=\"a.html\"></map><img src=\"pics/nav.png\" usemap=\"#m\"></body></html>";
        QVERIFY(writeFile(path("page.html"), page));
        WNDDrawWindow* window = opened(path("page.html"));
        QVERIFY(window);
        // The target folder is made beforehand, so the save only has to write the page into it.
        QVERIFY(QDir(folder->path()).mkdir("copy"));
        dialogs().fileAnswers.enqueue(path("copy/other.html"));
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        // The window now belongs to the new file, which is what the later plain save relies on.
        QCOMPARE(window->File().absoluteFilePath(), QFileInfo(path("copy/other.html")).absoluteFilePath());
        // The page it came from must stay as it was, byte for byte.
        QCOMPARE(fileBytes(path("page.html")), page);
        QVERIFY(pictureResolves(path("copy/other.html")));
        QVERIFY(fileBytes(path("copy/other.html")).contains("<h1>Mine</h1>"));
        // The picture is not copied; its src is rewritten to be right from the new folder, one
        // level up and then into pics.
        QVERIFY(fileBytes(path("copy/other.html")).contains("src=\"../pics/nav.png\""));

        // From now on the new page is the one written back into, without a question.
        moveFirstShape(*window);
        pressSave(*window);
        QCOMPARE(dialogs().messages.size(), 0);
        WNDDrawWindow* reopened = opened(path("copy/other.html"));
        QVERIFY(reopened);
        QCOMPARE(coordsOf(*reopened, 0), QStringLiteral("17,15,67,55"));
        // Unlike the img's src, the area's link is not adapted to the new folder: it is still
        // a.html.
        QCOMPARE(reopened->canvas()->GetShape(0)->outMyURL, QStringLiteral("a.html"));
        QCOMPARE(reopened->canvas()->GetBackPicture()->Width(), 120);
    }

    void aPageChangedOnDiskIsNotWrittenOverUnasked_data()
    {
        QTest::addColumn<int>("answer");
        // Tells whether the save goes ahead; the modified flag must end up as the opposite.
        QTest::addColumn<bool>("written");
        QTest::newRow("cancel") << int(MessageAnswer::Cancel) << false;
        QTest::newRow("save") << int(MessageAnswer::Action) << true;
    }
    void aPageChangedOnDiskIsNotWrittenOverUnasked()
    {
        QFETCH(int, answer);
        QFETCH(bool, written);
        QVERIFY(writePicture("nav.png", QSize(120, 90), Qt::yellow));
        const QByteArray map = "<map name=\"m\"><area shape=\"rect\" coords=\"10,10,60,50\"></map>";
        QVERIFY(
            writeFile(path("page.html"), "<html><body>" + map + "<img src=\"nav.png\" usemap=\"#m\"></body></html>"));
        WNDDrawWindow* window = opened(path("page.html"));
        QVERIFY(window);
        // The window needs a change of its own before the page changes on disk, so that both sides
        // have something to lose.
        moveFirstShape(*window);

        // Another program edits the page meanwhile.
        const QByteArray theirs
            = "<html><body><p>Added elsewhere.</p>" + map + "<img src=\"nav.png\" usemap=\"#m\"></body></html>";
        // The added paragraph pushes the map further down, so a save that relied on the map's old
        // position in the file would cut into the wrong text.
        QVERIFY(writeFile(path("page.html"), theirs));
        QFile file(path("page.html"));
        // A file must be open for its time to be set, and ReadWrite keeps the content where
        // WriteOnly alone would empty it.
        QVERIFY(file.open(QIODevice::ReadWrite));
        // A minute ahead makes the time differ for certain; two writes in quick succession could
        // otherwise carry the same stamp.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        file.close();

        dialogs().messageAnswers.enqueue(MessageAnswer(answer));
        pressSave(*window);
        QCOMPARE(dialogs().messages.size(), 1);
        QCOMPARE(dialogs().messages[0].message,
            QStringLiteral("The page \"page.html\" has been changed by another program since it was opened. Do you "
                           "want to save over it?"));
        QVERIFY(dialogs().messages[0].cancelVisible);
        // After Cancel the edit is still unsaved, so the window must go on saying so.
        QCOMPARE(window->Modified(), !written);
        const QByteArray now = fileBytes(path("page.html"));
        if (!written) {
            // Cancel leaves the other program's page untouched, and there is nothing more to check
            // in that row.
            QCOMPARE(now, theirs);
            return;
        }
        // Their text stays; the map is ours.
        QVERIFY2(now.startsWith("<html><body><p>Added elsewhere.</p><map name=\"m\">"), now.constData());
        QVERIFY(now.contains("coords=\"17,15,67,55\""));
        // Written and known again: the next save asks nothing.
        moveFirstShape(*window);
        pressSave(*window);
        // The count is still the one from the first save, so the window took note of the file it
        // wrote itself.
        QCOMPARE(dialogs().messages.size(), 1);
    }

    void theSaveDialogOffersAProjectWithItsExtension_data()
    {
        QTest::addColumn<bool>("page");
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QStringList>("filters");
        // A new map offers the project format alone; a page offers its own format first and the
        // project second.
        QTest::newRow("a new map") << false << "Untitled Map.zplw" << QStringList { "Plotweave map (*.zplw)" };
        QTest::newRow("a page")
            << true << "page.html" << QStringList { "Web page (*.html *.htm)", "Plotweave map (*.zplw)" };
    }
    void theSaveDialogOffersAProjectWithItsExtension()
    {
        QFETCH(bool, page);
        QFETCH(QString, suggested);
        QFETCH(QStringList, filters);
        WNDDrawWindow* window = nullptr;
        if (page) {
            // The page has no img, which is enough here because only the dialog's request is
            // looked at.
            QVERIFY(writeFile(
                path("page.html"), "<html><map name=\"m\"><area shape=\"rect\" coords=\"10,10,60,50\"></map></html>"));
            window = opened(path("page.html"));
        } else {
            window = newShownWindow();
            windows << window;
            QVERIFY(showActive(window));
        }
        QVERIFY(window);
        // No answer is queued: the test ends with what the dialog was asked to offer.
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(dialogs().fileRequests.size(), 1);
        QCOMPARE(dialogs().fileRequests[0].suggestedName, suggested);
        QCOMPARE(dialogs().fileRequests[0].filters, filters);
    }
};

PW_TEST_MAIN(tst_DrawWindowPageSave)
#include "tst_DrawWindowPageSave.moc"
