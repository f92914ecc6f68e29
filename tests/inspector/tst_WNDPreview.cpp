// The preview window with a stand-in viewer: its bar, the geometry it keeps in the preferences, Reload,
// the status line, ShowMe without a file, File > Close and the Edit items with the preview in front.
#include "canvas/DrawingCanvas.h"
#include "controls/GradientButton.h"
#include "controls/GradientCanvas.h"
#include "core/Preferences.h"
#include "framework/MenuModel.h"
#include "framework/Services.h"
#include "inspector/CCHTMLPreview.h"
#include "inspector/HTMLPreviewWebEngine.h"
#include "inspector/WNDPreview.h"
#include "mapio/MapExport.h"
#include "mapio/PagePreview.h"
#include "mapio/PreviewFolder.h"
#include "support/DocumentMenus.h"
#include "support/DrawWindowFixture.h"
#include "support/Fakes.h"
#include "support/MenuTesting.h"
#include "support/Shapes.h"
#include "support/SolidPicture.h"
#include "support/StoredSetting.h"
#include "support/StubHTMLPreview.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QLibraryInfo>
#include <QScreen>
#include <QTemporaryDir>
#include <climits>

using TestSupport::HTMLPreviewLog;
using TestSupport::StubHTMLPreview;

namespace {

// Marks a table cell as "leave this preference out". INT_MIN works as the mark because no row of
// the geometry table uses it as a real value, whereas -1, 0 and INT_MAX do occur there as stored
// values.
constexpr int kNotStored = INT_MIN;

void store(const QString& key, int value)
{
    // Skipping the write leaves the key absent, which is a different case from a stored negative
    // number: the "nothing stored" row depends on the preferences holding no entry.
    if (value != kNotStored)
        Preferences::setIntegerValue(key, value);
}

// Joins the two halves of the geometry the window keeps: the position of its outer frame and the
// size of its content. A rectangle taken from one source alone would be off by the title bar and
// borders where the platform draws them.
QRect contentRect(const WNDPreview& window)
{
    return QRect(window.pos(), window.content()->size());
}

// The cast is unchecked, so it holds only while the viewer was made by the stub maker that
// initTest installs. A test that installs another maker has to look at the viewer through
// qobject_cast instead.
StubHTMLPreview& viewerOf(const WNDPreview& window)
{
    return *static_cast<StubHTMLPreview*>(window.CCHTMLPreview1->HTMLPreview1());
}

// Sends a real mouse click, so hit testing in the bar takes part, unlike Pressbutton(), which
// names the button by index. The x is in the bar's own coordinates, and y 12 is the middle of its
// 24 pixel height.
void clickBarAt(WNDPreview& window, int x)
{
    QTest::mouseClick(window.GradientCanvas1, Qt::LeftButton, {}, QPoint(x, 12));
}

// A map named `name` with a picture and one linked rectangle.
void fillMap(DrawingCanvas& canvas, const QString& name)
{
    canvas.ensurePolished();
    canvas.setBackPicture(TestSupport::solidPicture(200, 120, Qt::white));
    // The name ends up in the text of the exported page, which is how the tests tell one written
    // version of the map from another.
    canvas.SetName(name);
    auto box = TestSupport::newBox(QStringLiteral("RECT"), 10, 10, 50, 40);
    box->outMyURL = QStringLiteral("rect.html");
    canvas.appendShape(box);
}

}

