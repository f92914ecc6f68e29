// The media browser window over a fixture home: the Window menu's show and hide, the album list, choosing
// albums, the grid's data, the double-click and drag hand-over, the split bar, the stored position, and
// homes without a usable photo library.
#include "media/DRWMediaBrowsers.h"

#include "app/AppFloatingWindows.h"
#include "app/MenuBar10.h"
#include "app/MenuItemAccessors.h"
#include "controls/listbox/ListBox.h"
#include "core/Preferences.h"
#include "core/Resources.h"
#include "core/Settings.h"
#include "framework/MenuModel.h"
#include "media/ImageFileBrowser.h"
#include "media/MediaBrowser.h"
#include "media/Splitter.h"
#include "media/ThumbnailHandler.h"
#include "support/DrawWindowFixture.h"
#include "support/PrivateHome.h"

#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QToolBar>
#include <QWindow>
#include <sys/stat.h>

namespace {

// The whole test runs in a home of its own, made before the application object.
PrivateHome& home()
{
    // Built at the first call and kept until the program ends, so every test shares one home
    // folder.
    static PrivateHome instance;
    return instance;
}
// Initialising this constant calls home() before main runs, and so before any application object
// can read the real home folder. The comma expression throws the reference away and yields true.
const bool homeMadeEarly = (home(), true);

QString libraryFolder()
{
    return home().filePath(QStringLiteral("Pictures/iPhoto Library"));
}

void writePicture(const QString& path, const QSize& size, const QColor& colour, bool halfTransparent = false)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    // Clears the right half: in a picture 40 wide, columns 20 to 39 lose their opacity. This
    // survives only in a format with an alpha channel, such as PNG.
    if (halfTransparent) {
        for (int x = size.width() / 2; x < size.width(); ++x)
            for (int y = 0; y < size.height(); ++y)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
    QVERIFY(image.save(path));
}

// Builds one entry of the master list, whose key is the picture's ID. The albums refer to pictures
// by that ID.
QString image(const QString& key, const QString& caption, const QString& imagePath, const QString& thumbPath)
{
    QString text = QStringLiteral("<key>%1</key><dict><key>MediaType</key><string>Image</string>").arg(key);
    // A null caption leaves the key out altogether, which is a different case from an empty
    // caption text.
    if (!caption.isNull())
        text += QStringLiteral("<key>Caption</key><string>%1</string>").arg(caption);
    // Both paths are filled in by a single arg call, which does not scan inserted text again, so a
    // percent sign in the folder name cannot be taken for a place marker.
    return text
        + QStringLiteral("<key>ImagePath</key><string>%1</string><key>ThumbPath</key><string>%2</string></dict>")
              .arg(imagePath, thumbPath);
}

// Builds one album entry. Type and count are texts so that a null one can leave out its key, and
// the count is written as given, without regard to how many keys follow.
QString album(const QString& name, const QString& type, const QString& count, const QStringList& keys)
{
    QString text = QStringLiteral("<dict><key>AlbumId</key><integer>7</integer><key>AlbumName</key><string>%1</string>")
                       .arg(name);
    if (!type.isNull())
        text += QStringLiteral("<key>Album Type</key><string>%1</string>").arg(type);
    if (!count.isNull())
        text += QStringLiteral("<key>PhotoCount</key><integer>%1</integer>").arg(count);
    text += QStringLiteral("<key>KeyList</key><array>");
    for (const QString& key : keys)
        text += QStringLiteral("<string>%1</string>").arg(key);
    return text + QStringLiteral("</array></dict>");
}

void writeAlbumFile(const QString& text)
{
    QDir().mkpath(libraryFolder());
    QFile file(libraryFolder() + QStringLiteral("/AlbumData.xml"));
    // Truncating lets a test that has its own album data write over the fixture's file.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

// Pictures 1 (red PNG, half transparent), 2 (blue JPEG, wide thumbnail) and 3 (files missing), and six
// albums, among them an empty one, one without a count, one with a key the library lacks, and a broken one.
void writeFixture()
{
    // Tests leave other things behind here, such as a pipe or a folder in place of the album file,
    // so everything is removed before the library is written again.
    QDir(home().filePath(QStringLiteral("Pictures"))).removeRecursively();
    const QString lib = libraryFolder();
    writePicture(lib + QStringLiteral("/Originals/red.PNG"), QSize(40, 30), Qt::red, true);
    writePicture(lib + QStringLiteral("/Originals/blue.jpg"), QSize(60, 40), Qt::blue);
    writePicture(lib + QStringLiteral("/Thumbs/red.jpg"), QSize(32, 24), Qt::red);
    writePicture(lib + QStringLiteral("/Thumbs/blue.png"), QSize(50, 25), Qt::blue);
    // The files named for picture 3 are never written. It also has no caption, so it serves for
    // both gaps at once.
    const QString master = image("1", "Red square", lib + "/Originals/red.PNG", lib + "/Thumbs/red.jpg")
        + image("2", "Blue", lib + "/Originals/blue.jpg", lib + "/Thumbs/blue.png")
        + image("3", QString(), lib + "/Originals/gone.jpg", lib + "/Thumbs/gone.jpg");
    // The list shows these in the same order below its "iPhoto" heading at row 0, so "Photos" is
    // row 1 and "Holiday" row 2. The last entry has no name and a text where the key list should
    // be; it still takes up row 6.
    const QString albums = album("Photos", QString(), "3", { "1", "2", "3" })
        + album("Holiday", "REGULAR", "1", { "2" }) + album("Nothing", "Smart", "0", {})
        + album("Uncounted", "Folder", QString(), { "1" }) + album("Strays", "SlideShow", "2", { "77", "3" })
        + QStringLiteral("<dict><key>KeyList</key><string>not a list</string></dict>");
    writeAlbumFile(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                  "<key>Application Version</key><string>6.0</string>"
                                  "<key>List of Albums</key><array>%1</array>"
                                  "<key>Master Image List</key><dict>%2</dict></dict></plist>")
                       .arg(albums, master));
}

QStringList rowTexts(const ListBox& list)
{
    QStringList texts;
    for (int row = 0; row < list.ListCount(); ++row)
        texts << list.Cell(row, 0);
    return texts;
}

}

