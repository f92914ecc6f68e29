// Writing pages and pictures: the images folder and its failures, the simple and effects map files, the
// trash on a repeated export, previews that never collide, and failures that leave no page.
#include "core/FileCommands.h"
#include "core/Localization.h"
#include "core/Settings.h"
#include "framework/AtomicFile.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "framework/Services.h"
#include "mapio/MapExport.h"
#include "mapio/PageTemplate.h"
#include "platform/Trash.h"
#include "support/AsOrdinaryUser.h"
#include "support/Fakes.h"
#include "support/Files.h"
#include "support/PrivateHome.h"
#include "support/ReferencePages.h"
#include "support/SolidPicture.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Everyone may list and enter a folder with these permissions, but nobody may create, rename or
// remove an entry in it (0555).
const QFileDevice::Permissions kReadOnlyFolder = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
// The same with the write permission of the owner added (0755). Tests that close a folder go back
// to this value, so that the temporary folder can be emptied afterwards.
const QFileDevice::Permissions kOpenFolder = kReadOnlyFolder | QFileDevice::WriteOwner;

// Changes the text in place at the first match and leaves it alone when there is none.
// QString::replace would change every match, and the expected pages need the later placeholders to
// survive.
void replaceFirst(QString& text, const QString& what, const QString& with)
{
    const qsizetype at = text.indexOf(what);
    if (at >= 0)
        text.replace(at, what.size(), with);
}

// The whole text of one message box: the headline, an empty line, then the reason. Tests compare
// it with the full list of messages, so a second message for the same failure would fail them too.
QString cantWrite()
{
    return Localization::kCantExport() + QStringLiteral("\n\n") + Localization::kCantWriteToFile();
}

// A write of the file of that name that fails, while it is written or when it would take its name.
class FailingFile final : public AtomicFileFaults {
public:
    // The file is matched by its name without the folder, so the fault strikes wherever the export
    // writes it, be it a scratch folder or the final place. The flag picks one of the two moments,
    // and the other hook then stays false for every path.
    FailingFile(const QString& name, bool atCommit)
        : mName(name)
        , mAtCommit(atCommit)
    {
    }
    bool failWrite(const QString& path) override { return !mAtCommit && QFileInfo(path).fileName() == mName; }
    bool failCommit(const QString& path) override { return mAtCommit && QFileInfo(path).fileName() == mName; }

private:
    QString mName;
    bool mAtCommit;
};

// Pages of texts already made, so that these tests pick what the page holds.
MapExport::SimplePage simple(const QString& markup)
{
    // The markup is captured by copy because the returned function outlives the reference it was
    // passed as.
    return [markup](QStringView picturePath) { return TestSupport::simplePage(markup, picturePath); };
}

// Builds the callback that writeEffectsMap calls for its page. It hands over the pictures in the
// given order and asks for the path of each by the same index, so picture k belongs to the k-th
// placeholder of the style sheet.
MapExport::EffectsPage effects(
    const QString& styleSheet, const QList<std::shared_ptr<Picture>>& pictures, const QStringList& bodyLines)
{
    // Captures by copy for the same reason as above: callers pass temporaries.
    return [=](QList<std::shared_ptr<Picture>>& list, const std::function<QString(qsizetype)>& pathOf) {
        QStringList paths;
        for (qsizetype k = 0; k < pictures.size(); ++k) {
            // A null picture is appended too and still gets a path, which keeps the later indexes
            // in step with the placeholders.
            list.append(pictures.at(k));
            paths.append(pathOf(k));
        }
        return TestSupport::effectsPage(styleSheet, paths, bodyLines);
    };
}

}

// The export tests share one pattern: pageIn makes the site folder, CreateImagesFolder makes the
// pictures folder inside it, and a write function gets both. Results are then checked on disk and
// in the fake dialogs, which collect messages and beeps. The one state the class itself holds is
// the temporary folder.
class tst_MapExport : public TestSupport::TestCase {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> mDir;

