// The exports as the document window runs them: the worked example's page byte for byte, the images folder
// and picture types, the effects files and the trash, the preview's private folder, and the export entry
// with its refusals, sheet, save dialog and reveal.
#include "canvas/DrawingCanvas.h"
#include "canvas/FloatingWindows.h"
#include "core/Localization.h"
#include "mapio/MapExport.h"
#include "mapio/PagePreview.h"
#include "mapio/PageRevealer.h"
#include "mapio/PreviewFolder.h"
#include "mapio/WNDExport.h"
#include "platform/Trash.h"
#include "support/Fakes.h"
#include "support/Files.h"
#include "support/PrivateHome.h"
#include "support/Shapes.h"
#include "support/SolidPicture.h"
#include "support/StoredSetting.h"
#include "support/TestMain.h"
#include "support/WorkedExample.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Installs recorders for the floating windows (the inspector among them), the preview window and the revealer that
// write into one log, in the order the export used them; they go again with this object.
struct RecordingServices {
    // One list serves the three services, because the tests compare the order of calls across
    // them; a log per service would lose that order.
    QStringList calls;
    QList<QWidget*> inspectedWindows;
    QStringList revealedExisting; // "yes"/"no": whether the page existed when it was revealed

    struct Floating final : FloatingWindows {
        // Refers back to the recorder that installed this object, so it must not be used once the
        // recorder is gone. ~RecordingServices uninstalls the services in its body, and the lists
        // are destroyed after that.
        RecordingServices& r;
        explicit Floating(RecordingServices& r)
            : r(r)
        {
        }
        void hideAll() override { r.calls << QStringLiteral("hide"); }
        void showAll() override { r.calls << QStringLiteral("show"); }
        void SetOwner(QWidget* window) override
        {
            r.calls << QStringLiteral("owner");
            r.inspectedWindows << window;
        }
        void LoadShape(const std::shared_ptr<sItem>&) override { r.calls << QStringLiteral("load shape"); }
        void SelectTab(int32_t index) override { r.calls << QStringLiteral("tab %1").arg(index); }
    };
    struct Preview final : PagePreview {
        RecordingServices& r;
        explicit Preview(RecordingServices& r)
            : r(r)
        {
        }
        void ShowMe(const QFileInfo& page) override { r.calls << QStringLiteral("preview ") + page.absoluteFilePath(); }
    };
    struct Revealer final : PageRevealer {
        RecordingServices& r;
        explicit Revealer(RecordingServices& r)
            : r(r)
        {
        }
        // Looks at the disk at the moment of the call. A check made after the export would find
        // the page even if it had been revealed before it was written. The true tells the caller
        // that the reveal worked.
        bool reveal(const QFileInfo& file) override
        {
            r.calls << QStringLiteral("reveal ") + file.absoluteFilePath();
            r.revealedExisting
                << (QFileInfo::exists(file.absoluteFilePath()) ? QStringLiteral("yes") : QStringLiteral("no"));
            return true;
        }
    };

    RecordingServices()
    {
        Service<FloatingWindows>::install(std::make_unique<Floating>(*this));
        Service<PagePreview>::install(std::make_unique<Preview>(*this));
        Service<PageRevealer>::install(std::make_unique<Revealer>(*this));
    }
    ~RecordingServices()
    {
        Service<FloatingWindows>::install(nullptr);
        Service<PagePreview>::install(nullptr);
        Service<PageRevealer>::install(nullptr);
    }
    Q_DISABLE_COPY_MOVE(RecordingServices)
};

// Answers the export sheet: map kind, picture type, quality index and reveal, then Next.
std::function<int(QDialog&)> sheetAnswer(int mapKind, int type, int qualityIndex, bool reveal)
{
    // Captures by value, as the function is queued and runs after sheetAnswer has returned;
    // references to the arguments would dangle by then.
    return [=](QDialog& sheet) {
        // The controls are found by object name and type, and findChild gives null when nothing
        // matches. A control renamed in the sheet has to be renamed here as well.
        sheet.findChild<QComboBox*>(QStringLiteral("popSaveAs"))->setCurrentIndex(mapKind);
        sheet.findChild<QComboBox*>(QStringLiteral("popImageType"))->setCurrentIndex(type);
        sheet.findChild<QComboBox*>(QStringLiteral("popQuality"))->setCurrentIndex(qualityIndex);
        sheet.findChild<QCheckBox*>(QStringLiteral("chkReveal"))->setChecked(reveal);
        // The click comes after the four choices and runs the button's slots before it returns, so
        // the result read below is the one the click left.
        sheet.findChild<QPushButton*>(QStringLiteral("PBNext"))->click();
        return sheet.result();
    };
}

}