// Each test gets freshly written files and opens the window through MediaBrowser, as the program
// does. Most then call the window's grid handlers directly with picture IDs, which count from 0
// within the chosen album, while a few send real mouse events. The window deletes itself late, so
// the tests run the deferred deletion by hand where they need it gone.
class tst_DRWMediaBrowsers : public TestSupport::TestCase {
    Q_OBJECT
protected:
    void initTest() override
    {
        // Forgets settings an earlier test left in memory, such as a stored window position,
        // before anything reads them.
        Service<Preferences::Memory>::reset();
        TestSupport::installCanvasApplication();
        // What the application installs: the document windows reach the browser through it.
        AppFloatingWindows::install();
        writeFixture();
    }
    void cleanupTest() override
    {
        // The pointer is null when the test never opened the window or has already got rid of it.
        if (mBrowser)
            mBrowser->close();
        // A closed window waits for a deferred deletion, which no running event loop carries out
        // here. Without this line it would still exist when the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!DRWMediaBrowsers::existing());
    }

private:
    QPointer<DRWMediaBrowsers> mBrowser;

    // Keeps the window in mBrowser, where cleanupTest finds and closes it. Calling it again while
    // the window is open shows the same one.
    DRWMediaBrowsers* showBrowser()
    {
        MediaBrowser::Show();
        mBrowser = DRWMediaBrowsers::existing();
        return mBrowser;
    }
    void chooseRow(int row) { mBrowser->ListBox1->setListIndex(row); }

private Q_SLOTS:
    void windowMenuShowsAndHides()
    {
        MenuBar10::instance();
        MenuModel& menus = Service<MenuModel>::get();
        // Wires the item and its caption as the application would, since this test has no
        // application object to do it.
        menus.AddMenuHandler(QStringLiteral("WindowShowMediaBrowser"), [] {
            MediaBrowser::ShowMediaBrowser();
            return false;
        });
        menus.setApplicationEnabling([] { WindowShowMediaBrowser()->setText(MediaBrowser::MenuCaption()); });
        MenuItem* item = WindowShowMediaBrowser();

        menus.dispatch(item);
        mBrowser = DRWMediaBrowsers::existing();
        QVERIFY(mBrowser && mBrowser->isVisible());
        QCOMPARE(mBrowser->windowTitle(), QStringLiteral("Media"));
        QCOMPARE(mBrowser->size(), QSize(303, 451));
        QVERIFY(mBrowser->windowFlags() & Qt::Tool);
        // Row 0 is the heading and the empty text at the end is the broken album, which is listed
        // and not dropped.
        QCOMPARE(rowTexts(*mBrowser->ListBox1),
            QStringList({ "iPhoto", "Photos", "Holiday", "Nothing", "Uncounted", "Strays", "" }));
        QVERIFY(mBrowser->ListBox1->Expanded(0));
        QVERIFY(!mBrowser->lblNoLibrary->isVisible());
        QVERIFY(mBrowser->lblitems->isVisible());
        // Covers the broken album and the one without a type as well: no row may go without an
        // icon.
        for (int row = 0; row < mBrowser->ListBox1->ListCount(); ++row)
            QVERIFY2(!mBrowser->ListBox1->rowItem(row)->icon(0).isNull(), qPrintable(QString::number(row)));
        menus.runEnablingPass();
        QCOMPARE(item->Text(), QStringLiteral("Hide Media Browser"));

        // Hidden by the menu...
        menus.dispatch(item);
        // The menu command closes the window, but the object is deleted only when this event is
        // delivered; the null check below depends on it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!mBrowser);
        menus.runEnablingPass();
        QCOMPARE(item->Text(), QStringLiteral("Show Media Browser"));

        // ...and by its close box.
        menus.dispatch(item);
        mBrowser = DRWMediaBrowsers::existing();
        QVERIFY(mBrowser);
        mBrowser->close();
        // No deferred deletion is run this time, so the window object may still exist. The caption
        // must change because the window has closed, not because it was deleted.
        menus.runEnablingPass();
        QCOMPARE(item->Text(), QStringLiteral("Show Media Browser"));
    }

