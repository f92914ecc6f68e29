// The media browser window: controls, album list, opening and closing, and the hand-over of pictures.
#include "media/DRWMediaBrowsers.h"

#include "canvas/DrawingCanvas.h"
#include "controls/listbox/ListBox.h"
#include "core/FileCommands.h"
#include "core/LocalizedStrings.h"
#include "core/Resources.h"
#include "core/Settings.h"
#include "docframe/DocumentWindowTracker.h"
#include "docwindow/WNDDrawWindow.h"
#include "framework/Picture.h"
#include "framework/Services.h"
#include "framework/SingleWindows.h"
#include "framework/WindowPlacement.h"
#include "media/ImageFileBrowser.h"
#include "media/MediaBrowser.h"
#include "media/Splitter.h"
#include "media/ThumbnailHandler.h"
#include "media/XMLDictionary.h"

#include <QCloseEvent>
#include <QDir>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QPixmap>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// Each text's key and its English text.
constexpr LocalizedStrings::Entry kTexts[] = {
    { QT_TRANSLATE_NOOP("Plotweave", "DRWMediaBrowsers.kItems"), "^0 items" },
    { QT_TRANSLATE_NOOP("Plotweave", "DRWMediaBrowsers.kNoLibrary"), "No photo library found (looked for ^0)." },
};

using Text = LocalizedStrings::Text<kTexts>;

// The count under the picture grid; "^0" stands for the number.
constexpr Text kItems { "DRWMediaBrowsers.kItems" };
// The line shown when no library was found; "^0" stands for where the album file was looked for.
constexpr Text kNoLibrary { "DRWMediaBrowsers.kNoLibrary" };

// The album list: its selection changes and row expansions go to the window.
class AlbumList final : public ListBox {
public:
    // parent places the list among the widgets, while window receives its events; CreateControls
    // passes the same object for both.
    AlbumList(QWidget* parent, DRWMediaBrowsers* window)
        : ListBox(parent)
        , mWindow(window)
    {
        connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
            // A negative row means the item has no place in the list, and the expansion is then
            // ignored.
            const int row = rowOfItem(item);
            if (row >= 0)
                mWindow->ListBox1_ExpandRow(row);
        });
        // A collapsed row gives up its children; expanding builds them again.
        connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
            // takeChildren hands the items over to the caller, so they must be deleted here. If
            // they stayed in the list, the next expansion would append a second set, because
            // ListBox1_ExpandRow adds rows without looking for existing ones.
            const QList<QTreeWidgetItem*> children = item->takeChildren();
            qDeleteAll(children);
        });
    }

protected:
    void selectionChangeEvent() override { mWindow->ListBox1_Change(); }

private:
    DRWMediaBrowsers* mWindow; // the owner
};

// A missing picture gives an empty icon, and the row shows its text alone.
QIcon bundleIcon(const QString& name)
{
    const std::shared_ptr<Picture> picture = Resources::GetPNGPicture(name);
    return picture ? QIcon(QPixmap::fromImage(picture->toImage())) : QIcon();
}

// An entry without an "Album Type" gets the library icon. Otherwise the type is compared without
// regard to case, so "smart" and "Smart" both give MBiPhotoSmartAlbum.png.
QString albumIconName(const std::shared_ptr<PlistDictionary>& album)
{
    if (!album->HasKey(QStringLiteral("Album Type")))
        return QStringLiteral("MBiPhotoLibrary.png");
    static const struct {
        const char* type;
        const char* icon;
    } icons[] = {
        { "Special Roll", "MBiPhotoRoll.png" },
        { "Special Month", "MBiPhotoCalendar.png" },
        { "Regular", "MBiPhotoAlbum.png" },
        { "Folder", "MBFolder.png" },
        { "Smart", "MBiPhotoSmartAlbum.png" },
        { "SlideShow", "MBSlideShow.png" },
    };
    const QString type = album->Value(QStringLiteral("Album Type")).toText();
    for (const auto& entry : icons) {
        if (type.compare(QLatin1String(entry.type), Qt::CaseInsensitive) == 0)
            return QLatin1String(entry.icon);
    }
    // A kind of album this list does not know is shown as a plain album.
    return QStringLiteral("MBiPhotoAlbum.png");
}

