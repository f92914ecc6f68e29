// The action bar: where its buttons stand and which a press finds, what counts as a click, the grip's
// resize steps and their limits, the controls that follow it, its drawing, its pointer and the report of a
// missing grip picture. Mouse input is sent as the bar's own events.
#include "controls/ActionBar.h"
#include "framework/Picture.h"
#include "support/CanvasMouse.h"
#include "support/Fakes.h"
#include "support/SolidPicture.h"
#include "support/TestMain.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <functional>

using namespace TestSupport;

namespace {

const QColor kNormal(0, 0, 255);
const QColor kDown(255, 0, 0);
const QColor kGrip(0, 200, 0);

std::shared_ptr<ActionButton> button(int width, int align = 0, const QString& identifier = QString())
{
    auto b = std::make_shared<ActionButton>();
    b->SetPicture(solidPicture(width, 23, kNormal), solidPicture(width, 23, kDown), nullptr);
    b->Align = align;
    b->Identifier = identifier;
    return b;
}

}

class tst_ActionBar : public TestSupport::TestCase {
    Q_OBJECT
protected:
    void initTest() override { onOpen = nullptr; }
    void cleanupTest() override { delete host; }

private:
    QPointer<QWidget> host;
    QPointer<ActionBar> bar;
    // Runs while the bar opens: the host's part of Open.
    std::function<void(ActionBar&)> onOpen;