// Runs the preview window against a stub viewer that logs how many viewers were made, which paths
// and texts were loaded and which edit commands arrived. The window is a single shared instance:
// instance() makes it or hands back the open one, and existing() returns null once it is gone. A
// test that wants a second, new window therefore has to get rid of the first before calling
// shownPreview() again.
class tst_WNDPreview : public TestSupport::TestCase {
    Q_OBJECT
protected:
    void initTest() override
    {
        // Geometry stored by an earlier test or data row would otherwise decide where the next
        // preview opens and how large it is.
        Service<Preferences::Memory>::reset();
        // The maker has to be in place before a preview is created. The log is held by shared
        // pointer, so its counts can still be read after the window and its viewer are destroyed.
        mViewers = TestSupport::installStubHTMLPreview();
        // Assigning the new directory destroys the previous one together with its pages, so a test
        // starts with no files from the one before.
        mDir = std::make_unique<QTemporaryDir>();
    }
    void cleanupTest() override
    {
        // A failed check returns from the test early and can leave the preview open, so it is
        // removed here. After a normal close existing() is null and the delete does nothing.
        delete WNDPreview::existing();
        // Deletions that were posted but not yet carried out would otherwise reach into the next
        // test. The services are reset after this, when the preview that uses them is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TestSupport::resetDrawWindowServices();
    }

private:
    std::shared_ptr<HTMLPreviewLog> mViewers;
    std::unique_ptr<QTemporaryDir> mDir;
    TestSupport::DrawWindowLog mDrawLog;

    // Writing to a name already in use replaces the text, which the reload tests need. Failure
    // ends the program through qFatal because QVERIFY returns without a value and so cannot be
    // used in a function that returns one. The text is flushed when the file object closes on
    // return, before the caller can load the page.
    QFileInfo writePage(const QString& name, const QByteArray& text)
    {
        const QString path = mDir->filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
            qFatal("cannot write the test page");
        return QFileInfo(path);
    }

    // Opens the page in the shared window and waits until it is exposed, so that geometry and
    // visibility can be checked straight away. The page must name a file, since ShowMe closes the
    // window when given an empty QFileInfo. The pointer does not own the window and dangles once
    // the preview has been closed and deleted.
    WNDPreview* shownPreview(const QFileInfo& page)
    {
        WNDPreview* window = WNDPreview::instance();
        window->ShowMe(page);
        if (!QTest::qWaitForWindowExposed(window))
            qFatal("the preview was not shown");
        return window;
    }

    // The preview closed and its deletion carried out.
    static bool closedForGood()
    {
        // Qt carries out deferred deletions when control returns to an event loop, and a test
        // function does not return to one midway. Asking for this event type by name runs them
        // now; without it existing() could still report a window that is already closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return WNDPreview::existing() == nullptr;
    }

private Q_SLOTS:
    void firstPreviewOpensAtTheDefaultSize()
    {
        const QFileInfo page = writePage(QStringLiteral("page.html"), "<html></html>");
        WNDPreview* window = shownPreview(page);

        QCOMPARE(window->windowTitle(), QStringLiteral("Preview"));
        QCOMPARE(window->windowType(), Qt::Window); // a document window, not a floating one
        QCOMPARE(window->content()->size(), QSize(614, 445));
        QCOMPARE(window->content()->minimumSize(), QSize(64, 64));
        QCOMPARE(window->GradientCanvas1->geometry(), QRect(0, 0, 614, 24));
        QCOMPARE(window->CCHTMLPreview1->geometry(), QRect(0, 24, 614, 407));
        // The viewer's position is relative to its surrounding control, which itself starts 24
        // pixels down, so the viewer sits at (0, 0) with the same size.
        QCOMPARE(window->CCHTMLPreview1->HTMLPreview1()->geometry(), QRect(0, 0, 614, 407));
        QCOMPARE(window->txtStatus->geometry(), QRect(10, 428, 573, 20));
        QCOMPARE(window->txtStatus->text(), QString());

        // The flexible space takes an index like a button does, so "Reload" is number 2 and not 1.
        // The Pressbutton(2) calls in later tests rely on this order.
        const GradientCanvas& bar = *window->GradientCanvas1;
        QCOMPARE(bar.Count(), 3);
        QCOMPARE(bar.Button(0)->Caption, QStringLiteral("Close Preview"));
        QCOMPARE(bar.Button(0)->Tag.toString(), QStringLiteral("Close Preview"));
        QVERIFY(bar.Button(0)->IsAquaButton);
        QCOMPARE(bar.Button(1)->Caption, QStringLiteral(" "));
        QVERIFY(bar.Button(1)->IsFlexSpace);
        QCOMPARE(bar.Button(2)->Caption, QStringLiteral("Reload"));
        QCOMPARE(bar.Button(2)->Tag.toString(), QStringLiteral("Reload"));
        QVERIFY(bar.Button(2)->IsAquaButton);
        // "Close Preview" at the left end of the bar, "Reload" at the right end.
        QCOMPARE(bar.IsOnButton(3, 12), 0);
        // 595 lies 19 pixels in from the right end of the 614 pixel bar.
        QCOMPARE(bar.IsOnButton(595, 12), 2);

        QCOMPARE(mViewers->loadedPaths, QStringList { page.absoluteFilePath() });
        QCOMPARE(window->file(), page);
    }