// Pictures are opened only from regular files: a FIFO or device would block or never end.
std::shared_ptr<Picture> openPicture(const QFileInfo& file, bool withMask)
{
    // A new QFileInfo asks the disk again, since the one passed in may hold cached answers about a
    // file that has changed or gone.
    const QFileInfo fresh(file.filePath());
    if (file.filePath().isEmpty() || !fresh.isFile())
        return nullptr;
    return withMask ? Picture::OpenAsPictureWithMask(fresh.filePath()) : Picture::OpenAsPicture(fresh.filePath());
}

}

// Creates the window on first use and hands it to SingleWindows. The window deletes itself when
// closed, so a caller should ask again rather than keep the pointer.
DRWMediaBrowsers* DRWMediaBrowsers::instance()
{
    DRWMediaBrowsers* browser = existing();
    return browser ? browser : SingleWindows::hold(new DRWMediaBrowsers());
}

DRWMediaBrowsers* DRWMediaBrowsers::existing()
{
    return SingleWindows::find<DRWMediaBrowsers>();
}

// The controls are created before Event_Open, which already uses the grid and the split bar. The
// fixed positions in CreateControls have to suit kSize, because resizeEvent later moves the
// controls by differences in size and never lays them out anew.
DRWMediaBrowsers::DRWMediaBrowsers()
    : QWidget(nullptr, Qt::Tool)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("DRWMediaBrowsers"));
    setWindowTitle(
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "DRWMediaBrowsers.Title"), QStringLiteral("Media")));
    resize(kSize);
    setMinimumSize(kMinimumSize);
    setMaximumSize(32000, 32000);
    CreateControls();
    Splitter1->ensurePolished();
    Event_Open();
}

DRWMediaBrowsers::~DRWMediaBrowsers() = default;

