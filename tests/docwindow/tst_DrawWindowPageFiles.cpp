// The files around a web page saved from its window, with real keys and the dialogs answered through the
// seam: a page that lost its map on disk is never written over, a new picture gets a file of its own, Save As
// writes the page itself with its picture still found, and a picture the page scales is edited at the size
// the page shows it. Each page differs from the original only where the user changed something.
#include "framework/AtomicFile.h"
#include "framework/Services.h"
#include "mapio/HTMLPage.h"
#include "mapio/HTMLParse.h"
#include "mapio/PageSaveBack.h"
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

namespace {

using Replacements = QList<QPair<QByteArray, QByteArray>>;

// The page with its map cut out: what must stay byte for byte when only the map was edited.
QByteArray outsideMap(const QByteArray& page)
{
    // Finds the map with the same function the program offers for saving back, so that the cut
    // follows its idea of where the map starts and ends.
    const std::optional<PageSaveBack::MapPlace> map = PageSaveBack::findMap(page);
    if (!map)
        return "(no map) " + page;
    // map->end is the first byte after the map. The marker keeps the place of the cut in the
    // comparison: a byte that moved from before the map to after it still makes a difference.
    return page.left(map->start) + "<map cut out>" + page.mid(map->end);
}

// The original as it should be written: the replacements made, each where the original has it.
QByteArray replaced(QByteArray page, const Replacements& replacements)
{
    // The replacements run in order on the result of the ones before, and each changes every
    // occurrence of its text, so from should be long enough to occur once.
    for (const auto& [from, to] : replacements) {
        // A text that is not there gives a short message in place of the page. The comparison then
        // fails and shows the missing text, where an unchanged page might have passed.
        if (!page.contains(from))
            return "(no " + from + ")";
        page.replace(from, to);
    }
    return page;
}

// The page as the import reads it.
HTMLParse parsed(const QByteArray& page)
{
    HTMLParse parse;
    parse.ParseHTML(HTMLPage::decode(page));
    return parse;
}

// Makes the write of one file fail and lets the others through. Just the file name is compared,
// without the folder, so a file of that name fails wherever it lies.
class FailingPageWrite final : public AtomicFileFaults {
public:
    explicit FailingPageWrite(const QString& name)
        : mName(name)
    {
    }
    bool failWrite(const QString& path) override { return QFileInfo(path).fileName() == mName; }
    bool failCommit(const QString&) override { return false; }

private:
    QString mName;
};

// The tests derive their variants from this page with replaced(), so src="pics/nav.png" and
// usemap="#m" must each stay in it exactly once. The stylesheet link and the text round the map
// are there to show that a save leaves them alone.
const QByteArray kPage
    = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Plan</title>\n"
      "<link rel=\"stylesheet\" href=\"style.css\"></head>\n<body><h1>Plan</h1>\n"
      "<map name=\"m\">\n  <area shape=\"rect\" coords=\"10,10,60,50\" href=\"hall.html\" "
      "alt=\"Hall\">\n</map>\n"
      "<img src=\"pics/nav.png\" usemap=\"#m\" alt=\"plan\">\n<p>Written by hand.</p></body></html>\n";

}

// Most checks come in two halves: outsideMap() compares the bytes round the map, and parsed()
// reads the coordinates inside it. The way the map itself is written is thus left open here, and
// the files beside the page are checked on their own.
class tst_DrawWindowPageFiles : public TestSupport::FileWindowTest {
    Q_OBJECT
private:
    // The size of the picture the page's map is drawn over, as a window that opens the page shows it.
    QSize pictureShown(const QString& page)
    {
        WNDDrawWindow* window = opened(page);
        // Without a window or a picture the result is an invalid size, which matches none of the
        // sizes the tests expect, so the comparison fails without a crash.
        if (!window || !window->canvas()->GetBackPicture())
            return QSize();
        const std::shared_ptr<Picture> picture = window->canvas()->GetBackPicture();
        return QSize(picture->Width(), picture->Height());
    }

