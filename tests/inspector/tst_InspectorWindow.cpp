// The inspector window: its single instance, its controls, the pages at each tab's height, the effects-map
// question of the Effects tab and the remembered position.
#include "controls/DropCanvas.h"
#include "controls/EnhancedCheckbox.h"
#include "controls/EnhancedRadioButton.h"
#include "controls/SelectColorBevel.h"
#include "controls/SuperSlider.h"
#include "controls/tabs/TabData.h"
#include "controls/tabs/Tabs.h"
#include "core/Settings.h"
#include "support/InspectorFixture.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QWindow>
#include <optional>

using namespace TestSupport;

namespace {

// The lowest edge of the page's controls, in the window's coordinates.
int lowestControl(WNDInspector* inspector, int page)
{
    // Stays 0 for a page without direct children.
    int bottom = 0;
    const QWidget* pageWidget = inspector->PagePanel1->widget(page);
    // Direct children suffice, as the parts inside a control are not measured by themselves.
    // mapTo() turns each lower edge into window coordinates, so the offset of the page panel is
    // counted and the result can be compared with the window's height.
    for (const QWidget* child : pageWidget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        bottom = std::max(bottom, child->mapTo(inspector, QPoint(0, child->height())).y());
    return bottom;
}

}

// The tests drive the real window through its static calls instance(), existing() and
// InspectorOpen(). Only instance() makes a window, so the checks for an absent or already opened
// inspector use the other two.
class tst_InspectorWindow : public TestSupport::InspectorTest {
    Q_OBJECT
private Q_SLOTS:
    void aNewInspectorIsUnboundOnTheMapTab()
    {
        // Has to come before the first instance(), which creates the window and would make this
        // check fail.
        QVERIFY(!WNDInspector::InspectorOpen());
        WNDInspector* inspector = WNDInspector::instance();
        QCOMPARE(WNDInspector::instance(), inspector);
        QVERIFY(WNDInspector::InspectorOpen());
        QCOMPARE(inspector->windowTitle(), QStringLiteral("Inspector"));
        QCOMPARE(inspector->windowType(), Qt::Tool);
        QVERIFY(!inspector->parentWidget());
        QVERIFY(inspector->isVisible());
        QCOMPARE(inspector->size(), QSize(250, 315));
        QCOMPARE(inspector->Tabs1->ActiveTabIndex(), 0);
        QCOMPARE(inspector->PagePanel1->currentIndex(), 0);
        QStringList labels;
        for (const std::shared_ptr<TabData>& tab : inspector->Tabs1->TData())
            labels << tab->Label;
        QCOMPARE(labels, QStringList({ "Map", "Effects", "Behavior" }));
        QCOMPARE(inspector->Tabs1->VisibleTabCount(), 3);
        // Every control on the pages is unusable until a document is bound.
        for (QWidget* control : inspector->PagePanel1->findChildren<QWidget*>())
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        // The strip stays usable while the pages are disabled: the tests below switch tabs on an
        // unbound inspector.
        QVERIFY(inspector->Tabs1->isEnabled());
        QVERIFY(!inspector->TMRUpdate->isActive());
    }

