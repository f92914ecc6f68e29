// The thumbnail grid: layout and hit rectangles, the tick-timed double click, the drag threshold, the
// arrow keys by columns, and an empty grid that ignores input.
#include "media/ImageFileBrowser.h"

#include "support/Fakes.h"
#include "support/TestMain.h"

#include <QSignalSpy>

namespace {

using Ids = QList<int32_t>;

// A grid of `count` items of 100 by 100 pictures (item 1 is 200 by 100), no captions, 3 columns of 112.
struct GridFixture {
    ImageFileBrowser grid;
    int32_t count;
    explicit GridFixture(int32_t items, int width = 350)
        : count(items)
    {
        grid.IconWidth = 100;
        grid.IconHeight = 100;
        grid.ImagePadding = 6;
        grid.resize(width, 400);
        // The grid asks for the highest ID, not the number of items: 7 items answer 6, and an
        // empty grid answers -1. The lambda reads count through this at each call, so the fixture
        // has to stay where it was built.
        grid.GetFileCount = [this] { return count - 1; };
        grid.ImageWidth = [](int32_t id) { return id == 1 ? 200 : 100; };
        grid.ImageHeight = [](int32_t) { return 100; };
        // Comes last because the layout is worked out from the sizes and the three callbacks set
        // above.
        grid.updatecanvas();
    }
    // The position comes from the layout itself, so a click lands inside the item's hit rectangle.
    // At the default width item 4 gives (167, 176).
    QPoint centre(int32_t id) const { return grid.objectRect(id).center(); }
    void click(int32_t id) { QTest::mouseClick(&grid, Qt::LeftButton, {}, centre(id)); }
};

}

// A slot with a partner named _data runs once for each row the partner adds, and QFETCH takes the
// columns of the current row by name. A failing QCOMPARE or QVERIFY returns from the slot at once,
// so what has to be put back must be put back before the checks.
class tst_ImageFileBrowser : public TestSupport::TestCase {
    Q_OBJECT

private Q_SLOTS:
    void hitRectanglesOfSevenItemsInThreeColumns()
    {
        // Item 1 is scaled from 200 by 100 to 100 by 50. Its top is 6 + 6 + (100 - 50) / 2 = 37
        // and its picture ends at 87, so the height counted from row top 6 is 81. A square picture
        // starts at 12 and ends at 112, which gives 106.
        GridFixture f(7);
        // A cell is the icon width with padding on both sides, 100 + 2 * 6 = 112. Three such cells
        // take 336 of the 350 pixels, and the 14 left over make no column.
        QCOMPARE(f.grid.PanelWidth(), 112);
        QCOMPARE(f.grid.PanelXCount(), 3);
        // Row tops 6, 118, 230; a picture's top is pad below its row top (a wide one centred lower); the
        // height runs from the row top to the picture's bottom.
        const QList<QRect> expected { { 0, 12, 112, 106 }, { 112, 37, 112, 81 }, { 224, 12, 112, 106 },
            { 0, 124, 112, 106 }, { 112, 124, 112, 106 }, { 224, 124, 112, 106 }, { 0, 236, 112, 106 } };
        for (int32_t id = 0; id < 7; ++id)
            QCOMPARE(f.grid.objectRect(id), expected.at(id));
        // The scroll position is the row top, 6 + 112 = 118, and not the top of the hit rectangle,
        // which is 124 for this item.
        QCOMPARE(f.grid.objectScrollPos(3), 118);
        // One padding above the rows and three rows of 112: 6 + 336 = 342.
        QCOMPARE(f.grid.DisplayHeight(), 342);
        // Edges do not hit; the highest ID wins where rectangles overlap.
        QCOMPARE(f.grid.hitTest(1, 13), 0);
        QCOMPARE(f.grid.hitTest(0, 50), -1);
        // x 112 is both the right edge of item 0 and the left edge of item 1, so it belongs to
        // neither.
        QCOMPARE(f.grid.hitTest(112, 50), -1);
        QCOMPARE(f.grid.hitTest(50, 12), -1);
        QCOMPARE(f.grid.hitTest(50, 200), 3);
    }

