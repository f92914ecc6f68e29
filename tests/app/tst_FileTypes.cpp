// The declared file types: the open dialog's filter, how opened files are told apart (extension in any
// case, or the project's type code), and what the canvas takes as a dropped picture.
#include "app/FileTypes.h"
#include "app/ShellCanvasApplication.h"
#include "canvas/DrawingCanvas.h"
#include "framework/Services.h"
#include "platform/FileTypeCodes.h"
#include "support/CanvasTestWindow.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

// Checks the registered file types from three sides: the declared lists themselves, the sorting of
// files into projects and pages, and the canvas's answer to a dragged file. The types are declared
// before each test through _InitFileTypes, and the tests then ask either the registry service or
// the Documents and External helpers. Files that must exist on disk come from makeFile and share
// one temporary folder for the whole run, so a reused name overwrites the earlier file. Type codes
// are written to the files themselves.
class tst_FileTypes : public TestSupport::TestCase {
    Q_OBJECT

    QTemporaryDir folder;

    QString makeFile(const QString& name, const QByteArray& bytes = "<root/>")
    {
        QFile file(folder.filePath(name));
        // A short write counts as a failure too. The empty path returned then is what callers test
        // for before going on.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return file.fileName();
    }

protected:
    void initTest() override { _InitFileTypes(); }

    // Takes back the service that canvasTakesPictureDrops installs, so that it does not reach into
    // the next test.
    void cleanupTest() override { Service<CanvasApplication>::install(nullptr); }

private Q_SLOTS:
    void typesAsDeclared()
    {
        QCOMPARE(Documents::All(), QStringLiteral("htmlmap;Map;"));
        const FileType* map = Documents::Map();
        QVERIFY(map);
        QCOMPARE(map->Extensions, QStringLiteral("zplw"));
        QCOMPARE(map->MacType, QStringLiteral("ZPDC"));
        QCOMPARE(map->MacCreator, QStringLiteral("ZPLW"));
        QCOMPARE(Documents::Htmlmap()->MacCreator, QStringLiteral("????"));
        // The three notations of the extension lists read alike.
        QCOMPARE(External::Images()->extensionList(), QStringList({ "jpg", "jpeg", "gif", "png" }));
        const FileTypeRegistry& registry = Service<FileTypeRegistry>::get();
        // List comparison minds the order: here png comes first, while External::Images() gives
        // jpg first, so the two are separate declarations with the same four extensions.
        QCOMPARE(registry.extensionsOf("image"), QStringList({ "png", "jpg", "jpeg", "gif" }));
        // A type may be known and still list no extensions: TEXT is found on the next line and has
        // a creator.
        QCOMPARE(registry.extensionsOf("text"), QStringList());
        QCOMPARE(registry.find("TEXT")->MacCreator, QStringLiteral("R*ch"));
        // Dialogs show the readable names.
        QCOMPARE(registry.dialogFilters(Documents::All()),
            QStringList({ "Web page (*.html *.htm *.HTML *.HTM)", "Plotweave map (*.zplw *.ZPLW)" }));
    }