    void controlsStartWithTheirCaptionsAndStates()
    {
        WNDInspector* inspector = WNDInspector::instance();
        QCOMPARE(inspector->StaticText7->text(), QStringLiteral("Map Name"));
        QCOMPARE(inspector->StaticText17->text(), QStringLiteral("Web Site Directory"));
        QCOMPARE(
            inspector->StaticText16->text(), QStringLiteral("Mouse effects will only be applied to CSS Image Maps"));
        QCOMPARE(inspector->RBHIghlightRegion->text(), QStringLiteral("Highlight Region"));
        QCOMPARE(inspector->RBUseImages->text(), QStringLiteral("Show Image"));
        QCOMPARE(inspector->chkTargetNew->text(), QStringLiteral("Open In New Window"));
        QVERIFY(inspector->StaticText7->font().bold());
        QVERIFY(!inspector->StaticText9->font().bold());
        QCOMPARE(inspector->StaticText9->palette().color(QPalette::WindowText), QColor(0x33, 0x33, 0x33));
        for (QAbstractButton* off :
            std::initializer_list<QAbstractButton*> { inspector->RBHIghlightRegion, inspector->RBUseImages,
                inspector->chkNormal, inspector->chkMouseOver, inspector->chkMouseDown, inspector->chkTargetNew })
            QVERIFY(!off->isChecked());
        QCOMPARE(inspector->PicNormal->size(), QSize(64, 64));
        QCOMPARE(inspector->CLRHighlightNormal->size(), QSize(60, 22));
        QCOMPARE(inspector->btnSelectlink->size(), QSize(24, 20));
        QCOMPARE(inspector->txtLink->size(), QSize(188, 61));
        // The edit timer (single-shot, 400 ms) is idle; tst_InspectorWriteBack times it.
        QVERIFY(!inspector->TMRUpdate->isActive());
        QVERIFY(!inspector->Canvas1->pixmap().isNull());
        // The opacity sliders and their labels stay right of the visible width.
        for (QWidget* hidden : std::initializer_list<QWidget*> { inspector->SLDTransNormal, inspector->SLDTransOver,
                 inspector->SLDTransDown, inspector->StaticText11, inspector->StaticText12, inspector->StaticText13,
                 inspector->StaticText14, inspector->StaticText15 }) {
            // Being children of the window and not of a page, these do not count in
            // lowestControl() and cannot make a tab taller.
            QVERIFY(hidden->parentWidget() == inspector);
            // The window is 250 wide, so an x of 261 or more puts a control at least 11 pixels
            // past the right edge.
            QVERIFY2(hidden->x() >= 261, qPrintable(hidden->objectName()));
        }
        QCOMPARE(inspector->SLDTransNormal->Maximum, 0);
    }

    // Each row gives a tab, the window height it asks for and the control that reaches lowest.
    // Effects and Map leave 14 pixels under that control (310 - 296 and 315 - 301); Behavior
    // leaves 21 (260 - 239).
    void eachTabShowsItsWholePageAtItsHeight_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("lowest");
        QTest::addColumn<int>("lowestBottom");
        QTest::newRow("Effects") << 1 << 310 << "PicDown" << 296;
        QTest::newRow("Behavior") << 2 << 260 << "chkTargetNew" << 239;
        QTest::newRow("Map") << 0 << 315 << "StaticText10" << 301;
    }
    void eachTabShowsItsWholePageAtItsHeight()
    {
        QFETCH(int, tab);
        QFETCH(int, height);
        QFETCH(QString, lowest);
        QFETCH(int, lowestBottom);
        WNDInspector* inspector = WNDInspector::instance();
        // Read before the clicks, to prove that a change of height moves the lower edge and leaves
        // the top in place.
        const int top = inspector->geometry().top();
        // Map is reached from Behavior and the other two from Map, so the second click always
        // changes the tab and the height has to be set anew.
        InspectorFixture::clickTab(inspector, tab == 0 ? 2 : 0); // start elsewhere
        InspectorFixture::clickTab(inspector, tab);
        QCOMPARE(inspector->Tabs1->ActiveTabIndex(), tab);
        QCOMPARE(inspector->PagePanel1->currentIndex(), tab);
        QCOMPARE(inspector->height(), height);
        QCOMPARE(inspector->width(), 250);
        QCOMPARE(inspector->geometry().top(), top);
        QCOMPARE(lowestControl(inspector, tab), lowestBottom);
        auto* control = inspector->findChild<QWidget*>(lowest);
        QVERIFY(control);
        // Ties the number to the named control: lowestControl() alone would also pass if another
        // control ended at the same height.
        QCOMPARE(control->mapTo(inspector, QPoint(0, control->height())).y(), lowestBottom);
        QVERIFY(lowestBottom <= height);
        // Unbound, the Effects tab asks nothing.
        QVERIFY(dialogs().messages.isEmpty());
    }