    // Drags the first shape, a rectangle at 10,10 to 60,50, by 7 right and 5 down with the mouse.
    static void moveFirstShape(WNDDrawWindow& window)
    {
        CanvasMouse(window.canvas()).pressDragRelease(QPoint(30, 30), { QPoint(33, 32), QPoint(37, 35) });
    }

    static void pressSave(WNDDrawWindow& window) { QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier); }
    static void pressSaveAs(WNDDrawWindow& window)
    {
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    }

    // Edit > Change Background Picture, answered in the file chooser.
    static void changePicture(WNDDrawWindow& window, const QString& picture)
    {
        // The answer has to be queued before the command runs, since the file chooser asks for it
        // while the command is being carried out.
        dialogs().fileAnswers.enqueue(picture);
        window.menuHandlers().invoke(QStringLiteral("EditChangeBackroundPicture"), -1);
    }

    // Another program rewrites the page; its time moves on so that the change shows.
    bool rewrittenElsewhere(const QString& page, const QByteArray& bytes)
    {
        // The file is written first and its time set afterwards, because writing would set the
        // time again.
        if (!writeFile(page, bytes))
            return false;
        QFile file(page);
        // ReadWrite opens the file without emptying it, which WriteOnly would do. The time is set
        // 60 seconds ahead because the rewrite can follow the first write so closely that both get
        // the same time stamp.
        return file.open(QIODevice::ReadWrite)
            && file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    }