    // Makes the folder, with any missing parents, but not the page, so a test can tell from the
    // page's existence whether an export wrote it. Calling it for a folder that is already there
    // does no harm.
    QFileInfo pageIn(const QString& relativeFolder)
    {
        QDir().mkpath(mDir->filePath(relativeFolder));
        return QFileInfo(QDir(mDir->filePath(relativeFolder)).filePath(QStringLiteral("index.html")));
    }

protected:
    void initTest() override
    {
        // Assigning a new folder destroys the one held before, and QTemporaryDir deletes its
        // contents as it goes.
        mDir = std::make_unique<QTemporaryDir>();
        QVERIFY(mDir->isValid());
    }

private Q_SLOTS:
    // Qt Test calls the function with the _data suffix first and then runs the test of the same
    // name once for each row. Here the rows show that the setting decides the folder's name.
    void imagesFolderIsMadeOnceAndReused_data()
    {
        QTest::addColumn<bool>("rapidweaver");
        QTest::addColumn<QString>("name");
        QTest::newRow("images") << false << "images";
        QTest::newRow("assets") << true << "assets";
    }
    void imagesFolderIsMadeOnceAndReused()
    {
        QFETCH(bool, rapidweaver);
        QFETCH(QString, name);
        Settings::Rapidweaver_Compatible.set(rapidweaver);
        const QFileInfo parent(mDir->path());
        const QFileInfo folder = MapExport::CreateImagesFolder(parent);
        QCOMPARE(folder.fileName(), name);
        QVERIFY(folder.isDir());
        // A file put into the folder between the two calls shows that the second call returns the
        // existing folder and does not empty or remake it.
        QFile kept(QDir(folder.absoluteFilePath()).filePath(QStringLiteral("kept.txt")));
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.close();
        QCOMPARE(MapExport::CreateImagesFolder(parent).absoluteFilePath(), folder.absoluteFilePath());
        QVERIFY(kept.exists());
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
        // An empty parent gives an empty result. It is tried after the dialogs were checked, so
        // this test does not settle whether that case shows a message.
        QVERIFY(MapExport::CreateImagesFolder(QFileInfo()).filePath().isEmpty());
    }