    // A page whose controls reach below the tab's height makes the window taller, never cut.
    void aTabGrowsToShowItsWholePage()
    {
        WNDInspector* inspector = WNDInspector::instance();
        // The wells are moved while the Map page is in front, so the click on the Effects tab that
        // follows has to measure the page as it is then. A height fixed per tab would stay 310 and
        // cut the wells off.
        for (QWidget* well :
            std::initializer_list<QWidget*> { inspector->PicNormal, inspector->PicOver, inspector->PicDown })
            well->move(well->x(), well->y() + 40);
        InspectorFixture::clickTab(inspector, 1);
        QCOMPARE(inspector->PagePanel1->currentIndex(), 1);
        QCOMPARE(inspector->height(), 310 + 40);
        // PicDown ended at 296 and now ends at 336; with a window height of 350 this leaves a
        // margin of 14.
        QCOMPARE(lowestControl(inspector, 1) + WNDInspector::kPageMargin, inspector->height());
        InspectorFixture::clickTab(inspector, 2);
        // The extra height belongs to the one page and is not carried over to the next tab.
        QCOMPARE(inspector->height(), 260);
    }

    void effectsTabOnASimpleMapAsksFirst()
    {
        WNDDrawWindow* window = fixture.newMap();
        WNDInspector* inspector = InspectorFixture::showInspector(window);
        // Starting from Behavior tells a return to the former tab apart from a fall back to the
        // first one.
        InspectorFixture::clickTab(inspector, 2);

        // Answers are queued before the click, because the question is asked and answered while
        // the click is being handled.
        dialogs().messageAnswers.enqueue(MessageAnswer::Cancel);
        InspectorFixture::clickTab(inspector, 1);
        QCOMPARE(dialogs().messages.size(), 1);
        // Kept as a copy, since the list grows when the second question is asked.
        const MessageRequest question = dialogs().messages.first();
        QCOMPARE(question.icon, MessageRequest::Question);
        QVERIFY(question.cancelVisible);
        QVERIFY(question.title.isEmpty());
        QVERIFY(question.message.startsWith(QStringLiteral("Effects can only be used in Effects Maps Mode\n\nYou are "
                                                           "currently creating a Simple (HTML) Image Map.")));
        // A refusal leaves the page and the height of the Behavior tab untouched.
        QCOMPARE(inspector->PagePanel1->currentIndex(), 2);
        QCOMPARE(inspector->height(), 260);
        // The strip may go back to the former tab only after the click has returned, hence the
        // wait; the page itself is compared at once.
        QTRY_COMPARE(inspector->Tabs1->ActiveTabIndex(), 2);
        QCOMPARE(window->canvas()->imageMapType(), 0);
        QVERIFY(!window->Modified());

        // Accepting turns the map into an effects map: the type goes from 0 to 1, the document
        // counts as modified and the tool strip shows the new mode.
        dialogs().messageAnswers.enqueue(MessageAnswer::Action);
        InspectorFixture::clickTab(inspector, 1);
        QCOMPARE(dialogs().messages.size(), 2);
        QCOMPARE(window->canvas()->imageMapType(), 1);
        QVERIFY(window->Modified());
        const QStringList pressed = pressedStripButtons(*window->toolStrip()).split(QLatin1Char('|'));
        QVERIFY(pressed.contains(QStringLiteral("Effects Map")));
        QVERIFY(!pressed.contains(QStringLiteral("Simple Map")));
        QVERIFY(fixture.log.calls.contains(QStringLiteral("ShowTip(1,1)")));
        QCOMPARE(inspector->PagePanel1->currentIndex(), 1);
        QCOMPARE(inspector->height(), 310);

        // Leaving the tab and coming back asks nothing more, as the map now has type 1; the count
        // of messages stays 2.
        InspectorFixture::clickTab(inspector, 0);
        InspectorFixture::clickTab(inspector, 1);
        QCOMPARE(dialogs().messages.size(), 2);
        QCOMPARE(inspector->PagePanel1->currentIndex(), 1);
    }

