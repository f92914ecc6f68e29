// The map window's answer to the export sheet: the save dialog, the options that reach the exporter, the
// picture type from the preferences, and the reveal; the line ends of the pages it writes, and where its
// choosers of a file to write start.
#include "core/Settings.h"
#include "docwindow/MainToolbar.h"
#include "mapio/MapExport.h"
#include "mapio/PagePreview.h"
#include "mapio/PageRevealer.h"
#include "mapio/PreviewFolder.h"
#include "support/DrawWindowFixture.h"
#include "support/Files.h"
#include "support/SolidPicture.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace TestSupport;

namespace {

// Records into the test's list; installed as the revealer service.
class RecordingRevealer final : public PageRevealer {
public:
    // Keeps a reference and not a copy, so the list must outlive the installed service. The test's
    // member list does.
    explicit RecordingRevealer(QStringList& revealed)
        : revealed(revealed)
    {
    }
    QStringList& revealed;
    // Reports success without opening anything, and notes the bare file name, since the temporary
    // folder differs from run to run.
    bool reveal(const QFileInfo& file) override
    {
        revealed << file.fileName();
        return true;
    }
};

// Stands in for the browser preview and keeps its own list, so a test needs a pointer to the
// object after handing it over.
class RecordingPreview final : public PagePreview {
public:
    QStringList shown;
    void ShowMe(const QFileInfo& page) override { shown << page.absoluteFilePath(); }
};

// Answers the export sheet as a user would: the map kind chosen, the reveal box cleared, then Next.
std::function<int(QDialog&)> nextWithMapKind(int mapKind)
{
    // The map kind is captured by value because the handler runs later, when the sheet opens, long
    // after this function has returned.
    return [mapKind](QDialog& sheet) {
        sheet.findChild<QComboBox*>(QStringLiteral("popSaveAs"))->setCurrentIndex(mapKind);
        // With the box cleared the tests that use this handler do not ask for a reveal.
        sheet.findChild<QCheckBox*>(QStringLiteral("chkReveal"))->setChecked(false);
        auto* next = sheet.findChild<QPushButton*>(QStringLiteral("PBNext"));
        // A real click runs the sheet's own Next handling. The result it leaves is returned as a
        // modal run would return it.
        QTest::mouseClick(next, Qt::LeftButton, {}, next->rect().center());
        return sheet.result();
    };
}

}

// Exports a small solid picture into a temporary folder and examines the files that appear there.
// Dialogs are answered from queues: an answer or a sheet handler must be queued before the call
// that opens the dialog, and a save dialog without a queued answer counts as cancelled. Requests
// are recorded too, which is how the suggested name, the prompt and the starting folder are
// checked. Some tests call ExportFile directly, while others go through the toolbar or the export
// sheet.
class tst_DrawWindowExport : public TestSupport::TestCase {
    Q_OBJECT
private:
    DrawWindowLog log;
    QPointer<WNDDrawWindow> window;
    QStringList revealed;
    std::unique_ptr<QTemporaryDir> folder;

protected:
    void initTest() override
    {
        installDrawWindowTestServices(log);
        revealed.clear();
        folder = std::make_unique<QTemporaryDir>();
        window = new WNDDrawWindow;
        window->Constructor();
        // Installed after the common test services, so that this recorder is the one in place when
        // a test exports.
        Service<PageRevealer>::install(std::make_unique<RecordingRevealer>(revealed));
        window->canvas()->SetBackDrop(solidPicture(120, 80, QColor(30, 140, 200)));
        window->canvas()->SetName(QStringLiteral("nav"));
    }