    void collapsingAndExpandingRebuildsTheAlbumRows()
    {
        showBrowser();
        // Row 2 is "Holiday", whose only picture is number 2, "Blue". The end of the test looks
        // for it again.
        chooseRow(2);
        MediaBrowser::Show(); // shown already: not filled twice
        QCOMPARE(mBrowser->ListBox1->ListCount(), 7);
        mBrowser->ListBox1->setExpanded(0, false);
        QCOMPARE(rowTexts(*mBrowser->ListBox1), QStringList { "iPhoto" });
        mBrowser->ListBox1->setExpanded(0, true);
        QCOMPARE(rowTexts(*mBrowser->ListBox1),
            QStringList({ "iPhoto", "Photos", "Holiday", "Nothing", "Uncounted", "Strays", "" }));
        // The album rows were removed and put back, yet the grid and the label still show the
        // album chosen before.
        QCOMPARE(mBrowser->ImageFileBrowser1_GetFileDetails(0), QStringLiteral("Blue"));
        QCOMPARE(mBrowser->lblitems->text(), QStringLiteral("1 items"));
    }

    void albumIcons()
    {
        showBrowser();
        // A type the list does not know, and an album without "Album Type", get icons too; the same type in
        // other capitals gets the same icon.
        const auto icon = [&](int row) { return mBrowser->ListBox1->rowItem(row)->icon(0).pixmap(16).toImage(); };
        // "Photos" in row 1 has no type and gets the library icon. "Holiday" in row 2 is of type
        // "REGULAR", in capitals, and gets the icon of a regular album.
        const QImage library = Resources::GetPNGPicture(QStringLiteral("MBiPhotoLibrary.png"))->toImage();
        const QImage regular = Resources::GetPNGPicture(QStringLiteral("MBiPhotoAlbum.png"))->toImage();
        // The images must share a format to compare equal, so the resource is converted to the one
        // that came out of the row's icon.
        QCOMPARE(icon(1), library.convertToFormat(icon(1).format()));
        QCOMPARE(icon(2), regular.convertToFormat(icon(2).format()));
    }

    void choosingAlbums_data()
    {
        QTest::addColumn<int>("row");
        // The highest valid picture ID, not the number of pictures: 2 stands for three pictures
        // and -1 for none.
        QTest::addColumn<int>("lastId");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("three pictures") << 1 << 2 << "3 items" << QStringList({ "Red square", "Blue", "" });
        QTest::newRow("one picture") << 2 << 0 << "1 items" << QStringList({ "Blue" });
        QTest::newRow("empty album") << 3 << -1 << "0 items" << QStringList();
        // The label repeats the count written in the file. Without one it reads " items", although
        // the album does hold a picture.
        QTest::newRow("no count") << 4 << 0 << " items" << QStringList({ "Red square" });
        // Key 77 is not in the master list and picture 3 has no caption. Both keep their place in
        // the grid with an empty caption, so the last ID is 1.
        QTest::newRow("key missing from the library") << 5 << 1 << "2 items" << QStringList({ "", "" });
        QTest::newRow("key list of the wrong kind") << 6 << -1 << " items" << QStringList();
    }
    void choosingAlbums()
    {
        QFETCH(int, row);
        QFETCH(int, lastId);
        QFETCH(QString, label);
        QFETCH(QStringList, captions);
        showBrowser();
        // The state before any album is chosen: -1 for no pictures, an empty caption, no preview,
        // and the 100 pixels used when no thumbnail gives a size.
        QCOMPARE(mBrowser->ImageFileBrowser1_GetFileCount(), -1);
        QCOMPARE(mBrowser->ImageFileBrowser1_GetFileDetails(0), QString());
        QCOMPARE(mBrowser->ImageFileBrowser1_ImageWidth(0), 100);
        QVERIFY(!mBrowser->ImageFileBrowser1_GetFilePreview(0));

        chooseRow(row);
        QCOMPARE(mBrowser->ImageFileBrowser1_GetFileCount(), lastId);
        QCOMPARE(mBrowser->lblitems->text(), label);
        QStringList got;
        // Runs up to and including lastId, so an album without pictures, at -1, skips the loop.
        for (int id = 0; id <= lastId; ++id)
            got << mBrowser->ImageFileBrowser1_GetFileDetails(id);
        QCOMPARE(got, captions);
        // Out-of-range IDs answer nothing.
        QCOMPARE(mBrowser->ImageFileBrowser1_GetFileDetails(lastId + 1), QString());
        QVERIFY(!mBrowser->ImageFileBrowser1_GetFilePreview(-5));
        // Makes the grid paint every variant, including pictures without caption or file, with
        // nothing asserted beyond getting through it.
        mBrowser->ImageFileBrowser1->grab();

        // The library row leaves grid and label as they were.
        chooseRow(0);
        // Row 0 is a heading and not an album, so choosing it must not empty the grid.
        QCOMPARE(mBrowser->ImageFileBrowser1_GetFileCount(), lastId);
        QCOMPARE(mBrowser->lblitems->text(), label);
    }