// Places the controls, wires them to the window and records in mPlacements how they follow its
// edges.
void DRWMediaBrowsers::CreateControls()
{
    auto* list = new AlbumList(this, this);
    ListBox1 = list;
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(12, 14, 279, 114);
    ListBox1->setColumnCount(3);
    ListBox1->setHasHeading(false);
    ListBox1->setHierarchical(true);
    ListBox1->setDefaultRowHeight(18);
    ListBox1->setTextFont(QStringLiteral("smallSystem"));
    ListBox1->setTextSize(11);
    ListBox1->setSelectionType(0);
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setFrameShape(QFrame::StyledPanel);
    // Columns 1 and 2 exist but are hidden, so the list looks like a single column of names.
    ListBox1->setColumnWidthActual(1, 0);
    ListBox1->setColumnWidthActual(2, 0);
    ListBox1->setColumnHidden(1, true);
    ListBox1->setColumnHidden(2, true);

    Splitter1 = new Splitter(this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setGeometry(-8, 129, 319, 9);
    // The handler reads the grid's geometry, so the bar must not emit Open before
    // ImageFileBrowser1 is created below.
    connect(Splitter1, &Splitter::Open, this, &DRWMediaBrowsers::Splitter1_Open);

    ImageFileBrowser1 = new ImageFileBrowser(this);
    ImageFileBrowser1->setObjectName(QStringLiteral("ImageFileBrowser1"));
    ImageFileBrowser1->setGeometry(12, 140, 263, 263);
    // First values only; ShowImageBrowserV3 sets both sides to 100.
    ImageFileBrowser1->IconWidth = 110;
    ImageFileBrowser1->IconHeight = 110;
    ImageFileBrowser1->ImagePadding = 6;
    ImageFileBrowser1->TextAtRight = false;
    // Fits pictureFile, which takes the first id of a selection and ignores the rest.
    ImageFileBrowser1->SingleSelect = true;
    // The grid asks the window for its contents through these callbacks, by picture id, while the
    // signals connected below report what happens in the grid.
    ImageFileBrowser1->GetFileCount = [this] { return ImageFileBrowser1_GetFileCount(); };
    ImageFileBrowser1->GetFileDetails = [this](int32_t id) { return ImageFileBrowser1_GetFileDetails(id); };
    ImageFileBrowser1->GetFilePreview = [this](int32_t id) { return ImageFileBrowser1_GetFilePreview(id); };
    ImageFileBrowser1->ImageWidth = [this](int32_t id) { return ImageFileBrowser1_ImageWidth(id); };
    ImageFileBrowser1->ImageHeight = [this](int32_t id) { return ImageFileBrowser1_ImageHeight(id); };
    ImageFileBrowser1->DisplayingAnyDetails = [this] { return ImageFileBrowser1_DisplayingAnyDetails(); };
    connect(ImageFileBrowser1, &ImageFileBrowser::SetScrollBarMax, this,
        &DRWMediaBrowsers::ImageFileBrowser1_SetScrollBarMax);
    connect(ImageFileBrowser1, &ImageFileBrowser::SetScrollBarPosition, this,
        &DRWMediaBrowsers::ImageFileBrowser1_SetScrollBarPosition);
    connect(ImageFileBrowser1, &ImageFileBrowser::DoubleClick, this, &DRWMediaBrowsers::ImageFileBrowser1_DoubleClick);
    connect(ImageFileBrowser1, &ImageFileBrowser::MouseDrag, this, &DRWMediaBrowsers::ImageFileBrowser1_MouseDrag);

    ScrollBar1 = new QScrollBar(Qt::Vertical, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1->setGeometry(275, 140, 16, 263);
    // Nothing can be scrolled until the grid announces a maximum through SetScrollBarMax.
    ScrollBar1->setRange(0, 0);
    ScrollBar1->setSingleStep(1);
    ScrollBar1->setPageStep(20);
    ScrollBar1->setTracking(true);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &DRWMediaBrowsers::ScrollBar1_ValueChanged);

    lblitems = new QLabel(kItems().replace(QStringLiteral("^0"), QStringLiteral("0")), this);
    lblitems->setObjectName(QStringLiteral("lblitems"));
    lblitems->setGeometry(183, 415, 100, 20);
    lblitems->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // This palette is reused for lblNoLibrary further down, so a change of colour here affects
    // both labels.
    QPalette palette = lblitems->palette();
    palette.setColor(QPalette::WindowText, QColor(82, 82, 82));
    lblitems->setPalette(palette);
    QFont font = lblitems->font();
    font.setPixelSize(11);
    lblitems->setFont(font);

    // Inside the grid, so that it moves with it when the split bar or the window moves the grid.
    lblNoLibrary = new QLabel(ImageFileBrowser1);
    lblNoLibrary->setObjectName(QStringLiteral("lblNoLibrary"));
    lblNoLibrary->setWordWrap(true);
    lblNoLibrary->setAlignment(Qt::AlignCenter);
    // Lets the user select and copy the path that the message names.
    lblNoLibrary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblNoLibrary->setPalette(palette);
    lblNoLibrary->hide();
    // The layout stretches the message over the grid, which is why lblNoLibrary needs no entry in
    // mPlacements.
    auto* gridLayout = new QVBoxLayout(ImageFileBrowser1);
    gridLayout->addWidget(lblNoLibrary);

    // The bar stays above the controls it moves, so a drag can always take it again.
    Splitter1->raise();
    ImageFileBrowser1->setMinimumHeight(kMinimumGridHeight);
    ScrollBar1->setMinimumHeight(kMinimumGridHeight);

    // The flags stand for left, top, right and bottom. When the window gets 20 wider and 30
    // taller, the grid grows by both, the scroll bar moves 20 right and grows by 30, the count
    // moves by both, and the list and the split bar just get 20 wider.
    mPlacements = {
        { ListBox1, true, true, true, false },
        { Splitter1, true, false, true, false },
        { ImageFileBrowser1, true, true, true, true },
        { ScrollBar1, false, true, true, true },
        { lblitems, false, false, true, true },
    };
}

// Sets the bar's limits from the present geometry. Minimum is a distance from the window's top,
// Maximum the room kept between the bar and the window's bottom edge, as resizeEvent uses them. In
// the layout of CreateControls gridTop is 140 - (129 + 9) = 2.
void DRWMediaBrowsers::Splitter1_Open()
{
    Splitter1->Minimum = 100;
    // The lowest the bar goes leaves the grid its least height above the item count.
    const int32_t gridTop = ImageFileBrowser1->y() - (Splitter1->y() + Splitter1->height());
    const int32_t belowGrid = height() - (ImageFileBrowser1->y() + ImageFileBrowser1->height());
    Splitter1->Maximum = belowGrid + kMinimumGridHeight + gridTop;
}

// Restores the window's place and prepares the thumbnail folder; albums are loaded later, by
// ShowImageBrowserV3.
void DRWMediaBrowsers::Event_Open()
{
    MediaBrowser::setVisible(true);
    const int32_t top = Settings::MB_Top.value();
    const int32_t left = Settings::MB_Left.value();
    // A negative coordinate counts as not stored, and the two are judged separately: top 40 with
    // left -1 moves the window to y 40 and leaves x alone.
    if (top > -1 || left > -1)
        move(left > -1 ? left : x(), top > -1 ? top : y());
    else
        // Left to the window manager it would open over the document's tool bar.
        WindowPlacement::placeBeside(*this, Service<DocumentWindowTracker>::get().front());
    // Applies to both branches, since a stored place may lie off the screens connected now.
    WindowPlacement::keepInsideScreen(*this);
    ImageFileBrowser1->SingleSelect = true;
    const QString root
        = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Thumbnails");
    // Makes the parent folders only; the Thumbnails folder itself is left to MakePrivateFolder.
    QDir().mkpath(QFileInfo(root).path());
    ThumbnailHandler::MakePrivateFolder(root);
    ThumbnailHandler::setRootFolder(QFileInfo(root));
    Splitter1->AvoidControls.append(lblitems);
}

// Takes the folder that holds the user's documents folder as home: "/home/ann/Documents" leads to
// "/home/ann/Pictures/iPhoto Library/AlbumData.xml". Empty when the system names no documents
// folder. The file need not exist, so the path can also serve in the message that nothing was
// found.
QString DRWMediaBrowsers::albumFilePath()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        return QString();
    const QDir home = QFileInfo(documents).dir();
    return home.filePath(QStringLiteral("Pictures/iPhoto Library/AlbumData.xml"));
}

