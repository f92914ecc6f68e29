// The map window's tool strip: the buttons it opens with, choosing tools by click and by the hidden tool
// buttons, clicks that must change nothing, and the two map kinds with their tips.
#include "core/Settings.h"
#include "docwindow/BBSelectTool.h"
#include "support/CanvasMouse.h"
#include "support/DrawWindowFixture.h"
#include "support/TestMain.h"

using namespace TestSupport;

// Each test works on a window of its own, handed out by initTest together with the log and given
// back in cleanupTest, so no tool or map kind chosen in one test carries over. A test clicks the
// strip by position and then reads the result from three places that have to agree: the pressed
// captions, the canvas and the recorded calls.
class tst_DrawWindowTools : public TestSupport::TestCase {
    Q_OBJECT
private:
    DrawWindowLog log;
    // A QPointer turns null by itself once the window is destroyed, so it can't keep pointing at a
    // deleted window between tests.
    QPointer<WNDDrawWindow> window;

    // A point on the strip button at the position.
    QPoint onButton(int position) const
    {
        // Walks along the middle row from the left until the strip's own hit test reports the
        // position, so the tests hold no pixel layout of their own. The result lies 2 pixels right
        // of the first hit, clear of the button's edge.
        const GradientCanvas& strip = *window->toolStrip();
        for (int x = 0; x < strip.width(); ++x) {
            if (strip.IsOnButton(x, strip.height() / 2) == position)
                return QPoint(x + 2, strip.height() / 2);
        }
        // A position that has no column ends the whole run here, since no point could be returned
        // that a click would make sense on.
        qFatal("no point on strip button %d", position);
    }
    void clickStrip(int position) { CanvasMouse(window->toolStrip()).click(onButton(position)); }

protected:
    void initTest() override { window = startDrawWindowTest(log); }

    void cleanupTest() override { endDrawWindowTest(window); }

private Q_SLOTS:
    void stripOpensWithTheTableButtons()
    {
        const GradientCanvas& strip = *window->toolStrip();
        // Separators and the flexible space count as items too, which is why Rectangle is at
        // position 2 and Effects Map at 8.
        QCOMPARE(strip.Count(), 9);
        QStringList captions;
        QStringList tags;
        for (int i = 0; i < strip.Count(); ++i) {
            captions << strip.Button(i)->Caption;
            tags << strip.Button(i)->Tag.toString();
        }
        QCOMPARE(captions,
            QStringList(
                { "Select Tool", "-", "Rectangle", "Circle", "Polygon", "-", " ", "Simple Map", "Effects Map" }));
        // The tags of the drawing buttons are the names that GetCurrentTool gives back once they
        // are chosen. Select Tool has an empty tag, and the selection tool is likewise the empty
        // name.
        QCOMPARE(tags, QStringList({ "", "", "RECT", "CIRC", "POLY", "", "", "HTML", "CSS" }));
        QVERIFY(strip.Button(6)->IsFlexSpace);
        QVERIFY(strip.Button(7)->Sticky && strip.Button(7)->IsAquaButton);
        QVERIFY(strip.Button(8)->Sticky && strip.Button(8)->IsAquaButton);
        QVERIFY(!strip.Button(2)->Sticky && strip.Button(2)->Toggle);
        // Two captions are down at once because the strip holds two independent choices, one among
        // the tools and one among the map kinds.
        QCOMPARE(pressedStripButtons(strip), QStringLiteral("Select Tool|Simple Map"));
        QCOMPARE(window->canvas()->imageMapType(), 0);
    }

    // The clicks are strip positions counted from 0, separators included. The pressed column names
    // the map kind as well, so a tool click that released Simple Map would fail the row.
    void clickingAToolMakesItTheOnlyPressedTool_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("tool");