    void doubleClickByTicks_data()
    {
        QTest::addColumn<int>("gap");
        QTest::addColumn<bool>("isDouble");
        // The two rows sit on either side of the limit: a gap must be below 60 ticks to count as a
        // double click.
        QTest::newRow("59 ticks") << 59 << true;
        QTest::newRow("60 ticks") << 60 << false;
    }
    void doubleClickByTicks()
    {
        QFETCH(int, gap);
        QFETCH(bool, isDouble);
        GridFixture f(7);
        QSignalSpy actions(&f.grid, &ImageFileBrowser::Action);
        QSignalSpy doubles(&f.grid, &ImageFileBrowser::DoubleClick);
        f.click(4);
        QCOMPARE(doubles.count(), 0); // the first click changed the selection
        QCOMPARE(actions.count(), 1);
        // Time moves only by this step on the test clock, so the gap is exact and does not depend
        // on how fast the test runs.
        TestSupport::clock().advance(gap);
        f.click(4);
        QCOMPARE(doubles.count(), isDouble ? 1 : 0);
        // A double click takes the place of the second Action. When the gap is too long, the
        // second click is a plain one again and reports another Action.
        QCOMPARE(actions.count(), isDouble ? 1 : 2);
        if (isDouble)
            QCOMPARE(doubles.first().first().value<Ids>(), Ids { 4 });
    }

    void dragThreshold_data()
    {
        QTest::addColumn<QPoint>("move");
        QTest::addColumn<bool>("drags");
        // Both axes have to pass the threshold, in either direction: 6 and 6 is enough, while 20
        // across with 3 down is not, nor is 5 across with 30 down.
        QTest::newRow("6, 6") << QPoint(6, 6) << true;
        QTest::newRow("20, 3") << QPoint(20, 3) << false;
        QTest::newRow("-6, -6") << QPoint(-6, -6) << true;
        QTest::newRow("5, 30") << QPoint(5, 30) << false;
    }
    void dragThreshold()
    {
        QFETCH(QPoint, move);
        QFETCH(bool, drags);
        GridFixture f(7);
        QSignalSpy dragsSeen(&f.grid, &ImageFileBrowser::MouseDrag);
        const QPoint start = f.centre(4);
        QTest::mousePress(&f.grid, Qt::LeftButton, {}, start);
        // In a move event no button changes, so the button is NoButton, and the held left button
        // is passed in the buttons argument that follows.
        QMouseEvent moveEvent(QEvent::MouseMove, QPointF(start + move), f.grid.mapToGlobal(QPointF(start + move)),
            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&f.grid, &moveEvent);
        QCOMPARE(dragsSeen.count(), drags ? 1 : 0);
        if (drags) {
            QCOMPARE(dragsSeen.first().at(0).value<Ids>(), Ids { 4 });
            // The position is reported in the grid's coordinates, not as a distance: from x 167 a
            // move of 6 gives 173.
            QCOMPARE(dragsSeen.first().at(1).toInt(), start.x() + move.x());
        }
        QTest::mouseRelease(&f.grid, Qt::LeftButton, {}, start + move);
    }