    void otherPartsSelectATabByPosition()
    {
        WNDDrawWindow* window = fixture.newMap();
        // The owner is set first, so that the inspector opened by SelectTab() has a document to
        // show.
        Service<FloatingWindows>::get().SetOwner(window);
        Service<FloatingWindows>::get().SelectTab(FloatingWindows::kBehaviorTab);
        // existing() never makes a window, so a non-null result proves that SelectTab() opened the
        // inspector.
        WNDInspector* inspector = WNDInspector::existing();
        QVERIFY(inspector);
        QCOMPARE(inspector->PagePanel1->currentIndex(), 2);
        QCOMPARE(inspector->height(), 260);
    }

    // Each coordinate is judged by itself: 0 and above is taken, a negative value leaves the place
    // the window gets without it. With top -1 and left 40 only the left one is applied.
    void storedPositionIsAppliedPerCoordinate_data()
    {
        QTest::addColumn<int>("storedTop");
        QTest::addColumn<int>("storedLeft");
        QTest::addColumn<bool>("topApplied");
        QTest::addColumn<bool>("leftApplied");
        QTest::newRow("both") << 120 << 300 << true << true;
        QTest::newRow("top 0") << 0 << -1 << true << false;
        QTest::newRow("top -1, left valid") << -1 << 40 << false << true;
        QTest::newRow("top -5") << -5 << -1 << false << false;
    }
    void storedPositionIsAppliedPerCoordinate()
    {
        QFETCH(int, storedTop);
        QFETCH(int, storedLeft);
        QFETCH(bool, topApplied);
        QFETCH(bool, leftApplied);
        // The place an inspector gets before this test stores one; a coordinate that is not
        // applied has to equal it.
        const QPoint placed = WNDInspector::instance()->pos();
        // The single instance must be gone before the settings are written, since only a newly
        // made window reads them.
        delete WNDInspector::existing();
        Settings::Inspector_Top.set(storedTop);
        Settings::Inspector_Left.set(storedLeft);
        const QPoint shown = WNDInspector::instance()->pos();
        QCOMPARE(shown.y(), topApplied ? storedTop : placed.y());
        QCOMPARE(shown.x(), leftApplied ? storedLeft : placed.x());
    }

