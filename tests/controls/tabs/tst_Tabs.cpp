// The tab strip: its tab list and selection, its drawing, and its mouse handling with the overflow menu.
#include "controls/tabs/TabData.h"
#include "controls/tabs/Tabs.h"
#include "framework/Graphics.h"
#include "framework/RuntimeException.h"
#include "support/Fakes.h"
#include "support/TabStripFixture.h"
#include "support/TestMain.h"

#include <QSignalSpy>

using TestSupport::solidPicture;
using TestSupport::TabStripFixture;

namespace {

std::shared_ptr<TabData> actionTab(const QSignalSpy& spy, int i)
{
    return spy.at(i).at(0).value<std::shared_ptr<TabData>>();
}

void moveMouse(QWidget* widget, int x, int y)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(x, y), widget->mapToGlobal(QPointF(x, y)), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

}

class tst_Tabs : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    // ---- tabs and selection

    void firstAppendedTabIsSelectedQuietly()
    {
        TabStripFixture f(304, 0);
        QSignalSpy actions(f.strip, &Tabs::TabAction);
        f.strip->AppendTab(std::make_shared<TabData>(QStringLiteral("Map")));
        f.strip->AppendTab();
        f.strip->AppendTab(nullptr);
        QCOMPARE(f.strip->TabCount(), 2);
        QCOMPARE(f.strip->ActiveTab(), f.strip->GetTab(0));
        QCOMPARE(f.strip->LastSelectedTab(), f.strip->GetTab(0));
        QVERIFY(!f.strip->GetTab(1)->Selected);
        QCOMPARE(actions.count(), 0);
        const std::shared_ptr<TabData> second = f.strip->GetTab(1);
        QCOMPARE(second->TabIndex, 1);
        QCOMPARE(second->left, 80);
        QCOMPARE(second->TabWidth, 80);
        QCOMPARE(second->Height, TabStripFixture::kHeight);
        QCOMPARE(second->Top, 10);
        QCOMPARE(second->TabPicOn, f.strip->TabPicOn);
        QCOMPARE(second->TabPicOver, f.strip->TabPicOver);
    }

    void insertTabAndRemoveTabSelectionChangeNothing()
    {
        TabStripFixture f;
        f.strip->SelectTab(1, true);
        QSignalSpy actions(f.strip, &Tabs::TabAction);
        const QImage before = f.shown();
        f.strip->InsertTab(0);
        f.strip->InsertTab(7);
        f.strip->RemoveTabSelection();
        QCOMPARE(f.strip->TabCount(), 3);
        QCOMPARE(f.strip->ActiveTabIndex(), 1);
        QCOMPARE(actions.count(), 0);
        QCOMPARE(f.shown(), before);
    }

    void removeTab_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("left"); // labels left, in order
        QTest::addColumn<QString>("nowSelected"); // "" for none
        QTest::addColumn<int>("actions");

        QTest::newRow("selected middle hands on to the right")
            << 3 << 1 << 1 << QStringList { "Tab0", "Tab2" } << "Tab2" << 1;
        QTest::newRow("selected last hands on to the left")
            << 3 << 2 << 2 << QStringList { "Tab0", "Tab1" } << "Tab1" << 1;
        QTest::newRow("only tab leaves none") << 1 << 0 << 0 << QStringList {} << "" << 0;
        QTest::newRow("unselected keeps the selection") << 3 << 2 << 0 << QStringList { "Tab1", "Tab2" } << "Tab2" << 0;
        QTest::newRow("index -1 ignored") << 3 << 1 << -1 << QStringList { "Tab0", "Tab1", "Tab2" } << "Tab1" << 0;
        QTest::newRow("index count ignored") << 3 << 1 << 3 << QStringList { "Tab0", "Tab1", "Tab2" } << "Tab1" << 0;
    }
    void removeTab()
    {
        QFETCH(int, count);
        QFETCH(int, selected);
        QFETCH(int, index);
        QFETCH(QStringList, left);
        QFETCH(QString, nowSelected);
        QFETCH(int, actions);
        TabStripFixture f(304, count);
        f.strip->SelectTab(f.strip->GetTab(selected), false, true);
        QSignalSpy spy(f.strip, &Tabs::TabAction);

        f.strip->RemoveTab(index);

        QStringList labels;
        for (int i = 0; i < f.strip->TabCount(); ++i) {
            const std::shared_ptr<TabData> tab = f.strip->GetTab(i);
            labels << tab->Label;
            QCOMPARE(tab->TabIndex, i);
            QCOMPARE(tab->left, 80 * i);
        }
        QCOMPARE(labels, left);
        QCOMPARE(f.strip->ActiveTab() ? f.strip->ActiveTab()->Label : QString(), nowSelected);
        QCOMPARE(spy.count(), actions);
        if (actions)
            QCOMPARE(actionTab(spy, 0)->Label, nowSelected);
        QVERIFY(!f.strip->NoUpdate);

        // The next tab appended lands right after the others.
        f.strip->AppendTab(std::make_shared<TabData>(QStringLiteral("New")));
        QCOMPARE(f.strip->GetTab(f.strip->TabCount() - 1)->left, 80 * (f.strip->TabCount() - 1));
    }

    void removedSelectionShowsOnTheNewlySelectedTab()
    {
        TabStripFixture f;
        f.strip->SelectTab(1, true);
        QCOMPARE(f.at(81, 1), TabStripFixture::kOn);
        f.strip->RemoveTab(1);
        QCOMPARE(f.at(81, 1), TabStripFixture::kOn); // "Tab2", now second and selected
        QCOMPARE(f.at(1, 1), TabStripFixture::kDefault);
    }

    void selectByIndexAlwaysNotifies()
    {
        TabStripFixture f;
        QSignalSpy spy(f.strip, &Tabs::TabAction);
        f.strip->SelectTab(0, true);
        f.strip->SelectTab(0, true);
        f.strip->SelectTab(2, true);
        f.strip->SelectTab(-1, true);
        f.strip->SelectTab(3, true);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(actionTab(spy, 1), f.strip->GetTab(0));
        QCOMPARE(actionTab(spy, 2), f.strip->GetTab(2));
        QCOMPARE(f.strip->ActiveTabIndex(), 2);
        QVERIFY(!f.strip->GetTab(0)->Selected);
    }

    void handlerSeesTheNewSelection()
    {
        TabStripFixture f;
        std::shared_ptr<TabData> seen;
        connect(f.strip, &Tabs::TabAction, this, [&] { seen = f.strip->ActiveTab(); });
        f.strip->SelectTab(1, true);
        QCOMPARE(seen, f.strip->GetTab(1));
    }

    void deselectingLeavesNoneAndRaisesNothing()
    {
        TabStripFixture f;
        QSignalSpy spy(f.strip, &Tabs::TabAction);
        f.strip->SelectTab(f.strip->GetTab(0), true, false);
        QVERIFY(!f.strip->ActiveTab());
        QCOMPARE(f.strip->ActiveTabIndex(), 0);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(f.strip->LastSelectedTab(), f.strip->GetTab(0));
    }

    void lookups()
    {
        TabStripFixture f;
        QCOMPARE(f.strip->GetTabIndex(f.strip->GetTab(2)), 2);
        QCOMPARE(f.strip->GetTabIndex(std::make_shared<TabData>(QStringLiteral("Tab2"))), 0);
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, f.strip->GetTab(3));
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, f.strip->GetTab(-1));
    }

    void removeAllThenAppendStartsAfresh()
    {
        TabStripFixture f;
        f.strip->RemoveAllTabs();
        QCOMPARE(f.strip->TabCount(), 0);
        const auto tab = std::make_shared<TabData>(QStringLiteral("Again"));
        f.strip->AppendTab(tab);
        QCOMPARE(tab->TabIndex, 0);
        QCOMPARE(tab->left, 0);
        QVERIFY(tab->Selected);
    }

    void setTopMovesStripAndTabs()
    {
        TabStripFixture f;
        f.strip->SetTop(40);
        QCOMPARE(f.strip->y(), 40);
        for (const auto& tab : f.strip->TData())
            QCOMPARE(tab->Top, 40);
    }

    void createNewTabOnlyOnRequest()
    {
        TabStripFixture f;
        QSignalSpy spy(f.strip, &Tabs::CreateNewTab);
        f.strip->mCreateNewTab();
        QCOMPARE(spy.count(), 1);
    }

    // ---- drawing

    void drawing_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<bool>("arrow");
        QTest::addColumn<QList<int>>("xs"); // probe x positions at y 1
        QTest::addColumn<QList<QColor>>("colors");

        const QColor on = TabStripFixture::kOn;
        const QColor def = TabStripFixture::kDefault;
        const QColor back = TabStripFixture::kBack;
        const QColor white(255, 255, 255);
        QTest::newRow("three tabs and the filler") << 304 << 3 << true << QList<int> { 0, 79, 80, 160, 239, 240, 303 }
                                                   << QList<QColor> { on, on, def, def, def, back, back };
        QTest::newRow("fourth tab left to the menu")
            << 304 << 4 << true << QList<int> { 160, 240, 283 } << QList<QColor> { def, back, back };
        QTest::newRow("tabs fill the view: no filler")
            << 260 << 3 << true << QList<int> { 239, 240, 259 } << QList<QColor> { def, white, white };
        QTest::newRow("no tabs: filler from 0")
            << 304 << 0 << true << QList<int> { 0, 303 } << QList<QColor> { back, back };
        QTest::newRow("narrower than a tab") << 60 << 3 << true << QList<int> { 0, 59 } << QList<QColor> { back, back };
    }
    void drawing()
    {
        QFETCH(int, width);
        QFETCH(int, tabs);
        QFETCH(QList<int>, xs);
        QFETCH(QList<QColor>, colors);
        TabStripFixture f(width, tabs);
        f.strip->DontShowArrow = true;
        const QImage image = f.shown();
        for (int i = 0; i < xs.size(); ++i)
            QCOMPARE(image.pixelColor(xs[i], 1), colors[i]);
    }

    void arrowSitsFiveInsideTheArrowArea()
    {
        TabStripFixture f;
        QImage image = f.shown();
        const int top = (TabStripFixture::kHeight - f.strip->ArrowPic->Height()) / 2;
        QCOMPARE(image.pixelColor(289, top), QColor(0, 0, 0));
        QCOMPARE(image.pixelColor(288, top), TabStripFixture::kBack);
        QCOMPARE(image.pixelColor(289, top - 1), TabStripFixture::kBack);
        // Masked out around the point.
        QCOMPARE(image.pixelColor(289, top + f.strip->ArrowPic->Height() - 1), TabStripFixture::kBack);
        f.strip->DontShowArrow = true;
        image = f.shown();
        QCOMPARE(image.pixelColor(289, top), TabStripFixture::kBack);
    }

    void arrowIsSharedByEveryStrip()
    {
        TabStripFixture a;
        TabStripFixture b;
        QVERIFY(a.strip->ArrowPic);
        QCOMPARE(a.strip->ArrowPic, b.strip->ArrowPic);
    }

    void noUpdateDrawsNothing()
    {
        TabStripFixture f;
        const std::shared_ptr<Picture> target = solidPicture(304, TabStripFixture::kHeight, QColor(1, 2, 3));
        f.strip->NoUpdate = true;
        f.strip->DrawTabs(target->Graphics(), 7, 9, 304, TabStripFixture::kHeight);
        QCOMPARE(target->image().pixelColor(0, 0), QColor(1, 2, 3));
        f.strip->NoUpdate = false;
        f.strip->DrawTabs(target->Graphics(), 7, 9, 304, TabStripFixture::kHeight);
        QCOMPARE(target->image().pixelColor(0, 0), TabStripFixture::kOn); // at (0, 0) whatever left and top say
    }

    void noTabWidthDrawsNoTab()
    {
        TabStripFixture f(304, 0);
        f.strip->TabWidth = 0;
        f.strip->AppendTab();
        QCOMPARE(f.strip->VisibleTabCount(), 0);
        QVERIFY(!f.strip->IsOverTab(10));
        QCOMPARE(f.at(10, 1), TabStripFixture::kBack);
    }

    void makeTabPictures_data()
    {
        QTest::addColumn<int>("middleWidth");
        QTest::addColumn<QList<int>>("xs");
        QTest::addColumn<QString>("pieces"); // l, m, r per probe

        QTest::newRow("middle 1 wide: right end flush") << 1 << QList<int> { 4, 5, 74, 75, 79 } << "lmmrr";
        QTest::newRow("middle 10 wide: right end beyond") << 10 << QList<int> { 4, 5, 74, 75, 79 } << "lmmmm";
    }
    void makeTabPictures()
    {
        QFETCH(int, middleWidth);
        QFETCH(QList<int>, xs);
        QFETCH(QString, pieces);
        TabStripFixture f(304, 0);
        const QColor l(255, 0, 0), m(0, 255, 0), r(0, 0, 255);
        f.strip->MakeTabPictures(1, solidPicture(5, 24, l), solidPicture(middleWidth, 24, m), solidPicture(5, 24, r));
        const QImage image = f.strip->TabPicDefault->image();
        QCOMPARE(image.width(), 80);
        QCOMPARE(image.height(), TabStripFixture::kHeight);
        for (int i = 0; i < xs.size(); ++i) {
            const QColor expected = pieces[i] == u'l' ? l : (pieces[i] == u'm' ? m : r);
            QCOMPARE(image.pixelColor(xs[i], 3), expected);
        }
    }

    void makeTabPicturesRefusesUnknownStates()
    {
        TabStripFixture f(304, 0);
        const auto piece = solidPicture(5, 24, Qt::red);
        QVERIFY_THROWS_EXCEPTION(NilObjectException, f.strip->MakeTabPictures(4, piece, piece, piece));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, f.strip->MakeTabPictures(-1, piece, piece, piece));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, f.strip->MakeTabPictures(0, piece, nullptr, piece));
    }

    // ---- mouse

    void clickSelectsAndNotifiesEveryTime()
    {
        TabStripFixture f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QSignalSpy spy(f.strip, &Tabs::TabAction);
        QTest::mouseClick(f.strip, Qt::LeftButton, {}, QPoint(100, 10));
        QTest::mouseClick(f.strip, Qt::LeftButton, {}, QPoint(100, 10));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(actionTab(spy, 1), f.strip->GetTab(1));
        QCOMPARE(f.strip->ActiveTabIndex(), 1);
        QCOMPARE(f.at(81, 1), TabStripFixture::kOn);

        // Contextual clicks and the strip's own border do nothing.
        QTest::mouseClick(f.strip, Qt::RightButton, {}, QPoint(20, 10));
        TestSupport::input().control = true;
        QTest::mouseClick(f.strip, Qt::LeftButton, {}, QPoint(20, 10));
        TestSupport::input().control = false;
        QTest::mouseClick(f.strip, Qt::LeftButton, {}, QPoint(20, 0));
        QTest::mouseClick(f.strip, Qt::LeftButton, {}, QPoint(260, 10)); // between the tabs and the arrow
        QCOMPARE(spy.count(), 2);
        QCOMPARE(f.strip->ActiveTabIndex(), 1);
        QVERIFY(TestSupport::dialogs().menus.isEmpty());
    }

    void customPictureBoxes_data()
    {
        QTest::addColumn<int>("press"); // x relative to the second tab's left
        QTest::addColumn<int>("release");
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("pressedPicture");
        QTest::addColumn<bool>("pictureAction");

        QTest::newRow("press and release inside") << 10 << 12 << "go" << true << true;
        QTest::newRow("release outside") << 10 << 20 << "go" << true << false;
        QTest::newRow("left edge outside") << 4 << 4 << "go" << false << false;
        QTest::newRow("first column inside") << 5 << 5 << "go" << true << true;
        QTest::newRow("last column inside") << 16 << 16 << "go" << true << true;
        QTest::newRow("right edge outside") << 17 << 17 << "go" << false << false;
        QTest::newRow("second picture") << 21 << 28 << "go" << true << true;
        QTest::newRow("empty data selects the tab") << 10 << 10 << "" << false << false;
    }
    void customPictureBoxes()
    {
        QFETCH(int, press);
        QFETCH(int, release);
        QFETCH(QString, data);
        QFETCH(bool, pressedPicture);
        QFETCH(bool, pictureAction);
        TabStripFixture f;
        const std::shared_ptr<TabData> tab = f.strip->GetTab(1);
        tab->AddCustomPicture(solidPicture(12, 12, Qt::black));
        tab->AddCustomPicture(solidPicture(12, 12, Qt::black));
        for (const auto& picture : tab->CustomPictures)
            picture->Data = data;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QSignalSpy downs(f.strip, &Tabs::MouseDownOnTabPicture);
        QSignalSpy pictureActions(f.strip, &Tabs::PictureAction);
        QSignalSpy tabActions(f.strip, &Tabs::TabAction);

        QTest::mousePress(f.strip, Qt::LeftButton, {}, QPoint(tab->left + press, 10));
        QTest::mouseRelease(f.strip, Qt::LeftButton, {}, QPoint(tab->left + release, 10));

        const int expectedIndex = press > 20 ? 1 : 0;
        QCOMPARE(downs.count(), pressedPicture ? 1 : 0);
        QCOMPARE(tabActions.count(), pressedPicture ? 0 : 1);
        QCOMPARE(pictureActions.count(), pictureAction ? 1 : 0);
        if (pressedPicture) {
            QCOMPARE(downs.at(0).at(0).value<std::shared_ptr<TabPicture>>(), tab->CustomPictures[expectedIndex]);
            QCOMPARE(downs.at(0).at(1).toInt(), expectedIndex);
        }
        if (pictureAction) {
            QCOMPARE(pictureActions.at(0).at(0).toInt(), 1);
            QCOMPARE(
                pictureActions.at(0).at(1).value<std::shared_ptr<TabPicture>>(), tab->CustomPictures[expectedIndex]);
        }
        QCOMPARE(f.strip->MouseOnPicture(), -1);
    }

    void hoverOverCustomPictureEvenWithoutData()
    {
        TabStripFixture f;
        const std::shared_ptr<TabData> tab = f.strip->GetTab(0);
        tab->AddCustomPicture(solidPicture(12, 12, Qt::black));
        QSignalSpy overs(f.strip, &Tabs::MouseOverTabPicture);
        moveMouse(f.strip, 10, 10);
        moveMouse(f.strip, 30, 10);
        QCOMPARE(overs.count(), 1);
        QCOMPARE(overs.at(0).at(1).toInt(), 0);
    }

    void overflowMenuOffersHiddenTabs()
    {
        TabStripFixture f(304, 5);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.strip->SelectTab(f.strip->GetTab(3), false, true);
        QSignalSpy spy(f.strip, &Tabs::TabAction);
        TestSupport::dialogs().menuAnswers.enqueue(1);

        QTest::mousePress(f.strip, Qt::LeftButton, {}, QPoint(290, 10));
        QVERIFY(f.strip->MenuButtonSelected());
        QTest::mouseRelease(f.strip, Qt::LeftButton, {}, QPoint(290, 10));
        QVERIFY(!f.strip->MenuButtonSelected());

        QCOMPARE(TestSupport::dialogs().menus.size(), 1);
        const QList<MenuEntry> menu = TestSupport::dialogs().menus.first();
        QCOMPARE(menu.size(), 2);
        QCOMPARE(menu[0].text, QStringLiteral("Tab3"));
        QCOMPARE(menu[1].text, QStringLiteral("Tab4"));
        QVERIFY(menu[0].checked);
        QVERIFY(!menu[1].checked);
        QCOMPARE(TestSupport::dialogs().menuPositions.first(), f.strip->mapToGlobal(QPoint(290, 10)));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(actionTab(spy, 0), f.strip->GetTab(4));

        // Dismissed: nothing changes.
        QTest::mouseClick(f.strip, Qt::LeftButton, {}, QPoint(290, 10));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(f.strip->ActiveTabIndex(), 4);
    }

    void noMenuWhenEveryTabIsDrawn()
    {
        TabStripFixture f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QTest::mouseClick(f.strip, Qt::LeftButton, {}, QPoint(290, 10));
        QVERIFY(TestSupport::dialogs().menus.isEmpty());
    }

    void rolloverFollowsThePointer()
    {
        TabStripFixture f;
        QSignalSpy overs(f.strip, &Tabs::MouseOverTab);
        moveMouse(f.strip, 10, 10);
        QVERIFY(f.strip->GetTab(0)->Rollover);
        QCOMPARE(f.at(1, 1), TabStripFixture::kOnOver);

        moveMouse(f.strip, 90, 12);
        QVERIFY(!f.strip->GetTab(0)->Rollover);
        QVERIFY(f.strip->GetTab(1)->Rollover);
        QCOMPARE(f.strip->LastMouseOverTab(), f.strip->GetTab(1));
        QCOMPARE(f.at(1, 1), TabStripFixture::kOn);
        QCOMPARE(f.at(81, 1), TabStripFixture::kOver);
        QCOMPARE(overs.count(), 2);
        QCOMPARE(overs.at(1).at(0).value<std::shared_ptr<TabData>>(), f.strip->GetTab(1));
        QCOMPARE(overs.at(1).at(1).toInt(), 90);
        QCOMPARE(overs.at(1).at(2).toInt(), 12);

        moveMouse(f.strip, 270, 10); // over the filler: unchanged
        QVERIFY(f.strip->GetTab(1)->Rollover);

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(f.strip, &leave);
        for (const auto& tab : f.strip->TData())
            QVERIFY(!tab->Rollover);
        QCOMPARE(f.at(81, 1), TabStripFixture::kDefault);
    }

    void openRaisesOpenBeforeItsOwnSetUp()
    {
        TabStripFixture f;
        bool draggerAtOpen = true;
        connect(f.strip, &Tabs::Open, this, [&] { draggerAtOpen = f.strip->Dragger() != nullptr; });
        QSignalSpy spy(f.strip, &Tabs::Open);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QCOMPARE(spy.count(), 1);
        QVERIFY(!draggerAtOpen);
        QVERIFY(f.strip->Dragger());
        QCOMPARE(f.strip->MouseOnPicture(), -1);
        QVERIFY(f.strip->acceptDrops());
    }
};

PW_TEST_MAIN(tst_Tabs)
#include "tst_Tabs.moc"
