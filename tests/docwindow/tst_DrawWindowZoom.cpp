// The map window's zoom controls: the label's pop-up of levels, where it opens, what a choice and a
// dismissal do, the hidden zoom button, and the keyboard zoom's caption; and that zooming is only a way
// of looking, which never moves a shape, while an edit at any zoom lands on a picture pixel.
#include "canvas/CNVZoomButton.h"
#include "controls/rulers/GraphicRuler.h"
#include "controls/rulers/RulerCanvas.h"
#include "framework/MenuModel.h"
#include "support/CanvasMouse.h"
#include "support/DrawWindowFixture.h"
#include "support/Shapes.h"
#include "support/TestMain.h"
#include "undo/UndoStack.h"

#include <QMenu>
#include <QPushButton>

using namespace TestSupport;

// The levels come from the installed menu model, a queued answer stands in for the user's choice
// in the pop-up, and the result is read from the canvas, the label and the rulers. The later tests
// compare shapes as text before and after zooming, so a change of a single pixel shows.
class tst_DrawWindowZoom : public TestSupport::TestCase {
    Q_OBJECT
private:
    DrawWindowLog log;
    QPointer<WNDDrawWindow> window;

    // Worked out from the label's present place at each call, because resizing the window can move
    // the label. The pop-up is expected at the label's left edge, 5 pixels below its bottom, in
    // screen coordinates.
    QPoint belowTheLabel() const
    {
        const QWidget* label = window->zoomButton();
        return window->content()->mapToGlobal(QPoint(label->x(), label->y() + label->height() + 5));
    }

    // A View > Zoom holding these levels, which the label then offers.
    static void offerLevels(const QStringList& captions)
    {
        auto model = std::make_unique<MenuModel>();
        auto view = std::make_unique<MenuItem>(QStringLiteral("View"));
        view->setName(QStringLiteral("ViewMenu"));
        // Append takes over the item and gives back a plain pointer, which is needed because view
        // is empty after the move.
        MenuItem* menu = model->bar().Append(std::move(view));
        for (const QString& caption : captions) {
            auto level = std::make_unique<MenuItem>(caption);
            level->setName(QStringLiteral("ViewZoomOption"));
            // The count before the append is the new level's index, so the first level gets 0. The
            // same holds for the answers, which pick a level by its row.
            level->setIndex(int32_t(menu->Count()));
            menu->Append(std::move(level));
        }
        Service<MenuModel>::install(std::move(model));
    }
    // Levels at which coordinates seldom come out whole: 7 at 33% is 2.31, and at 5% it is 0.35.
    // The order matters, because zoomTo uses a level's place in this list as the answer.
    static QStringList awkwardLevels() { return { "5%", "25%", "33%", "75%", "100%", "800%" }; }
    // Chooses the level from the label's pop-up, as the user does.
    void zoomTo(const QString& level)
    {
        // The answer must be queued before the press, as the pop-up takes it while the press is
        // handled. It is a row of awkwardLevels(), so offerLevels has to have installed that same
        // list: "75%" is row 3 here but row 2 in the standard menu. A level not in the list gives
        // -1, which means a dismissal, and the caption check then fails.
        dialogs().menuAnswers.enqueue(int(awkwardLevels().indexOf(level)));
        CanvasMouse(window->zoomButton()).press(QPoint(10, 5));
        QCOMPARE(window->zoomButton()->Caption(), level);
    }
    void addShape(const std::shared_ptr<sItem>& shape)
    {
        // The shape is in the canvas's list before the signal goes out, so whoever listens to
        // ShapeAdded already finds it there.
        window->canvas()->appendShape(shape);
        Q_EMIT window->canvas()->ShapeAdded(shape);
    }
    // The index follows the order in which shapes were added, starting at 0.
    QString pointsOf(int index) const { return window->canvas()->shapes().at(size_t(index))->GetPointsForXML(); }

protected:
    void initTest() override { window = startDrawWindowTest(log); }