private Q_SLOTS:
    void aPageThatLostItsMapIsNeverWrittenOver_data()
    {
        QTest::addColumn<QByteArray>("theirs"); // empty: the page was removed
        QTest::addColumn<bool>("saveElsewhere");
        // The img is still there but has no usemap, so nothing in their page ties the picture to a
        // map.
        const QByteArray withoutMap = "<html><body><p>Rewritten by another program, without the map.</p>"
                                      "<img src=\"pics/nav.png\"></body></html>\n";
        QTest::newRow("rewritten without its map, cancelled") << withoutMap << false;
        QTest::newRow("rewritten without its map, saved elsewhere") << withoutMap << true;
        QTest::newRow("removed, cancelled") << QByteArray() << false;
        QTest::newRow("removed, saved elsewhere") << QByteArray() << true;
    }
    // The order matters: the window reads the page and is changed first, and then the file changes
    // under it. The save thus meets a page that differs from the one the window knows.
    void aPageThatLostItsMapIsNeverWrittenOver()
    {
        QFETCH(QByteArray, theirs);
        QFETCH(bool, saveElsewhere);
        QVERIFY(writePicture("pics/nav.png", QSize(200, 150), Qt::yellow));
        QVERIFY(writeFile(path("page.html"), kPage));
        WNDDrawWindow* window = opened(path("page.html"));
        QVERIFY(window);
        moveFirstShape(*window);
        if (theirs.isEmpty())
            QVERIFY(QFile::remove(path("page.html")));
        else
            QVERIFY(rewrittenElsewhere(path("page.html"), theirs));

        // Action stands for the button the message offers, here Save As. The file chooser gets an
        // answer just in that case; after Cancel it should not open at all.
        dialogs().messageAnswers.enqueue(saveElsewhere ? MessageAnswer::Action : MessageAnswer::Cancel);
        if (saveElsewhere)
            dialogs().fileAnswers.enqueue(path("kept.html"));
        pressSave(*window);

        // One question, not the one that offers to save over the page.
        QCOMPARE(dialogs().messageTexts(), QStringList("The page \"page.html\" no longer holds an image map."));
        // The button offers another file instead of writing into the page, and the user can still
        // back out.
        QCOMPARE(dialogs().messages[0].actionCaption, QStringLiteral("&Save As..."));
        QVERIFY(dialogs().messages[0].cancelVisible);
        // Their page stays theirs, and a removed page is not brought back as it was.
        if (theirs.isEmpty())
            QVERIFY(!QFileInfo::exists(path("page.html")));
        else
            QCOMPARE(fileBytes(path("page.html")), theirs);
        // After Cancel the window keeps its unsaved change and its old file, so the user can try
        // again. The checks below concern the page saved elsewhere and do not apply.
        if (!saveElsewhere) {
            QCOMPARE(dialogs().fileRequests.size(), 0);
            QVERIFY(window->Modified());
            QCOMPARE(window->File().absoluteFilePath(), QFileInfo(path("page.html")).absoluteFilePath());
            return;
        }
        // The map is kept in the page the user named, as the window knew the page.
        QCOMPARE(dialogs().fileRequests.size(), 1);
        QVERIFY(!window->Modified());
        QCOMPARE(window->File().absoluteFilePath(), QFileInfo(path("kept.html")).absoluteFilePath());
        const QByteArray kept = fileBytes(path("kept.html"));
        QCOMPARE(outsideMap(kept), outsideMap(kPage));
        // value(0) gives an empty area when the list has none, so a page without a map fails the
        // comparison instead of reading past the end.
        QCOMPARE(parsed(kept).Areas.value(0).coords, QStringLiteral("17,15,67,55"));
    }

    void closingAPageThatLostItsMapSavesItElsewhere()
    {
        QVERIFY(writePicture("pics/nav.png", QSize(200, 150), Qt::yellow));
        QVERIFY(writeFile(path("page.html"), kPage));
        // Closing may delete the window. The QPointer then becomes null, while a plain pointer
        // would dangle in the check further down.
        QPointer<WNDDrawWindow> window = opened(path("page.html"));
        QVERIFY(window);
        moveFirstShape(*window);
        const QByteArray theirs = "<html><body>No map here.</body></html>";
        QVERIFY(rewrittenElsewhere(path("page.html"), theirs));

        // Save Changes? Save; no map: Save As; the file chooser names the new page.
        dialogs().messageAnswers.enqueue(MessageAnswer::Action);
        dialogs().messageAnswers.enqueue(MessageAnswer::Action);
        dialogs().fileAnswers.enqueue(path("kept.html"));
        window->close();
        // Deletions asked for with deleteLater() wait for the event loop, which does not run here,
        // so they are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Two messages match the two answers queued: one question about the changes and one about
        // the lost map.
        QCOMPARE(dialogs().messages.size(), 2);
        QVERIFY(!window || window->hasClosed());
        QCOMPARE(fileBytes(path("page.html")), theirs);
        QCOMPARE(parsed(fileBytes(path("kept.html"))).Areas.value(0).coords, QStringLiteral("17,15,67,55"));
    }

    // Each row saves two pages in the same folder, both with a new picture, and names the file
    // each picture should end up in.
    void newPicturesNeverShareAFile_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("taken"); // files in the images folder before the saves
        QTest::addColumn<QString>("firstPicture");
        QTest::addColumn<QString>("secondPicture");
        QTest::addColumn<QByteArray>("firstSrc");
        QTest::newRow("two pages") << "a.html"
                                   << "b.html" << QStringList() << "images/a.jpg"
                                   << "images/b.jpg" << QByteArray("images/a.jpg");
        // A number is added until the name is free: a.jpg is taken, so a_2.jpg is used; b.jpg and
        // b_2.jpg are taken, so b_3.jpg. The fourth file has nothing to do with either page and
        // must also stay as it is.
        QTest::newRow("names taken")
            << "a.html"
            << "b.html" << QStringList { "a.jpg", "b.jpg", "b_2.jpg", "zuno_css_imagemap.jpg" } << "images/a_2.jpg"
            << "images/b_3.jpg" << QByteArray("images/a_2.jpg");
        // The file on disk keeps its spaces and signs, while the address in the page has them
        // percent-encoded; a bare # would start a fragment and cut the name short. From
        // plan.v2.html just the last ending is dropped, which leaves plan.v2.
        QTest::newRow("names a page may have")
            << "Tom & Jerry's #1.html"
            << "plan.v2.html" << QStringList() << "images/Tom & Jerry's #1.jpg"
            << "images/plan.v2.jpg" << QByteArray("images/Tom%20%26%20Jerry%27s%20%231.jpg");
    }
    void newPicturesNeverShareAFile()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, taken);
        QFETCH(QString, firstPicture);
        QFETCH(QString, secondPicture);
        QFETCH(QByteArray, firstSrc);
        QVERIFY(writePicture("pics/nav.png", QSize(200, 150), Qt::yellow));
        QVERIFY(writePicture("green.png", QSize(300, 200), Qt::green));
        QVERIFY(writePicture("blue.png", QSize(320, 240), Qt::blue));
        for (const QString& name : taken)
            QVERIFY(writeFile(path("images/" + name), "someone's file " + name.toUtf8()));

        // The two pictures differ in size from each other and from the 200 × 150 original, so the
        // size alone tells later which picture a file holds.
        const QList<QPair<QString, QString>> saves { { first, "green.png" }, { second, "blue.png" } };
        // The pages are saved one after the other, so the second save finds the images folder with
        // the first page's picture in it.
        for (const auto& [page, picture] : saves) {
            QVERIFY(writeFile(path(page), kPage));
            WNDDrawWindow* window = opened(path(page));
            QVERIFY(window);
            changePicture(*window, path(picture));
            QVERIFY(window->Modified());
            pressSave(*window);
            QVERIFY(!window->Modified());
        }

        // The free names are chosen without asking the user.
        QCOMPARE(dialogs().messages.size(), 0);
        for (const QString& name : taken)
            QCOMPARE(fileBytes(path("images/" + name)), "someone's file " + name.toUtf8());
        // An image that cannot be loaded has the size 0 × 0, so this also fails when the file is
        // missing or is not a picture.
        QCOMPARE(QImage(path(firstPicture)).size(), QSize(300, 200));
        QCOMPARE(QImage(path(secondPicture)).size(), QSize(320, 240));
        // Only the img changed in the page: its address.
        QCOMPARE(outsideMap(fileBytes(path(first))),
            outsideMap(replaced(kPage, { { "src=\"pics/nav.png\"", "src=\"" + firstSrc + "\"" } })));
        // Each page shows its own picture, the user's own is where it was.
        QCOMPARE(pictureShown(path(first)), QSize(300, 200));
        QCOMPARE(pictureShown(path(second)), QSize(320, 240));
        // The picture the page used before is neither overwritten nor removed.
        QCOMPARE(QImage(path("pics/nav.png")).size(), QSize(200, 150));
    }

    void aPageThatCannotBeWrittenLeavesNoNewPicture()
    {
        QVERIFY(writePicture("pics/nav.png", QSize(200, 150), Qt::yellow));
        QVERIFY(writePicture("green.png", QSize(300, 200), Qt::green));
        QVERIFY(writeFile(path("page.html"), kPage));
        WNDDrawWindow* window = opened(path("page.html"));
        QVERIFY(window);
        changePicture(*window, path("green.png"));
        // Installed after the page has been written and opened, so that the fault strikes the save
        // and not the preparation. The new picture has another name and is not stopped by it.
        Service<AtomicFileFaults>::install(std::make_unique<FailingPageWrite>(QStringLiteral("page.html")));
        pressSave(*window);

        // The failed save leaves the window marked as changed, so the new picture is not taken for
        // saved.
        QVERIFY(window->Modified());
        QCOMPARE(dialogs().messages.size(), 1);
        QCOMPARE(fileBytes(path("page.html")), kPage);
        // The list is empty both when the folder is missing and when nothing is in it. Hidden and
        // system files are asked for too, so a leftover temporary file would show.
        QCOMPARE(QDir(path("images")).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    }

    // Each row gives the same picture's address twice: as seen from the old page and as it must
    // read from the place of the new one.
    void saveAsWritesThePageWithItsPictureStillFound_data()
    {
        QTest::addColumn<QString>("page"); // where the page and its picture lie
        QTest::addColumn<QByteArray>("src");
        QTest::addColumn<QString>("saveAs");
        QTest::addColumn<QByteArray>("movedSrc");
        // From site/page.html the address means site/pics/nav.png. The new page lies in other, so
        // it has to go up one folder and down into site.
        QTest::newRow("another folder beside it") << "site/page.html" << QByteArray("pics/nav.png") << "other/copy.html"
                                                  << QByteArray("../site/pics/nav.png");
        QTest::newRow("a folder inside")
            << "site/page.html" << QByteArray("pics/nav.png") << "site/old/copy.html" << QByteArray("../pics/nav.png");
        QTest::newRow("the folder above") << "site/pages/page.html" << QByteArray("../pics/nav.png") << "site/copy.html"
                                          << QByteArray("pics/nav.png");
        // Here the address still leads to the picture, so it stays as it was typed, with its
        // leading dot and slash.
        QTest::newRow("the same folder")
            << "site/page.html" << QByteArray("./pics/nav.png") << "site/copy.html" << QByteArray("./pics/nav.png");
        // The folder name added in front is percent-encoded, while the space in my pics stays as
        // the page's author wrote it.
        QTest::newRow("names with spaces") << "old place/page.html" << QByteArray("my pics/nav.png") << "new/copy.html"
                                           << QByteArray("../old%20place/my pics/nav.png");
    }
    void saveAsWritesThePageWithItsPictureStillFound()
    {
        QFETCH(QString, page);
        QFETCH(QByteArray, src);
        QFETCH(QString, saveAs);
        QFETCH(QByteArray, movedSrc);
        const QString pageFolder = QFileInfo(page).path() + QLatin1Char('/');
        // cleanPath resolves the steps up: site/pages/../pics/nav.png becomes site/pics/nav.png,
        // so the picture is written where the page's address leads.
        QVERIFY(writePicture(QDir::cleanPath(pageFolder + QString::fromUtf8(src)), QSize(200, 150), Qt::yellow));
        const QByteArray original = replaced(kPage, { { "pics/nav.png", src } });
        QVERIFY(writeFile(path(page), original));
        QVERIFY(QDir().mkpath(QFileInfo(path(saveAs)).path()));
        WNDDrawWindow* window = opened(path(page));
        QVERIFY(window);
        moveFirstShape(*window);

        dialogs().fileAnswers.enqueue(path(saveAs));
        pressSaveAs(*window);
        QCOMPARE(dialogs().messages.size(), 0);
        QVERIFY(!window->Modified());
        QCOMPARE(window->File().absoluteFilePath(), QFileInfo(path(saveAs)).absoluteFilePath());
        // Save As leaves the page it started from untouched, although the shape had been moved in
        // the window.
        QCOMPARE(fileBytes(path(page)), original);
        const QByteArray copy = fileBytes(path(saveAs));
        QCOMPARE(outsideMap(copy), outsideMap(replaced(original, { { "src=\"" + src, "src=\"" + movedSrc } })));
        QCOMPARE(parsed(copy).Areas.value(0).coords, QStringLiteral("17,15,67,55"));

        // Later saves go into the new page, without a question.
        window->canvas()->setFocus();
        QTest::keyClick(window->canvas(), Qt::Key_Down);
        pressSave(*window);
        QCOMPARE(dialogs().messages.size(), 0);
        QCOMPARE(fileBytes(path(page)), original);
        QCOMPARE(outsideMap(fileBytes(path(saveAs))), outsideMap(copy));
        // The key adds one pixel downwards to the dragged position: 15 and 55 become 16 and 56,
        // and the x values stay.
        QCOMPARE(parsed(fileBytes(path(saveAs))).Areas.value(0).coords, QStringLiteral("17,16,67,56"));
        // Opening the new page finds the picture through the rewritten address, so the address is
        // proved by use and not just by its text.
        QCOMPARE(pictureShown(path(saveAs)), QSize(200, 150));
    }

    // Both reasons for a new address meet here. The new picture wins: the address is not led back
    // to the old folder, and the file takes its name and its place from copy.html.
    void saveAsWithANewPictureWritesItBesideTheNewPage()
    {
        QVERIFY(writePicture("site/pics/nav.png", QSize(200, 150), Qt::yellow));
        QVERIFY(writePicture("green.png", QSize(300, 200), Qt::green));
        QVERIFY(writeFile(path("site/page.html"), kPage));
        QVERIFY(QDir().mkpath(path("other")));
        WNDDrawWindow* window = opened(path("site/page.html"));
        QVERIFY(window);
        changePicture(*window, path("green.png"));
        dialogs().fileAnswers.enqueue(path("other/copy.html"));
        pressSaveAs(*window);

        QCOMPARE(outsideMap(fileBytes(path("other/copy.html"))),
            outsideMap(replaced(kPage, { { "src=\"pics/nav.png\"", "src=\"images/copy.jpg\"" } })));
        QCOMPARE(QImage(path("other/images/copy.jpg")).size(), QSize(300, 200));
        // Nothing may be left beside the old page, not even an empty images folder.
        QVERIFY(!QFileInfo::exists(path("site/images")));
        QCOMPARE(fileBytes(path("site/page.html")), kPage);
    }

    void aScaledImgIsEditedAsThePageShowsIt_data()
    {
        QTest::addColumn<QByteArray>("size"); // the img's size attributes
        QTest::addColumn<QSize>("shown");
        QTest::newRow("half the size") << QByteArray("width=\"400\" height=\"300\"") << QSize(400, 300);
        QTest::newRow("stretched") << QByteArray("width=\"1000\" height=\"300\"") << QSize(1000, 300);
        // The missing side follows the picture's proportions: 800 × 600 at width 400 gives 600 ×
        // 400 / 800 = 300.
        QTest::newRow("width alone") << QByteArray("width=\"400\"") << QSize(400, 300);
        // The same the other way round: at height 150 the width is 800 × 150 / 600 = 200.
        QTest::newRow("height alone") << QByteArray("height=\"150\"") << QSize(200, 150);
        QTest::newRow("in pixels, unquoted") << QByteArray("width=400px height=300px") << QSize(400, 300);
        QTest::newRow("its own size") << QByteArray("width=\"800\" height=\"600\"") << QSize(800, 600);
        // A percentage depends on the width of the browser window, which is not known here. The
        // row then expects the picture's own size on both sides, although the height is given in
        // pixels.
        QTest::newRow("a percentage") << QByteArray("width=\"50%\" height=\"300\"") << QSize(800, 600);
        QTest::newRow("no size") << QByteArray() << QSize(800, 600);
    }
    void aScaledImgIsEditedAsThePageShowsIt()
    {
        QFETCH(QByteArray, size);
        QFETCH(QSize, shown);
        QVERIFY(writePicture("pics/nav.png", QSize(800, 600), Qt::yellow));
        // The size attributes go in before usemap with a space after them. With no attributes
        // nothing is added, so that row opens kPage unchanged.
        const QByteArray original
            = replaced(kPage, { { "usemap=\"#m\"", (size.isEmpty() ? size : size + ' ') + "usemap=\"#m\"" } });
        QVERIFY(writeFile(path("page.html"), original));
        WNDDrawWindow* window = opened(path("page.html"));
        QVERIFY(window);
        const std::shared_ptr<Picture> picture = window->canvas()->GetBackPicture();
        QVERIFY(picture);
        QCOMPARE(QSize(picture->Width(), picture->Height()), shown);
        // The coordinates in a page count in pixels of the img as shown, so they arrive unscaled
        // whatever the size of the picture file.
        QCOMPARE(window->canvas()->GetShape(0)->GetPointsForHTML(), QStringLiteral("10,10,60,50"));

        // A drag of 7 and 5 screen pixels at zoom 1, and one page pixel to the right.
        moveFirstShape(*window);
        window->canvas()->setFocus();
        QTest::keyClick(window->canvas(), Qt::Key_Right);
        pressSave(*window);
        QVERIFY(!window->Modified());
        const QByteArray written = fileBytes(path("page.html"));
        QCOMPARE(outsideMap(written), outsideMap(original));
        // The drag adds 7 and 5 and the key adds 1 to the right: 10 + 7 + 1 = 18 and 10 + 5 = 15.
        // The result is the same in all rows, so the scale does not leak into the saved
        // coordinates.
        QCOMPARE(parsed(written).Areas.value(0).coords, QStringLiteral("18,15,68,55"));
        // The picture was scaled for display, which must not count as a new picture: no copy is
        // written and the img keeps its address.
        QVERIFY(!QFileInfo::exists(path("images")));
        QCOMPARE(pictureShown(path("page.html")), shown);
    }
};

// As the test class is defined in this cpp file, its moc output is included below it.
PW_TEST_MAIN(tst_DrawWindowPageFiles)
#include "tst_DrawWindowPageFiles.moc"
