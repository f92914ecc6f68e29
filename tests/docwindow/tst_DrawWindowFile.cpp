// Reading and writing a map window's file: the project round trip, how a file is recognised, files that
// must fail to open, saves that fail, effects maps, and pages opened for editing.
#include "controls/listbox/MegaListbox.h"
#include "docwindow/ListShapes.h"
#include "framework/RegularFile.h"
#include "framework/Xml.h"
#include "platform/FileTypeCodes.h"
#include "support/AsOrdinaryUser.h"
#include "support/DrawWindowFixture.h"
#include "support/Files.h"
#include "support/Shapes.h"
#include "support/SolidPicture.h"
#include "support/TestMain.h"
#include "undo/UndoStack.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <optional>
#include <sys/stat.h>

using namespace TestSupport;

namespace {

// Kind, name, link, alt, title, new window and points of each shape, then the map's settings.
QString summary(const DrawingCanvas& canvas)
{
    // Gives a map as one line of text, shapes in canvas order, so that a failed comparison shows
    // where two maps differ. A hover picture counts just as present or absent, 1 or 0, and a
    // missing background as 0x0. Finer differences are left to the byte comparison in the round
    // trip.
    QStringList parts;
    for (const auto& shape : canvas.shapes())
        parts << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                     .arg(shape->ShapeType(), shape->Name, shape->outMyURL, shape->outAlt, shape->outTitle)
                     .arg(shape->outOpenInNewWindow)
                     .arg(shape->GetPointsForXML())
                     .arg(shape->pMouseOver ? 1 : 0);
    parts << QStringLiteral("map %1 %2 %3 %4 picture %5x%6")
                 .arg(canvas.GetName(), canvas.GetDefaultLink(), canvas.imageAlt())
                 .arg(canvas.imageMapType())
                 .arg(canvas.GetBackPicture() ? canvas.GetBackPicture()->Width() : 0)
                 .arg(canvas.GetBackPicture() ? canvas.GetBackPicture()->Height() : 0);
    return parts.join(QStringLiteral("; "));
}

}

// Saves and opens real files in a temporary folder and compares what comes back, on the canvas, in
// the list and on disk. Windows come from newWindow, which registers them for cleanup, and pass
// through restored or saveAs, which turn the outcome into a pointer or a bool. A failed open may
// delete its window, so the list holds guarded pointers. Dialogs are answered from a queue and
// their messages recorded, so most tests clear or count those messages around the step they
// measure.
class tst_DrawWindowFile : public TestSupport::TestCase {
    Q_OBJECT
private:
    DrawWindowLog log;
    // A window that failed to open deletes itself. Its QPointer then turns null, and deleting it
    // again in the cleanup does nothing.
    QList<QPointer<WNDDrawWindow>> windows;
    std::unique_ptr<QTemporaryDir> folder;

    QString path(const QString& name) const { return folder->filePath(name); }

    WNDDrawWindow* newWindow()
    {
        auto* window = new WNDDrawWindow;
        window->Constructor();
        // Registered at once, so the cleanup deletes the window even when a check ends the test
        // early.
        windows << window;
        return window;
    }
    // The window once it opened the file; nullptr when the open failed (the window closed itself).
    static WNDDrawWindow* restored(WNDDrawWindow* made, const QString& file)
    {
        // Guards against the window being deleted during the open, when the plain pointer would
        // dangle.
        QPointer<WNDDrawWindow> window = made;
        window->RestoreItem(QFileInfo(file));
        // A closed window is deleted through a posted event, which would otherwise wait for the
        // event loop. Delivering it here lets the pointer turn null before it is tested.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Both signs of failure count: the window is already gone, or it has closed but still
        // exists.
        if (!window || window->hasClosed())
            return nullptr;
        return window;
    }
    // A new window that opened the file; nullptr when the open failed.
    WNDDrawWindow* opened(const QString& file) { return restored(newWindow(), file); }
    // Save As under the name; false when nothing was saved.
    static bool saveAs(WNDDrawWindow& window, const QString& file)
    {
        // The answer must be queued first, because AskSaveAs opens the dialog and takes it from
        // the queue.
        dialogs().fileAnswers.enqueue(file);
        // AskSaveAs returns true when nothing was saved, so its result is turned round.
        return !window.AskSaveAs();
    }