    void cleanupTest() override { endDrawWindowTest(window); }

private Q_SLOTS:
    // The answer is a row of the eleven standard levels, so 0 is 25%, 3 is 100% and 10 is 800%,
    // and -1 dismisses the pop-up. An empty QSize() means the window is not resized.
    void pressingTheLabelPopsTheLevels_data()
    {
        QTest::addColumn<QSize>("grownBy");
        QTest::addColumn<int>("answer");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QString>("caption");

        QTest::newRow("800%") << QSize() << 10 << 8.0 << "800%";
        QTest::newRow("25%") << QSize() << 0 << 0.25 << "25%";
        QTest::newRow("the current level") << QSize() << 3 << 1.0 << "100%";
        QTest::newRow("dismissed") << QSize() << -1 << 1.0 << "100%";
        QTest::newRow("800% after growing") << QSize(100, 50) << 10 << 8.0 << "800%";
    }
    void pressingTheLabelPopsTheLevels()
    {
        QFETCH(QSize, grownBy);
        QFETCH(int, answer);
        QFETCH(double, zoom);
        QFETCH(QString, caption);
        // A default QSize is -1 by -1 and so not valid. After a real resize the pending events are
        // run first, so that the label has its new place before the press.
        if (grownBy.isValid()) {
            window->resize(window->size() + grownBy);
            QCoreApplication::processEvents();
        }
        // Kept to tell afterwards whether the ruler is still the same object or a new one.
        const auto rulerBefore = window->topRulerCanvas()->ruler();
        dialogs().menuAnswers.enqueue(answer);
        CanvasMouse(window->zoomButton()).press(QPoint(10, 5));

        QCOMPARE(dialogs().menus.size(), 1);
        QStringList levels;
        QStringList checked;
        for (const MenuEntry& entry : dialogs().menus[0]) {
            levels << entry.text;
            if (entry.checked)
                checked << entry.text;
        }
        QCOMPARE(levels,
            QStringList({ "25%", "50%", "75%", "100%", "125%", "150%", "175%", "200%", "300%", "400%", "800%" }));
        // The entries were recorded when the pop-up opened, so the check mark is on the level
        // before the choice, 100% in every row.
        QCOMPARE(checked, QStringList({ "100%" }));
        QCOMPARE(dialogs().menuPositions[0], belowTheLabel());

        QCOMPARE(window->canvas()->zoom(), zoom);
        QCOMPARE(window->zoomButton()->Caption(), caption);
        QCOMPARE(window->topRulerCanvas()->ruler()->scale, zoom);
        // A choice rebuilds the rulers, a dismissal leaves them.
        QCOMPARE(window->topRulerCanvas()->ruler() == rulerBefore, answer < 0);
        QVERIFY(!window->Modified());
    }

    void theLevelsAreThoseOfTheViewZoomMenu()
    {
        auto model = std::make_unique<MenuModel>();
        auto view = std::make_unique<MenuItem>(QStringLiteral("View"));
        view->setName(QStringLiteral("ViewMenu"));
        MenuItem* menu = model->bar().Append(std::move(view));
        // 60% and 250% are not among the standard levels, so a pop-up that ignored the menu could
        // not pass.
        for (const char* caption : { "25%", "60%", "250%" }) {
            auto level = std::make_unique<MenuItem>(QString::fromLatin1(caption));
            level->setName(QStringLiteral("ViewZoomOption"));
            level->setIndex(int32_t(menu->Count()));
            menu->Append(std::move(level));
        }
        Service<MenuModel>::install(std::move(model));
        // Row 2 is "250%", which must arrive at the canvas as 2.5.
        dialogs().menuAnswers.enqueue(2);
        window->BBZoom_MouseDown(0, 0);
        QCOMPARE(dialogs().menus[0].size(), 3);
        QCOMPARE(window->canvas()->zoom(), 2.5);
        QCOMPARE(window->zoomButton()->Caption(), QStringLiteral("250%"));
    }

    void theHiddenZoomButtonZoomsWithoutTheLabel()
    {
        QCOMPARE(window->zoomMenuButton()->text(), QStringLiteral("100%"));
        QCOMPARE(window->zoomMenuButton()->menu()->actions().size(), 11);
        QVERIFY(window->zoomMenuButton()->menu()->actions().at(3)->isChecked());
        // Row 8 of the standard levels is 300%.
        window->BBZoom1_Action(8);
        QCOMPARE(window->zoomMenuButton()->text(), QStringLiteral("300%"));
        QCOMPARE(window->canvas()->zoom(), 3.0);
        QCOMPARE(window->topRulerCanvas()->ruler()->scale, 3.0);
        // This way of zooming changes the canvas, the rulers and the button's own text, but the
        // label keeps its old caption.
        QCOMPARE(window->zoomButton()->Caption(), QStringLiteral("100%"));
        // -1 stands for no choice and leaves the zoom at 3.0.
        window->BBZoom1_Action(-1);
        QCOMPARE(window->canvas()->zoom(), 3.0);
    }

