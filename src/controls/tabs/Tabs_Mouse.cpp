// The tab strip's mouse: selecting a tab, the picture boxes inside tabs, roll-over and the overflow menu.
#include "controls/tabs/Tabs.h"

#include "framework/MouseClick.h"
#include "framework/Seams.h"

#include <QGuiApplication>
#include <QMouseEvent>

// Turns Qt's mouse events into presses, moves, releases and exits, and answers them with tab
// selection, picture signals, roll-over flags or the overflow menu. A press leaves what it hit in
// mTabHolder and mMouseOnPicture, or in mMenuButtonSelected, and MouseUp acts on that and clears
// it. mClickStarted pairs the two halves, so a release whose press did not start on the strip is
// ignored.
bool Tabs::inPictureBox(const TabData& tab, int32_t index, int32_t x)
{
    // Boxes stand 16 pixels apart and both edges are exclusive: with left 100 and index 1, box is
    // 120 and x from 121 to 132 hits, which leaves a small gap before the next box.
    const int32_t box = tab.left + 4 + 16 * index;
    return box < x && x < box + 13;
}

bool Tabs::MouseDown(int32_t x, int32_t y, bool contextualClick, const QPoint& globalPos)
{
    if (x <= 0 || x >= width() || y <= 0 || y >= height())
        return true;
    const std::shared_ptr<TabData> tab = IsOverTab(x);
    if (tab) {
        if (contextualClick)
            return true; // the strip has no contextual menu of its own
        // Pictures are tried before the tab itself, so a press on a filled picture box does not
        // select the tab; a null or empty picture lets the press through to SelectTab.
        for (int32_t j = 0; j < tab->CustomPictures.size(); ++j) {
            const std::shared_ptr<TabPicture>& picture = tab->CustomPictures[j];
            if (picture && !picture->Data.isEmpty() && inPictureBox(*tab, j, x)) {
                Q_EMIT MouseDownOnTabPicture(picture, j);
                mTabHolder = tab;
                mMouseOnPicture = j;
                return true;
            }
        }
        SelectTab(tab, true, true);
    } else if (!contextualClick && ViewWidth() < x) {
        mMenuButtonSelected = true;
        ExtendedMenuPressed(globalPos);
        DrawTabs();
    }
    return true;
}

void Tabs::MouseMove(int32_t x, int32_t y)
{
    if (x <= 0 || x >= width() || y <= 0 || y >= height())
        return;
    const std::shared_ptr<TabData> tab = IsOverTab(x);
    if (!tab)
        return;
    for (int32_t j = 0; j < tab->CustomPictures.size(); ++j) {
        if (inPictureBox(*tab, j, x))
            Q_EMIT MouseOverTabPicture(tab->CustomPictures[j], j);
    }
    // The old tab is cleared before the new one is set, so when both are the same tab its flag
    // still ends up true.
    if (mLastMouseOverTab) {
        mLastMouseOverTab->Rollover = false;
        RedrawTab(mLastMouseOverTab);
    }
    tab->Rollover = true;
    Q_EMIT MouseOverTab(tab, x, y);
    RedrawTab(tab);
    mLastMouseOverTab = tab;
}

void Tabs::MouseUp(int32_t x, int32_t /*y*/)
{
    if (mMenuButtonSelected) {
        mMenuButtonSelected = false;
        DrawTabs();
    } else if (mMouseOnPicture >= 0 && mTabHolder && mMouseOnPicture < mTabHolder->CustomPictures.size()) {
        // The action fires only if the release is over the box that was pressed; sliding off it
        // first cancels the click.
        if (inPictureBox(*mTabHolder, mMouseOnPicture, x))
            Q_EMIT PictureAction(mTabHolder->TabIndex, mTabHolder->CustomPictures[mMouseOnPicture]);
    }
    mTabHolder = nullptr;
    mMouseOnPicture = -1;
}

void Tabs::MouseExit()
{
    for (const std::shared_ptr<TabData>& tab : mTData) {
        if (tab->Rollover) {
            tab->Rollover = false;
            RedrawTab(tab);
        }
    }
}

void Tabs::ExtendedMenuPressed(const QPoint& globalPos)
{
    // The product is taken in 64 bits so that many tabs cannot overflow it, and a TabWidth of 0
    // must not reach the division below.
    if (ViewWidth() >= int64_t(TabCount()) * TabWidth || TabWidth <= 0)
        return;
    // With a view of 250, tabs of 100 and four tabs, first is 2: the menu lists tabs 2 and 3, and
    // choosing entry 1 selects tab 3.
    const int32_t first = std::max(0, ViewWidth() / TabWidth);
    QList<MenuEntry> entries;
    for (int32_t i = first; i < TabCount(); ++i) {
        MenuEntry entry;
        entry.text = mTData[i]->Label;
        entry.checked = mTData[i]->Selected;
        entries.append(entry);
    }
    const int chosen = Seams::dialogs().popupMenu(entries, globalPos);
    if (chosen >= 0 && first + chosen < TabCount())
        SelectTab(mTData[first + chosen], true, true);
}

void Tabs::mousePressEvent(QMouseEvent* event)
{
    if (!MouseClick::starts(*event))
        return; // a further button during a click belongs to that click
    mClickStarted = true;
    const QPoint at = event->position().toPoint();
    const bool contextual = event->button() == Qt::RightButton || Seams::input().controlDown();
    MouseDown(at.x(), at.y(), contextual, event->globalPosition().toPoint());
    // A real pop-up menu swallows the release that ends the click; finish the click here then.
    if (mMenuButtonSelected && QGuiApplication::mouseButtons() == Qt::NoButton) {
        // Cleared so that a release event arriving later does not run MouseUp a second time.
        mClickStarted = false;
        MouseUp(at.x(), at.y());
    }
}

void Tabs::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::NoButton)
        return; // dragging over the strip does nothing
    const QPoint at = event->position().toPoint();
    MouseMove(at.x(), at.y());
}

void Tabs::mouseReleaseEvent(QMouseEvent* event)
{
    if (!mClickStarted || !MouseClick::ends(*event))
        return;
    mClickStarted = false;
    const QPoint at = event->position().toPoint();
    MouseUp(at.x(), at.y());
}

void Tabs::leaveEvent(QEvent*)
{
    MouseExit();
}