    // Builds three shapes, a rectangle, a circle and a polygon, with settings that a careless
    // writer would lose. The rectangle carries most of them, while the circle keeps its given name
    // and most defaults.
    void fillRichMap(DrawingCanvas& canvas)
    {
        // Partly transparent, so a format that drops the alpha channel would show up in the round
        // trip.
        canvas.SetBackDrop(halfTransparent(300, 200, QColor(200, 30, 30)));
        canvas.SetName(QStringLiteral("Ground floor"));
        canvas.SetDefaultLink(QStringLiteral("home.html"));
        canvas.setImageAlt(QStringLiteral("A plan"));
        const auto rect = canvas.CreateNewShape(QStringLiteral("RECT"), 5, 6, true, false);
        setBounds(*rect, QRect(5, 6, 70, 30));
        // Angle brackets and ampersands have a meaning in XML and must be escaped when written and
        // restored when read. The link below has an ampersand for the same reason.
        rect->Name = QStringLiteral("Hall <&>");
        rect->outMyURL = QStringLiteral("hall.html?a=1&b=2");
        rect->outAlt = QStringLiteral("The hall");
        rect->outTitle = QStringLiteral("Hall");
        rect->outOpenInNewWindow = true;
        rect->outUseImages = true;
        rect->outHighlightColorOver = QColor(0xAB, 0xCD, 0xEF);
        rect->outHighlightTransparentOver = 20;
        rect->useNormalHighlight = true;
        rect->pMouseOver = halfTransparent(16, 8, QColor(0, 0, 250));
        const auto circle = canvas.CreateNewShape(QStringLiteral("CIRC"), 0, 0, false, false);
        setBounds(*circle, QRect(100, 10, 24, 24));
        circle->outMyURL = QStringLiteral("round.html");
        const auto polygon = newPolygon({ 10, 10, 40, 12, 25, 35 });
        polygon->Name = QStringLiteral("Stairs");
        polygon->outAlt = QStringLiteral("Up");
        polygon->Closed = true;
        canvas.appendShape(polygon);
        // appendShape is used without the canvas's own drawing path, so the signal is sent by hand
        // for the window to take note of the shape.
        Q_EMIT canvas.ShapeAdded(polygon);
    }

protected:
    void initTest() override
    {
        // No window is made here: the tests need different numbers of them, some made at a certain
        // moment.
        installDrawWindowTestServices(log);
        folder = std::make_unique<QTemporaryDir>();
    }

    void cleanupTest() override
    {
        // Windows are deleted before the folder and the services, which they may still use.
        for (const auto& window : windows)
            delete window;
        windows.clear();
        // Some tests change the folder's permissions. The owner's full access is put back before
        // the folder is removed.
        QFile::setPermissions(folder->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        folder.reset();
        resetDrawWindowServices();
    }

private Q_SLOTS:
    // Saves a map, opens it in a second window and saves it again without an edit. The summary
    // shows which setting was lost, if any, and the two files must then agree byte for byte, which
    // also demands that writing the same map gives the same output.
    void projectRoundTripGivesTheSameBytes()
    {
        WNDDrawWindow* source = newWindow();
        fillRichMap(*source->canvas());
        QVERIFY(source->Modified());
        QVERIFY(saveAs(*source, path("a.zplw")));
        QVERIFY(!source->Modified());
        QCOMPARE(source->Title(), QStringLiteral("a.zplw"));
        // An untitled window that has exported nothing has no folder of its own, so the dialog
        // starts in the user's documents.
        QCOMPARE(dialogs().fileRequests.last().initialFolder,
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));

        const QDomDocument document = Xml::load(QString::fromUtf8(TestSupport::fileBytes(path("a.zplw"))));
        const QDomElement root = document.documentElement();
        QCOMPARE(root.tagName(), QStringLiteral("root"));
        // The version is the one attribute allowed on the root, so an addition to the format has
        // to be made here too.
        QCOMPARE(root.attributes().count(), 1);
        QVERIFY(root.hasAttribute(QStringLiteral("version")));
        QCOMPARE(root.firstChildElement().tagName(), QStringLiteral("shapes"));

        WNDDrawWindow* reopened = opened(path("a.zplw"));
        QVERIFY(reopened);
        QVERIFY(reopened->isVisible());
        QVERIFY(!reopened->Modified());
        // Loading adds shapes just as editing does, yet must leave nothing to undo.
        QCOMPARE(reopened->uMgr()->actions().size(), size_t(0));
        QCOMPARE(summary(*reopened->canvas()), summary(*source->canvas()));
        QCOMPARE(reopened->shapeList()->ListCount(), 3);
        QVERIFY(saveAs(*reopened, path("b.zplw")));
        QCOMPARE(TestSupport::fileBytes(path("b.zplw")), TestSupport::fileBytes(path("a.zplw")));
    }