    // A bar at (0, 50) in a 600-wide host, with the grip unless told otherwise, opened and shown.
    void openBar(int width = 200, bool resizer = true)
    {
        host = new QWidget;
        host->resize(600, 120);
        bar = new ActionBar(host);
        bar->setGeometry(0, 50, width, 23);
        bar->IncludeResizer = resizer;
        bar->Minimum = 150;
        bar->Maximum = 300;
        connect(bar, &ActionBar::Opened, this, [this] {
            if (bar->IncludeResizer)
                bar->SetResizerPic(solidPicture(16, 23, kGrip));
            if (onOpen)
                onOpen(*bar);
        });
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        bar->grab(); // one drawing places the buttons
    }
    QColor pixel(int x, int y) const { return bar->grab().toImage().pixelColor(x, y); }

private Q_SLOTS:
    void pressesFindTheButtonsWhereTheLastDrawingPutThem_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<QString>("found"); // "" none, "resize" the grip
        QTest::newRow("first button's shared column") << 19 << "first";
        QTest::newRow("column after the first") << 20 << "first";
        QTest::newRow("second button") << 21 << "second";
        QTest::newRow("right button's last column") << 184 << "right";
        QTest::newRow("grip") << 185 << "resize";
        QTest::newRow("bare background") << 120 << "";
    }
    void pressesFindTheButtonsWhereTheLastDrawingPutThem()
    {
        QFETCH(int, x);
        QFETCH(QString, found);
        onOpen = [](ActionBar& b) {
            b.AddButton(button(20, 0, "first"));
            b.AddButton(button(30, 0, "second"));
            b.AddButton(button(25, 1, "right"));
        };
        openBar(200);
        QCOMPARE(bar->Button(1)->Left(), 19);
        QCOMPARE(bar->Button(2)->Left(), 159);
        CanvasMouse mouse(bar);
        mouse.press(QPoint(x, 10));
        if (found == "resize")
            QVERIFY(bar->resizing());
        else
            QCOMPARE(bar->buttonPressed() ? bar->buttonPressed()->Identifier : QString(), found);
        mouse.release(QPoint(x, 10));
    }

    void beforeAnyDrawingEveryButtonStandsAtZero()
    {
        ActionBar unopened;
        unopened.AddButton(button(20, 0, "a"));
        unopened.AddButton(button(30, 0, "b"));
        QCOMPARE(unopened.InTab(15)->Identifier, QStringLiteral("a"));
        QCOMPARE(unopened.InTab(25)->Identifier, QStringLiteral("b"));
        QVERIFY(!unopened.InTab(31));
    }

    void aClickIsAReleaseCloseToThePress_data()
    {
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<int>("actions");
        QTest::newRow("in place") << QPoint(10, 2) << 1;
        QTest::newRow("5 right and 5 down") << QPoint(15, 7) << 1;
        QTest::newRow("6 right") << QPoint(16, 2) << 0;
        QTest::newRow("6 up") << QPoint(10, -4) << 0;
        QTest::newRow("above the bar, 4 left and 5 up") << QPoint(6, -3) << 1;
    }
    void aClickIsAReleaseCloseToThePress()
    {
        QFETCH(QPoint, release);
        QFETCH(int, actions);
        onOpen = [](ActionBar& b) { b.AddButton(button(31, 0, "Add")); };
        openBar();
        QList<QColor> seenDuringAction;
        connect(bar, &ActionBar::ButtonAction, this, [&](std::shared_ptr<ActionButton> clicked) {
            QCOMPARE(clicked->Identifier, QStringLiteral("Add"));
            seenDuringAction << pixel(10, 10);
        });
        CanvasMouse mouse(bar);
        mouse.press(QPoint(10, 2));
        QCOMPARE(pixel(10, 10), kDown);
        mouse.release(release);
        QCOMPARE(seenDuringAction.size(), actions);
        // Raised while the button still shows its down picture, and drawn up afterwards either way.
        if (actions)
            QCOMPARE(seenDuringAction.first(), kDown);
        QCOMPARE(pixel(10, 10), kNormal);
        QVERIFY(!bar->buttonPressed());
    }

    void aLatchedButtonIsDrawnDownAndTheBorderIsLightGrey()
    {
        onOpen = [](ActionBar& b) {
            b.AddButton(button(31, 0, "plain"));
            auto latched = button(31, 0, "latched");
            latched->VALUE = true;
            b.AddButton(latched);
        };
        openBar();
        QCOMPARE(pixel(10, 10), kNormal);
        QCOMPARE(pixel(40, 10), kDown);
        QCOMPARE(pixel(200 - 16 + 8, 10), kGrip);
        QCOMPARE(pixel(199, 10), QColor(202, 202, 202));
        bar->DontDrawRightBorder = true;
        QCOMPARE(pixel(199, 10), kGrip);
    }

    void aBarWithoutButtonsTakesNoPressOutsideTheGrip()
    {
        openBar();
        QCOMPARE(bar->ButtonCount(), 0);
        CanvasMouse mouse(bar);
        mouse.press(QPoint(50, 10));
        QVERIFY(!bar->resizing());
        QVERIFY(!bar->buttonPressed());
        mouse.release(QPoint(50, 10));
    }

    void theGripResizesWithinTheLimits_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("moves"); // pointer x of each drag step, from a press at width - 8
        QTest::addColumn<int>("finalWidth");
        QTest::addColumn<QList<int>>("steps"); // ControlsResized deltas
        QTest::newRow("20 right") << 200 << QList<int> { 212 } << 220 << QList<int> { 20 };
        QTest::newRow("stops at the maximum") << 290 << QList<int> { 302 } << 300 << QList<int> { 10 };
        QTest::newRow("past the maximum, back left from beyond the grip is ignored")
            << 290 << QList<int> { 302, 330, 310, 296 } << 300 << QList<int> { 10 };
        QTest::newRow("past the maximum, back at the grip's middle follows")
            << 290 << QList<int> { 302, 330, 292 } << 262 << QList<int> { 10, -38 };
        QTest::newRow("stops at the minimum") << 160 << QList<int> { 100 } << 150 << QList<int> { -10 };
        QTest::newRow("moving right left of the middle is ignored")
            << 200 << QList<int> { 100, 120 } << 150 << QList<int> { -50 };
    }
    void theGripResizesWithinTheLimits()
    {
        QFETCH(int, width);
        QFETCH(QList<int>, moves);
        QFETCH(int, finalWidth);
        QFETCH(QList<int>, steps);
        openBar(width);
        QList<int> seen;
        QList<int> widthsWhenRaised;
        connect(bar, &ActionBar::ControlsResized, this, [&](int32_t delta) {
            seen << delta;
            widthsWhenRaised << bar->width();
        });
        CanvasMouse mouse(bar);
        mouse.press(QPoint(width - 8, 10));
        QVERIFY(bar->resizing());
        for (int x : moves)
            mouse.drag(QPoint(x, 10));
        mouse.release(QPoint(moves.last(), 10));
        QCOMPARE(bar->width(), finalWidth);
        QCOMPARE(seen, steps);
        // Raised before the bar's own width changes.
        QCOMPARE(widthsWhenRaised.first(), width);
    }

    void registeredControlsFollowEachStep_data()
    {
        QTest::addColumn<QRect>("start");
        QTest::addColumn<bool>("adjustWidth");
        QTest::addColumn<bool>("keepCenter");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QRect>("after");
        QTest::newRow("right of the bar, moved")
            << QRect(200, 0, 100, 20) << false << false << 20 << QRect(220, 0, 100, 20);
        QTest::newRow("right of the bar, right edge kept")
            << QRect(205, 0, 100, 20) << true << false << 20 << QRect(225, 0, 80, 20);
        QTest::newRow("keep-centre wins, half the step")
            << QRect(300, 0, 50, 20) << true << true << 3 << QRect(301, 0, 50, 20);
        QTest::newRow("keep-centre truncates toward zero")
            << QRect(300, 0, 50, 20) << false << true << -3 << QRect(299, 0, 50, 20);
        QTest::newRow("keep-centre, steps of one never move")
            << QRect(300, 0, 50, 20) << false << true << 1 << QRect(300, 0, 50, 20);
        QTest::newRow("in the bar's column, widened")
            << QRect(0, 0, 200, 40) << true << true << -7 << QRect(0, 0, 193, 40);
    }
    void registeredControlsFollowEachStep()
    {
        QFETCH(QRect, start);
        QFETCH(bool, adjustWidth);
        QFETCH(bool, keepCenter);
        QFETCH(int, delta);
        QFETCH(QRect, after);
        openBar(200);
        auto* other = new QWidget(host);
        other->setGeometry(start);
        bar->AddControl(other, adjustWidth, keepCenter);
        QSignalSpy resized(bar, &ActionBar::ControlsResized);
        bar->ResizeControls(delta);
        QCOMPARE(other->geometry(), after);
        QCOMPARE(resized.count(), 1);
    }

    void nearbyControlsAreCollectedBesideTheBar()
    {
        openBar(200);
        auto place = [this](const char* name, const QRect& at) {
            auto* w = new QWidget(host);
            w->setObjectName(QLatin1String(name));
            w->setGeometry(at);
            return w;
        };
        place("under", QRect(10, 0, 50, 40));
        place("justRight", QRect(205, 0, 50, 40));
        place("tooFarRight", QRect(206, 0, 50, 40));
        place("tooLow", QRect(10, 80, 50, 40));
        auto* otherBar = new ActionBar(host);
        otherBar->setGeometry(0, 0, 100, 20);
        bar->AddControl(host, false, false);
        bar->CollectNearbyControls(0, 100);
        QCOMPARE(bar->controlCount(), 2);
        bar->ResizeControls(10);
        QCOMPARE(host->findChild<QWidget*>("under")->width(), 60);
        QCOMPARE(host->findChild<QWidget*>("justRight")->x(), 215);
        QCOMPARE(host->findChild<QWidget*>("tooFarRight")->x(), 206);
        QCOMPARE(otherBar->width(), 100);
    }

    void theLimitsOfANewBarAreZero()
    {
        openBar(200);
        bar->Minimum = 0;
        bar->Maximum = 0;
        CanvasMouse mouse(bar);
        mouse.press(QPoint(192, 10));
        mouse.drag(QPoint(195, 10));
        QCOMPARE(bar->width(), 0);
    }

    void theSplitterCursorShowsOverTheGripOnly_data()
    {
        QTest::addColumn<bool>("resizer");
        QTest::newRow("with the grip") << true;
        QTest::newRow("without") << false;
    }
    void theSplitterCursorShowsOverTheGripOnly()
    {
        QFETCH(bool, resizer);
        openBar(200, resizer);
        CanvasMouse mouse(bar);
        mouse.move(QPoint(190, 10));
        QCOMPARE(bar->cursor().shape(), resizer ? Qt::SplitHCursor : Qt::ArrowCursor);
        mouse.move(QPoint(100, 10));
        QCOMPARE(bar->cursor().shape(), Qt::ArrowCursor);
        mouse.move(QPoint(190, 10));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(bar, &leave);
        QCOMPARE(bar->cursor().shape(), Qt::ArrowCursor);
    }

    void identifiersAreFoundWithoutRegardToCase()
    {
        ActionBar b;
        b.AddButton(button(10, 0, QString()));
        b.AddButton(button(10, 0, "Add Shape"));
        QVERIFY(!b.GetButtonByIdentifier(QString()));
        QCOMPARE(b.GetButtonByIdentifier("add SHAPE"), b.Button(1));
        QVERIFY(!b.GetButtonByIdentifier("Delete"));
    }

    void aGripWithoutItsPictureEndsTheProgram_data()
    {
        QTest::addColumn<bool>("resizer");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("quits");
        QTest::newRow("resizer, no picture") << true << false << true;
        QTest::newRow("resizer and picture") << true << true << false;
        QTest::newRow("no resizer, no picture") << false << false << false;
    }
    void aGripWithoutItsPictureEndsTheProgram()
    {
        QFETCH(bool, resizer);
        QFETCH(bool, picture);
        QFETCH(bool, quits);
        QWidget window;
        auto* b = new ActionBar(&window);
        b->IncludeResizer = resizer;
        connect(b, &ActionBar::Opened, this, [b, picture] {
            if (picture)
                b->SetResizerPic(solidPicture(16, 23, kGrip));
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(b->backgroundPicture());
        if (!quits) {
            QCOMPARE(dialogs().messageTexts(), QStringList());
            QCOMPARE(desktop().quitRequests, QList<int>());
            return;
        }
        const QString executable = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QCOMPARE(dialogs().messageTexts(),
            QStringList {
                executable + " could not load the required resources\n\nYou may need to download a new version" });
        QCOMPARE(desktop().quitRequests, QList<int>({ 0 }));
    }
};

PW_TEST_MAIN(tst_ActionBar)
#include "tst_ActionBar.moc"