class tst_MapExportDocument : public TestSupport::TestCase {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> mDir;
    // One window serves the whole class, as Qt Test runs the slots on a single object. It is the
    // parent handed to the export and is shown just where a test needs a real dialog.
    QWidget mWindow;

    // Names a file in the test's folder without creating it. Each call makes a new QFileInfo,
    // because a kept one may answer exists() from its cache after the export has changed the disk.
    QFileInfo page(const QString& relative = QStringLiteral("index.html")) const
    {
        return QFileInfo(mDir->filePath(relative));
    }

protected:
    void initTest() override
    {
        // Assigning destroys the previous QTemporaryDir, which deletes its folder with what is in
        // it, so pages and pictures of one test cannot satisfy the next.
        mDir = std::make_unique<QTemporaryDir>();
        QVERIFY(mDir->isValid());
    }

private Q_SLOTS:
    void workedExampleGivesTheGoldenPage()
    {
        DrawingCanvas canvas;
        canvas.ensurePolished(); // opened, as in its window, before the test sets its map
        TestSupport::fillWorkedExample(canvas);
        QVERIFY(MapExport::ExportHTML(canvas, page(), MapExport::kPictureJPEG, 75));
        // Compares whole files, so a change in spacing or attribute order fails too, and a wanted
        // change of the page's format has to be made in simple_example.html as well. The path is
        // joined at compile time, so PW_TEST_DATA_DIR must be a string literal.
        QCOMPARE(TestSupport::fileBytes(page().absoluteFilePath()),
            TestSupport::fileBytes(QStringLiteral(PW_TEST_DATA_DIR "/mapio/simple_example.html")));
        const auto picture = Picture::OpenAsPicture(mDir->filePath(QStringLiteral("images/zuno_css_imagemap.jpg")));
        QVERIFY(picture);
        QCOMPARE(picture->Width(), 400);
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
    }

    void rapidweaverPngExportInAssets()
    {
        DrawingCanvas canvas;
        canvas.ensurePolished(); // opened, as in its window, before the test sets its map
        TestSupport::fillWorkedExample(canvas);
        // The setting alone moves the picture to assets; the folder on disk and the address in the
        // page have to change together.
        Settings::Rapidweaver_Compatible.set(true);
        QVERIFY(MapExport::ExportHTML(canvas, page(), MapExport::kPicturePNG, 25));
        QVERIFY(QFileInfo::exists(mDir->filePath(QStringLiteral("assets/zuno_css_imagemap.png"))));
        QVERIFY(!QFileInfo::exists(mDir->filePath(QStringLiteral("images"))));
        QVERIFY(
            TestSupport::fileBytes(page().absoluteFilePath()).contains("<img src=\"assets/zuno_css_imagemap.png\""));
    }

    void openedPageIsWrittenBackWithItsPictureName()
    {
        DrawingCanvas canvas;
        canvas.ensurePolished(); // opened, as in its window, before the test sets its map
        TestSupport::fillWorkedExample(canvas);
        // GetHTMLToExport takes the picture's name from the caller and writes the page alone. The
        // quotes in the name have to be written as references, because the src value stands in
        // double quotes and a bare one would end it early.
        QVERIFY(MapExport::GetHTMLToExport(canvas, page(), QStringLiteral("my \"photo\".jpg")));
        QVERIFY(
            TestSupport::fileBytes(page().absoluteFilePath()).contains("<img src=\"images/my &quot;photo&quot;.jpg\""));
        QVERIFY(!QFileInfo::exists(mDir->filePath(QStringLiteral("images"))));
        QDir(mDir->path()).mkdir(QStringLiteral("folder.html"));
        QVERIFY(!MapExport::GetHTMLToExport(canvas, page(QStringLiteral("folder.html")), QStringLiteral("p.jpg")));
    }