    void zoomingNeverMovesAShape_data()
    {
        QTest::addColumn<QStringList>("levels");
        for (const char* level : { "75%", "25%", "33%", "800%", "5%" })
            QTest::addRow("%s and back", level) << QStringList({ QLatin1String(level), "100%" });
        QTest::newRow("down, up and back") << QStringList({ "75%", "25%", "33%", "800%", "5%", "100%" });
        // Ends away from 100%, so what is written out has to be right while the canvas is still
        // zoomed, not only after the way back.
        QTest::newRow("staying at 33%") << QStringList({ "5%", "800%", "33%" });
        QStringList many;
        // Forty trips of six levels make 240 changes of zoom. A rounding error too small to show
        // after one trip would add up here.
        for (int trip = 0; trip < 40; ++trip)
            many << "75%"
                 << "33%"
                 << "5%"
                 << "800%"
                 << "25%"
                 << "100%";
        QTest::newRow("many round trips") << many;
    }
    void zoomingNeverMovesAShape()
    {
        QFETCH(QStringList, levels);
        offerLevels(awkwardLevels());
        giveMapPicture(*window);
        window->SelectTool(WNDDrawWindow::kRectangleTool);
        // Drawn at 100% from 80,50 to 171,119, which makes a box of 91 by 69. The project form
        // holds the corner and the size, while the markup holds both corners.
        CanvasMouse(window->canvas()).pressDragRelease(QPoint(80, 50), { QPoint(120, 90), QPoint(171, 119) });
        // At 5% this 1 by 3 box is far smaller than a pixel, so a size recovered from the zoomed
        // shape would be lost.
        addShape(newBox(QStringLiteral("RECT"), 7, 13, 1, 3));
        addShape(newBox(QStringLiteral("CIRC"), 33, 47, 27, 27));
        addShape(newBox(QStringLiteral("OVAL"), 101, 3, 59, 17));
        addShape(newPolygon({ 13, 17, 101, 9, 57, 83, 31, 61 }));
        // Clears what adding the shapes left behind, so that the last two checks see only what
        // zooming does.
        window->uMgr()->Reset();
        window->setModified(false);
        DrawingCanvas& canvas = *window->canvas();
        QCOMPARE(pointsOf(0), QStringLiteral("80,50,91,69"));
        const QString markup = canvas.outGetHTML();
        const QString project = canvas.ProjectFileText(QStringLiteral("1"));
        QVERIFY(markup.contains(QLatin1String("coords=\"80,50,171,119\"")));

        for (const QString& level : levels)
            zoomTo(level);

        QCOMPARE(canvas.outGetHTML(), markup);
        QCOMPARE(canvas.ProjectFileText(QStringLiteral("1")), project);
        QVERIFY(!window->Modified());
        QVERIFY(!window->uMgr()->HasUndo());
    }

    void anEditAtAnotherZoomLandsOnAPicturePixelAndStays_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QString>("edited");

        // At 75% the box 82,51 of 91 x 69 is stored as 62,38 of 68 x 52.
        // Moved 7 right and 5 down: 69 / 0.75 = 92 and 43 / 0.75 = 57.3; the size stays as it was.
        QTest::newRow("moved") << QPoint(90, 60) << "92,57,91,69";
        // Resized by the bottom-right handle: 75 / 0.75 = 100 and 57 / 0.75 = 76; the corner stays.
        QTest::newRow("resized") << QPoint(130, 90) << "82,51,100,76";
    }
    void anEditAtAnotherZoomLandsOnAPicturePixelAndStays()
    {
        QFETCH(QPoint, from);
        QFETCH(QString, edited);
        offerLevels(awkwardLevels());
        giveMapPicture(*window);
        addShape(newBox(QStringLiteral("RECT"), 82, 51, 91, 69));
        // Never touched by the drag, so its points must stay the same at every level.
        addShape(newPolygon({ 13, 17, 101, 9, 57, 83 }));
        window->uMgr()->Reset();
        window->setModified(false);
        const QString polygon = pointsOf(1);

        zoomTo("75%");
        // Two moves, but the shape must follow the whole way of 7,5 from the press and not the sum
        // of both. The window opens with the selection tool, so the drag edits and draws nothing.
        CanvasMouse(window->canvas()).pressDragRelease(from, { from + QPoint(3, 2), from + QPoint(7, 5) });
        QVERIFY(window->Modified());
        QCOMPARE(pointsOf(0), edited);
        for (const QString& level : QStringList({ "25%", "800%", "33%", "5%", "75%", "100%", "33%" })) {
            zoomTo(level);
            QCOMPARE(pointsOf(0), edited);
            QCOMPARE(pointsOf(1), polygon);
        }
        zoomTo("100%");
        QCOMPARE(pointsOf(0), edited);
        // Undo at another zoom puts the box back where it was (62 / 0.75 would have given 83).
        window->_EditUndo_Action();
        QCOMPARE(pointsOf(0), QStringLiteral("82,51,91,69"));
        // The redo runs at 75% although the undo ran at 100%, so the step has to give the same
        // picture pixels whatever the zoom.
        zoomTo("75%");
        window->_EditRedo_Action();
        QCOMPARE(pointsOf(0), edited);
    }

    void keyboardZoomShowsItsLevelAndRebuildsTheRulers()
    {
        // Without the command key held, "-" would be a plain key press.
        input().command = true;
        for (int i = 0; i < 3; ++i)
            window->Event_KeyDown(QStringLiteral("-"));
        // Three steps down from 100% pass 75% and 50% and reach 25%.
        QCOMPARE(window->canvas()->zoom(), 0.25);
        QCOMPARE(window->zoomButton()->Caption(), QStringLiteral("25%"));
        QCOMPARE(window->topRulerCanvas()->ruler()->scale, 0.25);
        QCOMPARE(window->leftRulerCanvas()->ruler()->scale, 0.25);
        window->Event_KeyDown(QStringLiteral("="));
        QCOMPARE(window->zoomButton()->Caption(), QStringLiteral("50%"));
    }
};

PW_TEST_MAIN(tst_DrawWindowZoom)
#include "tst_DrawWindowZoom.moc"
