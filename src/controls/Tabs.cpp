// The tab strip: its tab list and selection, its drawing, and its mouse handling with the overflow menu.
#include "controls/Tabs.h"

#include "controls/DragTimer.h"
#include "controls/TabDragger.h"
#include "framework/ControlOpen.h"
#include "framework/Graphics.h"
#include "framework/MouseClick.h"
#include "framework/RuntimeException.h"
#include "framework/Seams.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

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
        // In the mask white leaves a pixel out and black lets it show, so the mask starts white
        // all over and then gets the same black rows as the triangle.
        m.setForeColor(Qt::white);
        m.FillRect(0, 0, width, height);
        g.setForeColor(Qt::black);
        m.setForeColor(Qt::black);
        // Each row starts one pixel further in and is two pixels shorter: 9, 7, 5, 3 and 1 wide,
        // which puts the tip at column 4 of row 4.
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
    // Without tracking Qt reports moves only while a button is held, and mouseMoveEvent ignores
    // exactly those, so no tab would ever show its rollover look.
    setMouseTracking(true);
}

Tabs::~Tabs() = default;

int32_t Tabs::ViewWidth() const
{
    // The room for tabs, without the arrow's area at the right end. It goes below zero when the
    // strip is narrower than that area, which is why the divisions by TabWidth clamp their result
    // to 0.
    return width() - MenuArrowWidth;
}

// ---- tabs and selection

void Tabs::AppendTab()
{
    AppendTab(std::make_shared<TabData>());
}

void Tabs::AppendTab(const std::shared_ptr<TabData>& tab)
{
    // The tab takes the strip's TabWidth, height and pictures as they are at this moment, so those
    // have to be set before tabs are appended. A null tab is ignored.
    if (!tab)
        return;
    tab->TabIndex = TabCount();
    tab->left = mLastLeft;
    tab->Top = y();
    tab->Height = height();
    tab->TabWidth = TabWidth;
    tab->SetPictures(TabPicOn, TabPicDefault, TabPicOnOver, TabPicOver);
    mTData.append(tab);
    // The first tab becomes the selected one directly, without SelectTab, so no TabAction is
    // raised for it.
    if (TabCount() == 1) {
        tab->Selected = true;
        mLastSelectedTab = tab;
    }
    // A running left edge for the next tab: with a TabWidth of 100 the third tab is placed at 200.
    // RemoveTab takes one width off again.
    mLastLeft += TabWidth;
    DrawTabs();
}