    // Top and left are judged separately: 0 and above is applied, -1 and below leaves that axis to
    // the platform. With top -1 and left 130 the window goes to x 130 and keeps the platform's y.
    // Width and height are also limited one by one to the range 64 to 32000, so 10 by -5 becomes
    // 64 by 64, and INT_MAX by 500 becomes 32000 by 500.
    void storedGeometry_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("topApplied");
        QTest::addColumn<bool>("leftApplied");
        QTest::addColumn<QSize>("size");
        QTest::newRow("nothing stored")
            << kNotStored << kNotStored << kNotStored << kNotStored << false << false << QSize(614, 445);
        QTest::newRow("top and left 0") << 0 << 0 << kNotStored << kNotStored << true << true << QSize(614, 445);
        QTest::newRow("top -1") << -1 << 130 << kNotStored << kNotStored << false << true << QSize(614, 445);
        QTest::newRow("left -1") << 140 << -1 << kNotStored << kNotStored << true << false << QSize(614, 445);
        QTest::newRow("below -1") << -20 << -2 << kNotStored << kNotStored << false << false << QSize(614, 445);
        QTest::newRow("size") << 70 << 80 << 300 << 200 << true << true << QSize(300, 200);
        QTest::newRow("size below the minimum")
            << kNotStored << kNotStored << 10 << -5 << false << false << QSize(64, 64);
        QTest::newRow("size above the maximum")
            << kNotStored << kNotStored << INT_MAX << 500 << false << false << QSize(32000, 500);
    }

    void storedGeometry()
    {
        QFETCH(int, top);
        QFETCH(int, left);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, topApplied);
        QFETCH(bool, leftApplied);
        QFETCH(QSize, size);
        // Where the platform puts a preview of its own accord.
        const QPoint placed = shownPreview(writePage(QStringLiteral("page.html"), "<html></html>"))->pos();
        // Deleted rather than closed, because closing writes the geometry to the preferences and
        // the rows without a stored value need those keys absent. The next shownPreview() then
        // builds a new window, which takes up the values stored below.
        delete WNDPreview::existing();

        // Keys are read without regard to case.
        store(Settings::Preview_Top.name().toUpper(), top);
        store(Settings::Preview_Left.name().toLower(), left);
        store(Settings::Preview_Width.name().toLower(), width);
        store(Settings::Preview_Height.name().toUpper(), height);
        WNDPreview* window = shownPreview(writePage(QStringLiteral("page.html"), "<html></html>"));
        QCOMPARE(window->pos(), QPoint(leftApplied ? left : placed.x(), topApplied ? top : placed.y()));
        // The offscreen platform places new windows at (0, 0): a stored 0 shows as a position set by the program.
        QCOMPARE(window->testAttribute(Qt::WA_Moved), topApplied || leftApplied);
        QCOMPARE(window->content()->size(), size);
    }

    // A place stored on a larger screen would leave the window partly off this one.
    void aStoredPlaceOffTheScreenIsBroughtInside()
    {
        store(Settings::Preview_Top.name(), 5000);
        store(Settings::Preview_Left.name(), 7000);
        WNDPreview* window = shownPreview(writePage(QStringLiteral("page.html"), "<html></html>"));
        const QRect available = window->screen()->availableGeometry();
        // The frame is checked, not just the content, so the title bar and borders have to fit
        // too. The size compared next stays at the default: the window is moved inside, not
        // shrunk.
        QVERIFY(available.contains(window->frameGeometry()));
        QCOMPARE(window->content()->size(), QSize(614, 445));
    }

    // A string that looks like a number is not converted. "300" and "30" are ignored as if nothing
    // were stored, so the width stays 614 and the platform chooses the position.
    void geometryOfAnotherTypeFallsBack()
    {
        const QPoint placed = shownPreview(writePage(QStringLiteral("page.html"), "<html></html>"))->pos();
        delete WNDPreview::existing();
        Preferences::setStringValue(Settings::Preview_Width.name(), QStringLiteral("300"));
        Preferences::setStringValue(Settings::Preview_Top.name(), QStringLiteral("30"));
        WNDPreview* window = shownPreview(writePage(QStringLiteral("page.html"), "<html></html>"));
        QCOMPARE(window->content()->size(), QSize(614, 445));
        QCOMPARE(window->pos(), placed);
        QVERIFY(!window->testAttribute(Qt::WA_Moved));
    }

    void geometryComesBackAfterClosing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close box") << QStringLiteral("close box");
        QTest::newRow("Close Preview") << QStringLiteral("Close Preview");
        QTest::newRow("File > Close") << QStringLiteral("File > Close");
        QTest::newRow("ShowMe without a file") << QStringLiteral("ShowMe");
    }

    // Whichever way the window is closed, its geometry must reach the preferences and come back in
    // a new window. The final count of two viewers shows that the second preview was built afresh
    // and did not just reuse the first window with its geometry intact.
    void geometryComesBackAfterClosing()
    {
        QFETCH(QString, how);
        const QFileInfo page = writePage(QStringLiteral("page.html"), "<html></html>");
        WNDPreview* window = shownPreview(page);
        window->move(57, 61);
        window->setContentSize(QSize(400, 300));
        // The resize reaches the content through the event loop, so the size is polled. Closing
        // before it has settled could store the old size.
        QTRY_COMPARE(window->content()->size(), QSize(400, 300));

        if (how == u"close box")
            QVERIFY(window->close());
        else if (how == u"Close Preview")
            window->GradientCanvas1->Pressbutton(0);
        else if (how == u"File > Close")
            QCOMPARE(window->_FileClose_Action(), false);
        else
            window->ShowMe(QFileInfo());
        // From here the old pointer is invalid. The deletion also has to be finished before the
        // page is shown again, or the old window could be picked up instead of a new one.
        QVERIFY(closedForGood());

        // The move was to x 57, y 61, so top holds 61 and left 57; swapped axes would show here.
        // The fallback of -1 for width and height makes a missing key fail instead of passing as
        // some default.
        QCOMPARE(Settings::Preview_Top.value(), 61);
        QCOMPARE(Settings::Preview_Left.value(), 57);
        QCOMPARE(TestSupport::storedOr(Settings::Preview_Width, -1), 400);
        QCOMPARE(TestSupport::storedOr(Settings::Preview_Height, -1), 300);

        window = shownPreview(page);
        QCOMPARE(contentRect(*window), QRect(57, 61, 400, 300));
        QCOMPARE(mViewers->made, 2);
    }

    // instance() has already created the window when ShowMe finds it has no file, so the window
    // must be closed and deleted again, without a load reaching the viewer.
    void showMeWithoutFileLeavesNoWindow()
    {
        WNDPreview::instance()->ShowMe(QFileInfo());
        QVERIFY(closedForGood());
        QVERIFY(mViewers->loadedPaths.isEmpty());
    }

    // The same path is rewritten between the two loads. Comparing paths alone could not show that
    // the file was read again; the logged texts "one" and "two" do.
    void reloadReadsTheFileAgain()
    {
        const QFileInfo page = writePage(QStringLiteral("page.html"), "one");
        WNDPreview* window = shownPreview(page);
        writePage(QStringLiteral("page.html"), "two");
        window->GradientCanvas1->Pressbutton(2);
        QCOMPARE(mViewers->loadedPaths, QStringList(2, page.absoluteFilePath()));
        QCOMPARE(mViewers->loadedTexts, (QList<QByteArray> { "one", "two" }));
        QVERIFY(window->isVisible());
    }

    void reloadShowsTheLastPreviewNotTheDocument()
    {
        // Makes the preview window the receiver of pages from MapExport::Preview(), which the test
        // calls directly here without going through the menu.
        WNDPreview::installAsPagePreview();
        DrawingCanvas canvas;
        fillMap(canvas, QStringLiteral("FirstMap"));
        QVERIFY(MapExport::Preview(canvas));
        QPointer<WNDPreview> window = WNDPreview::existing();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->file(), PreviewFolder::pageFile());

        // A change to the document without a new preview: Reload shows the page as it was written.
        canvas.SetName(QStringLiteral("SecondMap"));
        // Only the canvas has changed its name at this point. The page on disk still says
        // "FirstMap", and Reload goes back to that file without asking for a new export.
        window->GradientCanvas1->Pressbutton(2);
        QCOMPARE(mViewers->loadedTexts.size(), 2);
        QVERIFY(mViewers->loadedTexts.at(1).contains("FirstMap"));
        QVERIFY(!mViewers->loadedTexts.at(1).contains("SecondMap"));

        // A new preview writes the same file again and loads it into the same window.
        QVERIFY(MapExport::Preview(canvas));
        QCOMPARE(WNDPreview::existing(), window.data());
        QCOMPARE(mViewers->made, 1);
        // Three loads of one path: the first preview, Reload, and the second preview.
        QCOMPARE(mViewers->loadedPaths, QStringList(3, PreviewFolder::pageFile().absoluteFilePath()));
        QVERIFY(mViewers->loadedTexts.at(2).contains("SecondMap"));
    }

    // The second page goes into the window already open, and Reload must follow it. The expected
    // loads are first, second, second; a window that held on to its original file would end with
    // first again.
    void anotherPageReplacesTheFile()
    {
        const QFileInfo first = writePage(QStringLiteral("first.html"), "1");
        const QFileInfo second = writePage(QStringLiteral("second.html"), "2");
        WNDPreview* window = shownPreview(first);
        QCOMPARE(shownPreview(second), window);
        window->GradientCanvas1->Pressbutton(2);
        QCOMPARE(mViewers->loadedPaths,
            (QStringList { first.absoluteFilePath(), second.absoluteFilePath(), second.absoluteFilePath() }));
        QCOMPARE(mViewers->made, 1);
    }

    // The positions assume the default bar width of 614. The load made on opening is counted too,
    // so 1 means the click loaded nothing and 2 means it reloaded. 613 is the last pixel column of
    // the bar, still inside it but past the right edge of "Reload".
    void barClicks_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("loads");
        QTest::addColumn<bool>("open");
        QTest::newRow("Close Preview") << 20 << 1 << false;
        QTest::newRow("flexible space") << 300 << 1 << true;
        QTest::newRow("Reload") << 600 << 2 << true;
        QTest::newRow("bar end beyond the buttons") << 613 << 1 << true;
    }

    void barClicks()
    {
        QFETCH(int, x);
        QFETCH(int, loads);
        QFETCH(bool, open);
        WNDPreview* window = shownPreview(writePage(QStringLiteral("page.html"), "<html></html>"));
        clickBarAt(*window, x);
        QCOMPARE(mViewers->loadedPaths.size(), loads);
        // closedForGood() has to run whether or not the window should stay open, since it also
        // carries out the pending deletion. A plain visibility check would touch a pointer that
        // may no longer be valid.
        QCOMPARE(!closedForGood(), open);
    }

    // hover() plays the viewer reporting the link under the mouse. An empty string stands for
    // leaving the link and must clear the line, or the last address would stay in view.
    void statusLineShowsTheHoveredLink()
    {
        WNDPreview* window = shownPreview(writePage(QStringLiteral("page.html"), "<html></html>"));
        viewerOf(*window).hover(QStringLiteral("file:///somewhere/rect.html"));
        QCOMPARE(window->txtStatus->text(), QStringLiteral("file:///somewhere/rect.html"));
        viewerOf(*window).hover(QString());
        QCOMPARE(window->txtStatus->text(), QString());
    }

    void resizingKeepsTheLocks_data()
    {
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("size");
        QTest::newRow("larger") << QSize(800, 600) << QSize(800, 600);
        QTest::newRow("smallest") << QSize(1, 1) << QSize(64, 64);
    }

    void resizingKeepsTheLocks()
    {
        QFETCH(QSize, asked);
        QFETCH(QSize, size);
        WNDPreview* window = shownPreview(writePage(QStringLiteral("page.html"), "<html></html>"));
        window->setContentSize(asked);
        // Polled because the resize is not immediate. A request for 1 by 1 settles at the minimum
        // of 64 by 64.
        QTRY_COMPARE(window->content()->size(), size);
        const int w = size.width();
        const int h = size.height();
        // The bar keeps its height and follows the width, the viewer takes up changes in both
        // directions, and the status line follows the bottom edge. At 800 by 600 the viewer is 562
        // high and the status line is at y 583 with width 759. At 64 by 64 these become 26, 47 and
        // 23. The default size gives 407, 428 and 573 by the same sums.
        QCOMPARE(window->GradientCanvas1->geometry(), QRect(0, 0, w, 24));
        QCOMPARE(window->CCHTMLPreview1->geometry(), QRect(0, 24, w, h - 38));
        QCOMPARE(window->CCHTMLPreview1->HTMLPreview1()->size(), QSize(w, h - 38));
        QCOMPARE(window->txtStatus->geometry(), QRect(10, h - 17, w - 41, 20));
        // "Reload" follows the right edge while there is room for both buttons.
        if (w >= 400)
            QCOMPARE(window->GradientCanvas1->IsOnButton(w - 20, 12), 2);
    }

    void fileCloseClosesThePreviewNotTheDocument()
    {
        TestSupport::installDocumentMenus();
        TestSupport::installDrawWindowStandIns(mDrawLog);
        QPointer<WNDDrawWindow> document = TestSupport::newShownWindow();
        QVERIFY(showActive(document));
        WNDPreview* window = shownPreview(writePage(QStringLiteral("page.html"), "<html></html>"));
        // The preview has to be the active window before the command is sent, because File > Close
        // acts on the window in front and the document was active until now.
        QVERIFY(showActive(window));

        MenuModel& model = Service<MenuModel>::get();
        model.dispatch(model.Child(QStringLiteral("FileClose")));
        QVERIFY(closedForGood());
        QVERIFY(document && document->isVisible());
        // The cleanup after a test deletes only the preview, so the document is removed here.
        delete document;
    }

    // Follows the whole path of the command: the menu item reaches the active document, its map is
    // written to the page file in the preview folder, and the preview window loads that file. The
    // map name found in the loaded text ties the two ends together.
    void filePreviewShowsTheMap()
    {
        TestSupport::installDocumentMenus();
        TestSupport::installDrawWindowStandIns(mDrawLog);
        WNDPreview::installAsPagePreview();
        QPointer<WNDDrawWindow> document = TestSupport::newShownWindow();
        TestSupport::giveMapPicture(*document, QSize(200, 120));
        document->canvas()->SetName(QStringLiteral("PreviewedMap"));
        QVERIFY(showActive(document));

        MenuModel& model = Service<MenuModel>::get();
        model.dispatch(model.Child(QStringLiteral("FilePreview")));
        WNDPreview* window = WNDPreview::existing();
        QVERIFY(window && window->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->content()->size(), QSize(614, 445));
        QCOMPARE(mViewers->loadedPaths, QStringList { PreviewFolder::pageFile().absoluteFilePath() });
        QVERIFY(mViewers->loadedTexts.at(0).contains("PreviewedMap"));
        delete document;
    }

    void editItemsActOnThePage_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("command");
        QTest::newRow("copy") << QStringLiteral("EditCopy") << int(HTMLPreview::EditCommand::Copy);
        QTest::newRow("paste") << QStringLiteral("EditPaste") << int(HTMLPreview::EditCommand::Paste);
        QTest::newRow("select all") << QStringLiteral("EditSelectAll") << int(HTMLPreview::EditCommand::SelectAll);
        QTest::newRow("cut") << QStringLiteral("EditCut") << int(HTMLPreview::EditCommand::Cut);
        QTest::newRow("clear") << QStringLiteral("EditClear") << int(HTMLPreview::EditCommand::Clear);
    }

    // No document window is opened, so the items can only be enabled on behalf of the preview. The
    // enabling pass runs once the preview is active and before the items are read, since their
    // state depends on the window in front. The log must then hold exactly one command, which
    // rules out a second delivery.
    void editItemsActOnThePage()
    {
        QFETCH(QString, item);
        QFETCH(int, command);
        TestSupport::installDocumentMenus();
        WNDPreview* window = shownPreview(writePage(QStringLiteral("page.html"), "<html></html>"));
        QVERIFY(showActive(window));
        MenuModel& model = Service<MenuModel>::get();
        model.runEnablingPass();
        QVERIFY(model.Child(item)->Enabled());
        QVERIFY(model.dispatch(model.Child(item)));
        QCOMPARE(mViewers->commands, QList<HTMLPreview::EditCommand> { HTMLPreview::EditCommand(command) });
    }

    void withoutTheEngineModuleThePreviewSaysSo_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("reason");
        // The empty module adds no second path, so the loader has just the file that does not
        // exist and the message gives the system's reason.
        QTest::newRow("missing") << QString() << QStringLiteral("No such file or directory");
        // A library that loads but is not the module: Qt's own core library, which has no module entry.
        QTest::newRow("not the module")
            << QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6")
            << QStringLiteral("is not a web engine module of this version");
    }

    void withoutTheEngineModuleThePreviewSaysSo()
    {
        QFETCH(QString, module);
        QFETCH(QString, reason);
        // The folder "missing" is not created in the temporary directory, so this first path fails
        // to load in both rows.
        QStringList paths { mDir->filePath(QStringLiteral("missing/libplotweave_webengine.so")) };
        if (!module.isEmpty())
            paths.append(module);
        // Replaces the stub maker from initTest. This has to come before shownPreview(), because
        // the viewer is made along with the window.
        Service<HTMLPreviewMaker>::install(HTMLPreviewWebEngine::makerFrom(paths));
        TestSupport::installDocumentMenus();
        WNDPreview* window = shownPreview(writePage(QStringLiteral("page.html"), "<html></html>"));
        // The cast yields null if the stub was used after all, so the check below also proves that
        // the installed maker was the one called.
        auto* viewer = qobject_cast<HTMLPreviewWebEngine*>(window->CCHTMLPreview1->HTMLPreview1());
        QVERIFY(viewer);
        QVERIFY(!viewer->view());
        const QString text = viewer->errorText();
        QVERIFY2(text.startsWith(QStringLiteral("The preview cannot show the page: its web engine module")),
            qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
        auto* label = window->findChild<QLabel*>(QStringLiteral("WebEngineError"));
        QVERIFY(label && label->isVisible());
        QCOMPARE(label->text(), text);
        // The message takes the whole area of the page, so no empty viewer shows beside it.
        QCOMPARE(label->size(), window->CCHTMLPreview1->size());

        // Reload and the Edit items find no page and do nothing.
        clickBarAt(*window, 600);
        QVERIFY(showActive(window));
        MenuModel& model = Service<MenuModel>::get();
        model.runEnablingPass();
        // The command still counts as handled although there is no page to act on. The window must
        // then remain open, which is checked last.
        QVERIFY(model.dispatch(model.Child(QStringLiteral("EditSelectAll"))));
        QVERIFY(window->isVisible());
    }
};

// The .moc file is included after this because the Q_OBJECT class is declared in a source file and
// not in a header; without it the class would lack its meta-object and the tests could not be
// found or linked.
PW_TEST_MAIN(tst_WNDPreview)
#include "tst_WNDPreview.moc"