    void effectsExportWritesPicturesInStyleSheetOrder()
    {
        // Declared first and so destroyed last. The trash that the exports use lies under this
        // private home, which keeps the replaced files out of the user's own trash.
        PrivateHome home;
        DrawingCanvas canvas;
        canvas.ensurePolished(); // opened, as in its window, before the test sets its map
        canvas.setBackPicture(TestSupport::solidPicture(100, 80, Qt::white));
        canvas.SetName(QStringLiteral("fx"));
        auto shape = TestSupport::rectangle(QStringLiteral("Button"), QRect(10, 10, 30, 20));
        shape->outUseImages = true;
        // The pictures differ in width (11, 12, 13, and 100 for the background), so the width read
        // back tells which one landed in which numbered file.
        shape->SetPictures(TestSupport::solidPicture(11, 11, Qt::red), TestSupport::solidPicture(12, 12, Qt::green),
            TestSupport::solidPicture(13, 13, Qt::blue));
        canvas.appendShape(shape);
        // The first round writes four files into an empty folder; the second finds the same four
        // names taken and has to replace them, which is what fills the trash counted at the end.
        for (int round = 0; round < 2; ++round)
            QVERIFY(MapExport::ExportCSS(canvas, page(), MapExport::kPicturePNG, 75, false));
        const QDir images(mDir->filePath(QStringLiteral("images")));
        const int widths[4] = { 100, 11, 12, 13 };
        for (int k = 0; k < 4; ++k) {
            const auto picture
                = Picture::OpenAsPicture(images.filePath(QStringLiteral("zuno_css_imagemap%1.png").arg(k)));
            QVERIFY(picture);
            QCOMPARE(picture->Width(), widths[k]);
        }
        const QString text = QString::fromLatin1(TestSupport::fileBytes(page().absoluteFilePath()));
        QVERIFY(!text.contains(QStringLiteral("<image>")));
        QVERIFY(text.indexOf(QStringLiteral("url(images/zuno_css_imagemap0.png)"))
            < text.indexOf(QStringLiteral("url('images/zuno_css_imagemap1.png')")));
        QVERIFY(text.indexOf(QStringLiteral("url('images/zuno_css_imagemap2.png')"))
            < text.indexOf(QStringLiteral("url('images/zuno_css_imagemap3.png')")));
        // The second export sent the first one's four pictures to the (private) trash.
        QCOMPARE(QDir(Trash::homeTrashFolder() + QStringLiteral("/files")).entryList(QDir::Files).size(), 4);
    }

