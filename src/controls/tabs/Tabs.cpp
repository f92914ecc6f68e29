// The tab strip: its tab list and selection, and its opening with the drag-hover switch. Drawing is in
// Tabs_Paint.cpp, the mouse in Tabs_Mouse.cpp.
#include "controls/tabs/Tabs.h"

#include "controls/tabs/DragTimer.h"
#include "controls/tabs/TabDragger.h"
#include "framework/ControlOpen.h"
#include "framework/Graphics.h"
#include "framework/RuntimeException.h"
#include "framework/Seams.h"

namespace {

// The overflow arrow: a small black triangle pointing down, its surroundings masked out. Made once and
// shared by every strip.
std::shared_ptr<Picture> arrowPicture()
{
    static const std::shared_ptr<Picture> arrow = [] {
        constexpr int32_t width = 9;
        constexpr int32_t height = 5;
        std::shared_ptr<Picture> picture = Picture::NewPicture(width, height);
        std::shared_ptr<Picture> mask = picture->Mask();
        Graphics& g = picture->Graphics();
        Graphics& m = mask->Graphics();
        // White in the mask hides a pixel and black shows it, so the mask starts all white and the
        // triangle is then cut out in black.
        m.setForeColor(Qt::white);
        m.FillRect(0, 0, width, height);
        g.setForeColor(Qt::black);
        m.setForeColor(Qt::black);
        // Each row starts one pixel further right and is two shorter: widths 9, 7, 5, 3, 1 at x 0
        // to 4, the same in picture and mask.
        for (int32_t row = 0; row < height; ++row) {
            g.FillRect(row, row, width - 2 * row, 1);
            m.FillRect(row, row, width - 2 * row, 1);
        }
        return picture;
    }();
    return arrow;
}

}

Tabs::Tabs(QWidget* parent)
    : QWidget(parent)
    , ArrowPic(arrowPicture())
{
    // Without tracking Qt sends moves only while a button is held, and the roll-over look would
    // not follow the pointer.
    setMouseTracking(true);
}

Tabs::~Tabs() = default;

int32_t Tabs::ViewWidth() const
{
    // Negative when the strip is narrower than the arrow area; VisibleTabCount() clamps its result
    // for that case.
    return width() - MenuArrowWidth;
}

// ---- tabs and selection

void Tabs::AppendTab()
{
    AppendTab(std::make_shared<TabData>());
}

void Tabs::AppendTab(const std::shared_ptr<TabData>& tab)
{
    if (!tab)
        return;
    // Read before the append, so the count is the new tab's index. With a TabWidth of 80 the third
    // tab gets index 2 and left 160.
    tab->TabIndex = TabCount();
    tab->left = mLastLeft;
    tab->Top = y();
    tab->Height = height();
    tab->TabWidth = TabWidth;
    tab->SetPictures(TabPicOn, TabPicDefault, TabPicOnOver, TabPicOver);
    mTData.append(tab);
    if (TabCount() == 1) {
        tab->Selected = true;
        mLastSelectedTab = tab;
    }
    mLastLeft += TabWidth;
    DrawTabs();
}

void Tabs::RemoveTab(int32_t index)
{
    if (index < 0 || index >= TabCount())
        return;
    // Holds back the drawing in SelectTab() while indexes and list disagree; the one DrawTabs() at
    // the end shows the result.
    NoUpdate = true;
    // Shifts the tabs before the selection moves, so a TabAction handler already sees the
    // neighbour's new TabIndex, although the removed tab is still in the list.
    for (int32_t i = index; i < TabCount(); ++i) {
        TabData& tab = *mTData[i];
        tab.TabIndex -= 1;
        tab.Rollover = false;
        tab.left -= TabWidth;
    }
    mLastMouseOverTab = nullptr;
    // This reference keeps the record alive through the signal handlers and past removeAt().
    const std::shared_ptr<TabData> removed = mTData[index];
    if (removed->Selected) {
        SelectTab(removed, true, false);
        // The list is still complete, so the right neighbour is at index + 1.
        if (index < TabCount() - 1)
            SelectTab(mTData[index + 1], true, true);
        else if (TabCount() > 1)
            SelectTab(mTData[index - 1], true, true);
    }
    SelectTab(removed, true, false);
    mTData.removeAt(index);
    mLastLeft -= TabWidth;
    NoUpdate = false;
    DrawTabs();
}

void Tabs::InsertTab(int32_t) { }

void Tabs::RemoveTabSelection() { }

void Tabs::RemoveAllTabs()
{
    mTData.clear();
    DrawTabs();
    // The next tab appended starts at the left edge again.
    mLastLeft = 0;
    mLastMouseOverTab = nullptr;
}

int32_t Tabs::TabCount() const
{
    return int32_t(mTData.size());
}