// Checks the library folder, not the file: the result may name a missing album file, and loading
// it then decides. Without the folder the item is empty.
QFileInfo DRWMediaBrowsers::albumFile()
{
    const QString path = albumFilePath();
    if (path.isEmpty())
        return QFileInfo();
    const QFileInfo file(path);
    return QFileInfo(file.path()).isDir() ? file : QFileInfo();
}

// Loads the library when Mode is 1 and otherwise just redraws the grid. A load that fails leaves
// Albums and Pictures untouched, because the file is read into a fresh dictionary first.
void DRWMediaBrowsers::ShowImageBrowserV3()
{
    ImageFileBrowser1->IconHeight = 100;
    ImageFileBrowser1->IconWidth = 100;
    if (Mode == 1) {
        // No photo library is an ordinary situation here: the browser says so and where it looked, instead
        // of an empty list and "0 items".
        const auto library = std::make_shared<PlistDictionary>();
        const bool found = XMLDictionary::LoadXML(library, albumFile());
        if (!found) {
            QString where = QDir::toNativeSeparators(albumFilePath());
            const QString home = QDir::toNativeSeparators(QDir::homePath());
            // The separator in the test keeps "/home/annabel" from passing as a folder inside
            // "/home/ann". A match is shortened to "~/Pictures/...".
            if (!home.isEmpty() && where.startsWith(home + QDir::separator()))
                where = QStringLiteral("~") + where.mid(home.size());
            lblNoLibrary->setText(kNoLibrary().replace(QStringLiteral("^0"), where));
        }
        lblNoLibrary->setVisible(!found);
        lblitems->setVisible(found);
        if (found) {
            // While this is set, ListBox1_Change ignores selection changes caused by filling the
            // list.
            updating = true;
            Albums = library->Value(QStringLiteral("List of Albums")).toList();
            // An entry that is absent or of another type becomes an empty list, so the rows can be
            // built without further checks.
            if (!Albums)
                Albums = std::make_shared<PlistList>();
            Pictures = library->Value(QStringLiteral("Master Image List")).toDictionary();
            if (!Pictures)
                Pictures = std::make_shared<PlistDictionary>();
            ListBox1->AddFolder(QStringLiteral("iPhoto"));
            // Expanding the row leads to ListBox1_ExpandRow, which reads Albums; the list
            // therefore has to be in place before this call.
            ListBox1->setExpanded(0, true);
            if (QTreeWidgetItem* row = ListBox1->rowItem(0))
                row->setIcon(0, bundleIcon(QStringLiteral("MBiPhotoAppIcon.png")));
            updating = false;
        }
    }
    ImageFileBrowser1->updatecanvas();
}

