// The owner-drawn tab strip: equal-width tabs from the left, the overflow arrow and its pop-up menu at
// the right end, one selected tab, the roll-over look, the custom-picture events, and the drag-hover
// switch that brings a tab forward while a drag rests over it.
#pragma once

#include "controls/tabs/TabData.h"
#include "controls/tabs/TabPicture.h"
#include "framework/Picture.h"

#include <QList>
#include <QWidget>
#include <cstdint>
#include <memory>

class Graphics;
class TabDragger;

class Tabs : public QWidget {
    Q_OBJECT
public:
    explicit Tabs(QWidget* parent = nullptr);
    ~Tabs() override;

    // Settings a host sets in its layout or its Open handler. TabWidth must be set before the state
    // pictures are built and tabs appended.
    int32_t MinTabWidth = 10; // not read by the strip
    int32_t MenuArrowWidth = 20; // reserved at the right end also while the arrow is hidden
    int32_t TabWidth = 0;
    bool NoUpdate = false; // while set the strip draws nothing
    bool DontShowArrow = false;
    bool HideCMM = false; // not read by the strip
    std::shared_ptr<Picture> TabBack; // tiled right of the tabs

    // The shared overflow arrow, its mask drawn in.
    std::shared_ptr<Picture> ArrowPic;
    // State pictures built by MakeTabPictures and handed to each tab when it is appended.
    std::shared_ptr<Picture> TabPicDefault;
    std::shared_ptr<Picture> TabPicOn;
    std::shared_ptr<Picture> TabPicOnOver;
    std::shared_ptr<Picture> TabPicOver;

    // Tabs. Appending sets the tab's index, position, size and state pictures; the first tab of an
    // empty strip is selected without TabAction. A nil tab is ignored.
    void AppendTab();
    void AppendTab(const std::shared_ptr<TabData>& tab);
    // Removes the tab at the index (others ignored); a selected tab hands the selection to its right
    // neighbour, or to its left one when it was the last, which raises TabAction.
    void RemoveTab(int32_t index);
    // Kept for hosts written against the strip's full interface; both leave the strip unchanged.
    void InsertTab(int32_t index);
    void RemoveTabSelection();
    void RemoveAllTabs();
    int32_t TabCount() const;
    // The tab at the index; OutOfBoundsException outside 0 .. TabCount - 1.
    std::shared_ptr<TabData> GetTab(int32_t index) const;
    // The index of that very tab, or 0 when it is not in the strip.
    int32_t GetTabIndex(const std::shared_ptr<TabData>& tab) const;
    const QList<std::shared_ptr<TabData>>& TData() const { return mTData; }

    // Selection. Selecting always deselects the last selected tab first (also when it is this one), so
    // selecting the selected tab again raises TabAction again when notify is set. Deselecting raises
    // nothing.
    void SelectTab(const std::shared_ptr<TabData>& tab, bool notify, bool selected);
    // SelectTab(tab at index, notify) for an index inside the strip, then a full redraw; others ignored.
    void SelectTab(int32_t index, bool selected);
    std::shared_ptr<TabData> ActiveTab() const; // nullptr when none is selected
    int32_t ActiveTabIndex() const; // 0 when none is selected
    std::shared_ptr<TabData> LastSelectedTab() const { return mLastSelectedTab; }
    std::shared_ptr<TabData> LastMouseOverTab() const { return mLastMouseOverTab; }

    // Moves the strip to y in its window and gives every tab that top.
    void SetTop(int32_t y);
    void mCreateNewTab();
    void ResizeTabs();

    // The drawn tab under x, or nullptr right of the drawn tabs.
    std::shared_ptr<TabData> IsOverTab(int32_t x) const;
    // The number of tabs drawn: those that fit whole left of the arrow area.
    int32_t VisibleTabCount() const;

    // Drawing. DrawTabs composes the whole strip off-screen and copies it to (0, 0) of the context; left
    // and top are not used. DrawTabs() redraws the strip on screen.
    void DrawTabs(Graphics& g, int32_t left, int32_t top, int32_t width, int32_t height);
    void DrawTabs(Graphics& g);
    void DrawTabs();
    // Rebuilds the tab's picture from its flags and shows it, unless NoUpdate is set or the tab reaches
    // the strip's right end.
    void RedrawTab(const std::shared_ptr<TabData>& tab);
    // The background filler: TabBack tiled across the strip's size; nullptr without TabBack. The
    // arguments are not used.
    std::shared_ptr<Picture> DrawTabButton(int32_t width, bool flag) const;
    // Builds the state picture (0 on, 1 default, 2 over, 3 on and over) from a left end, a middle piece
    // tiled up to TabWidth - 1 and a right end. Another state, or a missing piece, throws
    // NilObjectException.
    void MakeTabPictures(int32_t state, const std::shared_ptr<Picture>& leftPicture,
        const std::shared_ptr<Picture>& middlePicture, const std::shared_ptr<Picture>& rightPicture);

    // Press states, for the host's and tests' eyes.
    bool MenuButtonSelected() const { return mMenuButtonSelected; }
    int32_t MouseOnPicture() const { return mMouseOnPicture; }

    // The drag-hover tracker, made when the strip opens (nullptr before).
    TabDragger* Dragger() const { return mDragger; }

Q_SIGNALS:
    void TabAction(std::shared_ptr<TabData> tab);
    void MouseOverTab(std::shared_ptr<TabData> tab, int32_t x, int32_t y);
    void MouseOverTabPicture(std::shared_ptr<TabPicture> picture, int32_t index);
    void MouseDownOnTabPicture(std::shared_ptr<TabPicture> picture, int32_t index);
    void PictureAction(int32_t tabIndex, std::shared_ptr<TabPicture> picture);
    void CreateNewTab();
    void HideTabs();
    void Open();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int32_t ViewWidth() const;
    bool MouseDown(int32_t x, int32_t y, bool contextualClick, const QPoint& globalPos);
    void MouseMove(int32_t x, int32_t y);
    void MouseUp(int32_t x, int32_t y);
    void MouseExit();
    void OpenControl();
    void ExtendedMenuPressed(const QPoint& globalPos);
    void DragTimerFired(const std::shared_ptr<TabData>& tab);
    static bool inPictureBox(const TabData& tab, int32_t index, int32_t x);

    QList<std::shared_ptr<TabData>> mTData;
    int32_t mLastLeft = 0;
    std::shared_ptr<TabData> mLastSelectedTab;
    std::shared_ptr<TabData> mLastMouseOverTab;
    bool mMenuButtonSelected = false;
    int32_t mMouseOnPicture = 0;
    std::shared_ptr<TabData> mTabHolder;
    TabDragger* mDragger = nullptr; // a child object
    bool mOpened = false;
    bool mClickStarted = false; // a press was taken and its release has not come yet
};
