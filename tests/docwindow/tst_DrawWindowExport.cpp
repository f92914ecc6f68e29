// The map window's answer to the export sheet: the save dialog, the options that reach the exporter, the
// picture type from the preferences, and the reveal.
#include "core/Settings.h"
#include "mapio/MapExport.h"
#include "mapio/PageRevealer.h"
#include "support/DrawWindowFixture.h"
#include "support/Files.h"
#include "support/SolidPicture.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace TestSupport;

namespace {

// Records into the test's list; installed as the revealer service.
class RecordingRevealer final : public PageRevealer {
public:
    explicit RecordingRevealer(QStringList& revealed)
        : revealed(revealed)
    {
    }
    QStringList& revealed;
    bool reveal(const QFileInfo& file) override
    {
        revealed << file.fileName();
        return true;
    }
};

}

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
        Service<PageRevealer>::install(std::make_unique<RecordingRevealer>(revealed));
        window->DrawingCanvas1->SetBackDrop(solidPicture(120, 80, QColor(30, 140, 200)));
        window->DrawingCanvas1->SetName(QStringLiteral("nav"));
    }

    void cleanupTest() override
    {
        delete window;
        folder.reset();
        resetDrawWindowServices();
    }

private Q_SLOTS:
    void cancellingTheSaveDialogExportsNothing()
    {
        window->ExportFile({ 0, 0, 75, true });
        QCOMPARE(dialogs().fileRequests.size(), 1);
        QCOMPARE(dialogs().fileRequests[0].suggestedName, QStringLiteral("index.html"));
        QCOMPARE(dialogs().fileRequests[0].prompt, QStringLiteral("Select a location to save your sitemap too..."));
        QCOMPARE(QDir(folder->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
        QCOMPARE(revealed, QStringList());
    }

    void optionsReachTheExporter_data()
    {
        QTest::addColumn<QVariantList>("options");
        QTest::addColumn<int>("storedType"); // Save_Image_Type, -1 for none
        QTest::addColumn<QString>("picture"); // the picture file the page uses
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
        QTest::newRow("a stored type out of range is JPEG")
            << QVariantList { 0, 1, 75, false } << 7 << "zuno_css_imagemap.jpg" << 75 << none;
        QTest::newRow("effects map") << QVariantList { 1, 0, 50, true } << 0 << "zuno_css_imagemap0.jpg" << 50 << page;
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
        if (storedType >= 0)
            Settings::Save_Image_Type.set(storedType);
        const QString page = folder->filePath("index.html");
        dialogs().fileAnswers.enqueue(page);

        window->ExportFile(options);

        const QString pageText = QString::fromLatin1(fileBytes(page));
        QVERIFY2(pageText.contains("images/" + picture), qPrintable(pageText.left(400)));
        const QString written = folder->filePath("images/" + picture);
        QVERIFY(QFile::exists(written));
        if (quality >= 0) {
            // The same picture at that quality gives the same bytes.
            const QString expected = folder->filePath("expected.jpg");
            QVERIFY(MapExport::savePicture(
                *window->DrawingCanvas1->GetBackPicture(), expected, MapExport::kPictureJPEG, quality));
            QCOMPARE(fileBytes(written), fileBytes(expected));
        }
        QCOMPARE(revealed, revealed);
    }
};

PW_TEST_MAIN(tst_DrawWindowExport)
#include "tst_DrawWindowExport.moc"