void Tabs::RemoveTab(int32_t index)
{
    if (index < 0 || index >= TabCount())
        return;
    // Holds back all drawing while indexes, left edges and the list disagree with each other; the
    // one DrawTabs at the end makes up for it.
    NoUpdate = true;
    // Starts at the removed tab itself, so its index drops by one as well; the tabs before it keep
    // their places.
    for (int32_t i = index; i < TabCount(); ++i) {
        TabData& tab = *mTData[i];
        tab.TabIndex -= 1;
        tab.Rollover = false;
        tab.left -= TabWidth;
    }
    mLastMouseOverTab = nullptr;
    const std::shared_ptr<TabData> removed = mTData[index];
    if (removed->Selected) {
        SelectTab(removed, true, false);
        // The right neighbour takes over the selection, or the left one when the last tab goes.
        // Handlers of TabAction run while the removed tab is still in the list, although the
        // TabIndex values are already the lowered ones.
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
    // This only asks for a repaint, which comes later from the event loop, so the fields below are
    // reset before anything is drawn.
    DrawTabs();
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
    const qsizetype index = mTData.indexOf(tab);
    // An unknown tab answers 0, the same as the first tab, so the result alone doesn't tell
    // whether the tab is in the strip.
    return index < 0 ? 0 : int32_t(index);
}

void Tabs::SelectTab(const std::shared_ptr<TabData>& tab, bool notify, bool selected)
{
    if (!tab)
        return;
    // Selecting first unselects the previous tab through this same method. Choosing the tab that
    // is already selected therefore turns it off and on and raises TabAction again; unselecting
    // raises nothing, whatever notify says.
    if (selected) {
        if (mLastSelectedTab)
            SelectTab(mLastSelectedTab, true, false);
        tab->Selected = true;
        if (notify)
            Q_EMIT TabAction(tab);
        mLastSelectedTab = tab;
    } else {
        tab->Selected = false;
    }
    if (NoUpdate)
        return;
    // Tabs that begin behind the visible part are reachable through the menu only and need no
    // redraw. The product is taken in 64 bits so that a large index can't overflow.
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
    // No selection also answers 0; ActiveTab tells the two cases apart with nullptr.
    return 0;
}

void Tabs::SetTop(int32_t y)
{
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
    const int32_t visible = VisibleTabCount();
    // Finds the first tab whose right edge lies beyond x: with a TabWidth of 100, x 99 is tab 0
    // and x 100 is tab 1. The left end isn't tested, so callers rule out positions outside the
    // strip first. The gap behind the tabs and the arrow give nullptr.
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
    // Only whole tabs count: with 250 pixels of room, a TabWidth of 100 and three tabs the answer
    // is 2, and the third tab goes to the overflow menu.
    if (ViewWidth() < int64_t(TabCount()) * TabWidth)
        return std::max(0, ViewWidth() / TabWidth);
    return TabCount();
}

// ---- drawing

void Tabs::DrawTabs(Graphics& g, int32_t /*left*/, int32_t /*top*/, int32_t width, int32_t height)
{
    if (NoUpdate)
        return;
    const int32_t visible = VisibleTabCount();
    const std::shared_ptr<Picture> buffer = Picture::NewPicture(width, height);
    if (!buffer)
        return; // an empty strip has nothing to show
    Graphics& b = buffer->Graphics();
    for (int32_t i = 0; i < visible; ++i) {
        TabData& tab = *mTData[i];
        // A tab whose flags changed while nothing was drawn (RemoveTab) gets its fresh look here.
        if (tab.ImageIsStale()) {
            tab.NeedsUpdate = true;
            tab.Image();
            tab.NeedsUpdate = false;
        }
        if (const std::shared_ptr<Picture> picture = tab.Image())
            b.DrawPicture(picture, i * TabWidth, 0);
    }
    const int32_t x0 = visible * TabWidth;
    // The background is needed when the tabs end before the arrow's area or when there are none.
    // The picture comes back as wide as the whole strip, whatever width is asked for, and the
    // buffer cuts off what runs past its right edge.
    if (x0 < ViewWidth() || visible == 0) {
        if (const std::shared_ptr<Picture> filler = DrawTabButton(ViewWidth() - x0, false))
            b.DrawPicture(filler, x0, 0);
    }
    if (!DontShowArrow && ArrowPic)
        b.DrawPicture(ArrowPic, this->width() - MenuArrowWidth + 5, (this->height() - ArrowPic->Height()) / 2);
    g.DrawPicture(buffer, 0, 0);
}

void Tabs::DrawTabs(Graphics& g)
{
    DrawTabs(g, 0, 0, width(), height());
}

void Tabs::DrawTabs()
{
    // Only schedules a paint; paintEvent does the drawing. A request made under NoUpdate is
    // dropped, not kept, so whoever sets that flag has to call this again after clearing it.
    if (!NoUpdate)
        update();
}

void Tabs::RedrawTab(const std::shared_ptr<TabData>& tab)
{
    if (NoUpdate || !tab)
        return;
    // Tabs that reach the strip's right edge or run past it keep their old picture; the drawing
    // code renews a stale one when the tab comes into view.
    if (tab->left < width() - TabWidth) {
        tab->NeedsUpdate = true;
        tab->Image();
        tab->NeedsUpdate = false;
        update(tab->left, 0, TabWidth, height());
    }
}

std::shared_ptr<Picture> Tabs::DrawTabButton(int32_t /*width*/, bool /*flag*/) const
{
    if (!TabBack)
        return nullptr;
    const std::shared_ptr<Picture> filler = Picture::NewPicture(width(), height());
    if (!filler)
        return nullptr;
    Graphics& g = filler->Graphics();
    // Repeats the background piece across the full width; the last copy may be cut off at the
    // edge.
    for (int32_t x = 0; x < width(); x += TabBack->Width())
        g.DrawPicture(TabBack, x, 0);
    return filler;
}

void Tabs::MakeTabPictures(int32_t state, const std::shared_ptr<Picture>& leftPicture,
    const std::shared_ptr<Picture>& middlePicture, const std::shared_ptr<Picture>& rightPicture)
{
    // Points at the member that belongs to the state, so one drawing path serves all four. It is
    // assigned only after every check has passed, so a failing call leaves the earlier picture in
    // place.
    std::shared_ptr<Picture>* field = nullptr;
    switch (state) {
    case 0:
        field = &TabPicOn;
        break;
    case 1:
        field = &TabPicDefault;
        break;
    case 2:
        field = &TabPicOver;
        break;
    case 3:
        field = &TabPicOnOver;
        break;
    default:
        throw NilObjectException(QStringLiteral("Tabs.MakeTabPictures: no tab state %1").arg(state));
    }
    if (!leftPicture || !middlePicture || !rightPicture)
        throw NilObjectException(QStringLiteral("Tabs.MakeTabPictures: a tab piece is missing"));
    std::shared_ptr<Picture> picture = Picture::NewPicture(TabWidth, height());
    if (!picture)
        throw NilObjectException(QStringLiteral("Tabs.MakeTabPictures: no picture of the tab's size"));
    *field = picture;
    Graphics& g = picture->Graphics();
    g.DrawPicture(leftPicture, 0, 0);
    int32_t x = leftPicture->Width();
    while (x < TabWidth - 1) {
        g.DrawPicture(middlePicture, x, 0);
        x += middlePicture->Width();
    }
    // The right piece ends one pixel past where the middle stopped. With a one-pixel middle, a
    // TabWidth of 100 and a right piece of 10, x stops at 99 and the piece covers 90 to 99. A
    // wider middle can overshoot and push it further right.
    g.DrawPicture(rightPicture, x - rightPicture->Width() + 1, 0);
}

void Tabs::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Graphics g(painter, width(), height());
    DrawTabs(g);
}

