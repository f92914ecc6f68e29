// The extended list box's input: selection changes, cell buttons, clicks and double clicks on the scripted
// clock, option menus, pointer tracking, menu enabling, keys with type-ahead, and drag feedback.
#include "controls/ControlFont.h"
#include "controls/listbox/MegaListOptions.h"
#include "controls/listbox/MegaListPopup.h"
#include "controls/listbox/MegaListbox.h"
#include "framework/KeyText.h"
#include "support/Fakes.h"
#include "support/MegaListFixture.h"
#include "support/TestMain.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>

using TestSupport::shownList;

namespace {

// Sends mouse, key and drag events to a list box and compares the signals, host callbacks and
// state that follow. Positions are written in the list's own coordinates, with rows 32 pixels
// high, and converted here because the events go to the viewport. Time, menu answers and the
// command key come from fakes, so double clicks and typing pauses need no waiting and a queued
// answer must be in place before the click that opens a menu. EventLog gathers signals and
// callbacks in one sequence, which lets a test check their order.
QPoint viewportPoint(const MegaListbox& list, int x, int y)
{
    return list.toViewport(QPoint(x, y));
}

// Qt delivers drag moves only to a widget that took the drag's entry.
void dragTo(MegaListbox& list, QDragMoveEvent& move)
{
    // The entry repeats the move's position, actions and data. The move belongs to the caller, who
    // can therefore read isAccepted and see the list's verdict afterwards.
    QDragEnterEvent enter(move.position().toPoint(), move.possibleActions(), move.mimeData(), move.buttons(), {});
    QApplication::sendEvent(list.viewport(), &enter);
    QApplication::sendEvent(list.viewport(), &move);
}

void click(MegaListbox& list, int x, int y)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, viewportPoint(list, x, y));
}

// Records the list's events in the order they come.
struct EventLog {
    QStringList entries;
    // The handlers keep a pointer to this log, so it must stay in place once attached. The
    // callbacks replace those set on the list before, so a test with its own callback has to set
    // it after this call.
    void attach(MegaListbox& list)
    {
        QObject::connect(&list, &MegaListbox::LastSelectedRow, &list,
            [this](int row) { entries.append(QString("LastSelectedRow(%1)").arg(row)); });
        QObject::connect(&list, &MegaListbox::Change, &list, [this] { entries.append("Change"); });
        QObject::connect(&list, &MegaListbox::MouseUp, &list,
            [this](int x, int y) { entries.append(QString("MouseUp(%1,%2)").arg(x).arg(y)); });
        QObject::connect(
            &list, &MegaListbox::ListButtonAction, &list, [this](std::shared_ptr<cListButton> button, int row) {
                entries.append(QString("ListButtonAction(%1,%2)").arg(button->Caption).arg(row));
            });
        // Returning false leaves the event to the list, so the log watches without cutting the
        // handling short.
        list.MouseDown = [this](int x, int y) {
            entries.append(QString("MouseDown(%1,%2)").arg(x).arg(y));
            return false;
        };
        list.CellClick = [this](int row, int column, int, int) {
            entries.append(QString("CellClick(%1,%2)").arg(row).arg(column));
            return false;
        };
        // Unlike the other callbacks this one returns true, which claims the double click for the
        // host.
        list.CellDoubleClick = [this](int row, int column) {
            entries.append(QString("CellDoubleClick(%1,%2)").arg(row).arg(column));
            return true;
        };
        list.KeyDown = [this](const QString& key) {
            // The character code is logged instead of the text, because arrows and similar keys
            // arrive as unprintable control characters. The key text must hold at least one
            // character.
            entries.append(QString("KeyDown(%1)").arg(key.at(0).unicode()));
            return false;
        };
    }
};

// The button is handed back through the parameter, so a test can check that a hit returns this
// very object.
std::unique_ptr<MegaListbox> listWithButton(std::shared_ptr<cListButton>& button)
{
    auto list = shownList(3);
    list->setHasHeading(true);
    list->setHeading(0, "Hotspots");
    button = std::make_shared<cListButton>();
    button->Caption = "edit";
    button->Tag = "edit";
    list->AddButton(button);
    // The heading changes where the rows lie, and the tests compute positions right after this
    // call, so the layout is brought up to date at once.
    list->doItemsLayout();
    return list;
}

}