std::shared_ptr<TabData> Tabs::GetTab(int32_t index) const
{
    if (index < 0 || index >= TabCount())
        throw OutOfBoundsException(QStringLiteral("Tabs.GetTab: no tab %1").arg(index));
    return mTData[index];
}

int32_t Tabs::GetTabIndex(const std::shared_ptr<TabData>& tab) const
{
    // Compares pointers, not captions. As 0 also means the first tab, a caller that must tell it
    // from an absent one should ask TData().contains().
    const qsizetype index = mTData.indexOf(tab);
    return index < 0 ? 0 : int32_t(index);
}

void Tabs::SelectTab(const std::shared_ptr<TabData>& tab, bool notify, bool selected)
{
    if (!tab)
        return;
    if (selected) {
        // Recurses one level only, because the inner call deselects.
        if (mLastSelectedTab)
            SelectTab(mLastSelectedTab, true, false);
        tab->Selected = true;
        // Emitted before mLastSelectedTab moves on: in a handler ActiveTab() can already give the
        // new tab while LastSelectedTab() still gives the previous one.
        if (notify)
            Q_EMIT TabAction(tab);
        mLastSelectedTab = tab;
    } else {
        tab->Selected = false;
    }
    if (NoUpdate)
        return;
    // Tests the tab's left edge against the view, in 64 bits so that a large index times the width
    // cannot overflow.
    if (int64_t(tab->TabIndex) * TabWidth < ViewWidth())
        RedrawTab(tab);
    if (mLastSelectedTab && int64_t(mLastSelectedTab->TabIndex) * TabWidth < ViewWidth())
        RedrawTab(mLastSelectedTab);
}

void Tabs::SelectTab(int32_t index, bool selected)
{
    if (index < 0 || index >= TabCount())
        return;
    SelectTab(mTData[index], true, selected);
    DrawTabs();
}

std::shared_ptr<TabData> Tabs::ActiveTab() const
{
    // Goes by the Selected flags and not by mLastSelectedTab, which keeps pointing at a tab after
    // it is deselected.
    for (const std::shared_ptr<TabData>& tab : mTData) {
        if (tab->Selected)
            return tab;
    }
    return nullptr;
}

int32_t Tabs::ActiveTabIndex() const
{
    for (int32_t i = 0; i < TabCount(); ++i) {
        if (mTData[i]->Selected)
            return i;
    }
    return 0;
}

void Tabs::SetTop(int32_t y)
{
    // Tabs hold their own copy of the strip's y, so both have to change together.
    move(x(), y);
    for (const std::shared_ptr<TabData>& tab : mTData)
        tab->Top = y;
}

void Tabs::mCreateNewTab()
{
    Q_EMIT CreateNewTab();
}

void Tabs::ResizeTabs()
{
    DrawTabs();
}

std::shared_ptr<TabData> Tabs::IsOverTab(int32_t x) const
{
    // With a width of 80, x 170 falls in tab 2, as 170 is below 240. A negative x gives the first
    // tab, so callers check the left bound themselves, as TabDragger::Dragging() does.
    const int32_t visible = VisibleTabCount();
    for (int32_t i = 0; i < visible; ++i) {
        if (x < int64_t(i + 1) * TabWidth)
            return mTData[i];
    }
    return nullptr;
}

int32_t Tabs::VisibleTabCount() const
{
    // Without a tab width nothing fits; the strip never divides by it then.
    if (TabWidth <= 0)
        return 0;
    // A strip 300 wide with 20 for the arrow has 280 left; five tabs of 80 need 400, so 280 / 80 =
    // 3 are drawn.
    if (ViewWidth() < int64_t(TabCount()) * TabWidth)
        return std::max(0, ViewWidth() / TabWidth);
    return TabCount();
}

bool Tabs::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (ControlOpen::opensNow(event, mOpened)) {
        OpenControl();
    }
    return handled;
}

void Tabs::OpenControl()
{
    // Comes first so the host's handler can apply its settings; Dragger() is still null during it.
    Q_EMIT Open();
    mMouseOnPicture = -1;
    // The strip is the tracker's parent and the tracker the timer's, so Qt deletes both along with
    // the strip.
    mDragger = new TabDragger(this);
    mDragger->TabBar = this;
    auto* timer = new DragTimer(mDragger);
    mDragger->MyTimer = timer;
    timer->setMode(0);
    // The timer is off, so this only stores the period: a drag must rest on a tab for one second.
    timer->setPeriod(1000);
    connect(timer, &DragTimer::Fired, this, &Tabs::DragTimerFired);
    if (!mDragger->AttachWindow(this))
        Seams::dialogs().beep();
}

void Tabs::DragTimerFired(const std::shared_ptr<TabData>& tab)
{
    // A tab removed from the strip while the timer ran is not selected: the host would get a tab the
    // strip no longer shows.
    if (TData().contains(tab))
        SelectTab(tab, true, true);
}