        QTest::newRow("rectangle") << QList<int> { 2 } << "Rectangle|Simple Map"
                                   << "RECT";
        QTest::newRow("circle after polygon") << QList<int> { 4, 3 } << "Circle|Simple Map"
                                              << "CIRC";
        QTest::newRow("selection again") << QList<int> { 2, 0 } << "Select Tool|Simple Map"
                                         << "";
        // The drawing buttons are toggles, yet a second click on the one that is down must not
        // release it, or no tool would be left pressed.
        QTest::newRow("the tool already down") << QList<int> { 2, 2 } << "Rectangle|Simple Map"
                                               << "RECT";
        QTest::newRow("a separator") << QList<int> { 2, 1 } << "Rectangle|Simple Map"
                                     << "RECT";
        // Starts from the opening state, so it shows that a separator click leaves the selection
        // tool in place too.
        QTest::newRow("the other separator") << QList<int> { 5 } << "Select Tool|Simple Map"
                                             << "";
        QTest::newRow("the flexible space") << QList<int> { 3, 6 } << "Circle|Simple Map"
                                            << "CIRC";
    }
    void clickingAToolMakesItTheOnlyPressedTool()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(QString, pressed);
        QFETCH(QString, tool);
        for (int position : clicks)
            clickStrip(position);
        QCOMPARE(pressedStripButtons(*window->toolStrip()), pressed);
        QCOMPARE(window->canvas()->GetCurrentTool(), tool);
        // Tools are no content change.
        QVERIFY(!window->Modified());
        // The log stays empty because choosing a tool shows no tip, unlike a click on a map kind.
        QCOMPARE(log.calls, QStringList());
    }

    void stripButtonsKeepTheirPlaceWhenTheToolChanges()
    {
        // A window of its own, so that the strip's very first paint is the one compared.
        QPointer<WNDDrawWindow> fresh = new WNDDrawWindow;
        // Constructor() is a separate call that has to come between creating the window and
        // showing it.
        fresh->Constructor();
        fresh->show();
        GradientCanvas& strip = *fresh->toolStrip();
        const int y = strip.height() / 2;
        // Where each item's hit area starts.
        const auto lefts = [&] {
            // Entry i becomes the first column of item i: a column is added as soon as the hit
            // test reports a position the list has not reached. Column 0 on item 0 gives one
            // entry, and nothing more is added until item 1 is reported. An item without any
            // column would take the start of the next one, so the later entries keep their index.
            QList<int> found;
            for (int x = 0; x < strip.width(); ++x)
                if (found.size() <= strip.IsOnButton(x, y))
                    found.append(x);
            return found;
        };
        // Measured and grabbed before the click. The lambda captures the strip by reference, so
        // calling it again later reads the layout as it is then.
        const QList<int> before = lefts();
        const QImage first = strip.grab().toImage();

        // Aims by the measured starts because onButton looks at the fixture's window, not at this
        // one.
        CanvasMouse(&strip).click(QPoint(before.at(WNDDrawWindow::kRectangleTool) + 2, y));
        QCOMPARE(pressedStripButtons(strip), QStringLiteral("Rectangle|Simple Map"));
        const QImage after = strip.grab().toImage();
        // Hit areas and painting are checked apart: a button could be drawn in a new place while
        // its hit area stays, or the other way round.
        QCOMPARE(lefts(), before);
        // The map-kind buttons, right of the flexible space, are painted exactly where they were.
        const QRect mapKinds(before.at(WNDDrawWindow::kSimpleMapButton), 0,
            strip.width() - before.at(WNDDrawWindow::kSimpleMapButton), strip.height());
        QCOMPARE(after.copy(mapKinds), first.copy(mapKinds));
        // "Effects Map" keeps clear of the window's edge: the last columns show only the bar's gradient.
        for (int row = 0; row < after.height(); ++row)
            for (int x = after.width() - 8; x < after.width(); ++x)
                QCOMPARE(after.pixel(x, row), after.pixel(after.width() - 1, row));
        // cleanupTest ends only the fixture's window, so this one is deleted here.
        delete fresh;
    }

    void theChosenToolDraws()
    {
        // The canvas gets its picture before the drag, so there is something to draw the map on.
        giveMapPicture(*window);
        clickStrip(WNDDrawWindow::kRectangleTool);
        CanvasMouse(window->canvas()).pressDragRelease(QPoint(20, 20), { QPoint(60, 50), QPoint(120, 90) });
        QCOMPARE(int(window->canvas()->shapes().size()), 1);
        // The shape's type is the same text as the tag of the button that was clicked.
        QCOMPARE(window->canvas()->shapes()[0]->ShapeType(), QStringLiteral("RECT"));
    }

    void aPressReleasedOutsideItsButtonChoosesNoTool()
    {
        // One mouse does both halves, so the strip sees a single press that began on Rectangle and
        // ended on Polygon. Neither of the two may be chosen.
        CanvasMouse mouse(window->toolStrip());
        mouse.press(onButton(WNDDrawWindow::kRectangleTool));
        mouse.release(onButton(WNDDrawWindow::kPolygonTool));
        QCOMPARE(window->canvas()->GetCurrentTool(), QString());
        QVERIFY(!window->Modified());
    }

    void theHiddenSelectionButtonReturnsToSelection()
    {
        // Polygon is chosen first, as the window opens with the selection tool and Push would
        // otherwise have nothing to change.
        clickStrip(WNDDrawWindow::kPolygonTool);
        window->toolButtons()[0]->Push();
        QCOMPARE(pressedStripButtons(*window->toolStrip()), QStringLiteral("Select Tool|Simple Map"));
        QCOMPARE(window->canvas()->GetCurrentTool(), QString());
    }

    // The tips column is the exact list of calls expected in the log, in order. Effects Map
    // (position 8) asks for tip 1 and Simple Map (position 7) for tip 2.
    void mapKindButtons_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<int>("hiddenTip"); // the tip turned off, 0 for none
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QStringList>("tips");

        QTest::newRow("effects")
            << QList<int> { 8 } << 0 << 1 << "Select Tool|Effects Map" << QStringList { "ShowTip(1,1)" };
        QTest::newRow("effects, tip 1 hidden")
            << QList<int> { 8 } << 1 << 1 << "Select Tool|Effects Map" << QStringList();
        QTest::newRow("back to simple") << QList<int> { 8, 7 } << 0 << 0 << "Select Tool|Simple Map"
                                        << QStringList { "ShowTip(1,1)", "ShowTip(2,1)" };
        // A click on the kind that is already current still counts: the tip is shown and, as the
        // test checks for every row, the window is modified.
        QTest::newRow("simple again, already current")
            << QList<int> { 7 } << 0 << 0 << "Select Tool|Simple Map" << QStringList { "ShowTip(2,1)" };
        QTest::newRow("simple, tip 2 hidden")
            << QList<int> { 7 } << 2 << 0 << "Select Tool|Simple Map" << QStringList();
    }
    void mapKindButtons()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(int, hiddenTip);
        QFETCH(int, kind);
        QFETCH(QString, pressed);
        QFETCH(QStringList, tips);
        // Has to be set before the clicks, since the tip is shown or left out while the click is
        // handled.
        if (hiddenTip != 0)
            Settings::HideTip(hiddenTip).set(true);
        for (int position : clicks)
            clickStrip(position);
        QCOMPARE(window->canvas()->imageMapType(), kind);
        QCOMPARE(pressedStripButtons(*window->toolStrip()), pressed);
        QCOMPARE(log.calls, tips);
        QVERIFY(window->Modified());
        // A map kind click marks the window modified but leaves no undo step behind.
        QCOMPARE(window->uMgr()->actions().size(), size_t(0));
    }

    void effectsMapForgetsAnOpenedPage()
    {
        // Both values are set by hand so that the click has something to clear. A QFileInfo only
        // holds the path, so no such file needs to exist.
        window->setFile(QFileInfo(QStringLiteral("/tmp/page.html")));
        window->canvas()->setHtmlMapOpened(true);
        clickStrip(WNDDrawWindow::kEffectsMapButton);
        QVERIFY(window->File().filePath().isEmpty());
        QVERIFY(!window->canvas()->htmlMapOpened());
        // Simple again brings nothing back.
        clickStrip(WNDDrawWindow::kSimpleMapButton);
        QVERIFY(window->File().filePath().isEmpty());
        QVERIFY(!window->canvas()->htmlMapOpened());
    }
};

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// here, after the class.
PW_TEST_MAIN(tst_DrawWindowTools)
#include "tst_DrawWindowTools.moc"