    // Each row is a name, a content and a type code, with the number of shapes that must come out.
    // A rich project gives 3, the small page 1, and -1 means the open fails.
    void whatOpens_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // empty: a project saved by the program
        QTest::addColumn<bool>("typed"); // the file carries the project type code
        QTest::addColumn<int>("shapes"); // -1: the open fails

        // One area, hence one shape. The picture it names is not there, and the page must open all
        // the same.
        const QByteArray page = "<html><map name=\"m\"><area shape=\"rect\" coords=\"0,0,9,9\"></map>"
                                "<img src=\"p.png\" usemap=\"#m\"></html>";
        QTest::newRow("upper-case extension") << "A.ZPLW" << QByteArray() << false << 3;
        QTest::newRow("no extension, typed") << "noext" << QByteArray() << true << 3;
        // Copies lose the codes: the content tells.
        QTest::newRow("no extension, untyped project") << "noext" << QByteArray() << false << 3;
        QTest::newRow("no extension, a page") << "noext" << page << false << 1;
        QTest::newRow("unknown extension, a project") << "map.bak" << QByteArray() << false << 3;
        // Well-formed XML is not enough: the document element here is not the project's root.
        QTest::newRow("no extension, other XML") << "noext" << QByteArray("<shapes/>") << false << -1;
        QTest::newRow("no extension, a root without a map")
            << "noext" << QByteArray("<?xml version=\"1.0\"?><root version=\"1\"/>") << false << -1;
        QTest::newRow("no extension, text") << "noext" << QByteArray("just some notes") << false << -1;
        // The type code wins over the extension, so this file opens as a project although its name
        // says page.
        QTest::newRow("page name, typed project") << "p.html" << QByteArray() << true << 3;
        QTest::newRow(".htm page") << "x.htm" << page << false << 1;
        QTest::newRow(".HTM page") << "x.HTM" << page << false << 1;
        // A project extension settles the kind of file, so content that does not parse is a
        // failure and is not tried as something else.
        QTest::newRow("not XML") << "bad.zplw" << QByteArray("this is <not xml") << false << -1;
        QTest::newRow("empty root")
            << "empty.zplw" << QByteArray("<?xml version=\"1.0\"?><root version=\"1\"/>") << false << -1;
        QTest::newRow("no document element") << "nothing.zplw" << QByteArray("<?xml version=\"1.0\"?>") << false << -1;
        // The ending begins with the project's extension but goes on, so it must not match. The
        // file still opens, because its content shows a project.
        QTest::newRow("a project's extension too long: its content")
            << "map.zplwzplwzplw" << QByteArray() << false << 3;
    }
    void whatOpens()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, typed);
        QFETCH(int, shapes);
        const bool opens = shapes >= 0;
        // Empty content asks for a real project, made by saving a rich map under the row's name.
        // All other rows write their bytes as they are.
        if (content.isEmpty()) {
            WNDDrawWindow* source = newWindow();
            fillRichMap(*source->canvas());
            QVERIFY(saveAs(*source, path(name)));
            if (!typed) {
                // The same bytes in a file that never had the codes.
                const QByteArray bytes = TestSupport::fileBytes(path(name));
                // The type code belongs to the file and not to its bytes. Writing over the old
                // file could keep the code, so it is removed and a new one made.
                QFile::remove(path(name));
                QVERIFY(TestSupport::writeFile(path(name), bytes));
            }
        } else {
            QVERIFY(TestSupport::writeFile(path(name), content));
        }
        // The typed rows depend on user attributes. Where the file system drops them the code
        // reads back empty, and the row could not test anything.
        if (typed && content.isEmpty() && FileTypeCodes::type(path(name)).isEmpty())
            QSKIP("this file system keeps no user attributes");
        // Messages from preparing the file do not count. What is left afterwards comes from the
        // open.
        dialogs().messages.clear();
        WNDDrawWindow* window = opened(path(name));
        QCOMPARE(window != nullptr, opens);
        if (opens) {
            QCOMPARE(window->canvas()->shapes().size(), size_t(shapes));
            QVERIFY(dialogs().messages.isEmpty());
        } else {
            // The open-failure dialog alone.
            QCOMPARE(dialogs().messages.size(), 1);
        }
    }

    // Every failed open is one message: the open-failure dialog, with the reason instead of the guess at a
    // damaged file when the file could not be read at all.
    void aFailedOpenShowsOneMessageWithItsReason_data()
    {
        // The kind is a keyword for a special file. Any other text is itself the content to write,
        // as in the last two rows.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        // The guess at damage is wanted when the file was read but made no sense, and left out
        // when it could not be read at all.
        QTest::addColumn<bool>("guess"); // the words about a wrong format or a damaged file come first
        const QString notRegular
            = QStringLiteral("This is not a regular file: folders, devices and pipes cannot be opened.");
        QTest::newRow("pipe") << "pipe"
                              << "x.zplw" << notRegular << false;
        // The page reader needs the same check as the project reader, so the pipe is tried under
        // both names.
        QTest::newRow("pipe named as a page") << "pipe"
                                              << "x.html" << notRegular << false;
        QTest::newRow("device behind a link") << "device"
                                              << "x.zplw" << notRegular << false;
        QTest::newRow("folder") << "folder"
                                << "x.zplw" << notRegular << false;
        QTest::newRow("too large") << "large"
                                   << "x.zplw" << RegularFile::tooLargeText(RegularFile::kDocumentLimit) << false;
        QTest::newRow("no permission") << "unreadable"
                                       << "x.zplw"
                                       << "The file could not be read: Permission denied." << false;
        QTest::newRow("damaged background")
            << "<root><shapes><shape><Type>RECT</Type></shape><backgroundimage>bm90IGEgcGljdHVyZQ==</backgroundimage>"
               "</shapes></root>"
            << "x.zplw"
            << "The background picture could not be read." << true;
        QTest::newRow("page without a map") << "<html><body><p>no map here</p></body></html>"
                                            << "x.html"
                                            << "The file does not appear to contain an image map." << true;
    }
    void aFailedOpenShowsOneMessageWithItsReason()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QFETCH(bool, guess);
        const QString file = path(name);
        bool asOrdinaryUser = false;
        if (kind == QLatin1String("pipe")) {
            // Nothing ever writes to this pipe. A plain open for reading would wait for a writer,
            // so the refusal has to come before the file is opened.
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        } else if (kind == QLatin1String("device")) {
            // The link has an ordinary project name, so the check must look at what it leads to
            // and not at the link.
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), file));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(folder->path()).mkdir(name));
        } else if (kind == QLatin1String("large")) {
            // Sparse: the size without the disk space.
            QFile big(file);
            // One byte above the limit is the smallest size that must be refused.
            QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(RegularFile::kDocumentLimit + 1));
        } else if (kind == QLatin1String("unreadable")) {
            QVERIFY(TestSupport::writeFile(file, "<root><shapes/></root>"));
            // The owner alone may read the file, so another user gets the permission error.
            QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            // A temporary folder is closed to other users. Passage through it is granted, so that
            // the refusal comes from the file and not from the folder.
            QVERIFY(QFile::setPermissions(folder->path(),
                QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ExeOther));
            asOrdinaryUser = true;
        } else {
            QVERIFY(TestSupport::writeFile(file, kind.toUtf8()));
        }
        // A new window reads its pictures from the resource folder, so it is made before the switch: the
        // ordinary user may not enter the build folder (one under a home that only its owner enters).
        WNDDrawWindow* window = newWindow();
        // Optional, so that the switch of user happens in this one case and can be ended at a
        // chosen point.
        std::optional<AsOrdinaryUser> user;
        if (asOrdinaryUser)
            user.emplace();
        window = restored(window, file);
        // The ordinary user's part ends here, before the checks, so the rest of the test and the
        // cleanup run with the usual rights again.
        user.reset();
        QVERIFY(!window);
        QCOMPARE(dialogs().messages.size(), 1);
        const MessageRequest& shown = dialogs().messages.first();
        QCOMPARE(shown.message, QStringLiteral("There was an error opening the document '%1'").arg(name));
        // The text must match the program's message letter for letter, its spelling included.
        const QString guessed = QStringLiteral("The document could not be opened because an error occured while "
                                               "loading the document. It may not be the proper format or it may "
                                               "have become corrupted.");
        // With the guess the reason follows after a blank line. Without it the reason is the whole
        // explanation.
        QCOMPARE(shown.explanation, guess ? guessed + QStringLiteral("\n\n") + reason : reason);
    }

    // Replacing is a case of its own because there the old file's content can be lost, not just a
    // new one left behind.
    void saveIntoAReadOnlyFolderFailsAndKeepsEverything_data()
    {
        QTest::addColumn<bool>("replacing");
        QTest::newRow("new file") << false;
        QTest::newRow("replacing a file") << true;
    }
    void saveIntoAReadOnlyFolderFailsAndKeepsEverything()
    {
        QFETCH(bool, replacing);
        const QString shut = path("shut");
        QVERIFY(QDir(folder->path()).mkdir("shut"));
        if (replacing)
            QVERIFY(TestSupport::writeFile(shut + "/a.zplw", "the old file"));
        // Reading and entering for everybody, writing for nobody, which is mode 0555.
        const QFileDevice::Permissions open = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
            | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        // The outer folder must let the ordinary user through to the inner one, and its owner
        // keeps the right to write. Just the inner folder is shut.
        QVERIFY(QFile::setPermissions(folder->path(), open | QFileDevice::WriteOwner));
        QVERIFY(QFile::setPermissions(shut, open));

        WNDDrawWindow* window = newWindow();
        fillRichMap(*window->canvas());
        {
            // Permission bits do not hold back a privileged user, so the save runs as an ordinary
            // one. The block ends the switch before the results are examined.
            AsOrdinaryUser user;
            QVERIFY(!saveAs(*window, shut + "/a.zplw"));
        }
        QCOMPARE(dialogs().beeps, 1);
        QCOMPARE(dialogs().messages.size(), 1);
        QVERIFY2(dialogs().messages[0].message.startsWith("Unable to write to file: a.zplw"),
            qPrintable(dialogs().messages[0].message));
        // A failed save must leave the window as it was: still modified, still untitled and
        // without a file.
        QVERIFY(window->Modified());
        QCOMPARE(window->Title(), QStringLiteral("Untitled Map"));
        QVERIFY(window->File().filePath().isEmpty());
        // Hidden files are listed too, so a temporary file left by the failed save would be found.
        QCOMPARE(
            QDir(shut).entryList(QDir::Files | QDir::Hidden), replacing ? QStringList({ "a.zplw" }) : QStringList());
        // The listing shows that the name survived. This shows that the old content did as well.
        if (replacing)
            QCOMPARE(TestSupport::fileBytes(shut + "/a.zplw"), QByteArray("the old file"));
    }

    void anEffectsProjectReopensPressedWithoutTipOrMark()
    {
        WNDDrawWindow* source = newWindow();
        source->canvas()->SetBackDrop(halfTransparent(40, 40, Qt::blue));
        source->show();
        QVERIFY(QTest::qWaitForWindowExposed(source));
        // Pressing the button is what changes the map kind, to 1 on the canvas. It is saved and
        // must come back with the project.
        source->toolStrip()->Pressbutton(WNDDrawWindow::kEffectsMapButton);
        QCOMPARE(source->canvas()->imageMapType(), 1);
        QVERIFY(saveAs(*source, path("fx.zplw")));
        // Pressing the button may itself have logged calls, and they must not be taken for calls
        // made by reopening.
        log.calls.clear();

        WNDDrawWindow* reopened = opened(path("fx.zplw"));
        QVERIFY(reopened);
        QVERIFY(QTest::qWaitForWindowExposed(reopened));
        QCOMPARE(reopened->canvas()->imageMapType(), 1);
        QCOMPARE(pressedStripButtons(*reopened->toolStrip()), QStringLiteral("Select Tool|Effects Map"));
        // Restoring the pressed button must not act like a user's click on it: nothing is logged,
        // and the document stays unmodified.
        QCOMPARE(log.calls, QStringList());
        QVERIFY(!reopened->Modified());
    }

    void aPageKeepsItsLettersAndSaysWhenItCannotBeWritten()
    {
        // Our own exports are ISO-8859-1.
        QVERIFY(TestSupport::writeFile(path("latin.html"),
            QString("<html><body><map name=\"m\"><area shape=\"rect\" coords=\"1,2,30,20\" alt=\"Café\">"
                    "</map><img src=\"pic.png\" usemap=\"#m\"></body></html>")
                .toLatin1()));
        WNDDrawWindow* window = opened(path("latin.html"));
        QVERIFY(window);
        // In ISO-8859-1 the accented letter is a single byte that is not valid UTF-8 at this
        // place, so reading the page as UTF-8 would spoil it.
        QCOMPARE(window->canvas()->shapes()[0]->outAlt, QStringLiteral("Café"));

        dialogs().messages.clear();
        // An opened page starts unmodified. The flag is set so that the check after the failed
        // save can tell whether it was kept.
        window->setModified(true);
        // The folder in the path does not exist, so writing fails without any change of
        // permissions or user.
        QVERIFY(!saveAs(*window, path("missing folder/b.html")));
        QCOMPARE(dialogs().beeps, 1);
        // With the system's reason, as a project's failed save has it.
        QCOMPARE(dialogs().messages.size(), 1);
        const QString shown = dialogs().messageTexts().first();
        // The fixed beginning is 33 characters long: 25 up to the file name, 6 for b.html and 2
        // line feeds. More than 33 means that a reason follows.
        QVERIFY2(shown.startsWith("Unable to write to file: b.html\n\n") && shown.size() > 33, qPrintable(shown));
        QVERIFY(window->Modified());
        // The title must stay with the file that was opened and not take the name that could not
        // be written.
        QCOMPARE(window->Title(), QStringLiteral("latin.html"));
    }

    void aPageOpenedForEditing_data()
    {
        QTest::addColumn<QString>("savedAs");
        QTest::addColumn<bool>("asProject");
        QTest::newRow("as a page") << "b.html" << false;
        QTest::newRow("as a project") << "b.zplw" << true;
        // The extension decides between project and page without regard to case.
        QTest::newRow("as a project, upper case") << "B.ZPLW" << true;
    }
    void aPageOpenedForEditing()
    {
        QFETCH(QString, savedAs);
        QFETCH(bool, asProject);
        QImage picture(50, 40, QImage::Format_RGB32);
        picture.fill(Qt::yellow);
        // The picture lies beside the page, where its relative address is looked up.
        QVERIFY(picture.save(path("pic.png")));
        QVERIFY(TestSupport::writeFile(path("page.html"),
            "<html><body><map name=\"m\"><area shape=\"rect\" coords=\"1,2,30,20\" href=\"a.html\" alt=\"A\">"
            "</map><img src=\"pic.png\" usemap=\"#m\"></body></html>"));
        WNDDrawWindow* window = opened(path("page.html"));
        QVERIFY(window);
        // The window remembers that it came from a page, and this decides nothing about the
        // modified flag: opening leaves that clear.
        QVERIFY(window->canvas()->htmlMapOpened());
        QVERIFY(!window->Modified());
        QCOMPARE(window->canvas()->shapes().size(), size_t(1));

        QVERIFY(saveAs(*window, path(savedAs)));
        const QByteArray written = TestSupport::fileBytes(path(savedAs));
        // A project starts with an XML declaration, while a page ties its picture to the map with
        // usemap. Checking both shows that the right format was written and not merely a file with
        // the right name.
        QCOMPARE(written.startsWith("<?xml"), asProject);
        QCOMPARE(written.contains("usemap="), !asProject);
        // Saving as a project ends the window's life as a page, so the flag drops. Saving as a
        // page keeps it.
        QCOMPARE(window->canvas()->htmlMapOpened(), !asProject);
        if (asProject) {
            WNDDrawWindow* reopened = opened(path(savedAs));
            QVERIFY(reopened);
            QCOMPARE(reopened->canvas()->shapes().size(), size_t(1));
            // The project must not carry the page origin along, or the reopened window would still
            // count as a page.
            QVERIFY(!reopened->canvas()->htmlMapOpened());
        }
    }

    // Each row selected as it came made opening a large map quadratic: every selection change asked the list
    // for its selected row. The rows now come without a selection each, and the end state is the same.
    void openingSelectsOnceWhenTheRowsAreThere_data()
    {
        // A page ends with nothing selected and a project with its last shape. The inspector is
        // thus told once at most, and just when it is open and there is a selection to show.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("inspectorOpen");
        QTest::addColumn<QString>("canvasSelection");
        QTest::addColumn<QStringList>("inspected");
        QTest::newRow("page") << "map.html" << false << "" << QStringList();
        QTest::newRow("page, inspector open") << "map.html" << true << "" << QStringList();
        QTest::newRow("project") << "map.zplw" << false << "Area 40" << QStringList();
        QTest::newRow("project, inspector open")
            << "map.zplw" << true << "Area 40" << QStringList { "LoadShape(Area 40)" };
    }
    void openingSelectsOnceWhenTheRowsAreThere()
    {
        QFETCH(QString, name);
        QFETCH(bool, inspectorOpen);
        QFETCH(QString, canvasSelection);
        QFETCH(QStringList, inspected);
        // The table's "Area 40" is the name of the last shape, so this number and the table must
        // change together.
        constexpr int kShapes = 40;
        QByteArray page = "<html><body><map name=\"m\">";
        // Areas are shifted by one each, so they all differ: the first has the coordinates
        // 1,1,11,20 and the last 40,1,50,20.
        for (int i = 1; i <= kShapes; ++i)
            page += "<area shape=\"rect\" coords=\"" + QByteArray::number(i) + ",1," + QByteArray::number(i + 10)
                + ",20\" href=\"a.html\" alt=\"A\">";
        QVERIFY(TestSupport::writeFile(path("map.html"), page + "</map></body></html>"));
        // The project is made from the page: opened, its shapes named Area 1 to Area 40, then
        // saved. The page rows skip this.
        if (name.endsWith(QLatin1String(".zplw"))) {
            WNDDrawWindow* source = opened(path("map.html"));
            QVERIFY(source);
            for (int i = 0; i < kShapes; ++i)
                source->canvas()->shapes()[size_t(i)]->Name = QStringLiteral("Area %1").arg(i + 1);
            QVERIFY(saveAs(*source, path(name)));
        }

        // Made with newWindow and not with opened, because the spies have to be attached before
        // the file is read.
        WNDDrawWindow* window = newWindow();
        QSignalSpy selectionChanges(window->shapeList(), &MegaListbox::LastSelectedRow);
        QSignalSpy changes(window->shapeList(), &MegaListbox::Change);
        // Set after the preparation, so that the window used for saving the project does not fill
        // the log.
        log.inspectorOpen = inspectorOpen;
        log.calls.clear();
        window->RestoreItem(QFileInfo(path(name)));
        QVERIFY(!window->hasClosed());

        const DrawingCanvas& canvas = *window->canvas();
        QCOMPARE(window->shapeList()->ListCount(), kShapes);
        // The rows were added in bulk, so each is compared with its shape to show that none is
        // missing or out of order.
        for (int i = 0; i < kShapes; ++i)
            QCOMPARE(window->shapeList()->Cell(i, 0), canvas.shapes()[size_t(i)]->Name);
        // A selection per row would count 40 here. One change is allowed for the final selection,
        // and a page may do without any.
        QVERIFY(selectionChanges.count() <= 1);
        QCOMPARE(changes.count(), 0);
        const auto selected = canvas.GetSelectedShape();
        QCOMPARE(selected ? selected->Name : QString(), canvasSelection);
        // The list shows the canvas's selection: the last row after a project, none after a page.
        QCOMPARE(window->shapeList()->ListIndex(), selected ? kShapes - 1 : -1);
        QCOMPARE(window->shapeList()->SelCount(), selected ? 1 : 0);
        QStringList loads = log.calls;
        // Other logged calls do not matter here. The ones that load a shape must match exactly, in
        // number and in name.
        loads.removeIf([](const QString& call) { return !call.startsWith(QLatin1String("LoadShape")); });
        QCOMPARE(loads, inspected);
        QVERIFY(!window->Modified());
    }
};

PW_TEST_MAIN(tst_DrawWindowFile)
#include "tst_DrawWindowFile.moc"