    void previewsFillTheCacheAndGiveSizes()
    {
        showBrowser();
        chooseRow(1);
        // Choosing the album drew the grid, which read the thumbnails.
        const std::shared_ptr<Picture> blue = mBrowser->ImageFileBrowser1_GetFilePreview(1);
        QVERIFY(blue);
        // This is the thumbnail's size. The picture itself is 60 by 40, so the check also tells
        // which of the two files was read.
        QCOMPARE(QSize(blue->Width(), blue->Height()), QSize(50, 25));
        QCOMPARE(mBrowser->ImageFileBrowser1_ImageWidth(1), 50);
        QCOMPARE(mBrowser->ImageFileBrowser1_ImageHeight(1), 25);
        // The same object comes back, so the thumbnail was not read a second time.
        QCOMPARE(mBrowser->ImageFileBrowser1_GetFilePreview(1), blue);
        // Picture 3's thumbnail is missing: no preview, sizes stay 100.
        QVERIFY(!mBrowser->ImageFileBrowser1_GetFilePreview(2));
        QCOMPARE(mBrowser->ImageFileBrowser1_ImageHeight(2), 100);
        // The thumbnail went to the disk cache under the thumbnail file's day and name.
        const QString key = ThumbnailHandler::KeyFromFile(QFileInfo(libraryFolder() + "/Thumbs/blue.png"));
        // The key starts with the date as eight digits and ends with the file name. A key starting
        // with 20240305 is stored below the folders 2024, 03 and 05, which the next check spells
        // out with left and mid.
        QVERIFY(key.endsWith(QStringLiteral("blue.png")));
        QVERIFY(QFileInfo::exists(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
            + QStringLiteral("/Thumbnails/%1/%2/%3/%4").arg(key.left(4), key.mid(4, 2), key.mid(6, 2), key)));
    }

    void thumbnailCacheIsPrivate()
    {
        // A cache left readable by an earlier run is closed too.
        const QString root
            = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Thumbnails");
        QVERIFY(QDir().mkpath(root));
        // Gives the existing folder the mode 0755, so the cache code has to tighten a folder it
        // did not create itself.
        QVERIFY(QFile::setPermissions(root,
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                | QFile::ReadOther | QFile::ExeOther));
        // Under this mask, folders made with default permissions would get 0755. Finding 0700
        // below therefore shows that the mode was set on purpose. The old mask is put back before
        // the checks, any of which may leave the slot.
        const mode_t oldMask = ::umask(022);
        showBrowser();
        chooseRow(1);
        QVERIFY(mBrowser->ImageFileBrowser1_GetFilePreview(1));
        ::umask(oldMask);
        const QString key = ThumbnailHandler::KeyFromFile(QFileInfo(libraryFolder() + "/Thumbs/blue.png"));
        // The top folder and the year, month and day folders below it are checked one by one,
        // since a private folder at the end says nothing about those above.
        const QStringList folders { root, root + "/" + key.left(4), root + "/" + key.left(4) + "/" + key.mid(4, 2),
            root + "/" + key.left(4) + "/" + key.mid(4, 2) + "/" + key.mid(6, 2) };
        for (const QString& folder : folders) {
            struct stat info { };
            QVERIFY2(::stat(QFile::encodeName(folder).constData(), &info) == 0, qPrintable(folder));
            // The mask drops the bits for the file type and keeps all permission bits, so a stray
            // special bit would fail the test too.
            QCOMPARE(info.st_mode & 07777, mode_t(0700));
        }
    }