// The row number is ignored: the albums are put under row 0, the library. Albums are counted from
// 1 and the library takes row 0, so album 3 lands on row 3. ListBox1_Change depends on this match
// to find the album of a row.
void DRWMediaBrowsers::ListBox1_ExpandRow(int)
{
    if (!Albums)
        return;
    QTreeWidgetItem* library = ListBox1->rowItem(0);
    if (!library)
        return;
    for (int32_t i = 1; i <= Albums->Count(); ++i) {
        Album = Albums->Item(i).toDictionary();
        // An entry that is no dictionary still gets a row. Skipping it would shift the later rows
        // against their album numbers.
        if (!Album)
            Album = std::make_shared<PlistDictionary>();
        // The name is taken by its position in the dictionary, not by a key.
        ListBox1->AddChildRow(0, Album->ValueAt(1).toText());
        // The row just added is the library's last child.
        QTreeWidgetItem* row = library->child(library->childCount() - 1);
        if (!row)
            continue;
        // Kept as text on the row, where ListBox1_Change picks it up for the count label.
        if (Album->HasKey(QStringLiteral("Photocount")))
            row->setData(0, Qt::UserRole, Album->Value(QStringLiteral("Photocount")).toText());
        row->setIcon(0, bundleIcon(albumIconName(Album)));
    }
}

// Shows the album of the selected row. The library row has no album of its own: selecting it
// redraws the grid and leaves FileList as it was.
void DRWMediaBrowsers::ListBox1_Change()
{
    if (updating || ListBox1->ListIndex() < 0)
        return;
    const int row = ListBox1->ListIndex();
    if (Mode == 1 && row > 0 && Albums) {
        // Works without an offset because row 0 is the library and albums count from 1.
        Album = Albums->Item(row).toDictionary();
        if (!Album)
            Album = std::make_shared<PlistDictionary>();
        FileList = Album->Value(QStringLiteral("KeyList")).toList();
        if (!FileList)
            FileList = std::make_shared<PlistList>();
        const QTreeWidgetItem* item = ListBox1->rowItem(row);
        lblitems->setText(
            kItems().replace(QStringLiteral("^0"), item ? item->data(0, Qt::UserRole).toString() : QString()));
        // Comes after FileList is replaced, since a bar that really moves redraws the grid at once
        // through ScrollBar1_ValueChanged. A bar already at 0 emits nothing, so the redraw below
        // is still needed.
        ScrollBar1->setValue(0);
    }
    ImageFileBrowser1->updatecanvas();
}

// The grid's request goes through the scroll bar, which limits it to its range; the accepted value
// returns by ScrollBar1_ValueChanged.
void DRWMediaBrowsers::ImageFileBrowser1_SetScrollBarPosition(int32_t value)
{
    ScrollBar1->setValue(value);
}

void DRWMediaBrowsers::ImageFileBrowser1_SetScrollBarMax(int32_t value)
{
    // A negative maximum would pull the minimum below 0 with it.
    ScrollBar1->setMaximum(std::max(0, value));
}

// Dragging the bar and setting it from code both arrive here. valueChanged is emitted for a
// different value only, which keeps the grid and the bar from calling each other endlessly.
void DRWMediaBrowsers::ScrollBar1_ValueChanged()
{
    ImageFileBrowser1->ScrollPosition = ScrollBar1->value();
    ImageFileBrowser1->updatecanvas();
}

// Goes from the first id to its picture entry and from there to the file named by "ImagePath".
// With no album chosen, no id or no entry the item is empty, which the callers treat as nothing to
// do.
QFileInfo DRWMediaBrowsers::pictureFile(const QList<int32_t>& ids) const
{
    if (!FileList || ids.isEmpty())
        return QFileInfo();
    const std::shared_ptr<PlistDictionary> image = imageOf(ids.first());
    if (!image)
        return QFileInfo();
    return ThumbnailHandler::UnixPathToFolderitem(image->Value(QStringLiteral("ImagePath")).toText());
}