    void arrowKeys_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        // Seven items in three columns make the rows 0 to 2, 3 to 5, and 6 alone. Up and Down step
        // by 3, Left and Right by 1, and a step to an ID that does not exist leaves the selection
        // where it is.
        QTest::newRow("Up on 3") << 3 << int(Qt::Key_Up) << 0;
        QTest::newRow("Up on 1") << 1 << int(Qt::Key_Up) << 1;
        QTest::newRow("Down on 4 (7 is no item)") << 4 << int(Qt::Key_Down) << 4;
        QTest::newRow("Down on 3") << 3 << int(Qt::Key_Down) << 6;
        QTest::newRow("Right on 6") << 6 << int(Qt::Key_Right) << 6;
        QTest::newRow("Right on 2 wraps to the next row") << 2 << int(Qt::Key_Right) << 3;
        QTest::newRow("Left on 0") << 0 << int(Qt::Key_Left) << 0;
    }
    void arrowKeys()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        GridFixture f(7);
        f.click(from);
        // The spies start after the click, so its own Action is not counted with that of the key.
        QSignalSpy actions(&f.grid, &ImageFileBrowser::Action);
        QSignalSpy scrolls(&f.grid, &ImageFileBrowser::SetScrollBarPosition);
        QTest::keyClick(&f.grid, Qt::Key(key));
        QCOMPARE(f.grid.SelectedIDs(), Ids { to });
        // Also holds for a key that could not move the selection: Up on 1 still reports one Action
        // and one scroll position.
        QCOMPARE(actions.count(), 1);
        QCOMPARE(scrolls.count(), 1);
        QCOMPARE(scrolls.first().first().toInt(), f.grid.objectScrollPos(to));
    }

    void returnOpensThenActs()
    {
        GridFixture f(7);
        f.click(3);
        QStringList order;
        // Two spies would give only counts. Both handlers write to one list, which shows the order
        // across the two signals.
        connect(&f.grid, &ImageFileBrowser::DoubleClick, this, [&] { order << QStringLiteral("DoubleClick"); });
        connect(&f.grid, &ImageFileBrowser::Action, this, [&] { order << QStringLiteral("Action"); });
        QSignalSpy scrolls(&f.grid, &ImageFileBrowser::SetScrollBarPosition);
        QTest::keyClick(&f.grid, Qt::Key_Return);
        QCOMPARE(order, QStringList({ "DoubleClick", "Action" }));
        QCOMPARE(scrolls.first().first().toInt(), 118);
        // Nothing here is connected to the scroll signal, so the grid has moved its own
        // ScrollPosition as well as announcing it.
        QCOMPARE(f.grid.ScrollPosition, 118);
    }

    void emptyGridIgnoresInput()
    {
        // With no items GetFileCount answers -1, so there is not even an ID 0 to select.
        GridFixture f(0);
        QSignalSpy actions(&f.grid, &ImageFileBrowser::Action);
        QSignalSpy doubles(&f.grid, &ImageFileBrowser::DoubleClick);
        QSignalSpy deletes(&f.grid, &ImageFileBrowser::DeleteFiles);
        QSignalSpy totals(&f.grid, &ImageFileBrowser::UpdateTotal);
        for (Qt::Key key :
            { Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Backspace })
            QTest::keyClick(&f.grid, key);
        QCOMPARE(actions.count() + doubles.count() + deletes.count(), 0);
        QVERIFY(f.grid.SelectedIDs().isEmpty());
        // A click clears the selection and reports it at once.
        QTest::mouseClick(&f.grid, Qt::LeftButton, {}, QPoint(40, 40));
        QCOMPARE(actions.count(), 1);
        QCOMPARE(actions.first().first().value<Ids>(), Ids());
        QVERIFY(!totals.isEmpty());
        QCOMPARE(totals.last().first().toInt(), 0);
    }

    void narrowerThanOneCellIsOneColumn()
    {
        GridFixture f(3, 60);
        // 60 / 112 is 0 in whole numbers. The count is held at 1 or more, so Down still steps by
        // one item.
        QCOMPARE(f.grid.PanelXCount(), 1);
        f.click(0);
        QTest::keyClick(&f.grid, Qt::Key_Down);
        QCOMPARE(f.grid.SelectedIDs(), Ids { 1 });
    }

    void missingSizeAnswersDoNotDivideByZero()
    {
        ImageFileBrowser grid;
        grid.resize(200, 200);
        // The highest ID is 2, so there are three items, but ImageWidth and ImageHeight are left
        // unset. The height expected below is that of a picture filling the whole icon, as for a
        // square one.
        grid.GetFileCount = [] { return 2; };
        grid.updatecanvas();
        QCOMPARE(grid.objectRect(0).height(), grid.IconHeight + grid.ImagePadding);
    }

    void selectionColoursFromTheHighlight_data()
    {
        QTest::addColumn<QColor>("highlight");
        QTest::addColumn<QColor>("hlbc");
        QTest::addColumn<QColor>("hllbc");
        QTest::addColumn<QColor>("hltc");
        // The first colour is the highlight less 64 in each channel, stopping at 0: 48, 140, 198
        // becomes 0, 76, 134. The second is 32 above the first, so red is 32 and not 48 - 32 = 16.
        // The text colour is black on this highlight and white on the dark one.
        QTest::newRow("mid blue")
            << QColor(48, 140, 198) << QColor(0, 76, 134) << QColor(32, 108, 166) << QColor(0, 0, 0);
        QTest::newRow("dark") << QColor(40, 40, 40) << QColor(0, 0, 0) << QColor(32, 32, 32) << QColor(255, 255, 255);
    }
    void selectionColoursFromTheHighlight()
    {
        QFETCH(QColor, highlight);
        QFETCH(QColor, hlbc);
        QFETCH(QColor, hllbc);
        QFETCH(QColor, hltc);
        const QPalette saved = QApplication::palette();
        QPalette palette = saved;
        palette.setColor(QPalette::Highlight, highlight);
        QApplication::setPalette(palette);
        ImageFileBrowser grid;
        // Put back before the checks, so a failing one cannot leave the changed palette to later
        // tests. The grid keeps the colours it took when it was built.
        QApplication::setPalette(saved);
        QCOMPARE(grid.hlbc(), hlbc);
        QCOMPARE(grid.hllbc(), hllbc);
        QCOMPARE(grid.hltc(), hltc);
    }
};

PW_TEST_MAIN(tst_ImageFileBrowser)
#include "tst_ImageFileBrowser.moc"