    void doubleClickSetsTheTargetsBackground()
    {
        // The document in front when the browser opens is its target from the start, though it never becomes
        // active again: a lone document takes the picture.
        QPointer<WNDDrawWindow> document = TestSupport::newShownWindow();
        showBrowser();
        chooseRow(1);
        QCOMPARE(mBrowser->MyWin.data(), document.data());
        // Takes the selected picture IDs; 0 is the red PNG, the first key of "Photos".
        mBrowser->ImageFileBrowser1_DoubleClick({ 0 });
        const std::shared_ptr<Picture> background = document->canvas()->GetBackPicture();
        QVERIFY(background);
        // The size of the original, not of its 32 by 24 thumbnail: the grid shows the small file,
        // but the map receives the full picture.
        QCOMPARE(QSize(background->Width(), background->Height()), QSize(40, 30));
        // The PNG (its extension in capitals) kept its transparent half.
        QVERIFY(background->hasMask());
        // Column 35 lies in the transparent half, which starts at 20. In the mask a transparent
        // pixel is white, hence 255.
        QCOMPARE(qGray(background->Mask()->image().pixel(35, 5)), 255);
        QCOMPARE(TestSupport::undoMenuTexts(*document->uMgr()), QStringList { QStringLiteral("Change Back Image") });

        // A picture whose file is missing, and an empty selection, do nothing.
        mBrowser->ImageFileBrowser1_DoubleClick({ 2 });
        mBrowser->ImageFileBrowser1_DoubleClick({});
        // Still the one undo step from before, so neither call touched the document.
        QCOMPARE(TestSupport::undoMenuTexts(*document->uMgr()).size(), 1);

        // Deactivation clears the target, activation sets it again, and so does showing the browser again.
        document->deactivateDocument();
        QVERIFY(!mBrowser->MyWin);
        document->activateDocument();
        QCOMPARE(mBrowser->MyWin.data(), document.data());
        // The target is wiped by hand to show that reopening a window that is already shown looks
        // up the front document again.
        mBrowser->MyWin = nullptr;
        showBrowser();
        QCOMPARE(mBrowser->MyWin.data(), document.data());
        MediaBrowser::Hide();
        // Really deletes the window, so the next showBrowser creates a new one that has to find
        // its target without any document being activated.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        showBrowser();
        QCOMPARE(mBrowser->MyWin.data(), document.data());

        // A closed target is never used.
        delete document;
        chooseRow(1);
        // The map was deleted just before, and the browser's pointer to it has gone null. The
        // double-click must find no target and do nothing.
        mBrowser->ImageFileBrowser1_DoubleClick({ 1 });
        QVERIFY(!mBrowser->MyWin);
    }

    // The window manager keeps the browser in front of its transient parent: the target document.
    void theBrowserStaysInFrontOfTheFrontDocument()
    {
        QPointer<WNDDrawWindow> first = TestSupport::newShownWindow(QStringLiteral("Map 1"));
        showBrowser();
        QCOMPARE(mBrowser->windowHandle()->transientParent(), first->windowHandle());
        QPointer<WNDDrawWindow> second = TestSupport::newShownWindow(QStringLiteral("Map 2"));
        QCOMPARE(mBrowser->MyWin.data(), second.data());
        // A document that comes to the front later becomes both the target and the transient
        // parent; the two must move together, or the browser could sink behind the map it serves.
        QCOMPARE(mBrowser->windowHandle()->transientParent(), second->windowHandle());
        QVERIFY(mBrowser->isVisible());
        delete second;
        delete first;
        // Both documents, its transient parent among them, are gone, and that must not take the
        // browser with them.
        QVERIFY(mBrowser->isVisible());
    }