// Makes the picture the backdrop of the target window's canvas. PNG files, whatever the case of
// the extension, are opened with their mask. An unreadable picture or a missing target changes
// nothing.
void DRWMediaBrowsers::ImageFileBrowser1_DoubleClick(const QList<int32_t>& ids)
{
    const QFileInfo file = pictureFile(ids);
    if (file.filePath().isEmpty())
        return;
    const bool png
        = FileCommands::ExtractExtension(file.fileName()).compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
    const std::shared_ptr<Picture> picture = openPicture(file, png);
    // A target window that has closed is gone from the QPointer, or reports itself closed until deleted.
    if (picture && MyWin && !MyWin->hasClosed() && MyWin->canvas())
        MyWin->canvas()->SetBackDrop(picture);
}

// x and y count from the grid's corner. Adding the grid's position gives window coordinates, and
// subtracting 50 centres a square of 100 on the pointer: with the grid at (12, 140) and the mouse
// at (60, 70) it starts at (22, 160).
void DRWMediaBrowsers::ImageFileBrowser1_MouseDrag(const QList<int32_t>& ids, int32_t x, int32_t y)
{
    const std::shared_ptr<Picture> picture = openPicture(pictureFile(ids), false);
    if (!picture)
        return;
    const QRect rectangle(ImageFileBrowser1->x() + x - 50, ImageFileBrowser1->y() + y - 50, 100, 100);
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    // The full-size picture travels with the drag; only the image under the pointer is scaled.
    // Proportions are kept, so 400 by 200 is shown as 100 by 50.
    data->setImageData(picture->toImage());
    drag->setMimeData(data);
    drag->setPixmap(
        QPixmap::fromImage(picture->toImage().scaled(rectangle.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    drag->setHotSpot(QPoint(50, 50));
    // When set, runDrag replaces the system's drag loop and also receives the rectangle. Otherwise
    // exec returns once the drag has ended, offering a copy as its single action.
    if (runDrag)
        runDrag(*drag, rectangle);
    else
        drag->exec(Qt::CopyAction);
    drag->deleteLater();
    // The drag took the button's release: the grid's click has ended.
    ImageFileBrowser1->endTracking();
}

// The position is stored while the window still exists; once the event is accepted,
// WA_DeleteOnClose has it deleted.
void DRWMediaBrowsers::closeEvent(QCloseEvent* event)
{
    Event_CancelClose();
    event->accept();
}

// Stores the place that Event_Open reads the next time. Clearing MyWin leaves a late double-click
// without a target.
void DRWMediaBrowsers::Event_CancelClose()
{
    Settings::MB_Top.set(y());
    Settings::MB_Left.set(x());
    MediaBrowser::setVisible(false);
    MyWin = nullptr;
}

// Keeps the layout in step with the window in three stages: lift the split bar if it now sits too
// low, move or stretch the controls by the change in size, then redraw the grid.
void DRWMediaBrowsers::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The first event on showing has no valid old size, so there is no difference to apply and the
    // positions from CreateControls stand.
    if (!event->oldSize().isValid())
        return;
    // Each control follows the window edges it is locked to, by the change in size.
    const int dx = event->size().width() - event->oldSize().width();
    const int dy = event->size().height() - event->oldSize().height();
    // A shorter window first lifts a low bar to its lowest place, so the grid below it keeps its height.
    const int lowest = event->size().height() - Splitter1->Maximum - Splitter1->height();
    // At height 300 with Maximum 100 and a bar 9 high, lowest is 191; a bar at 210 is moved by
    // -19. Minimum wins when the window is too short for both limits. This must precede the loop,
    // which reads the geometry the bar has left behind.
    if (Splitter1->y() > lowest)
        Splitter1->HorizontalSplit(std::max(Splitter1->Minimum, lowest) - Splitter1->y());
    for (const Placement& p : std::as_const(mPlacements)) {
        QRect r = p.control->geometry();
        // A control locked to both sides is stretched, one locked to the right alone is shifted,
        // and one without the right lock stays. The vertical case below follows the same rule.
        if (p.right) {
            if (p.left)
                r.setWidth(r.width() + dx);
            else
                r.translate(dx, 0);
        }
        if (p.bottom) {
            if (p.top)
                r.setHeight(r.height() + dy);
            else
                r.translate(0, dy);
        }
        p.control->setGeometry(r);
    }
    Event_Resized();
}

// Minimizing, maximizing and restoring arrive as state changes; the grid is redrawn after them.
void DRWMediaBrowsers::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        ImageFileBrowser1->updatecanvas();
}

void DRWMediaBrowsers::Event_Resized()
{
    ImageFileBrowser1->updatecanvas();
}
