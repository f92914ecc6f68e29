// The media browser: one floating window "Media" listing the photo library's albums, the chosen album's
// pictures as a thumbnail grid with a scroll bar and a count, and a split bar between list and grid. A
// double-click puts the picture on the target document's canvas as one undoable step; a drag carries the
// picture to any canvas. At most one exists (instance()); closing destroys it.
#pragma once

#include "media/PlistValue.h"

#include <QHash>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class ImageFileBrowser;
class ListBox;
class Picture;
class QDrag;
class QLabel;
class QScrollBar;
class Splitter;
class WNDDrawWindow;

class DRWMediaBrowsers : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kSize { 303, 451 };
    static constexpr QSize kMinimumSize { 275, 300 };
    // The least height of the thumbnail grid (and its scroll bar) that the split bar leaves.
    static constexpr int32_t kMinimumGridHeight = 100;

    // The open browser, created (and opened) when there is none.
    static DRWMediaBrowsers* instance();
    // The open browser, or nullptr.
    static DRWMediaBrowsers* existing();

    ~DRWMediaBrowsers() override;

    // Fills the album list from the photo library's album file (in mode 1).
    void ShowImageBrowserV3();

    // The album file: <home>/Pictures/iPhoto Library/AlbumData.xml, the home being the parent of the
    // Documents folder. No item when "Pictures" or "iPhoto Library" does not exist.
    static QFileInfo albumFile();
    // Where the album file is looked for, whether or not it is there; "" without a Documents folder.
    static QString albumFilePath();

    bool updating = false;
    std::shared_ptr<PlistList> Albums;
    std::shared_ptr<PlistDictionary> Album;
    std::shared_ptr<PlistList> FileList; // nullptr until an album is chosen
    int32_t Mode = 0;
    std::shared_ptr<PlistDictionary> Pictures;
    // The document window a double-click gives its picture to; cleared when that window goes away.
    QPointer<WNDDrawWindow> MyWin;

    ListBox* ListBox1 = nullptr;
    Splitter* Splitter1 = nullptr;
    ImageFileBrowser* ImageFileBrowser1 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QLabel* lblitems = nullptr;
    // Shown over the empty grid in place of the count when there is no photo library to list.
    QLabel* lblNoLibrary = nullptr;

    // Runs a drag the browser starts, with its rectangle in window coordinates; the default runs it with Qt.
    std::function<void(QDrag& drag, const QRect& rectangle)> runDrag;

    // Control event handlers.
    void ListBox1_Change();
    void ListBox1_ExpandRow(int row);
    int32_t ImageFileBrowser1_ImageWidth(int32_t id);
    int32_t ImageFileBrowser1_ImageHeight(int32_t id);
    std::shared_ptr<Picture> ImageFileBrowser1_GetFilePreview(int32_t id);
    QString ImageFileBrowser1_GetFileDetails(int32_t id);
    int32_t ImageFileBrowser1_GetFileCount();
    void ImageFileBrowser1_SetScrollBarPosition(int32_t value);
    void ImageFileBrowser1_SetScrollBarMax(int32_t value);
    void ImageFileBrowser1_DoubleClick(const QList<int32_t>& ids);
    bool ImageFileBrowser1_DisplayingAnyDetails() { return true; }
    void ImageFileBrowser1_MouseDrag(const QList<int32_t>& ids, int32_t x, int32_t y);
    void ScrollBar1_ValueChanged();
    void Splitter1_Open();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    DRWMediaBrowsers();
    void CreateControls();
    void Event_Open();
    void Event_CancelClose();
    void Event_Resized();
    // The image dictionary of grid item id; nullptr for an item the album or library lacks.
    std::shared_ptr<PlistDictionary> imageOf(int32_t id) const;
    // The cache key of the item's thumbnail file (its day and name); "" when there is no such file.
    QString thumbnailKey(int32_t id);
    // The item's thumbnail when the cache's memory holds it.
    std::shared_ptr<Picture> cachedThumbnail(int32_t id);
    // The picture file of the first ID; no item when it cannot be found.
    QFileInfo pictureFile(const QList<int32_t>& ids) const;

    struct Placement {
        QWidget* control;
        bool left, top, right, bottom; // the edges it follows
    };
    QList<Placement> mPlacements;
    QHash<QString, QString> mThumbnailKeys; // image key to cache key
};