    // Left to the window manager, the browser opened over the document's tool bar.
    void theBrowserOpensClearOfTheDocumentsToolBar()
    {
        QPointer<WNDDrawWindow> document = TestSupport::newShownWindow(QStringLiteral("Map 1"));
        showBrowser();
        // The frame, which the check below measures, can be relied on only once the window system
        // has shown the window.
        QVERIFY(QTest::qWaitForWindowExposed(mBrowser));
        const QToolBar* bar = document->findChild<QToolBar*>();
        QVERIFY(bar && bar->isVisible());
        // Turned into screen coordinates, because frameGeometry of a top-level window is given in
        // those too.
        const QRect toolBar(bar->mapToGlobal(QPoint(0, 0)), bar->size());
        QVERIFY(!mBrowser->frameGeometry().intersects(toolBar));
        // Keeping clear of the tool bar must not push the browser off the usable part of the
        // screen.
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(mBrowser->frameGeometry()));
        delete document;
    }

    void doubleClickThroughTheGrid()
    {
        showBrowser();
        chooseRow(2);
        // Here the document opens after the browser, so it becomes the target by being activated,
        // not by the lookup at opening.
        QPointer<WNDDrawWindow> document = TestSupport::newShownWindow();
        QCOMPARE(mBrowser->MyWin.data(), document.data());
        ImageFileBrowser& grid = *mBrowser->ImageFileBrowser1;
        // Brings the grid's layout up to date before its rectangle for the first picture is used
        // as a place to click.
        grid.updatecanvas();
        const QPoint centre = grid.objectRect(0).center();
        QTest::mouseClick(&grid, Qt::LeftButton, {}, centre);
        // The grid gets two plain clicks and no double-click event. The test clock puts them just
        // 20 apart, so how fast the test runs has no influence.
        TestSupport::clock().advance(20);
        QTest::mouseClick(&grid, Qt::LeftButton, {}, centre);
        QVERIFY(document->canvas()->GetBackPicture());
        // The blue original is 60 wide; its thumbnail would give 50.
        QCOMPARE(document->canvas()->GetBackPicture()->Width(), 60);
        delete document;
    }

    void dragCarriesThePicture()
    {
        showBrowser();
        chooseRow(1);
        QRect rectangle;
        QImage carried;
        // Takes the place of the real drag, which would wait for the mouse to be released. It only
        // keeps the rectangle and the picture handed to it.
        mBrowser->runDrag = [&](QDrag& drag, const QRect& r) {
            rectangle = r;
            carried = qvariant_cast<QImage>(drag.mimeData()->imageData());
        };
        mBrowser->ImageFileBrowser1_MouseDrag({ 1 }, 60, 70);
        // The grid lies at (12, 140) in the window, so the pointer at (60, 70) in the grid is at
        // (72, 210) in the window. A rectangle of 100 by 100 centred there starts at (22, 160).
        QCOMPARE(rectangle, QRect(22, 160, 100, 100));
        QCOMPARE(carried.size(), QSize(60, 40));
        // Emptied so that it shows whether runDrag is called again: neither a picture with a
        // missing file nor an empty selection may start a drag.
        rectangle = QRect();
        mBrowser->ImageFileBrowser1_MouseDrag({ 2 }, 60, 70);
        mBrowser->ImageFileBrowser1_MouseDrag({}, 60, 70);
        QVERIFY(rectangle.isNull());
    }

    void pictureFilesThatAreNotRegularFilesAreNotOpened()
    {
        const QString lib = libraryFolder();
        // Opening a pipe for reading waits until someone writes to it. If the browser tried, the
        // test would hang, so the kind of file has to be checked first.
        QCOMPARE(mkfifo(QFile::encodeName(lib + "/fifo.jpg").constData(), 0600), 0);
        // Written before the browser is shown, because the albums are listed at that point. The
        // pipe serves as both picture and thumbnail, which covers both ways of reading.
        writeAlbumFile(QStringLiteral("<plist><dict><key>List of Albums</key><array>%1</array>"
                                      "<key>Master Image List</key><dict>%2</dict></dict></plist>")
                           .arg(album("Pipes", "Regular", "1", { "9" }),
                               image("9", "Pipe", lib + "/fifo.jpg", lib + "/fifo.jpg")));
        showBrowser();
        chooseRow(1);
        QPointer<WNDDrawWindow> document = TestSupport::newShownWindow();
        QVERIFY(!mBrowser->ImageFileBrowser1_GetFilePreview(0));
        mBrowser->ImageFileBrowser1_DoubleClick({ 0 });
        QVERIFY(!document->canvas()->GetBackPicture());
        delete document;
    }

    void splitBarMovesListAndGridAndIsNotStored()
    {
        Settings::MB_Top.set(40);
        Settings::MB_Left.set(0);
        showBrowser();
        // MB_Left gives x and MB_Top gives y, so a stored left edge of 0 is a real position and
        // not taken for a missing one.
        QCOMPARE(mBrowser->pos(), QPoint(0, 40));
        Splitter& bar = *mBrowser->Splitter1;
        QCOMPARE(bar.Minimum, 100);
        const QRect label = mBrowser->lblitems->geometry();
        QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(150, 4));
        // The move is built by hand so that it carries the pressed left button, and it ends far
        // above the window to run into the bar's upper limit.
        QMouseEvent up(QEvent::MouseMove, QPointF(150, -200), bar.mapToGlobal(QPointF(150, -200)), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&bar, &up);
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(150, 4));
        QCOMPARE(bar.y(), 100);
        // The list ends at 99, one pixel above the bar at 100, and the grid starts 11 below the
        // bar's top, at 111. The bar rose from 129 to 100, and the grid grew by the same 29, from
        // 263 to 292, so its lower edge stays at 403.
        QCOMPARE(mBrowser->ListBox1->geometry(), QRect(12, 14, 279, 85));
        QCOMPARE(mBrowser->ImageFileBrowser1->geometry(), QRect(12, 111, 263, 292));
        QCOMPARE(mBrowser->ScrollBar1->geometry(), QRect(275, 111, 16, 292));
        QCOMPARE(mBrowser->lblitems->geometry(), label);

        mBrowser->move(5, 60);
        mBrowser->close();
        // Closing the window is what stores its position, so the values are read after close.
        QCOMPARE(Settings::MB_Top.value(), 60);
        QCOMPARE(Settings::MB_Left.value(), 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        showBrowser();
        // The new window has its bar back at 129 while its position is restored: only the position
        // outlives the window.
        QCOMPARE(mBrowser->Splitter1->y(), 129);
        QCOMPARE(mBrowser->ImageFileBrowser1->geometry(), QRect(12, 140, 263, 263));
        QCOMPARE(mBrowser->pos(), QPoint(5, 60));
    }

    // Dragged as far down as the pointer goes, the bar stops where the grid keeps its least height, stays on
    // top where the pointer finds it, and comes back up; a shorter window lifts it.
    void splitBarCannotGetStuck()
    {
        showBrowser();
        Splitter& bar = *mBrowser->Splitter1;
        const QRect label = mBrowser->lblitems->geometry();
        const auto drag = [&](int toY) {
            // The middle of the bar in the window's coordinates, worked out anew for each drag
            // because the bar has moved since the last one.
            const QPoint grip(150, bar.y() + bar.height() / 2);
            QWidget* hit = mBrowser->childAt(grip);
            // Asks the window which child a click would reach. If the list or the grid covered the
            // bar, it could no longer be picked up, and this check would fail.
            QCOMPARE(hit, &bar);
            const QPoint from = bar.mapFrom(mBrowser, grip);
            // The target height is given for the window but the event goes to the bar, so it is
            // converted before the bar starts to move.
            const QPointF to = QPointF(bar.mapFrom(mBrowser, QPoint(150, toY)));
            QTest::mousePress(&bar, Qt::LeftButton, {}, from);
            QMouseEvent move(QEvent::MouseMove, to, bar.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&bar, &move);
            QTest::mouseRelease(&bar, Qt::LeftButton, {}, to.toPoint());
        };
        const auto checkLimits = [&] {
            for (QWidget* control : std::initializer_list<QWidget*> {
                     mBrowser->ListBox1, mBrowser->ImageFileBrowser1, mBrowser->ScrollBar1 }) {
                // A control whose minimum height is 0 must still keep one pixel, so it cannot
                // vanish.
                QVERIFY2(control->height() >= std::max(1, control->minimumHeight()), qPrintable(control->objectName()));
                QVERIFY2(control->y() + control->height() <= label.y(), qPrintable(control->objectName()));
                QVERIFY2(!control->geometry().intersects(bar.geometry()), qPrintable(control->objectName()));
            }
            // Only the size is compared, since the label follows the lower edge when the window
            // gets shorter.
            QCOMPARE(mBrowser->lblitems->geometry().size(), label.size());
        };

        drag(mBrowser->height() + 300);
        // From the window's height of 451 come off the bar's own 9 pixels and the 150 that must
        // stay below it, which gives 292. The grid then starts at 303 with its least height of 100
        // and ends at 403, 48 above the window's lower edge.
        QCOMPARE(bar.y(), 451 - 150 - 9);
        QCOMPARE(mBrowser->ImageFileBrowser1->geometry(), QRect(12, 303, 263, 100));
        QCOMPARE(mBrowser->ScrollBar1->geometry(), QRect(275, 303, 16, 100));
        checkLimits();

        drag(-300);
        // From its lowest place the bar can be brought back to its upper limit of 100, where the
        // grid has the same geometry as in the test above.
        QCOMPARE(bar.y(), 100);
        QCOMPARE(mBrowser->ImageFileBrowser1->geometry(), QRect(12, 111, 263, 292));
        checkLimits();

        drag(mBrowser->height());
        mBrowser->resize(mBrowser->width(), DRWMediaBrowsers::kMinimumSize.height());
        // Nobody drags here: the bar sat at its lowest place, and the shorter window lifts it. 300
        // less 150 and 9 is 141, and the grid at 152 with 100 of height again ends 48 above the
        // lower edge.
        QCOMPARE(bar.y(), 300 - 150 - 9);
        QCOMPARE(mBrowser->ImageFileBrowser1->geometry(), QRect(12, 152, 263, 100));
        checkLimits();
        drag(0);
        QCOMPARE(bar.y(), 100);
        checkLimits();
    }

    void resizingKeepsTheEdgeLocks()
    {
        showBrowser();
        // 100 wider and 50 higher than the opening size of 303 by 451; the numbers below follow
        // from those two differences.
        mBrowser->resize(403, 501);
        // The list takes the extra width, 279 to 379, but keeps its height of 114. The 50 extra
        // pixels of height all go to the grid, which grows from 263 to 313.
        QCOMPARE(mBrowser->ListBox1->geometry(), QRect(12, 14, 379, 114));
        QCOMPARE(mBrowser->ImageFileBrowser1->geometry(), QRect(12, 140, 363, 313));
        // Locked to the right edge: it moves from 275 to 375 and keeps its width of 16.
        QCOMPARE(mBrowser->ScrollBar1->geometry(), QRect(375, 140, 16, 313));
        QCOMPARE(mBrowser->lblitems->geometry(), QRect(283, 465, 100, 20));
        // The bar reaches 8 pixels beyond the window on either side, so its width is 403 plus 16.
        QCOMPARE(mBrowser->Splitter1->geometry(), QRect(-8, 129, 419, 9));
    }

    void homesWithoutAUsableLibrary_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::newRow("no Pictures") << "no Pictures";
        QTest::newRow("Pictures without a library") << "no library";
        QTest::newRow("library without an album file") << "no album file";
        QTest::newRow("malformed album file") << "malformed";
        QTest::newRow("entries of the wrong kind") << "mistyped";
        QTest::newRow("album file is a folder") << "folder";
    }
    void homesWithoutAUsableLibrary()
    {
        QFETCH(QString, variant);
        const QString pictures = home().filePath(QStringLiteral("Pictures"));
        // Takes away the complete library that initTest has written; each variant then builds up
        // only as much as it needs.
        QDir(pictures).removeRecursively();
        if (variant != QLatin1String("no Pictures"))
            QDir().mkpath(pictures);
        if (variant == QLatin1String("no album file"))
            QDir().mkpath(libraryFolder());
        // The array is opened but never closed, so this file fails as XML, unlike the "mistyped"
        // one below.
        if (variant == QLatin1String("malformed"))
            writeAlbumFile(QStringLiteral("<plist><dict><key>List of Albums</key><array></dict>"));
        if (variant == QLatin1String("folder"))
            QDir().mkpath(libraryFolder() + QStringLiteral("/AlbumData.xml"));
        bool mistyped = variant == QLatin1String("mistyped");
        // Valid XML with the two lists swapped in kind: a text where the albums should be, and an
        // array where the pictures should be keyed by ID.
        if (mistyped)
            writeAlbumFile(QStringLiteral("<plist><dict><key>List of Albums</key><string>x</string>"
                                          "<key>Master Image List</key><array/></dict></plist>"));
        showBrowser();
        QVERIFY(mBrowser->isVisible());
        QVERIFY(MediaBrowser::IsVisible());
        // The heading appears only when an album file could be read. The mistyped one yields the
        // heading with nothing below it, the other variants no row at all.
        QCOMPARE(rowTexts(*mBrowser->ListBox1), mistyped ? QStringList { "iPhoto" } : QStringList());
        QCOMPARE(mBrowser->ImageFileBrowser1_GetFileCount(), -1);
        // A home without photos is an ordinary case, so it is told in the window itself and must
        // not bring up a dialog.
        QCOMPARE(TestSupport::dialogs().messages.size(), 0);
        // No library to list: the window says so, and where it looked, in place of "0 items". A library whose
        // entries are of the wrong kind was found, and is listed as empty.
        QCOMPARE(mBrowser->lblNoLibrary->isVisible(), !mistyped);
        // Exactly one of the two labels is visible in every variant.
        QCOMPARE(mBrowser->lblitems->isVisible(), mistyped);
        if (!mistyped)
            QCOMPARE(mBrowser->lblNoLibrary->text(),
                QStringLiteral("No photo library found (looked for ~/Pictures/iPhoto Library/AlbumData.xml)."));
        // Painting the grid and pressing Return in it with no album chosen must both come to
        // nothing; getting through is the whole check.
        mBrowser->ImageFileBrowser1->grab();
        QTest::keyClick(mBrowser->ImageFileBrowser1, Qt::Key_Return);
    }

    void gridDrawsTheChosenAlbum()
    {
        showBrowser();
        chooseRow(1);
        const QImage shot = mBrowser->ImageFileBrowser1->grab().toImage();
        // The red thumbnail fills its icon box's width; its caption lies below it.
        const QRect red = mBrowser->ImageFileBrowser1->objectRect(0);
        // A point well inside the thumbnail, away from its edges and from the caption below.
        const QColor inside = shot.pixelColor(red.left() + 50, red.top() + 30);
        // The thumbnail is a JPEG, which does not keep colours exactly, so the check allows a
        // margin around pure red.
        QVERIFY2(inside.red() > 240 && inside.green() < 16 && inside.blue() < 16, qPrintable(inside.name()));
        QCOMPARE(mBrowser->lblitems->text(), QStringLiteral("3 items"));
    }
};

PW_TEST_MAIN(tst_DRWMediaBrowsers)
#include "tst_DRWMediaBrowsers.moc"