    void imagesFolderThatCannotBeMadeShowsTheSystemError()
    {
        // A file stands where the page's folder should be.
        QFile file(mDir->filePath(QStringLiteral("plain")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The parent path names a plain file, and the system cannot make a folder below a file.
        // The caller learns of it by the empty path, while the message with the reason has already
        // been shown.
        const QFileInfo folder = MapExport::CreateImagesFolder(QFileInfo(file.fileName()));
        QVERIFY(folder.filePath().isEmpty());
        QCOMPARE(TestSupport::dialogs().messageTexts(),
            QStringList(Localization::kCantCreateImagesFolder() + QStringLiteral("\n\n")
                + FileCommands::kFileError_DestDoesNotExist()));
    }

    void readOnlyTargetFolderWritesNoPage()
    {
        const QFileInfo page = pageIn(QStringLiteral("site"));
        // QTemporaryDir makes its folder for the owner alone. Another user could not even pass
        // through it, and the refusal would then come from the wrong folder.
        QVERIFY(QFile::setPermissions(mDir->path(), kOpenFolder));
        QVERIFY(QFile::setPermissions(page.absolutePath(), kReadOnlyFolder));
        const std::shared_ptr<Picture> picture = TestSupport::solidPicture(4, 3, Qt::red);
        bool written = true;
        {
            // Permission bits do not hold root back, so the export itself runs inside this scope.
            // The scope ends before the permissions are put back.
            TestSupport::AsOrdinaryUser user;
            const QFileInfo folder = MapExport::CreateImagesFolder(QFileInfo(page.absolutePath()));
            // The order a caller has to keep: make the images folder first and write only if its
            // path is not empty. The failure was reported by then, and the check below expects
            // just that one message.
            if (!folder.filePath().isEmpty())
                written = MapExport::writeSimpleMap(page, folder, simple(QStringLiteral("<map>")), picture, 0, 75);
            else
                written = false;
        }
        // Opened again before the results are checked, since a failing QVERIFY returns from the
        // test at once and would leave a folder whose contents cannot be deleted.
        QVERIFY(QFile::setPermissions(page.absolutePath(), kOpenFolder));
        QVERIFY(!written);
        QVERIFY(!page.exists());
        QCOMPARE(TestSupport::dialogs().messageTexts(),
            QStringList(Localization::kCantCreateImagesFolder() + QStringLiteral("\n\n")
                + FileCommands::kFileError_AccessDenied()));

        // With the images folder already there and writable, the page itself is refused.
        QVERIFY(QDir(page.absolutePath()).mkdir(QStringLiteral("images")));
        const QString images = QDir(page.absolutePath()).filePath(QStringLiteral("images"));
        // Write permission for others (0757) lets the pictures be written by a user who is not the
        // owner. That leaves the page's own folder as the only thing that refuses.
        QVERIFY(QFile::setPermissions(images, kOpenFolder | QFileDevice::WriteOther));
        QVERIFY(QFile::setPermissions(page.absolutePath(), kReadOnlyFolder));
        // Forgets the message of the first half, so that the last check sees what the second
        // export alone reported.
        TestSupport::dialogs().messages.clear();
        {
            TestSupport::AsOrdinaryUser user;
            written
                = MapExport::writeSimpleMap(page, QFileInfo(images), simple(QStringLiteral("<map>")), picture, 0, 75);
        }
        QVERIFY(QFile::setPermissions(page.absolutePath(), kOpenFolder));
        QVERIFY(!written);
        QVERIFY(!page.exists());
        QCOMPARE(TestSupport::dialogs().messageTexts(), QStringList(cantWrite()));
    }

    // Only the first placeholder is the picture's: at every place, after look-alikes, against replacing
    // the first one in the text.
    void simplePageReplacesTheFirstPlaceholderOnly()
    {
        const QString path = QStringLiteral("images/p.jpg");
        // Each decoy stands both before and after the placeholders. The unfinished ones make a
        // search start a match and give it up, and "<<image" requires it to start anew at the
        // second bracket. The last has U+0169 in place of the "i" (0x69), which a comparison of
        // low bytes alone would take for the placeholder.
        for (const QString& decoy : { QString(), QStringLiteral("<i"), QStringLiteral("<imag"), QStringLiteral("<img "),
                 QStringLiteral("<<image"), QStringLiteral("<\u0169mage>") }) {
            // Moves the placeholder through 18 positions, more than twice its own length of seven
            // characters, so a search that works in blocks meets it at many offsets. With no decoy
            // and two letters, "aa<image><image>" must become "aaimages/p.jpg<image>".
            for (int before = 0; before <= 17; ++before) {
                QString markup = decoy + QString(before, u'a') + QStringLiteral("<image><image>") + decoy;
                const QByteArray page = TestSupport::simplePage(markup, path);
                replaceFirst(markup, QStringLiteral("<image>"), path);
                // The expected page is put together by plain replacing in the template. The markup
                // goes in last, so the replacing of the style sheet marker never touches it.
                QCOMPARE(page,
                    PageTemplate::encode(PageTemplate::text()
                                             .replace(PageTemplate::kCssMarker, QString())
                                             .replace(PageTemplate::kHtmlMarker, markup)));
            }
        }
        // No complete placeholder here, though every bracket begins one and the longest piece
        // lacks just the closing bracket. The text must come through with nothing lost at the
        // places where a match is given up.
        const QString without = QStringLiteral("<i<im<ima<imag<image<i");
        QCOMPARE(TestSupport::simplePage(without, path), TestSupport::encodedPage({}, { QStringView(without) }));
    }

    // The type code picks both the format and the file's extension. In these rows 1 gives PNG,
    // while 0 and the unknown code 2 give JPEG, so an unexpected value still yields a picture that
    // the page names correctly.
    void simpleMapWritesPictureAndPage_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("pictureName");
        QTest::newRow("jpeg") << 0 << "zuno_css_imagemap.jpg";
        QTest::newRow("png") << 1 << "zuno_css_imagemap.png";
        QTest::newRow("unknown code as jpeg") << 2 << "zuno_css_imagemap.jpg";
    }
    void simpleMapWritesPictureAndPage()
    {
        QFETCH(int, type);
        QFETCH(QString, pictureName);
        const QFileInfo page = pageIn(QStringLiteral("site"));
        const QFileInfo folder = MapExport::CreateImagesFolder(QFileInfo(page.absolutePath()));
        // Only the first placeholder is the picture's.
        const QString markup = QStringLiteral("<map name=\"m\">\n</map>\n<img src=\"<image>\" alt=\"\u20ac\"><image>");
        QVERIFY(MapExport::writeSimpleMap(
            page, folder, simple(markup), TestSupport::solidPicture(40, 30, Qt::blue), type, 50));
        const QString picturePath = QDir(folder.absoluteFilePath()).filePath(pictureName);
        // Reading the file back proves that it is a whole picture of the right size and not just a
        // file of the right name.
        const std::shared_ptr<Picture> readBack = Picture::OpenAsPicture(picturePath);
        QVERIFY(readBack);
        QCOMPARE(readBack->Width(), 40);
        QCOMPARE(readBack->Height(), 30);
        QString expected = PageTemplate::text();
        replaceFirst(expected, PageTemplate::kHtmlMarker,
            QStringLiteral("<map name=\"m\">\n</map>\n<img src=\"images/") + pictureName
                + QStringLiteral("\" alt=\"\u20ac\"><image>"));
        replaceFirst(expected, PageTemplate::kCssMarker, QString());
        QCOMPARE(TestSupport::fileBytes(page.absoluteFilePath()), PageTemplate::encode(expected));
        // The euro sign is U+20AC, which is 8364 in decimal. The page holds it as a numeric
        // character reference.
        QVERIFY(TestSupport::fileBytes(page.absoluteFilePath()).contains("alt=\"&#8364;\""));
        // Readable by the web server that will serve it, like any file the user makes.
        QVERIFY(page.permissions() & QFileDevice::ReadOther);
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
    }

    void qualityCountsForJpegOnly()
    {
        const QFileInfo folder = MapExport::CreateImagesFolder(QFileInfo(mDir->path()));
        const std::shared_ptr<Picture> picture = Picture::NewPicture(64, 64);
        for (int y = 0; y < 64; ++y) {
            // Lines of changing colour that cross in the middle give the picture enough detail for
            // the quality to change the file size, which a plain area would hardly do. The
            // components stay within 0 to 255: the last line, y = 63, has red 252, green 3 and
            // blue 2331 % 256 = 27.
            picture->Graphics().setForeColor(QColor(y * 4, 255 - y * 4, (y * 37) % 256));
            picture->Graphics().DrawLine(0, y, 63, 63 - y);
        }
        const QDir dir(folder.absoluteFilePath());
        QByteArray jpeg[2];
        QByteArray png[2];
        const int qualities[2] = { 25, 100 };
        // Both formats are written at both qualities under the same names, so the bytes have to be
        // read after each export, before the next one replaces them.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(MapExport::writeSimpleMap(QFileInfo(mDir->filePath(QStringLiteral("a.html"))), folder,
                simple(QStringLiteral("<image>")), picture, 0, qualities[i]));
            jpeg[i] = TestSupport::fileBytes(dir.filePath(QStringLiteral("zuno_css_imagemap.jpg")));
            QVERIFY(MapExport::writeSimpleMap(QFileInfo(mDir->filePath(QStringLiteral("a.html"))), folder,
                simple(QStringLiteral("<image>")), picture, 1, qualities[i]));
            png[i] = TestSupport::fileBytes(dir.filePath(QStringLiteral("zuno_css_imagemap.png")));
        }
        QVERIFY(jpeg[0].size() < jpeg[1].size());
        // Without this check, two files that could not be read would compare as equal in the next
        // line. PNG is lossless, and the quality must leave its bytes unchanged.
        QVERIFY(!png[0].isEmpty());
        QCOMPARE(png[0], png[1]);
        // The second export wrote over the page and pictures of the first.
        QCOMPARE(dir.entryList(QDir::Files).size(), 2);
    }

    // A null picture is no failure: the page still names the file the picture would have had, and
    // the images folder stays empty.
    void simpleMapWithoutPictureStillWritesThePage()
    {
        const QFileInfo page = pageIn(QStringLiteral("preview"));
        const QFileInfo folder = MapExport::CreateImagesFolder(QFileInfo(page.absolutePath()));
        QVERIFY(
            MapExport::writeSimpleMap(page, folder, simple(QStringLiteral("<img src=\"<image>\">")), nullptr, 0, 100));
        QVERIFY(TestSupport::fileBytes(page.absoluteFilePath()).contains("<img src=\"images/zuno_css_imagemap.jpg\">"));
        QVERIFY(QDir(folder.absoluteFilePath()).isEmpty());
    }

    void pictureThatCannotBeWrittenLeavesNoPage()
    {
        const QFileInfo page = pageIn(QStringLiteral("site"));
        // A file named like the images folder: the folder "exists", but nothing can be written into it.
        QFile blocker(QDir(page.absolutePath()).filePath(QStringLiteral("images")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QFileInfo folder = MapExport::CreateImagesFolder(QFileInfo(page.absolutePath()));
        // The returned path is not empty although a file has the folder's name, so a caller gets
        // past its check and the failure shows up in the write functions below.
        QVERIFY(!folder.filePath().isEmpty());
        QVERIFY(!MapExport::writeSimpleMap(
            page, folder, simple(QStringLiteral("<image>")), TestSupport::solidPicture(2, 2, Qt::red), 0, 75));
        QVERIFY(!page.exists());
        QCOMPARE(TestSupport::dialogs().messageTexts(), QStringList(cantWrite()));

        // Cleared so that the effects export has to report its own failure, again with exactly one
        // message.
        TestSupport::dialogs().messages.clear();
        QVERIFY(!MapExport::writeEffectsMap(page, folder,
            effects(QStringLiteral("url(<image>)"), { TestSupport::solidPicture(2, 2, Qt::red) },
                { QStringLiteral("<div>") }),
            1, 75, false));
        QVERIFY(!page.exists());
        QCOMPARE(TestSupport::dialogs().messageTexts(), QStringList(cantWrite()));
    }

    void pageThatCannotBeWrittenIsReported()
    {
        const QFileInfo folder = MapExport::CreateImagesFolder(QFileInfo(mDir->path()));
        QVERIFY(QDir(mDir->path()).mkdir(QStringLiteral("index.html"))); // a folder where the page goes
        const QFileInfo page(mDir->filePath(QStringLiteral("index.html")));
        QVERIFY(!MapExport::writeSimpleMap(
            page, folder, simple(QStringLiteral("<image>")), TestSupport::solidPicture(2, 2, Qt::red), 1, 75));
        QCOMPARE(TestSupport::dialogs().messageTexts(), QStringList(cantWrite()));
        // The failed export must not have removed the folder to make room for the page.
        QVERIFY(page.isDir());
    }

    void effectsMapNumbersPicturesInStyleSheetOrder()
    {
        const QFileInfo page = pageIn(QStringLiteral("site"));
        const QFileInfo folder = MapExport::CreateImagesFolder(QFileInfo(page.absolutePath()));
        // The widths 30, 1, 2 and 3 all differ, so the width of a file read back tells which
        // picture was given which number.
        const QList<std::shared_ptr<Picture>> pictures { TestSupport::solidPicture(30, 20, Qt::white),
            TestSupport::solidPicture(1, 1, Qt::red), TestSupport::solidPicture(2, 2, Qt::green),
            TestSupport::solidPicture(3, 3, Qt::blue) };
        // The first placeholder has no quotes and the others do. The export replaces the
        // placeholder alone and keeps whatever stands around it.
        const QString css = QStringLiteral("a url(<image>);\nb url('<image>');\nc url('<image>');\nd url('<image>');");
        const QStringList body { QStringLiteral("<div id=\"zuno_css_map\">"), QStringLiteral("</div>") };
        QVERIFY(MapExport::writeEffectsMap(page, folder, effects(css, pictures, body), 1, 75, false));
        const QDir dir(folder.absoluteFilePath());
        for (int k = 0; k < 4; ++k) {
            const std::shared_ptr<Picture> read
                = Picture::OpenAsPicture(dir.filePath(QStringLiteral("zuno_css_imagemap%1.png").arg(k)));
            QVERIFY(read);
            QCOMPARE(read->Width(), pictures.at(k)->Width());
        }
        QString expected = PageTemplate::text();
        replaceFirst(expected, PageTemplate::kCssMarker,
            QStringLiteral("a url(images/zuno_css_imagemap0.png);\nb url('images/zuno_css_imagemap1.png');\n"
                           "c url('images/zuno_css_imagemap2.png');\nd url('images/zuno_css_imagemap3.png');"));
        // The body lines are joined by a line break, with none after the last.
        replaceFirst(expected, PageTemplate::kHtmlMarker, QStringLiteral("<div id=\"zuno_css_map\">\n</div>"));
        QCOMPARE(TestSupport::fileBytes(page.absoluteFilePath()), PageTemplate::encode(expected));
    }

    void effectsMapWithoutBackgroundNamesAFileItDoesNotWrite()
    {
        const QFileInfo page = pageIn(QStringLiteral("site"));
        // Has to be set before CreateImagesFolder, which takes the folder's name from it. The
        // paths in the page then begin with "assets" too.
        Settings::Rapidweaver_Compatible.set(true);
        const QFileInfo folder = MapExport::CreateImagesFolder(QFileInfo(page.absolutePath()));
        QVERIFY(MapExport::writeEffectsMap(page, folder,
            effects(QStringLiteral("url(<image>) url('<image>')"),
                { nullptr, TestSupport::solidPicture(2, 2, Qt::red) }, {}),
            0, 75, false));
        QCOMPARE(QDir(folder.absoluteFilePath()).entryList(QDir::Files),
            QStringList(QStringLiteral("zuno_css_imagemap1.jpg")));
        QVERIFY(TestSupport::fileBytes(page.absoluteFilePath())
                    .contains("url(assets/zuno_css_imagemap0.jpg) url('assets/zuno_css_imagemap1.jpg')"));
    }

    void secondEffectsExportSendsSameNamedPicturesToTheTrash()
    {
        // Set up before the first export, as the replaced pictures go to the trash of the home
        // folder.
        PrivateHome home;
        const QFileInfo page = pageIn(QStringLiteral("site"));
        const QFileInfo folder = MapExport::CreateImagesFolder(QFileInfo(page.absolutePath()));
        const QString css = QStringLiteral("<image><image><image>");
        QVERIFY(MapExport::writeEffectsMap(page, folder,
            effects(css,
                { TestSupport::solidPicture(5, 5, Qt::red), TestSupport::solidPicture(6, 6, Qt::red),
                    TestSupport::solidPicture(7, 7, Qt::red) },
                {}),
            1, 75, false));
        // Two pictures where the first export had three: numbers 0 and 1 are replaced and number 2
        // has no successor. The widths tell them apart, so number 1 must now be 9 wide and number
        // 2 still 7.
        QVERIFY(MapExport::writeEffectsMap(page, folder,
            effects(css, { TestSupport::solidPicture(8, 8, Qt::red), TestSupport::solidPicture(9, 9, Qt::red) }, {}), 1,
            75, false));
        const QDir dir(folder.absoluteFilePath());
        QCOMPARE(dir.entryList(QDir::Files).size(), 3); // the first export's third picture stays
        QCOMPARE(Picture::OpenAsPicture(dir.filePath(QStringLiteral("zuno_css_imagemap1.png")))->Width(), 9);
        QCOMPARE(Picture::OpenAsPicture(dir.filePath(QStringLiteral("zuno_css_imagemap2.png")))->Width(), 7);
        const QDir trash(Trash::homeTrashFolder() + QStringLiteral("/files"));
        // Just the two replaced pictures. The page was replaced as well, but it does not go to the
        // trash.
        QCOMPARE(trash.entryList(QDir::Files).size(), 2);
        QCOMPARE(TestSupport::dialogs().beeps, 0);
    }

    // Both kinds of export have to clean up, whichever kind was killed. The leftovers are the same
    // in both rows.
    void scratchFoldersOfAKilledExportGoAtTheNextExport_data()
    {
        QTest::addColumn<bool>("effectsMap");
        QTest::newRow("effects export") << true;
        QTest::newRow("simple export") << false;
    }
    void scratchFoldersOfAKilledExportGoAtTheNextExport()
    {
        QFETCH(bool, effectsMap);
        PrivateHome home;
        const QFileInfo page = pageIn(QStringLiteral("site"));
        const QFileInfo folder = MapExport::CreateImagesFolder(QFileInfo(page.absolutePath()));
        const QDir images(folder.absoluteFilePath());
        const QDir site(page.absolutePath());
        const QString css = QStringLiteral("<image><image>");
        const QList<std::shared_ptr<Picture>> pictures
            = { TestSupport::solidPicture(5, 5, Qt::red), TestSupport::solidPicture(6, 6, Qt::red) };
        QVERIFY(MapExport::writeEffectsMap(page, folder, effects(css, pictures, {}), 1, 75, false));

        // What an export killed between its renames leaves: in the images folder a scratch folder with a new
        // picture not yet in place, a second name of a picture still in place, and the older picture that
        // the kill left replaced; beside the page one with the new page.
        const QString killed = images.filePath(QStringLiteral(".zuno-export-Ab12Cd"));
        QVERIFY(QDir().mkpath(killed + QStringLiteral("/replaced")));
        QVERIFY(TestSupport::writeFile(killed + QStringLiteral("/zuno_css_imagemap1.png"), "new"));
        // A hard link gives the one file two names. Clearing up must drop the second name without
        // sending it to the trash, because the picture is still in place under the first; the
        // count of trashed files below would show a mistake.
        QCOMPARE(::link(QFile::encodeName(images.filePath(QStringLiteral("zuno_css_imagemap0.png"))).constData(),
                     QFile::encodeName(killed + QStringLiteral("/replaced/zuno_css_imagemap0.png")).constData()),
            0);
        QVERIFY(TestSupport::writeFile(killed + QStringLiteral("/replaced/zuno_css_imagemap1.png"), "older picture"));
        const QString killedPage = site.filePath(QStringLiteral(".zuno-export-Ef34Gh"));
        QVERIFY(TestSupport::writeFile(killedPage + QStringLiteral("/index.html"), "new page"));
        // One that another copy of the program is exporting with right now stays.
        const QString running = images.filePath(QStringLiteral(".zuno-export-Ij56Kl"));
        QVERIFY(QDir().mkpath(running));
        // An flock lock belongs to the open file description, not to the process. A lock taken
        // here therefore stands in the way of the export's own attempt, just as one held by
        // another process would.
        const int lock = ::open(QFile::encodeName(running).constData(), O_RDONLY | O_DIRECTORY);
        QVERIFY(lock >= 0 && ::flock(lock, LOCK_EX) == 0);

        if (effectsMap)
            QVERIFY(MapExport::writeEffectsMap(page, folder, effects(css, pictures, {}), 1, 75, false));
        else
            QVERIFY(
                MapExport::writeSimpleMap(page, folder, simple(QStringLiteral("<image>")), pictures.first(), 1, 75));
        ::close(lock);

        QVERIFY(!QFileInfo::exists(killed));
        QVERIFY(!QFileInfo::exists(killedPage));
        QVERIFY(QFileInfo(running).isDir());
        // The scratch names begin with a dot, so they are listed only with the Hidden filter. The
        // list also shows that the export removed its own scratch folder.
        QCOMPARE(images.entryList(QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList(QFileInfo(running).fileName()));
        QCOMPARE(site.entryList(QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList({ QStringLiteral("images"), QStringLiteral("index.html") }));
        // The picture in place is still there, and the one the kill had replaced is in the trash (beside
        // those an effects export replaces itself).
        QCOMPARE(Picture::OpenAsPicture(images.filePath(QStringLiteral("zuno_css_imagemap0.png")))->Width(), 5);
        const QDir trash(Trash::homeTrashFolder() + QStringLiteral("/files"));
        QStringList trashed;
        for (const QString& name : trash.entryList(QDir::Files))
            trashed << QString::fromLatin1(TestSupport::fileBytes(trash.filePath(name)));
        QCOMPARE(trashed.count(QStringLiteral("older picture")), 1);
        // The effects export adds the two pictures it replaced to the older one, which makes
        // three. The simple export writes a file of another name and replaces neither, so one
        // remains. The unplaced "new" picture is not counted in either case, as it was never part
        // of the published page.
        QCOMPARE(trashed.size(), effectsMap ? 3 : 1);
        QCOMPARE(TestSupport::dialogs().beeps, 0);
    }

    // The rows fail at different stages: while a picture is written, when a picture takes its
    // name, and while the page is written. In the middle row, any new picture already in place
    // must give way to the old one again.
    void failedEffectsExportLeavesThePublishedPageWhole_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<bool>("atCommit");
        QTest::newRow("second picture") << "zuno_css_imagemap1.png" << false;
        QTest::newRow("last picture, as it takes its name") << "zuno_css_imagemap2.png" << true;
        QTest::newRow("page") << "index.html" << false;
    }
    void failedEffectsExportLeavesThePublishedPageWhole()
    {
        QFETCH(QString, failing);
        QFETCH(bool, atCommit);
        PrivateHome home;
        const QFileInfo page = pageIn(QStringLiteral("site"));
        const QFileInfo folder = MapExport::CreateImagesFolder(QFileInfo(page.absolutePath()));
        QVERIFY(MapExport::writeEffectsMap(page, folder,
            effects(QStringLiteral("old <image><image><image>"),
                { TestSupport::solidPicture(5, 5, Qt::red), TestSupport::solidPicture(6, 6, Qt::red),
                    TestSupport::solidPicture(7, 7, Qt::red) },
                {}),
            1, 75, false));
        const QByteArray published = TestSupport::fileBytes(page.absoluteFilePath());

        // Installed after the first export, which needs to succeed. The style sheets begin with
        // "old" and "new", so the two pages differ and a replaced page cannot pass for the
        // published one.
        Service<AtomicFileFaults>::install(std::make_unique<FailingFile>(failing, atCommit));
        QVERIFY(!MapExport::writeEffectsMap(page, folder,
            effects(QStringLiteral("new <image><image><image>"),
                { TestSupport::solidPicture(8, 8, Qt::red), TestSupport::solidPicture(9, 9, Qt::red),
                    TestSupport::solidPicture(10, 10, Qt::red) },
                {}),
            1, 75, false));
        QCOMPARE(TestSupport::dialogs().messageTexts(), QStringList(cantWrite()));
        // The old page with every one of its pictures, nothing in the trash and no scratch files left.
        QCOMPARE(TestSupport::fileBytes(page.absoluteFilePath()), published);
        const QDir dir(folder.absoluteFilePath());
        for (int k = 0; k < 3; ++k) {
            const std::shared_ptr<Picture> picture
                = Picture::OpenAsPicture(dir.filePath(QStringLiteral("zuno_css_imagemap%1.png").arg(k)));
            QVERIFY2(picture, qPrintable(QString::number(k)));
            // The old pictures are 5, 6 and 7 wide and the new ones 8, 9 and 10, so a single
            // picture that was not put back shows up here.
            QCOMPARE(picture->Width(), 5 + k);
        }
        // Hidden entries are counted too, because a scratch folder left behind would have a name
        // that begins with a dot.
        QCOMPARE(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 3);
        QCOMPARE(QDir(page.absolutePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList({ QStringLiteral("images"), QStringLiteral("index.html") }));
        // QDir::isEmpty is also true for a folder that does not exist, so this holds whether or
        // not the trash was ever made.
        QVERIFY(QDir(Trash::homeTrashFolder() + QStringLiteral("/files")).isEmpty());
    }

    void effectsPageThatCannotTakeItsNamePutsNoPictureInPlace()
    {
        PrivateHome home;
        const QFileInfo page = pageIn(QStringLiteral("site"));
        const QFileInfo folder = MapExport::CreateImagesFolder(QFileInfo(page.absolutePath()));
        QVERIFY(MapExport::writeEffectsMap(page, folder,
            effects(QStringLiteral("<image>"), { TestSupport::solidPicture(5, 5, Qt::red) }, {}), 1, 75, false));
        // A folder where the page goes: the page is written but cannot take its name.
        QVERIFY(QFile::remove(page.absoluteFilePath()));
        QVERIFY(QDir().mkdir(page.absoluteFilePath()));
        // Number 0 would replace a picture and number 1 would be new. Neither may appear, so the
        // checks below expect one file, still 5 wide.
        QVERIFY(!MapExport::writeEffectsMap(page, folder,
            effects(QStringLiteral("<image><image>"),
                { TestSupport::solidPicture(6, 6, Qt::red), TestSupport::solidPicture(7, 7, Qt::red) }, {}),
            1, 75, false));
        QCOMPARE(TestSupport::dialogs().messageTexts(), QStringList(cantWrite()));
        const QDir dir(folder.absoluteFilePath());
        QCOMPARE(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList(QStringLiteral("zuno_css_imagemap0.png")));
        QCOMPARE(Picture::OpenAsPicture(dir.filePath(QStringLiteral("zuno_css_imagemap0.png")))->Width(), 5);
        QVERIFY(QDir(Trash::homeTrashFolder() + QStringLiteral("/files")).isEmpty());
    }

    void trashThatFailsBeepsAndWritesOver()
    {
        PrivateHome home;
        // A file where the trash should be: no trash can be made.
        QVERIFY(QDir().mkpath(QFileInfo(Trash::homeTrashFolder()).absolutePath()));
        QFile blocker(Trash::homeTrashFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QFileInfo page = pageIn(QStringLiteral("site"));
        const QFileInfo folder = MapExport::CreateImagesFolder(QFileInfo(page.absolutePath()));
        QVERIFY(MapExport::writeEffectsMap(page, folder,
            effects(QStringLiteral("<image>"), { TestSupport::solidPicture(5, 5, Qt::red) }, {}), 1, 75, false));
        QVERIFY(MapExport::writeEffectsMap(page, folder,
            effects(QStringLiteral("<image>"), { TestSupport::solidPicture(6, 6, Qt::red) }, {}), 1, 75, false));
        // One beep for two exports: the first had nothing to replace and so did not need the
        // trash. The second beeps but still succeeds, and its picture, 6 wide, takes the place of
        // the old one.
        QCOMPARE(TestSupport::dialogs().beeps, 1);
        QCOMPARE(
            Picture::OpenAsPicture(QDir(folder.absoluteFilePath()).filePath(QStringLiteral("zuno_css_imagemap0.png")))
                ->Width(),
            6);
    }

    void previewPicturesNeverCollideAndNeverGoToTheTrash()
    {
        PrivateHome home;
        const QFileInfo page = pageIn(QStringLiteral("preview"));
        const QFileInfo folder = MapExport::CreateImagesFolder(QFileInfo(page.absolutePath()));
        constexpr int kPictures = 200;
        QList<std::shared_ptr<Picture>> pictures;
        QString css;
        for (int k = 0; k < kPictures; ++k) {
            pictures.append(TestSupport::solidPicture(1, 1, Qt::red));
            css += QStringLiteral("url('<image>')\n");
        }
        // The last argument asks for preview names. The second round finds the 200 files of the
        // first and must avoid their numbers as well as its own; a single name used twice would
        // leave fewer than 400 files.
        for (int round = 0; round < 2; ++round)
            QVERIFY(MapExport::writeEffectsMap(page, folder, effects(css, pictures, {}), 0, 100, true));
        const QDir dir(folder.absoluteFilePath());
        QCOMPARE(dir.entryList(QDir::Files).size(), 2 * kPictures);
        // Not even the trash folder was made, which is a stronger check than finding it empty.
        QVERIFY(!QFileInfo::exists(Trash::homeTrashFolder()));
        // Every placeholder of the last preview names one of its own files.
        const QString text = QString::fromLatin1(TestSupport::fileBytes(page.absoluteFilePath()));
        // The first group is the file name, to be looked up in the folder, and the second is its
        // number, which must not exceed 99999.
        static const QRegularExpression path(QStringLiteral("url\\('images/(zuno_css_imagemap(\\d+)\\.jpg)'\\)"));
        QSet<QString> named;
        for (auto match = path.globalMatch(text); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            QVERIFY(m.captured(2).toInt() <= 99999);
            QVERIFY(dir.exists(m.captured(1)));
            named.insert(m.captured(1));
        }
        // The set drops repeated names, so 200 entries mean that every placeholder was replaced
        // and no two share a file.
        QCOMPARE(named.size(), kPictures);
    }
};

// The test class is declared in a source file and uses Q_OBJECT, so the code that moc makes for it
// has to be included here, after the class.
PW_TEST_MAIN(tst_MapExport)
#include "tst_MapExport.moc"