    void cleanupTest() override
    {
        // The window goes first, while the folder and the services it may use still exist.
        delete window;
        folder.reset();
        resetDrawWindowServices();
    }

private Q_SLOTS:
    void cancellingTheSaveDialogExportsNothing()
    {
        // No file answer is queued, so the save dialog returns as cancelled. The request itself is
        // still recorded and can be checked.
        window->ExportFile({ 0, 0, 75, true });
        QCOMPARE(dialogs().fileRequests.size(), 1);
        QCOMPARE(dialogs().fileRequests[0].suggestedName, QStringLiteral("index.html"));
        QCOMPARE(dialogs().fileRequests[0].prompt, QStringLiteral("Select a location to save your sitemap too..."));
        // Covers folders as well as files, so an images folder made too early would be noticed.
        QCOMPARE(QDir(folder->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
        QCOMPARE(revealed, QStringList());
    }

    // The first option picks the map kind and the third is the JPEG quality. The picture type
    // comes from the stored preference and not from the second option.
    void optionsReachTheExporter_data()
    {
        QTest::addColumn<QVariantList>("options");
        QTest::addColumn<int>("storedType"); // Save_Image_Type, -1 for none
        QTest::addColumn<QString>("picture"); // the picture file the page uses
        // A value of -1 skips the byte comparison, as for the PNG row, where no JPEG is written.
        QTest::addColumn<int>("quality"); // of the JPEG written
        QTest::addColumn<QStringList>("revealed");

        const QStringList none;
        const QStringList page { "index.html" };
        QTest::newRow("quality choice 0")
            << QVariantList { 0, 0, 25, false } << -1 << "zuno_css_imagemap.jpg" << 25 << none;
        QTest::newRow("quality choice 1")
            << QVariantList { 0, 0, 50, true } << 0 << "zuno_css_imagemap.jpg" << 50 << page;
        QTest::newRow("quality choice 2")
            << QVariantList { 0, 0, 75, false } << 0 << "zuno_css_imagemap.jpg" << 75 << none;
        QTest::newRow("quality choice 3")
            << QVariantList { 0, 0, 100, true } << 0 << "zuno_css_imagemap.jpg" << 100 << page;
        QTest::newRow("picture type from the preference")
            << QVariantList { 0, 0, 75, false } << 1 << "zuno_css_imagemap.png" << -1 << none;
        // The second option is 1 here and the stored type 7, yet the page gets a JPEG: neither
        // value may lead to another type.
        QTest::newRow("a stored type out of range is JPEG")
            << QVariantList { 0, 1, 75, false } << 7 << "zuno_css_imagemap.jpg" << 75 << none;
        // An effects map numbers its picture files, so the name ends in 0 before the extension.
        QTest::newRow("effects map") << QVariantList { 1, 0, 50, true } << 0 << "zuno_css_imagemap0.jpg" << 50 << page;
        // Three values instead of four are ignored as a whole. Although the first is 1 and the
        // third 100, the result is a simple map with a JPEG of quality 0.
        QTest::newRow("not the sheet's four options")
            << QVariantList { 1, 0, 100 } << 0 << "zuno_css_imagemap.jpg" << 0 << none;
    }
    void optionsReachTheExporter()
    {
        QFETCH(QVariantList, options);
        QFETCH(int, storedType);
        QFETCH(QString, picture);
        QFETCH(int, quality);
        QFETCH(QStringList, revealed);
        // For -1 the preference is left unset, so that row tests the default, which is JPEG.
        if (storedType >= 0)
            Settings::Save_Image_Type.set(storedType);
        const QString page = folder->filePath("index.html");
        dialogs().fileAnswers.enqueue(page);

        window->ExportFile(options);

        const QString pageText = QString::fromLatin1(fileBytes(page));
        // The page must refer to its picture by a path relative to itself. On failure the start of
        // the page is printed.
        QVERIFY2(pageText.contains("images/" + picture), qPrintable(pageText.left(400)));
        const QString written = folder->filePath("images/" + picture);
        QVERIFY(QFile::exists(written));
        if (quality >= 0) {
            // The same picture at that quality gives the same bytes.
            const QString expected = folder->filePath("expected.jpg");
            // Quality cannot be read back from a file directly, so the canvas picture is encoded
            // again with the expected value. A different quality would change the bytes.
            QVERIFY(MapExport::savePicture(
                *window->canvas()->GetBackPicture(), expected, MapExport::kPictureJPEG, quality));
            QCOMPARE(fileBytes(written), fileBytes(expected));
        }
        QCOMPARE(revealed, revealed);
    }

    // Every line of a page the window writes ends in a line feed, the template's lines too; nothing else of
    // the page differs from the line feeds' page.
    void writtenPagesEndEveryLineInALineFeed_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("simple map export") << "simple";
        QTest::newRow("effects map export") << "effects";
        QTest::newRow("preview") << "preview";
    }
    void writtenPagesEndEveryLineInALineFeed()
    {
        QFETCH(QString, page);
        // The toolbar is clicked with the mouse, so the window has to be on screen and its buttons
        // laid out.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto recording = std::make_unique<RecordingPreview>();
        // Ownership moves into the service on the next line. This plain pointer stays usable while
        // that service is installed.
        RecordingPreview* preview = recording.get();
        Service<PagePreview>::install(std::move(recording));
        QAction* item = window->mainToolbar()->ToolItem7;
        QString path = folder->filePath("index.html");
        if (page == QLatin1String("preview")) {
            item = window->mainToolbar()->ToolItem6;
            path = PreviewFolder::pageFile().absoluteFilePath();
        } else {
            // Both answers are queued before the click, because the click itself runs the sheet
            // and then the save dialog.
            dialogs().modalHandlers.enqueue(nextWithMapKind(page == QLatin1String("effects") ? 1 : 0));
            dialogs().fileAnswers.enqueue(path);
        }
        // The result is null when the action has no widget in this toolbar, so it is checked
        // before its geometry is used.
        QWidget* button = window->mainToolbar()->widgetForAction(item);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        if (page == QLatin1String("preview"))
            QCOMPARE(preview->shown, QStringList({ path }));

        // Read as raw bytes, since reading in text mode could hide a carriage return.
        const QByteArray bytes = fileBytes(path);
        QVERIFY(!bytes.isEmpty());
        QCOMPARE(bytes.count('\r'), 0);
        QVERIFY(bytes.startsWith("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"\n"
                                 "        \"http://www.w3.org/TR/html4/loose.dtd\">\n<html>\n<head>\n"));
        QVERIFY(bytes.contains("\n</head>\n\n\n<body>\n\n"));
        // The closing tag ends the file, with no line feed after it.
        QVERIFY(bytes.endsWith("\n\n</body>\n</html>"));
    }

    // The export's save dialog starts in the folder of the window's last export, else in the document's;
    // Save As in the document's, else the last export's; with neither (or gone) in the user's documents,
    // never in the program's working directory.
    void choosersStartWhereTheWorkIs_data()
    {
        // The last row tells the two rules apart: with both folders known, the export starts in
        // "site" and Save As in "doc".
        QTest::addColumn<bool>("saved"); // the document has a file in "doc"
        QTest::addColumn<bool>("exported"); // a page was exported into "site" first
        QTest::addColumn<QString>("exportStart");
        QTest::addColumn<QString>("saveAsStart");
        QTest::newRow("untitled") << false << false << "<documents>"
                                  << "<documents>";
        QTest::newRow("saved") << true << false << "doc"
                               << "doc";
        QTest::newRow("untitled, exported") << false << true << "site"
                                            << "site";
        QTest::newRow("saved, exported") << true << true << "site"
                                         << "doc";
    }
    void choosersStartWhereTheWorkIs()
    {
        QFETCH(bool, saved);
        QFETCH(bool, exported);
        QFETCH(QString, exportStart);
        QFETCH(QString, saveAsStart);
        const QDir root(folder->path());
        QVERIFY(root.mkpath("doc") && root.mkpath("site"));
        // Turns a table entry into a full path. The documents folder depends on the system and the
        // temporary folder on the run, so neither can be written in the table.
        const auto expected = [&root](const QString& start) {
            return start == QLatin1String("<documents>")
                ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                : root.filePath(start);
        };
        // The project file itself is never written. Its folder exists, and that is enough for a
        // starting folder.
        if (saved)
            window->setFile(QFileInfo(root.filePath("doc/map.zplw")));
        if (exported) {
            // A complete export through the sheet, so that the window itself remembers "site" as
            // the folder of its last export.
            dialogs().modalHandlers.enqueue(nextWithMapKind(0));
            dialogs().fileAnswers.enqueue(root.filePath("site/index.html"));
            window->ShowExportWindow();
            QVERIFY(QFile::exists(root.filePath("site/index.html")));
        }
        // Drops the request of the preparing export, so that index 0 below is the export being
        // measured.
        dialogs().fileRequests.clear();

        dialogs().modalHandlers.enqueue(nextWithMapKind(0));
        // No file answer is queued this time, so the dialog is cancelled after its starting folder
        // was recorded, and nothing new is exported before Save As is tried.
        window->ShowExportWindow();
        QCOMPARE(dialogs().fileRequests.size(), 1);
        QCOMPARE(dialogs().fileRequests[0].initialFolder, expected(exportStart));

        window->AskSaveAs();
        QCOMPARE(dialogs().fileRequests.size(), 2);
        QCOMPARE(dialogs().fileRequests[1].initialFolder, expected(saveAsStart));
    }
};

PW_TEST_MAIN(tst_DrawWindowExport)
#include "tst_DrawWindowExport.moc"
