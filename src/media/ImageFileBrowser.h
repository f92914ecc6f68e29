// An owner-drawn grid of thumbnails: each item's picture scaled into an icon box, its caption below,
// selection by mouse and keys. The grid owns no data: it asks its host for the last item ID, each item's
// caption, picture size and thumbnail (answering hooks), and reports what the user does (signals). It has
// no scroll bar of its own: it tells the host the scrollable range and wanted position, and the host sets
// ScrollPosition back.
#pragma once

#include "framework/Picture.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class Graphics;

class ImageFileBrowser : public QWidget {
    Q_OBJECT
public:
    explicit ImageFileBrowser(QWidget* parent = nullptr);
    ~ImageFileBrowser() override;

    // Set by the host.
    int32_t IconWidth = 110;
    int32_t IconHeight = 110;
    int32_t ImagePadding = 6; // 0 stands for 10
    bool SingleSelect = true;
    bool TextAtRight = false;
    QString TextFont; // "" is the default font
    int32_t TextSize = 0; // 0 chooses by IconWidth
    int32_t ScrollPosition = 0;

    // Questions to the host; a missing answer is 0, false, "" or no picture.
    std::function<int32_t()> GetFileCount; // the last ID, -1 for no items
    std::function<QString(int32_t)> GetFileDetails;
    std::function<std::shared_ptr<Picture>(int32_t)> GetFilePreview;
    std::function<bool()> DisplayingAnyDetails;
    std::function<int32_t(int32_t)> ImageWidth;
    std::function<int32_t(int32_t)> ImageHeight;

    // Lays out every item and draws the whole grid now.
    void updatecanvas();
    bool isIconSelected(int32_t id) const;
    int32_t GetTextAreaWidth(Graphics& g);

    // The state of the last layout (read by hosts and tests).
    const QList<int32_t>& SelectedIDs() const { return mSelectedIDs; }
    int32_t PanelWidth() const { return mPanelWidth; }
    int32_t PanelXCount() const { return mPanelXCount; }
    int32_t TextAreaWidth() const { return mTextAreaWidth; }
    int32_t DisplayHeight() const { return mDisplayHeight; }
    QRect objectRect(int32_t id) const;
    int32_t objectScrollPos(int32_t id) const;
    QColor hlbc() const { return mHlbc; }
    QColor hllbc() const { return mHllbc; }
    QColor hltc() const { return mHltc; }
    // The highest ID whose hit rectangle holds the point strictly inside; -1 for none.
    int32_t hitTest(int32_t x, int32_t y) const;

    // The framework events, callable directly; they answer whether they were handled.
    bool Event_MouseDown(int32_t x, int32_t y, bool contextual = false);
    void Event_MouseDrag(int32_t x, int32_t y);
    void Event_MouseUp(int32_t x, int32_t y);
    bool Event_MouseWheel(int32_t deltaY);
    bool Event_KeyDown(const QString& key);
    // Forgets a press whose release never came (a drag that Qt ran took it).
    void endTracking() { mTracking = false; }

Q_SIGNALS:
    void SetScrollBarMax(int32_t maximum);
    void Action(const QList<int32_t>& ids);
    void DoubleClick(const QList<int32_t>& ids);
    void DeleteFiles(const QList<int32_t>& ids);
    void SetScrollBarPosition(int32_t position);
    void RightMouseClick(const QList<int32_t>& ids);
    void UpdateTotal(int32_t items, int32_t selected, double a, double b);
    void MouseDrag(const QList<int32_t>& ids, int32_t x, int32_t y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setColorsFromHighlight();
    void layOutAndDraw();
    int32_t fileCount() const { return GetFileCount ? GetFileCount() : 0; }
    QString details(int32_t id) const { return GetFileDetails ? GetFileDetails(id) : QString(); }
    bool displayingDetails() const { return DisplayingAnyDetails && DisplayingAnyDetails(); }
    // Sizes are divided by: a missing or non-positive answer counts as 1.
    int32_t imageWidth(int32_t id) const;
    int32_t imageHeight(int32_t id) const;

    QImage mSurface;
    QList<int32_t> mSelectedIDs;
    int32_t mPanelWidth = 0;
    int32_t mPanelXCount = 0;
    int32_t mTextAreaWidth = 0;
    int32_t mDisplayHeight = 0;
    QList<int32_t> mObjectLeft, mObjectTop, mObjectWidth, mObjectHeight, mObjectScrollPos;
    QColor mHlbc, mHllbc, mHltc;
    bool mSelectionChanged = false;
    double mLastSelectedTime = 0;
    int32_t mLastX = 0;
    int32_t mLastY = 0;
    int32_t mCacheTextWidth = 0;
    QString mCacheTextWidthID;
    bool mTracking = false; // the last press was taken: its drag and release follow
};