class tst_MegaListboxInput : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void selectionChangeReportsThePreviousRow_data()
    {
        QTest::addColumn<bool>("dontFire");
        QTest::addColumn<QStringList>("expected");
        // LastSelectedRow carries the row that was left, 2, not the new one, and comes before
        // Change. DontFireChange holds back Change alone.
        QTest::newRow("changes fired") << false << QStringList { "LastSelectedRow(2)", "Change" };
        QTest::newRow("DontFireChange") << true << QStringList { "LastSelectedRow(2)" };
    }
    void selectionChangeReportsThePreviousRow()
    {
        QFETCH(bool, dontFire);
        QFETCH(QStringList, expected);
        auto list = shownList(6);
        // This selection is made before the log is attached, so its own signals do not appear
        // among the expected ones.
        list->setListIndex(2);
        QCOMPARE(list->LastRow, 2);
        EventLog log;
        log.attach(*list);
        list->DontFireChange = dontFire;
        // 5 * 32 + 10 = 170 lies in row 5, counting from 0.
        click(*list, 20, 5 * 32 + 10);
        QCOMPARE(list->ListIndex(), 5);
        // The click also logs mouse and cell entries, which are filtered out here.
        QCOMPARE(log.entries.filter(QRegularExpression("^(LastSelectedRow|Change)")), expected);
        // LastRow moves on even when Change is held back; otherwise the next selection would
        // report a stale previous row.
        QCOMPARE(list->LastRow, 5);
    }

    void cellButtonClicks_data()
    {
        QTest::addColumn<QPoint>("press"); // offsets from the button point (column width - 10, row 0's middle)
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<bool>("onHeading");
        QTest::addColumn<QStringList>("expected"); // %x %y: the release point
        // The button acts on release, and a shift of up to 5 pixels still counts. MouseDown is
        // absent from the expected entries because a press on a button is not passed on to it.
        QTest::newRow("release 5 px right")
            << QPoint(0, 0) << QPoint(5, 0) << false << QStringList { "ListButtonAction(edit,0)", "MouseUp" };
        QTest::newRow("release 5 px down")
            << QPoint(0, 0) << QPoint(0, 5) << false << QStringList { "ListButtonAction(edit,0)", "MouseUp" };
        // Both ends lie on the button, 3 pixels to either side of the point, yet they are 6 pixels
        // apart, so the distance alone prevents the action.
        QTest::newRow("release 6 px right") << QPoint(-3, 0) << QPoint(3, 0) << false << QStringList { "MouseUp" };
        // The release is 128 pixels below row 0's middle, at the height of a fifth row, while the
        // list has three.
        QTest::newRow("release below the last row")
            << QPoint(0, 0) << QPoint(0, 4 * 32) << false << QStringList { "MouseUp" };
        // The heading's right end is no button, whatever the button's zone says.
        QTest::newRow("press on the heading")
            << QPoint(0, -21) << QPoint(0, -21) << true << QStringList { "MouseDown" };
    }
    void cellButtonClicks()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(bool, onHeading);
        QFETCH(QStringList, expected);
        std::shared_ptr<cListButton> button;
        auto list = listWithButton(button);
        // The point is 10 pixels in from the column's right end, where the button is drawn, and 16
        // below the heading, half of row 0's height.
        const QPoint base(list->ColumnWidthActual(0) - 10, MegaListbox::kHeadingHeight + 16);
        EventLog log;
        log.attach(*list);
        const QPoint down = base + press;
        const QPoint up = base + release;
        // The heading is a widget of its own, so events for it go to the header and the point is
        // converted to the header's coordinates.
        if (onHeading) {
            QTest::mousePress(list->header(), Qt::LeftButton, {}, list->header()->mapFrom(list.get(), down));
            QTest::mouseRelease(list->header(), Qt::LeftButton, {}, list->header()->mapFrom(list.get(), up));
        } else {
            QTest::mousePress(list->viewport(), Qt::LeftButton, {}, list->toViewport(down));
            QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, list->toViewport(up));
        }
        QStringList names;
        // Coordinates are cut off, except for ListButtonAction, where the button and the row are
        // the result under test.
        for (const QString& entry : log.entries)
            names.append(entry.section('(', 0, 0) == "ListButtonAction" ? entry : entry.section('(', 0, 0));
        QCOMPARE(names, expected);
    }

    void buttonHitTest_data()
    {
        QTest::addColumn<bool>("heading");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("hit");
        QTest::newRow("heading shown, in the heading") << true << 20 << false;
        QTest::newRow("heading shown, first row") << true << 21 << true;
        // The first 17 pixels, 0 to 16, do not count as a button even when no heading covers them.
        QTest::newRow("heading hidden, y 16 is never a button") << false << 16 << false;
        QTest::newRow("heading hidden, y 17") << false << 17 << true;
        QTest::newRow("below the last row") << false << 3 * 32 << false;
    }
    void buttonHitTest()
    {
        QFETCH(bool, heading);
        QFETCH(int, y);
        QFETCH(bool, hit);
        std::shared_ptr<cListButton> button;
        auto list = listWithButton(button);
        list->setHasHeading(heading);
        auto second = std::make_shared<cListButton>();
        second->Caption = "more";
        // Later buttons are placed to the left of earlier ones, so this one borders on "edit".
        list->AddButton(second);
        const int width = list->ColumnWidthActual(0);
        // The limits below are right only if this is the font the list measures its captions with.
        const QFont font = ControlFont::make("System", 0);
        const int first = ControlFont::textWidth(font, "edit") + 10;
        const int next = ControlFont::textWidth(font, "more") + 10;
        QCOMPARE(list->InButton(width - 1, y), hit ? button : nullptr);
        // A button is as wide as its caption plus 10, and the first one's zone takes in 5 more
        // pixels up to the column's end. With a caption of 20 pixels, first is 30: width - 34
        // still hits "edit", and width - 35 already hits "more".
        QCOMPARE(list->InButton(width - 5 - first + 1, y), hit ? button : nullptr);
        QCOMPARE(list->InButton(width - 5 - first, y), hit ? second : nullptr);
        QCOMPARE(list->InButton(width - 10 - first - next, y), nullptr);
        // The column's pixels end at width - 1, so width itself hits nothing.
        QCOMPARE(list->InButton(width, y), nullptr);
    }

    void rowFromY_data()
    {
        QTest::addColumn<bool>("heading");
        QTest::addColumn<int>("scroll");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("row");
        // A point on the heading counts as row 0, so the result alone does not tell whether the
        // pointer is on a row.
        QTest::newRow("heading, y 0") << true << 0 << 0 << 0;
        QTest::newRow("heading, y 21") << true << 0 << 21 << 0;
        QTest::newRow("heading, y 52") << true << 0 << 52 << 0;
        // Below a heading the rows start at 21: (53 - 21) / 32 = 1, while 52 still gives 0.
        QTest::newRow("heading, y 53") << true << 0 << 53 << 1;
        QTest::newRow("no heading, y 31") << false << 0 << 31 << 0;
        QTest::newRow("no heading, y 32") << false << 0 << 32 << 1;
        // The scroll position is counted in rows and added: 32 / 32 + 3 = 4.
        QTest::newRow("scrolled by 3") << false << 3 << 32 << 4;
        // The result is not limited to the rows there are: the list has 20, the answer is 50. A
        // caller has to compare it with ListCount.
        QTest::newRow("beyond the rows") << false << 0 << 50 * 32 << 50;
    }
    void rowFromY()
    {
        QFETCH(bool, heading);
        QFETCH(int, scroll);
        QFETCH(int, y);
        QFETCH(int, row);
        auto list = shownList(20);
        list->setHasHeading(heading);
        list->setScrollPosition(scroll);
        // Confirms that the list really scrolled; a position cut back to 0 would make the expected
        // row wrong for another reason.
        QCOMPARE(list->ScrollPosition(), scroll);
        QCOMPARE(list->GetRowFromY(y), row);
    }

    void doubleClickOnTheScriptedClock()
    {
        auto list = shownList(6);
        list->setColumnCount(2);
        // With the first column 100 wide, x 10 lies in column 0 and x 150 in column 1.
        list->setColumnWidthActual(0, 100);
        list->UseDoubleClick = true;
        EventLog log;
        log.attach(*list);
        FakeClock& clock = TestSupport::clock();
        // The interval is 20 ticks, its end included, and runs from the last single click.
        // Counting from 0, the clicks come at 0, 10, 20, 21, 26 and 46: those at 10 and 20 belong
        // to the one at 0, 21 is too late, 26 is in another column, and 46 is exactly 20 after 26.
        // A double click does not restart the interval; if it did, the click at 21 would be double
        // as well.
        clock.doubleClick = 20;
        const int y = 3 * 32 + 10;
        click(*list, 10, y);
        clock.advance(10);
        click(*list, 10, y); // double
        clock.advance(10);
        click(*list, 10, y); // still within the first click's interval
        clock.advance(1);
        click(*list, 10, y); // too late: a new single click
        clock.advance(5);
        click(*list, 150, y); // another column: single
        clock.advance(20);
        click(*list, 150, y); // exactly the interval: double
        QCOMPARE(log.entries.filter("Cell"),
            (QStringList { "CellClick(3,0)", "CellDoubleClick(3,0)", "CellDoubleClick(3,0)", "CellClick(3,0)",
                "CellClick(3,1)", "CellDoubleClick(3,1)" }));

        // With double clicks off, a click in the same cell is a plain click at once, even with no
        // time passed since the last one.
        list->UseDoubleClick = false;
        log.entries.clear();
        click(*list, 150, y);
        QCOMPARE(log.entries.filter("Cell"), QStringList { "CellClick(3,1)" });
    }

    // One event per user action: the platform sends press, release, press, double click, release; a
    // synthesised double click comes without its second press. Either way the second press is one click.
    void doubleClickDeliversEachPressOnce_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("secondPress");
        QTest::addColumn<QStringList>("events");
        const QStringList twoClicks { "CellClick(1,0)", "CellClick(1,0)" };
        // With double clicks on, the second press becomes the double click and is not reported as
        // a click as well.
        const QStringList clickThenDouble { "CellClick(1,0)", "CellDoubleClick(1,0)" };
        const QStringList twoMenus { "menu", "menu" };
        QTest::newRow("click answered true") << "click" << true << twoClicks;
        QTest::newRow("click answered true, synthesised") << "click" << false << twoClicks;
        QTest::newRow("double clicks on") << "double" << true << clickThenDouble;
        QTest::newRow("double clicks on, synthesised") << "double" << false << clickThenDouble;
        QTest::newRow("option column") << "options" << true << twoMenus;
        QTest::newRow("option column, synthesised") << "options" << false << twoMenus;
    }
    void doubleClickDeliversEachPressOnce()
    {
        QFETCH(QString, host);
        QFETCH(bool, secondPress);
        QFETCH(QStringList, events);
        auto list = shownList(3);
        QStringList log;
        list->CellClick = [&](int row, int column, int, int) {
            log << QString("CellClick(%1,%2)").arg(row).arg(column);
            return true;
        };
        list->CellDoubleClick = [&](int row, int column) {
            log << QString("CellDoubleClick(%1,%2)").arg(row).arg(column);
            return true;
        };
        // In the other two cases the second press is an ordinary press again and gives a second
        // click or a second menu.
        list->UseDoubleClick = host == "double";
        if (host == "options") {
            auto options = std::make_shared<MegaListOptions>();
            options->Options = QStringList { "_self", "_blank" };
            list->setColumnOptions(0, options);
            list->ActivePopupMenu = std::make_shared<MegaListPopup>();
        }
        const QPoint at = viewportPoint(*list, 20, 32 + 5);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        // This press and the double click after it stand for one user action, so the list must act
        // on one of the two and let the other pass.
        if (secondPress)
            QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
        // A menu opens without calling the log, so the menus recorded by the fake dialogs are
        // added afterwards, one entry for each.
        for (qsizetype k = 0; k < TestSupport::dialogs().menus.size(); ++k)
            log << "menu";
        QCOMPARE(log, events);
    }

    void optionMenuSetsTheCell()
    {
        auto list = shownList(3);
        auto options = std::make_shared<MegaListOptions>();
        options->Options = QStringList { "_self", "_blank" };
        list->setColumnOptions(0, options);
        list->ActivePopupMenu = std::make_shared<MegaListPopup>();
        QSignalSpy changed(list.get(), &MegaListbox::CellOptionChange);
        // Queues the answer for the next menu: index 1, the second item, "_blank".
        TestSupport::dialogs().menuAnswers.enqueue(1);
        click(*list, 20, 32 + 5);
        QCOMPARE(TestSupport::dialogs().menus.size(), 1);
        QCOMPARE(TestSupport::dialogs().menus.first().size(), 2);
        QCOMPARE(list->Cell(1, 0), QString("_blank"));
        QCOMPARE(changed.count(), 1);
        // The signal carries the row, the column, the new text and the index of the chosen option.
        QCOMPARE(changed.first(), (QList<QVariant> { 1, 0, "_blank", 1 }));

        // Dismissed: nothing changes.
        click(*list, 20, 5);
        QCOMPARE(list->Cell(0, 0), QString("r0"));
        QCOMPARE(changed.count(), 1);

        // The host keeps the click for itself: the ordinary click follows.
        QStringList clicks;
        // Returning true keeps the list from opening its menu.
        list->ShowMenuHere = [](int, int, int, int) { return true; };
        list->CellClick = [&](int row, int, int, int) {
            clicks.append(QString::number(row));
            return false;
        };
        click(*list, 20, 2 * 32 + 5);
        QCOMPARE(clicks, QStringList { "2" });
        // The dismissed menu was shown and counts; the click kept by the host opened none, so the
        // total stays at 2.
        QCOMPARE(TestSupport::dialogs().menus.size(), 2);
    }

    void optionMenuWithoutPopup()
    {
        auto list = shownList(2);
        // The column has options but the list has no ActivePopupMenu to show them in. The click
        // must end in a beep and a message, with the cell unchanged.
        list->setColumnOptions(0, std::make_shared<MegaListOptions>());
        click(*list, 20, 5);
        QCOMPARE(TestSupport::dialogs().beeps, 1);
        QCOMPARE(TestSupport::dialogs().messageTexts(),
            QStringList { "No popupmenu was set for List1\n\nSet the ActivePopupmenu in the open event of the list box "
                          "to a new MegaListPopup instance." });
        QCOMPARE(list->Cell(0, 0), QString("r0"));
    }

    void headingFilter_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("swallowed");
        QTest::newRow("on the heading") << 10 << true;
        // GetRowFromY already counts y 21 as the first row, but the heading filter still swallows
        // it; the first click let through is at 22.
        QTest::newRow("y 21") << 21 << true;
        QTest::newRow("y 22") << 22 << false;
    }
    void headingFilter()
    {
        QFETCH(int, y);
        QFETCH(bool, swallowed);
        auto list = shownList(3);
        list->setHasHeading(true);
        list->disableHeaders = true;
        list->doItemsLayout();
        EventLog log;
        log.attach(*list);
        // The header and the viewport are separate widgets, so the click has to go to the one that
        // covers the point.
        if (y < MegaListbox::kHeadingHeight)
            QTest::mouseClick(list->header(), Qt::LeftButton, {}, QPoint(20, y));
        else
            click(*list, 20, y);
        // MouseDown stands for the whole click here: if it is not called, the host heard nothing
        // of the press.
        QCOMPARE(log.entries.filter("MouseDown").isEmpty(), swallowed);
    }

    void pointerTracking()
    {
        auto list = shownList(3, 200, 200);
        list->setColumnCount(2);
        list->setColumnWidthActual(0, 60);
        list->setColumnWidthActual(1, 60);
        // The columns end at 120 in a list 200 wide. A stretched last column would fill the rest,
        // and the later moves to 150 and 160 would still be over a cell.
        list->header()->setStretchLastSection(false);
        // The help tag appears for text that does not fit its cell, so the cell needs a text wider
        // than its 60 pixels.
        list->setCell(1, 1, "a text far wider than its column");
        list->ShowHelpTag = true;
        QStringList log;
        connect(list.get(), &MegaListbox::CellMouseEnter, this,
            [&](int row, int column) { log.append(QString("Enter(%1,%2)").arg(row).arg(column)); });
        connect(list.get(), &MegaListbox::CellMouseOver, this,
            [&](int row, int column) { log.append(QString("Over(%1,%2)").arg(row).arg(column)); });
        QSignalSpy moves(list.get(), &MegaListbox::MouseMove);

        // x 70 is in column 1, which spans 60 to 119, and y 40 is in row 1, which spans 32 to 63.
        QTest::mouseMove(list->viewport(), QPoint(70, 40));
        QCOMPARE(moves.count(), 1);
        QCOMPARE(list->curRow, 1);
        QCOMPARE(list->curCol, 1);
        // A single move reports the cell twice as CellMouseOver and does not send CellMouseEnter.
        QCOMPARE(log, (QStringList { "Over(1,1)", "Over(1,1)" }));
        QCOMPARE(TestSupport::helpTags().shown.size(), 1);
        QCOMPARE(TestSupport::helpTags().shown.first().text, QString("a text far wider than its column"));
        // The tag starts at the column's left edge, 60, and at 3 * 32 = 96, one row's height below
        // the cell's lower edge at 64.
        const QPoint tag = list->mapToGlobal(QPoint(60, 3 * 32));
        QCOMPARE(QPoint(TestSupport::helpTags().shown.first().x, TestSupport::helpTags().shown.first().y), tag);

        // Right of the last column: only the list box's own hit test reports.
        log.clear();
        QTest::mouseMove(list->viewport(), QPoint(150, 40));
        QCOMPARE(log, QStringList {});
        QCOMPARE(TestSupport::helpTags().shown.size(), 1);

        // A host that sets WasInColumn hears of leaving.
        list->WasInColumn = true;
        QSignalSpy exits(list.get(), &MegaListbox::CellMouseExit);
        QTest::mouseMove(list->viewport(), QPoint(160, 40));
        QCOMPARE(exits.count(), 1);
    }

    void menuEnablingFollowsTheSelectionType()
    {
        QWidget window;
        auto* selectAll = new QAction("Select All", &window);
        // The list finds the menu item by this object name among the window's actions, so the name
        // matters and the visible text does not.
        selectAll->setObjectName("EditSelectAll");
        window.addAction(selectAll);
        // The list and the action are children of the window, which deletes them at the end of the
        // test.
        auto* list = new MegaListbox(&window);
        QList<bool> seen;
        // The state is read inside the handler, so the list must set the item before it emits; the
        // host then has the last word on it.
        connect(list, &MegaListbox::EnableMenuItems, this, [&] { seen.append(selectAll->isEnabled()); });
        list->runEnableMenuItems();
        list->setSelectionType(1);
        list->runEnableMenuItems();
        QCOMPARE(seen, (QList<bool> { false, true }));
    }

    void selectAllSelectsEveryRow()
    {
        auto list = shownList(4);
        list->setSelectionType(1);
        // The action returns false although it has done its work, so the result says nothing about
        // rows being selected.
        QVERIFY(!list->_EditSelectAll_Action());
        QCOMPARE(list->SelCount(), 4);
    }

    // Row by row, Select All reported a selection change per row, and each reached the host.
    void selectAllIsOneChange_data()
    {
        QTest::addColumn<int>("selectionType");
        QTest::addColumn<QList<int>>("selected");
        // A single selection can hold one row, so selecting all of them leaves just the first.
        QTest::newRow("single selection ends on the first row") << 0 << QList<int> { 0 };
        QTest::newRow("multiple selection") << 1 << QList<int> { 0, 1, 2, 3 };
    }
    void selectAllIsOneChange()
    {
        QFETCH(int, selectionType);
        QFETCH(QList<int>, selected);
        auto list = shownList(4);
        list->setSelectionType(selectionType);
        // Starting on row 2 guarantees that the selection really changes in both cases. The spy
        // comes after it, so the change made here is not counted.
        list->setListIndex(2);
        QSignalSpy change(list.get(), &MegaListbox::Change);
        QVERIFY(!list->_EditSelectAll_Action());
        QCOMPARE(change.count(), 1);
        QCOMPARE(list->selectedRows(), selected);
        QCOMPARE(list->ListIndex(), 0);
    }

    void editCellSelectsItsText()
    {
        auto list = shownList(2);
        list->setCell(1, 0, "Rectangle 2");
        list->doEditCell(1, 0);
        QLineEdit* field = list->ActiveCell();
        // The field exists only while a cell is being edited, so the pointer must be checked
        // before it is used.
        QVERIFY(field);
        // The text is selected as a whole, so that typing replaces it.
        QCOMPARE(field->selectedText(), QString("Rectangle 2"));
        QSignalSpy action(list.get(), &MegaListbox::CellAction);
        field->setText("Renamed");
        QTest::keyClick(field, Qt::Key_Return);
        // The new text may reach the cell only after the event loop has run, so the comparison is
        // retried instead of made once.
        QTRY_COMPARE(list->Cell(1, 0), QString("Renamed"));
        QCOMPARE(action.count(), 1);
        QCOMPARE(action.first(), (QList<QVariant> { 1, 0 }));
    }

    void cursorOverText()
    {
        auto list = shownList(2);
        // The text's zone reaches 10 pixels beyond its width, the last pixel included. y 40 is in
        // row 1, whose text is "r1".
        const int w = ControlFont::textWidth(list->listFont(), "r1") + 10;
        QVERIFY(list->CursorOverText(w, 40));
        QVERIFY(!list->CursorOverText(w + 1, 40));
        // 3 * 32 = 96 is below the two rows, where there is no text at any x.
        QVERIFY(!list->CursorOverText(5, 3 * 32));
        list->setColumnType(0, ListBox::kCheckBoxColumn);
        // The check box pushes the text to the right, so a point that missed by far before now
        // hits.
        QVERIFY(list->CursorOverText(w + 20, 40));
    }

    // ---- keys

    void typeAhead_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("keys"); // "." is a pause of 30 ticks
        QTest::addColumn<int>("selected");
        const QStringList names { "Beta", "alpha", "Gamma" };
        QTest::newRow("g") << names << "g" << 2;
        // The letters are joined to "be", which Beta matches; case is ignored.
        QTest::newRow("b e") << names << "be" << 0;
        // No text starts with "d", so the search takes the next one in alphabetical order, Gamma,
        // although it stands last in the list.
        QTest::newRow("d goes to the next text") << names << "d" << 2;
        // No text comes after "z", so the list keeps its state, here no selection.
        QTest::newRow("z changes nothing") << names << "z" << -1;
        // The pause ends the burst, so "a" is searched alone and finds alpha. Without the pause
        // "ba" would lead to Beta.
        QTest::newRow("b, pause, a") << names << "b.a" << 1;
        // Of equal texts the last one is taken.
        QTest::newRow("same text twice") << QStringList { "same", "other", "same" } << "s" << 2;
    }
    void typeAhead()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, keys);
        QFETCH(int, selected);
        MegaListbox list;
        list.AddArray(rows);
        list.EnableTypeSelection = true;
        int keyDowns = 0;
        list.KeyDown = [&](const QString&) {
            ++keyDowns;
            return false;
        };
        for (QChar key : keys) {
            if (key == '.') {
                TestSupport::clock().advance(30);
                continue;
            }
            // The key code is counted from A, so "g" gives Key_A + 6. That works for letters,
            // which is all the test rows use.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (key.toUpper().unicode() - 'A'), Qt::NoModifier, key);
            QApplication::sendEvent(&list, &press);
            QVERIFY(press.isAccepted());
            // Five ticks between keys are short enough to stay within one burst.
            TestSupport::clock().advance(5);
        }
        QCOMPARE(list.ListIndex(), selected);
        // The host sees the typed keys before the search, and a pause is no key. The subtraction
        // allows for one pause per test row.
        QCOMPARE(keyDowns, keys.count(QChar('.')) == 0 ? keys.size() : keys.size() - 1);
    }

    void commandKeyIsNoTypingKey()
    {
        MegaListbox list;
        list.AddArray({ "Beta", "alpha" });
        list.EnableTypeSelection = true;
        QStringList keys;
        list.KeyDown = [&](const QString& key) {
            keys.append(key);
            return false;
        };
        QTest::keyClick(&list, 'a');
        QCOMPARE(list.ListIndex(), 1);
        TestSupport::input().command = true;
        // With Control held the event's text is the control character 2, yet the host must receive
        // "b", so the letter has to come from the key code.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier, QString(QChar(2)));
        QApplication::sendEvent(&list, &press);
        // The fake stays set until it is changed, so it is cleared before the next ordinary key.
        TestSupport::input().command = false;
        QCOMPARE(keys, (QStringList { "a", "b" }));
        // The command key reached KeyDown but did not search: Beta would have been row 0.
        QCOMPARE(list.ListIndex(), 1);
        // The burst started afresh with "b": an "e" right after searches "be".
        QTest::keyClick(&list, 'e');
        // "be" finds Beta. An "e" searched alone would come after both texts and leave row 1
        // selected, so this shows that the "b" was remembered.
        QCOMPARE(list.ListIndex(), 0);
    }

    void arrowsFoldHierarchicalRows()
    {
        auto list = shownList(0);
        list->setHierarchical(true);
        for (int row = 0; row < 5; ++row)
            list->AddFolder(QString("f%1").arg(row));
        list->AddChildRow(4, "child");
        list->setExpanded(4, true);
        // Five folders and the one child that is shown because its folder is expanded.
        QCOMPARE(list->ListCount(), 6);
        EventLog log;
        log.attach(*list);
        // No row is selected yet, so there is nothing to fold and the arrow goes to the host as
        // character 28.
        QTest::keyClick(list.get(), Qt::Key_Left);
        QCOMPARE(log.entries.filter("KeyDown"), QStringList { "KeyDown(28)" });
        list->setListIndex(4);
        // The log is emptied so that the last comparison shows that folding and unfolding did not
        // reach KeyDown.
        log.entries.clear();
        QTest::keyClick(list.get(), Qt::Key_Left);
        QVERIFY(!list->Expanded(4));
        // Folding takes the child out of the row count, 6 to 5.
        QCOMPARE(list->ListCount(), 5);
        QTest::keyClick(list.get(), Qt::Key_Right);
        QVERIFY(list->Expanded(4));
        QCOMPARE(log.entries.filter("KeyDown"), QStringList {});
    }

    void controlKeysReachKeyDown()
    {
        auto list = shownList(2);
        QStringList keys;
        list->KeyDown = [&](const QString& key) {
            keys.append(key);
            // Returning true claims the key, so the list does nothing more with it.
            return true;
        };
        QTest::keyClick(list.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(list.get(), Qt::Key_Backspace);
        // Control with A arrives as the plain letter, not as a control character; Backspace
        // arrives as the KeyText character.
        QCOMPARE(keys, (QStringList { "a", QString(QChar(KeyText::Backspace)) }));
    }

    // ---- drag feedback

    void dragFeedbackScrollsNearTheEdges_data()
    {
        QTest::addColumn<int>("scrollBefore");
        QTest::addColumn<int>("y"); // in list coordinates; -1: 5 px into the bottom band
        QTest::addColumn<int>("scrollAfter");
        QTest::addColumn<int>("row");
        // The list is 200 high, so y becomes 200 - 32 + 5 = 173, which is row 5 at scroll position
        // 0. The list then scrolls by 5, but the row reported is the one under the pointer before
        // scrolling.
        QTest::newRow("bottom band") << 0 << -1 << 5 << 5;
        // y 10 at scroll position 10 is row 10; the list scrolls back by 6 to 4, and again the row
        // from before is reported.
        QTest::newRow("top band") << 10 << 10 << 4 << 10;
        // 100 / 32 = 3, plus 3 rows scrolled, is row 6. Away from both bands the position stays.
        QTest::newRow("middle") << 3 << 100 << 3 << 6;
    }
    void dragFeedbackScrollsNearTheEdges()
    {
        QFETCH(int, scrollBefore);
        QFETCH(int, y);
        QFETCH(int, scrollAfter);
        QFETCH(int, row);
        auto list = shownList(40, 200, 200);
        list->EnableDragFeedback = true;
        list->setAcceptsDrops(true);
        list->setScrollPosition(scrollBefore);
        // The bottom band depends on the list's height, so the test row carries a marker and the
        // real position is worked out here.
        if (y == -1)
            y = list->height() - 32 + 5;
        QSignalSpy over(list.get(), &MegaListbox::DraggingOverRow);
        QMimeData data;
        data.setText("x");
        QDragMoveEvent move(list->toViewport(QPoint(20, y)), Qt::CopyAction, &data, Qt::LeftButton, {});
        dragTo(*list, move);
        QVERIFY(move.isAccepted());
        QCOMPARE(list->ScrollPosition(), scrollAfter);
        // One move gives one report, even when it also scrolls the list.
        QCOMPARE(over.count(), 1);
        QCOMPARE(over.first().first().toInt(), row);
        QCOMPARE(list->dragOverRow, row);
        QCOMPARE(list->droppedOnRow, row);
    }

    void dragRefusedByTheHost()
    {
        auto list = shownList(5);
        list->EnableDragFeedback = true;
        list->setAcceptsDrops(true);
        // A row left from an earlier move is set by hand, so that the -1 expected below proves
        // that a refusal clears it.
        list->dragOverRow = 2;
        // y 40 lies in row 1, so the host refuses exactly the row this drag is over.
        list->PreventHighlightOnDragOver = [](int row, const QMimeData*) { return row == 1; };
        QMimeData data;
        QDragMoveEvent move(list->toViewport(QPoint(20, 40)), Qt::CopyAction, &data, Qt::LeftButton, {});
        dragTo(*list, move);
        QVERIFY(!move.isAccepted());
        QCOMPARE(list->dragOverRow, -1);
        QCOMPARE(list->droppedOnRow, -1);
    }

    void dropReportsEveryItem()
    {
        auto list = shownList(5);
        list->EnableDragFeedback = true;
        list->setAcceptsDrops(true);
        QMimeData data;
        data.setUrls({ QUrl("file:///a.png"), QUrl("file:///b.png"), QUrl("file:///c.png") });
        QDragMoveEvent move(list->toViewport(QPoint(20, 70)), Qt::CopyAction, &data, Qt::LeftButton, {});
        // The move must come before the drop: the list takes the drag with it and notes row 2,
        // since 70 / 32 = 2.
        dragTo(*list, move);
        QList<QList<int>> dropped;
        connect(list.get(), &MegaListbox::DroppedOnRow, this, [&](int row, const QMimeData* item, int index) {
            QCOMPARE(item, &data);
            dropped.append({ row, index });
        });
        QDropEvent drop(list->toViewport(QPoint(20, 70)), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(list->viewport(), &drop);
        // The signal comes once per file. The same data object is handed over three times, and the
        // index tells the host which file is meant.
        QCOMPARE(dropped.count(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(dropped.at(i), (QList<int> { 2, i }));
        }
        // Both rows are cleared once the drop is reported, so a handler has to use the row it is
        // given.
        QCOMPARE(list->dragOverRow, -1);
        QCOMPARE(list->droppedOnRow, -1);
    }

    void dragExitKeepsTheDropRow()
    {
        auto list = shownList(5);
        list->EnableDragFeedback = true;
        list->setAcceptsDrops(true);
        QMimeData data;
        QDragMoveEvent move(list->toViewport(QPoint(20, 40)), Qt::CopyAction, &data, Qt::LeftButton, {});
        dragTo(*list, move);
        QDragLeaveEvent leave;
        QApplication::sendEvent(list->viewport(), &leave);
        QCOMPARE(list->dragOverRow, -1);
        // Leaving clears the highlighted row but keeps the drop row, unlike a refusal or a
        // finished drop, which reset both.
        QCOMPARE(list->droppedOnRow, 1);
    }
};

PW_TEST_MAIN(tst_MegaListboxInput)
#include "tst_MegaListboxInput.moc"