// ---- mouse

bool Tabs::inPictureBox(const TabData& tab, int32_t index, int32_t x)
{
    // Picture boxes stand 16 pixels apart, starting 4 pixels into the tab, and both ends are
    // excluded. For a tab at 100, picture 1 has its box at 120 and is hit from 121 to 132.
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
        for (int32_t j = 0; j < tab->CustomPictures.size(); ++j) {
            const std::shared_ptr<TabPicture>& picture = tab->CustomPictures[j];
            // A press on a picture does not select the tab. It is remembered in mTabHolder and
            // mMouseOnPicture, and MouseUp completes it.
            if (picture && !picture->Data.isEmpty() && inPictureBox(*tab, j, x)) {
                Q_EMIT MouseDownOnTabPicture(picture, j);
                mTabHolder = tab;
                mMouseOnPicture = j;
                return true;
            }
        }
        SelectTab(tab, true, true);
    } else if (!contextualClick && ViewWidth() < x) {
        // Set before the menu opens, because popupMenu returns only with the choice made;
        // mousePressEvent reads the flag afterwards to see whether the click still has to be
        // finished.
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
    // Over the gap or the arrow the last tab keeps its rollover look until the pointer reaches a
    // tab again or leaves the strip.
    if (!tab)
        return;
    for (int32_t j = 0; j < tab->CustomPictures.size(); ++j) {
        // Raised on each move inside the box, also for an entry that is null or has no data, which
        // MouseDown skips.
        if (inPictureBox(*tab, j, x))
            Q_EMIT MouseOverTabPicture(tab->CustomPictures[j], j);
    }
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
        // The picture list may have become shorter since the press, so the index is checked again.
        // Only x has to be in the same box; releasing above or below it still counts.
        DrawTabs();
    } else if (mMouseOnPicture >= 0 && mTabHolder && mMouseOnPicture < mTabHolder->CustomPictures.size()) {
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
    // No menu while all tabs fit. The width test also has to come before the division below.
    if (ViewWidth() >= int64_t(TabCount()) * TabWidth || TabWidth <= 0)
        return;
    const int32_t first = std::max(0, ViewWidth() / TabWidth);
    QList<MenuEntry> entries;
    for (int32_t i = first; i < TabCount(); ++i) {
        MenuEntry entry;
        entry.text = mTData[i]->Label;
        entry.checked = mTData[i]->Selected;
        entries.append(entry);
    }
    const int chosen = Seams::dialogs().popupMenu(entries, globalPos);
    // The choice counts from the first hidden tab: with first at 2, entry 1 is tab 3. A negative
    // answer means nothing was chosen, and the count is tested again now that the menu has closed.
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
        // Cleared first, so that a release arriving after all doesn't finish the same click twice.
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
    // Handlers of Open run before the dragger is made, so they can't rely on mDragger yet.
    Q_EMIT Open();
    mMouseOnPicture = -1;
    mDragger = new TabDragger(this);
    mDragger->TabBar = this;
    auto* timer = new DragTimer(mDragger);
    mDragger->MyTimer = timer;
    timer->setMode(0);
    timer->setPeriod(1000);
    // A failed attachment is only made audible; the strip carries on without an exception.
    if (!mDragger->AttachWindow(this))
        Seams::dialogs().beep();
}