    // The stored place is the frame's (the offscreen platform frames windows too, 2 pixels wide), and it is given
    // to the window before the window system gets it: X11 frames a window only once it is mapped, and a window
    // moved after its native window was made has its client put at the place meant for its frame, so under a
    // window manager the inspector crept a title bar up at every opening.
    void theInspectorReopensWhereItWasPut()
    {
        // Notes where the inspector stands at the moment its native window is made. Looking after
        // the opening would be too late, as a move made in between would give the same final
        // position.
        struct PlaceWhenMade : QObject {
            std::optional<QPoint> place;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                // The first such event counts; later ones do not overwrite the place.
                if (event->type() == QEvent::WinIdChange && !place && qobject_cast<WNDInspector*>(watched))
                    place = static_cast<QWidget*>(watched)->pos();
                // The event is only watched and goes on to its receiver.
                return false;
            }
        };
        WNDDrawWindow* window = fixture.newMap({ "A" });
        const QPoint put(260, 140);
        Settings::Inspector_Left.set(put.x());
        Settings::Inspector_Top.set(put.y());
        // Three rounds, because an error of one frame margin would add up from one opening to the
        // next.
        for (int opening = 1; opening <= 3; ++opening) {
            PlaceWhenMade made;
            // Installed on the application, as the inspector to be watched does not exist yet.
            qApp->installEventFilter(&made);
            WNDInspector* inspector = InspectorFixture::showInspector(window);
            qApp->removeEventFilter(&made);
            QCOMPARE(made.place, std::optional<QPoint>(put));
            // Without a frame, the frame's corner and the client's corner would be the same point
            // and the checks below would prove nothing.
            QVERIFY(!inspector->windowHandle()->frameMargins().isNull());
            QCOMPARE(inspector->frameGeometry().topLeft(), put);
            QVERIFY(inspector->geometry().topLeft() != put);
            QVERIFY(inspector->close());
            QCOMPARE(QPoint(Settings::Inspector_Left.value(), Settings::Inspector_Top.value()), put);
            // Carries out the deletion that closing left in the queue, so that the next round
            // starts with a new window.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void aStoredPlaceOffTheScreenIsBroughtInside()
    {
        // Both values are valid by sign and would be applied as they are, far outside the screen.
        Settings::Inspector_Top.set(5000);
        Settings::Inspector_Left.set(7000);
        WNDInspector* inspector = WNDInspector::instance();
        const QRect available = inspector->screen()->availableGeometry();
        QVERIFY(available.contains(inspector->frameGeometry()));
        // The window is moved no further than needed: its frame ends exactly at the right and
        // lower edges of the available area.
        QCOMPARE(inspector->frameGeometry().right(), available.right());
        QCOMPARE(inspector->frameGeometry().bottom(), available.bottom());
    }

    // The window manager keeps a tool window in front of its transient parent: the front document.
    void theInspectorStaysInFrontOfTheFrontDocument()
    {
        WNDDrawWindow* first = fixture.newMap({ "A" }, QStringLiteral("Map 1"));
        WNDDrawWindow* second = fixture.newMap({ "B" }, QStringLiteral("Map 2"));
        first->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), first);
        WNDInspector* inspector = InspectorFixture::showInspector(first);
        QCOMPARE(inspector->windowHandle()->transientParent(), first->windowHandle());
        // Kept to show that changing the transient parent does not move the inspector.
        const QPoint at = inspector->pos();

        second->activateWindow();
        // The new owner is bound in answer to the activation, which arrives through the event
        // loop, hence the wait.
        QTRY_COMPARE(inspector->OwnerWindow(), second);
        QCOMPARE(inspector->windowHandle()->transientParent(), second->windowHandle());
        QVERIFY(inspector->isVisible());
        QCOMPARE(inspector->pos(), at);
        QTRY_COMPARE(QApplication::activeWindow(), second);

        // Closing that document leaves the inspector open, unbound.
        QVERIFY(second->close());
        // Runs deletions still in the queue, so the inspector is checked after its transient
        // parent has been dealt with and not merely closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(inspector->isVisible());
    }

    void closingStoresThePositionAndEndsTheInstance()
    {
        WNDInspector* inspector = WNDInspector::instance();
        inspector->move(77, 66);
        // Turns null when the window is destroyed, which lets the test tell closing from deletion.
        const QPointer<WNDInspector> closed(inspector);
        QVERIFY(inspector->close());
        // The instance ends with close() itself, although the object lives until the deferred
        // deletion below. A call to instance() in between must not get the closed window back.
        QVERIFY(!WNDInspector::InspectorOpen());
        QVERIFY(!WNDInspector::existing());
        QCOMPARE(Settings::Inspector_Top.value(), 66);
        QCOMPARE(Settings::Inspector_Left.value(), 77);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!closed);
        WNDInspector* next = WNDInspector::instance();
        QCOMPARE(next->pos(), QPoint(77, 66));
        // A new inspector starts unbound again, whatever the former one showed.
        QVERIFY(!next->PagePanel1->isEnabled());
    }
};

PW_TEST_MAIN(tst_InspectorWindow)
#include "tst_InspectorWindow.moc"