    void previewWritesIntoAPrivateFolder_data()
    {
        // Kind 0 is the simple map and 1 the effects map, the same values as the index of the
        // sheet's popSaveAs.
        QTest::addColumn<int>("mapKind");
        QTest::addColumn<bool>("withPicture");
        QTest::newRow("simple") << 0 << true;
        QTest::newRow("simple without picture") << 0 << false;
        QTest::newRow("effects") << 1 << true;
        QTest::newRow("effects without picture") << 1 << false;
    }
    void previewWritesIntoAPrivateFolder()
    {
        QFETCH(int, mapKind);
        QFETCH(bool, withPicture);
        PrivateHome home;
        DrawingCanvas canvas;
        canvas.ensurePolished(); // opened, as in its window, before the test sets its map
        canvas.resize(200, 100);
        canvas.SetName(QString());
        canvas.setImageMapType(mapKind);
        if (withPicture)
            canvas.setBackPicture(TestSupport::solidPicture(50, 40, Qt::white));
        RecordingServices services;
        QVERIFY(MapExport::Preview(canvas));
        const QFileInfo preview = PreviewFolder::pageFile();
        QCOMPARE(preview.fileName(), QStringLiteral("zuno_index.html"));
        QVERIFY(preview.exists());
        // Owner and group/other bits (the "user" bits repeat the owner's for whoever asks).
        QCOMPARE(int(QFileInfo(preview.absolutePath()).permissions()) & 0x7077,
            int(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        // One call and no more: the preview neither hides nor shows the floating windows, sets no
        // owner and reveals nothing.
        QCOMPARE(services.calls, QStringList(QStringLiteral("preview ") + preview.absoluteFilePath()));
        QVERIFY(!QFileInfo::exists(Trash::homeTrashFolder()));
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
        // The effects kind fills the empty name with a default, and that name stays on the canvas
        // after the preview.
        if (mapKind == 1)
            QCOMPARE(canvas.GetName(), QStringLiteral("zuno_css_image_map"));
    }

    // A preview of a map without a picture after one with a picture: the page names no picture file that
    // is there, so a viewer cannot show the earlier map's picture; each preview's names are new.
    void previewNeverReachesAnEarlierPicture_data()
    {
        QTest::addColumn<int>("mapKind");
        QTest::newRow("simple") << 0;
        QTest::newRow("effects") << 1;
    }
    void previewNeverReachesAnEarlierPicture()
    {
        QFETCH(int, mapKind);
        PrivateHome home;
        // Reads the page that is there at the time of the call, so it has to run after one preview
        // and before the next. The digits in the pattern may be absent, which lets it find names
        // with or without a number.
        const auto picturePaths = [] {
            const QString text
                = QString::fromLatin1(TestSupport::fileBytes(PreviewFolder::pageFile().absoluteFilePath()));
            QStringList paths;
            const QRegularExpression name(QStringLiteral("images/zuno_css_imagemap[0-9]*\\.jpg"));
            for (auto match = name.globalMatch(text); match.hasNext();)
                paths << match.next().captured();
            return paths;
        };
        const auto preview = [&](bool withPicture) {
            DrawingCanvas canvas;
            canvas.ensurePolished();
            canvas.resize(200, 100);
            canvas.setImageMapType(mapKind);
            if (withPicture)
                canvas.setBackPicture(TestSupport::solidPicture(50, 40, Qt::red));
            RecordingServices services;
            return MapExport::Preview(canvas);
        };
        QVERIFY(preview(true));
        const QStringList first = picturePaths();
        QCOMPARE(first.size(), 1);
        const QDir folder(PreviewFolder::pageFile().absolutePath());
        QVERIFY(QFileInfo::exists(folder.filePath(first[0])));

        // The page still names one picture though the map has none. The name must be new: with the
        // first one again, the page would show the red picture of the preview before.
        QVERIFY(preview(false));
        const QStringList second = picturePaths();
        QCOMPARE(second.size(), 1);
        QVERIFY(second[0] != first[0]);
        QVERIFY(!QFileInfo::exists(folder.filePath(second[0])));

        QVERIFY(preview(true));
        const QStringList third = picturePaths();
        // Compared with both earlier names, as names that went back and forth between two values
        // would pass a test against the last one alone.
        QVERIFY(third[0] != first[0] && third[0] != second[0]);
        QVERIFY(QFileInfo::exists(folder.filePath(third[0])));
    }

    void previewOfAnUnknownMapKindShowsNothing()
    {
        DrawingCanvas canvas;
        canvas.ensurePolished(); // opened, as in its window, before the test sets its map
        canvas.setImageMapType(7);
        RecordingServices services;
        QVERIFY(!MapExport::Preview(canvas));
        QVERIFY(services.calls.isEmpty());
    }

    void entryRefusesMapWithoutName()
    {
        DrawingCanvas canvas;
        canvas.ensurePolished(); // opened, as in its window, before the test sets its map
        // This canvas has no picture either, so the message below also shows that the name is
        // checked before the picture.
        canvas.SetName(QString());
        RecordingServices services;
        MapExport::ShowExportWindow(canvas, &mWindow);
        QCOMPARE(TestSupport::dialogs().messageTexts(),
            QStringList(Localization::kCantExport() + QStringLiteral("\n\n") + Localization::kCantExportNoname()));
        // The inspector is given the window before its tab is chosen. Neither hide nor show is in
        // the log, as the refusal comes before the export touches the floating windows.
        QCOMPARE(services.calls, (QStringList { QStringLiteral("owner"), QStringLiteral("tab 0") }));
        QCOMPARE(services.inspectedWindows, QList<QWidget*>({ &mWindow }));
        QVERIFY(TestSupport::dialogs().modalDialogs.isEmpty());
    }

    void entryRefusesMapWithoutPicture()
    {
        DrawingCanvas canvas;
        canvas.ensurePolished(); // opened, as in its window, before the test sets its map
        canvas.SetName(QStringLiteral("m"));
        RecordingServices services;
        MapExport::ShowExportWindow(canvas, &mWindow);
        QCOMPARE(TestSupport::dialogs().messageTexts(),
            QStringList(Localization::kCantExport() + QStringLiteral("\n\n") + Localization::kCantExportNoPicture()));
        QVERIFY(services.calls.isEmpty());
        QVERIFY(TestSupport::dialogs().modalDialogs.isEmpty());
    }

    void entryExportsWhatTheSheetChose_data()
    {
        QTest::addColumn<int>("mapKind");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("qualityIndex");
        QTest::addColumn<bool>("reveal");
        QTest::addColumn<QString>("picture");
        QTest::newRow("effects png low, no reveal") << 1 << 1 << 0 << false << "images/zuno_css_imagemap0.png";
        QTest::newRow("simple jpeg, reveal") << 0 << 0 << 3 << true << "images/zuno_css_imagemap.jpg";
    }
    void entryExportsWhatTheSheetChose()
    {
        QFETCH(int, mapKind);
        QFETCH(int, type);
        QFETCH(int, qualityIndex);
        QFETCH(bool, reveal);
        QFETCH(QString, picture);
        DrawingCanvas canvas;
        canvas.ensurePolished(); // opened, as in its window, before the test sets its map
        TestSupport::fillWorkedExample(canvas);
        RecordingServices services;
        // Both answers are queued before the call, because ShowExportWindow runs the sheet and the
        // save dialog and returns when they are done; nothing can be answered from here in
        // between.
        TestSupport::dialogs().modalHandlers.enqueue(sheetAnswer(mapKind, type, qualityIndex, reveal));
        TestSupport::dialogs().fileAnswers.enqueue(page().absoluteFilePath());
        MapExport::ShowExportWindow(canvas, &mWindow);

        QCOMPARE(TestSupport::dialogs().modalDialogs, QStringList(QStringLiteral("WNDExport")));
        QCOMPARE(TestSupport::dialogs().fileRequests.size(), 1);
        const FileRequest request = TestSupport::dialogs().fileRequests.at(0);
        QCOMPARE(request.prompt, Localization::kSelectExportFolder());
        QCOMPARE(request.suggestedName, QStringLiteral("index.html"));
        QCOMPARE(request.parent.data(), &mWindow);
        QVERIFY(page().exists());
        QVERIFY(QFileInfo::exists(mDir->filePath(picture)));
        QStringList expected { QStringLiteral("hide"), QStringLiteral("show") };
        if (reveal)
            expected << QStringLiteral("reveal ") + page().absoluteFilePath();
        QCOMPARE(services.calls, expected);
        // The log gives the order among the services, not whether the page was on disk at that
        // moment; revealedExisting answers that.
        if (reveal)
            QCOMPARE(services.revealedExisting, QStringList(QStringLiteral("yes")));
        // The fallback -1 is no index in a list, so a setting that was not stored fails the
        // comparison.
        QCOMPARE(TestSupport::storedOr(Settings::Save_Image_Type, -1), type);
        QCOMPARE(TestSupport::storedOr(Settings::Save_Image_Quality, -1), qualityIndex);
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
    }

    void theSaveDialogShowsItsPrompt()
    {
        DrawingCanvas canvas;
        canvas.ensurePolished();
        TestSupport::fillWorkedExample(canvas);
        RecordingServices services;
        // No file answer is queued, so the save dialog counts as cancelled; the request it made is
        // recorded all the same and is used below.
        TestSupport::dialogs().modalHandlers.enqueue(sheetAnswer(0, 0, 2, false));
        MapExport::ShowExportWindow(canvas, &mWindow);
        QCOMPARE(TestSupport::dialogs().fileRequests.size(), 1);

        // The dialog the desktop's seam makes of that request, shown offscreen.
        mWindow.show();
        const std::unique_ptr<QFileDialog> dialog
            = Seams::makeFileDialog(TestSupport::dialogs().fileRequests.at(0), Seams::FileDialogKind::Save);
        // open() returns at once, where exec() would hold the test until someone closed the
        // dialog.
        dialog->open();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Select a location to save your sitemap too..."));
        // fileNameEdit is the object name of the line edit in Qt's own widget dialog, so the test
        // depends on makeFileDialog giving that kind here.
        QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(), QStringLiteral("index.html"));
        dialog->reject();
    }

    void cancelledSaveDialogWritesAndRevealsNothing()
    {
        DrawingCanvas canvas;
        canvas.ensurePolished(); // opened, as in its window, before the test sets its map
        TestSupport::fillWorkedExample(canvas);
        RecordingServices services;
        // Reveal is ticked here: with it off, the missing reveal in the log would prove nothing.
        TestSupport::dialogs().modalHandlers.enqueue(sheetAnswer(0, 0, 2, true));
        MapExport::ShowExportWindow(canvas, &mWindow);
        QCOMPARE(TestSupport::dialogs().fileRequests.size(), 1);
        QCOMPARE(QDir(mDir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(services.calls, QStringList({ QStringLiteral("hide"), QStringLiteral("show") }));
    }

    void cancelledSheetKeepsTheChoicesAndExportsNothing()
    {
        DrawingCanvas canvas;
        canvas.ensurePolished(); // opened, as in its window, before the test sets its map
        TestSupport::fillWorkedExample(canvas);
        canvas.setImageMapType(1);
        RecordingServices services;
        TestSupport::dialogs().modalHandlers.enqueue([](QDialog& sheet) {
            // On failure QCOMPARE returns without a value, which a lambda that must give an int
            // cannot contain. The inner lambda takes that return, and the handler goes on to press
            // Cancel either way.
            [&] { QCOMPARE(sheet.findChild<QComboBox*>(QStringLiteral("popSaveAs"))->currentIndex(), 1); }();
            sheet.findChild<QComboBox*>(QStringLiteral("popImageType"))->setCurrentIndex(1);
            sheet.findChild<QPushButton*>(QStringLiteral("PBCancel"))->click();
            return sheet.result();
        });
        MapExport::ShowExportWindow(canvas, &mWindow);
        QVERIFY(TestSupport::dialogs().fileRequests.isEmpty());
        // Cancelling stops the export but not the storing: the type picked before the click, 1, is
        // found in the settings.
        QCOMPARE(TestSupport::storedOr(Settings::Save_Image_Type, -1), 1);
    }

    void failedExportIsNotRevealed()
    {
        DrawingCanvas canvas;
        canvas.ensurePolished(); // opened, as in its window, before the test sets its map
        TestSupport::fillWorkedExample(canvas);
        RecordingServices services;
        // A file where the images folder goes: the picture cannot be written.
        QFile blocker(mDir->filePath(QStringLiteral("images")));
        // Opening for writing is enough to create the empty file, and no folder can be made under
        // a name that a file has.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        TestSupport::dialogs().modalHandlers.enqueue(sheetAnswer(0, 0, 2, true));
        TestSupport::dialogs().fileAnswers.enqueue(page().absoluteFilePath());
        MapExport::ShowExportWindow(canvas, &mWindow);
        QCOMPARE(TestSupport::dialogs().messageTexts(),
            QStringList(Localization::kCantExport() + QStringLiteral("\n\n") + Localization::kCantWriteToFile()));
        // The picture's failure leaves no page behind, which would otherwise point to a picture
        // that is not there.
        QVERIFY(!page().exists());
        QCOMPARE(services.calls, QStringList({ QStringLiteral("hide"), QStringLiteral("show") }));
    }
};

PW_TEST_MAIN(tst_MapExportDocument)
#include "tst_MapExportDocument.moc"