    void documentsAreToldApart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("project");
        QTest::addColumn<bool>("page");
        QTest::newRow("project") << "x.zplw" << true << false;
        QTest::newRow("project in capitals") << "x.ZPLW" << true << false;
        QTest::newRow("page") << "x.html" << false << true;
        QTest::newRow("page in capitals") << "x.HTML" << false << true;
        QTest::newRow("htm page") << "x.htm" << false << true;
        QTest::newRow("picture") << "x.png" << false << false;
        QTest::newRow("no extension") << "x" << false << false;
        // The dot belongs to the folder; the file itself is called x and has no extension.
        QTest::newRow("extension of a folder only") << "maps.zplw/x" << false << false;
        // A name whose only dot is its first character counts as having no extension.
        QTest::newRow("dot file") << ".zplw" << false << false;
    }
    void documentsAreToldApart()
    {
        QFETCH(QString, name);
        QFETCH(bool, project);
        QFETCH(bool, page);
        // The test does not create these files, so the name alone has to decide.
        QCOMPARE(Documents::IsProject(name), project);
        QCOMPARE(Documents::IsPage(name), page);
    }

    void typeCodeMakesAProject()
    {
        // The name has no extension, so nothing but the type code can make this file a project.
        const QString path = makeFile("untitled map");
        QVERIFY(!path.isEmpty());
        // Everything below depends on stored codes, so a file system that refuses them skips the
        // test instead of failing it. Once this write has worked, the later ones in the same
        // folder are required to work.
        if (!FileTypeCodes::write(path, "ZPDC", "ZPLW"))
            QSKIP("This file system takes no user extended attributes.");
        QCOMPARE(FileTypeCodes::type(path), QStringLiteral("ZPDC"));
        QCOMPARE(FileTypeCodes::creator(path), QStringLiteral("ZPLW"));
        QVERIFY(Documents::IsProject(path));
        QVERIFY(!Documents::IsPage(path));
        // The type code goes before the extension.
        const QString named = makeFile("exported.html");
        QVERIFY(FileTypeCodes::write(named, "ZPDC", "ZPLW"));
        QVERIFY(Documents::IsProject(named));
        QVERIFY(!Documents::IsPage(named));
        // Another code, or none, leaves only the extension.
        QVERIFY(FileTypeCodes::write(named, "TEXT", ""));
        // An empty creator replaces the earlier ZPLW instead of leaving it in place.
        QCOMPARE(FileTypeCodes::creator(named), QString());
        QVERIFY(Documents::IsPage(named));
        QVERIFY(FileTypeCodes::write(named, "", ""));
        QCOMPARE(FileTypeCodes::type(named), QString());
    }

    void typeCodesOfMissingFiles()
    {
        const QString missing = folder.filePath("gone");
        // Writing codes must report failure for a path that does not exist, and reading them gives
        // an empty string, so callers need not check for the file first.
        QVERIFY(!FileTypeCodes::write(missing, "ZPDC", "ZPLW"));
        QCOMPARE(FileTypeCodes::type(missing), QString());
        QVERIFY(!Documents::IsProject(missing));
        QVERIFY(!FileTypeCodes::write(QString(), "ZPDC", "ZPLW"));
    }

    void canvasTakesPictureDrops_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("jpeg in capitals") << "photo.JPG" << true;
        QTest::newRow("png") << "shot.png" << true;
        QTest::newRow("gif") << "a.gif" << true;
        QTest::newRow("text") << "notes.txt" << false;
        QTest::newRow("project") << "map.zplw" << false;
    }
    void canvasTakesPictureDrops()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        CanvasTestWindow window;
        QVERIFY(window.showAndWait());
        ShellCanvasApplication::install();
        QMimeData data;
        // The content is not a picture, yet photo.JPG must be accepted: the answer rests on the
        // extension, in any case.
        const QString path = makeFile(name, "bytes");
        QVERIFY(!path.isEmpty());
        data.setUrls({ QUrl::fromLocalFile(path) });
        // The event only points to the mime data, so data has to live until the event has been
        // handled.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Sent directly and handled before the call returns, so the accepted flag can be read at
        // once without a real drag.
        QCoreApplication::sendEvent(window.DrawingCanvas1, &enter);
        QCOMPARE(enter.isAccepted(), accepted);
        QCOMPARE(Service<CanvasApplication>::get().imagesExtensions(), QStringList({ "jpg", "jpeg", "gif", "png" }));
    }

    void registeringANameAgainReplacesIt()
    {
        FileTypeRegistry& registry = Service<FileTypeRegistry>::get();
        // Registered as "map" but looked up as "Map" below, so names must match regardless of
        // case.
        registry.Register({ "map", "zplw;zpl", "ZPDC", "ZPLW", "" });
        // Still two types, not three: the new entry took the place of the old one.
        QCOMPARE(registry.typesIn("htmlmap;Map;").size(), 2);
        // The extension zpl is only in the new list, which shows that the replacement is the entry
        // in use.
        QVERIFY(registry.accepts("Map", "old.zpl"));
        // An unknown type name accepts nothing, even for an extension that another type has.
        QVERIFY(!registry.accepts("Nothing;", "old.zpl"));
    }
};

PW_TEST_MAIN(tst_FileTypes)
#include "tst_FileTypes.moc"
