// The split bar: its orientation, its limits, which controls it moves and resizes, and its grip.
#include "media/Splitter.h"

#include "support/TestMain.h"

#include <QGroupBox>
#include <QProgressBar>

namespace {

// A 320 by 400 window with a horizontal bar at y 150 between an upper and a lower control.
struct SplitFixture {
    // Has to stay the first member: the others are created as its children, in order of
    // declaration, and it deletes them when it goes.
    QWidget window;
    Splitter* bar = new Splitter(&window);
    QWidget* upper = new QWidget(&window);
    QWidget* lower = new QWidget(&window);
    SplitFixture()
    {
        window.resize(320, 400);
        // The bar covers y 150 to 158. The upper control ends right at its top and the lower one
        // starts at 160, one pixel below it.
        bar->setGeometry(0, 150, 320, 9);
        upper->setGeometry(10, 10, 300, 140);
        lower->setGeometry(10, 160, 300, 200);
        bar->Minimum = 100;
    }
    void drag(int dy)
    {
        // Positions are relative to the bar. It is gripped at its middle row, 4, and the distance
        // from that grip is what moves it, so the press has to come before the drag.
        bar->Event_MouseDown(100, 4);
        bar->Event_MouseDrag(100, 4 + dy);
    }
};

}

class tst_Splitter : public TestSupport::TestCase {
    Q_OBJECT

private Q_SLOTS:
    void orientation_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("cursor");
        QTest::newRow("319 by 9") << QSize(319, 9) << false << int(Qt::SplitVCursor);
        QTest::newRow("9 by 319") << QSize(9, 319) << true << int(Qt::SplitHCursor);
        // A square bar counts as horizontal. Only a bar taller than it is wide is vertical.
        QTest::newRow("10 by 10") << QSize(10, 10) << false << int(Qt::SplitVCursor);
    }
    void orientation()
    {
        QFETCH(QSize, size);
        QFETCH(bool, vertical);
        QFETCH(int, cursor);
        QWidget window;
        auto* bar = new Splitter(&window);
        bar->resize(size);
        bool opened = false;
        // Connected after the resize and before the polish, so the flag shows that Open is sent
        // during polishing, when the size is already known and the window has not been shown.
        connect(bar, &Splitter::Open, this, [&] { opened = true; });
        bar->ensurePolished();
        QVERIFY(opened);
        QCOMPARE(bar->IsVertical(), vertical);
        QCOMPARE(int(bar->cursor().shape()), cursor);
    }

    void limits_data()
    {
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("barTop");
        // 150 - 200 would be -50, and the bar is held at its Minimum of 100.
        QTest::newRow("up stops at Minimum") << -200 << 0 << 100;
        // The lower control has 200 pixels to give, so the bar stops at 150 + 200 = 350, where
        // that control has height 0.
        QTest::newRow("down stops where the lower control has no height left") << 500 << 0 << 350;
        // Maximum is a margin at the window's far end, not a position: 400 - 50 - 9 for the bar
        // itself = 341.
        QTest::newRow("down stops at the Maximum margin") << 500 << 50 << 341;
        QTest::newRow("within the limits") << 20 << 0 << 170;
    }
    void limits()
    {
        QFETCH(int, dy);
        QFETCH(int, maximum);
        QFETCH(int, barTop);
        SplitFixture f;
        f.bar->Maximum = maximum;
        f.drag(dy);
        QCOMPARE(f.bar->y(), barTop);
        // One distance decides all three shapes: the upper control grows by it, and the lower one
        // moves down by it and shrinks by the same amount. The lower control's bottom therefore
        // stays at 360.
        const int moved = barTop - 150;
        QCOMPARE(f.upper->geometry(), QRect(10, 10, 300, 140 + moved));
        QCOMPARE(f.lower->geometry(), QRect(10, 160 + moved, 300, 200 - moved));
    }

    // Each control the bar resizes keeps its minimum size, whichever way the bar goes, and the bar stays above
    // the controls it moves.
    void controlsKeepTheirMinimumSize_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("moved");
        // The lower control may shrink from 200 to 60, so a pull of 500 ends after 140, with the
        // bar at 290.
        QTest::newRow("down") << false << 500 << 200 - 60;
        // The upper control may shrink from 140 to 50, which gives -90 and puts the bar at 60. The
        // bar's own Minimum is left at its default in this test, so the control's minimum is what
        // stops it.
        QTest::newRow("up") << false << -500 << 50 - 140;
        QTest::newRow("right") << true << 500 << 230 - 60;
        QTest::newRow("left") << true << -500 << 50 - 140;
    }
    void controlsKeepTheirMinimumSize()
    {
        QFETCH(bool, vertical);
        QFETCH(int, delta);
        QFETCH(int, moved);
        QWidget window;
        window.resize(400, 400);
        auto* bar = new Splitter(&window);
        auto* before = new QWidget(&window);
        auto* after = new QWidget(&window);
        if (vertical) {
            bar->setGeometry(150, 0, 9, 400);
            before->setGeometry(10, 10, 140, 380);
            after->setGeometry(160, 10, 230, 380);
            before->setMinimumWidth(50);
            after->setMinimumWidth(60);
        } else {
            bar->setGeometry(0, 150, 400, 9);
            before->setGeometry(10, 10, 380, 140);
            after->setGeometry(10, 160, 380, 200);
            before->setMinimumHeight(50);
            after->setMinimumHeight(60);
        }
        bar->Event_MouseDown(4, 4);
        // Only the coordinate across the bar changes. The other stays at 4, as at the press.
        bar->Event_MouseDrag(vertical ? 4 + delta : 4, vertical ? 4 : 4 + delta);
        QCOMPARE(vertical ? bar->x() : bar->y(), 150 + moved);
        QCOMPARE(vertical ? before->width() : before->height(), 140 + moved);
        QCOMPARE(vertical ? after->width() : after->height(), (vertical ? 230 : 200) - moved);
        QCOMPARE(window.childAt(bar->geometry().center()), bar);
    }

    void controlsThatTakePart()
    {
        SplitFixture f;
        // Reaches x -5, left of where the bar starts, so it is left alone although it lies below
        // the bar.
        auto* wide = new QWidget(&f.window);
        wide->setGeometry(-5, 200, 100, 50); // sticks out on the left
        auto* group = new QGroupBox(&f.window);
        group->setGeometry(10, 300, 300, 90);
        // A child of the group and not of the window. Its y of 200 is counted from the group's
        // top, so it must not be compared with the bar's position. Only the group itself is moved
        // and resized.
        auto* inside = new QWidget(group);
        inside->setGeometry(5, 200, 100, 20);
        auto* avoided = new QWidget(&f.window);
        avoided->setGeometry(200, 370, 100, 20);
        // Without this entry the control would be moved down and shrunk like the group.
        f.bar->AvoidControls.append(avoided);
        auto* spinner = new QProgressBar(&f.window);
        // A range of 0 to 0 makes the progress bar a busy indicator. Such a control is moved with
        // the bar but keeps its height of 16.
        spinner->setRange(0, 0);
        spinner->setGeometry(20, 250, 40, 16);
        auto* level = new QWidget(&f.window);
        level->setGeometry(30, 150, 50, 30); // top equal to the bar's: counts as above

        f.drag(10);
        QCOMPARE(wide->geometry(), QRect(-5, 200, 100, 50));
        QCOMPARE(inside->geometry(), QRect(5, 200, 100, 20));
        QCOMPARE(group->geometry(), QRect(10, 310, 300, 80));
        QCOMPARE(avoided->geometry(), QRect(200, 370, 100, 20));
        QCOMPARE(spinner->geometry(), QRect(20, 260, 40, 16));
        // Grown from 30 to 40 and not moved, as the controls above the bar are.
        QCOMPARE(level->geometry(), QRect(30, 150, 50, 40));
    }

    void verticalBarIgnoresTheAvoidList()
    {
        QWidget window;
        window.resize(400, 300);
        auto* bar = new Splitter(&window);
        bar->setGeometry(150, 0, 9, 300);
        auto* left = new QWidget(&window);
        left->setGeometry(10, 10, 140, 280);
        auto* right = new QWidget(&window);
        right->setGeometry(160, 10, 230, 280);
        // The list counts only for a horizontal bar. Here the listed control still moves from 160
        // to 180 and narrows from 230 to 210, while IsAvoidControl goes on answering true for it.
        bar->AvoidControls.append(right);
        bar->Event_MouseDown(4, 100);
        bar->Event_MouseDrag(24, 100);
        QCOMPARE(bar->x(), 170);
        QCOMPARE(left->geometry(), QRect(10, 10, 160, 280));
        QCOMPARE(right->geometry(), QRect(180, 10, 210, 280));
        QVERIFY(bar->IsAvoidControl(right));
        QVERIFY(!bar->IsAvoidControl(left));
    }

    void gripOnlyWhileActiveAndEnabled()
    {
        SplitFixture f;
        f.window.show();
        f.window.activateWindow();
        // Activation comes from the window system some time after the request. A picture taken
        // earlier could show the bar without its grip.
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        // A lambda and not a stored result, because each call has to draw the bar afresh, once
        // enabled and once disabled. The pixels tested are a dark dot at the middle of the 320 by
        // 9 bar, another 8 to its left, and the white one diagonally below the middle dot.
        const auto dark = [&] {
            const QImage shot = f.bar->grab().toImage();
            return shot.pixelColor(160, 4) == QColor(0x33, 0x33, 0x33)
                && shot.pixelColor(152, 4) == QColor(0x33, 0x33, 0x33)
                && shot.pixelColor(161, 5) == QColor(255, 255, 255);
        };
        QVERIFY(dark());
        f.bar->setEnabled(false);
        QVERIFY(!dark());
    }
};

PW_TEST_MAIN(tst_Splitter)
#include "tst_Splitter.moc"
