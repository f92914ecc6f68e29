// The map's background picture: replacing it as an undoable edit, choosing it in an open dialog, taking it
// from a drop (where ruler guides arrive too), and cutting it down with the crop tool.
#include "canvas/DrawingCanvas.h"

#include "canvas/CanvasApplication.h"
#include "canvas/CanvasStrings.h"
#include "core/FileCommands.h"
#include "core/Localization.h"
#include "core/PictureFiles.h"
#include "framework/Graphics.h"
#include "framework/Numbers.h"
#include "framework/Picture.h"
#include "framework/Seams.h"
#include "shapes/sRectangle.h"
#include "undo/BackGroundPictureChanged.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPixmap>
#include <QUrl>
#include <algorithm>

namespace {

// An empty extension is refused even if the list were to hold an empty entry. Letter case does not
// matter, so "PNG" matches "png".
bool holdsExtension(const QStringList& extensions, const QString& extension)
{
    return !extension.isEmpty() && extensions.contains(extension, Qt::CaseInsensitive);
}

}

// Every route to a new background in this file ends here: the open dialog, a drop and the crop.
// The replacement is thus recorded as an edit in one place.
void DrawingCanvas::SetBackDrop(const std::shared_ptr<Picture>& picture)
{
    // Held here: a handler of Modified may let go of the caller's reference.
    const std::shared_ptr<Picture> newPicture = picture;
    // Fired before the field is assigned, because pBackPick still holds the old picture at this
    // point and the undo record needs both, new and old. Assigning first would record the new
    // picture twice.
    FireModifiedEvent(
        std::make_shared<BackGroundPictureChanged>(this, newPicture, pBackPick), CanvasStrings::kChangeBackImage());
    pBackPick = newPicture;
    DrawIntoBuffer();
    SetBars();
}

std::shared_ptr<Picture> DrawingCanvas::readPictureFile(const QString& path, QString& why)
{
    return PictureFiles::read(path, &why);
}

// The reader's own reason is preferred. The general wrong-type text stands in only when it gave
// none.
void DrawingCanvas::showCantOpenPicture(const QString& why)
{
    PictureFiles::showRefusal(window(), !why.isEmpty() ? why : CanvasStrings::kPictureWrongType());
}

void DrawingCanvas::SelectBackPicture()
{
    FileRequest request;
    // Extensions are expected without their dot: "png" and "jpg" become "*.png *.jpg", which takes
    // the place of "^0" in the filter text. With no extensions the request goes out without this
    // filter.
    request.prompt = Localization::kSelectImageFile();
    QStringList patterns;
    for (const QString& extension : Service<CanvasApplication>::get().imagesExtensions())
        patterns << QStringLiteral("*.") + extension;
    if (!patterns.isEmpty())
        request.filters
            << CanvasStrings::kImagesFilter().replace(QStringLiteral("^0"), patterns.join(QLatin1Char(' ')));
    const QString path = Seams::dialogs().chooseOpenFile(request);
    // An empty path means that nothing was chosen, so the background stays as it is and no message
    // appears.
    if (path.isEmpty())
        return;
    QString why;
    const std::shared_ptr<Picture> picture = readPictureFile(path, why);
    if (picture)
        SetBackDrop(picture);
    else
        showCantOpenPicture(why);
}

// Gives the path only for a local file with a known image extension, otherwise an empty string,
// which callers test as "no picture file". The file is not opened here, so a path that passes can
// still fail in readPictureFile.
QString DrawingCanvas::droppedPictureFile(const QMimeData& data)
{
    // Only the drag's first item counts.
    const QList<QUrl> urls = data.urls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return QString();
    const QString path = urls.first().toLocalFile();
    const QString extension = FileCommands::ExtractExtension(QFileInfo(path));
    return holdsExtension(Service<CanvasApplication>::get().imageExtensions(), extension) ? path : QString();
}

// The one test shared by drag enter, move and drop, so that all three agree. For a guide only the
// presence of the format counts; its kind is read on the drop.
bool DrawingCanvas::acceptsDrop(const QMimeData& data) const
{
    return data.hasFormat(QLatin1String(kGuideMimeType)) || data.hasImage() || !droppedPictureFile(data).isEmpty();
}

void DrawingCanvas::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData() && acceptsDrop(*event->mimeData()))
        event->acceptProposedAction();
}

void DrawingCanvas::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData() && acceptsDrop(*event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void DrawingCanvas::dropEvent(QDropEvent* event)
{
    if (!event->mimeData() || !acceptsDrop(*event->mimeData()))
        return;
    // Accepted before the content is read, so the drop counts as taken even when the file then
    // proves unreadable and a message is shown.
    event->acceptProposedAction();
    Event_DropObject(*event->mimeData(), event->position().toPoint());
}

void DrawingCanvas::Event_DropObject(const QMimeData& data, const QPoint& position)
{
    if (data.hasFormat(QLatin1String(kGuideMimeType))) {
        const QString kind = QString::fromUtf8(data.data(QLatin1String(kGuideMimeType))).trimmed();
        if (kind.compare(QLatin1String("horizontal"), Qt::CaseInsensitive) == 0) {
            // The drop point is relative to the visible canvas, while guides lie in scrolled
            // content. With VPos at 200, a drop at y = 50 puts the guide at 250.
            addGuide(true, position.y() + VPos);
            return;
        }
        if (kind.compare(QLatin1String("verticle"), Qt::CaseInsensitive) == 0) {
            addGuide(false, position.x() + HPos);
            return;
        }
    }

    // A drag may carry both a file and a picture: each replaces the background, the picture last.
    const QString file = droppedPictureFile(data);
    if (!file.isEmpty()) {
        QString why;
        const std::shared_ptr<Picture> picture = readPictureFile(file, why);
        if (picture)
            SetBackDrop(picture);
        else
            showCantOpenPicture(why);
    }
    if (data.hasImage()) {
        const QVariant image = data.imageData();
        // The variant may hold a QPixmap or a QImage, so its type is checked and a pixmap
        // converted. If no picture can be made from the result, the background is left alone.
        const QImage bitmap
            = image.typeId() == QMetaType::QPixmap ? image.value<QPixmap>().toImage() : image.value<QImage>();
        if (const std::shared_ptr<Picture> picture = Picture::fromImage(bitmap))
            SetBackDrop(picture);
    }
    DrawIntoBuffer();
}

void DrawingCanvas::ShowCropTool(bool value)
{
    if (!value) {
        if (CropShape) {
            // Watching ends while the shape still exists, since unwatch takes a reference to it.
            unwatch(*CropShape);
            CropShape.reset();
            DrawIntoBuffer();
        }
        return;
    }
    // Asking again while the tool is shown keeps the present rectangle with any changes made to
    // it.
    if (CropShape)
        return;
    // The rectangle's size comes from the picture; without one there is nothing to crop.
    if (!pBackPick) {
        Seams::dialogs().beep();
        return;
    }
    if (SelectedShape) {
        SelectedShape->SetSelected(false);
        SelectedShape.reset();
    }
    SelectTool(QString());

    auto crop = std::make_shared<sRectangle>();
    // It lives in content pixels like the shapes, so it follows the zoom with them.
    crop->SetZoom(pZoom);
    crop->SetSelected(true);
    crop->SetLeft(HPos + 20);
    crop->SetTop(VPos + 20);
    // Leaves 20 pixels free on each side of the smaller of content and canvas: content 800 wide in
    // a canvas of 600 gives 560. Content only 30 wide would give -10, so the size is held to at
    // least 1.
    crop->SetWidth(std::max(1, std::min(GetTotalWidth() - 40, width() - 40)));
    crop->SetHeight(std::max(1, std::min(GetTotalHeight() - 40, height() - 40)));
    crop->SetProperties(true, QColor(0, 0, 0), 5, 0.6f, QColor(0, 0, 0), QColor(0, 0, 0));
    // Done before the move below, which leaves the local pointer empty.
    watch(*crop);
    CropShape = std::move(crop);
    DrawIntoBuffer();
}

void DrawingCanvas::DoAskCrop()
{
    if (!CropShape)
        return;
    // The rectangle is in content pixels; the cut is made in picture pixels, within the picture.
    const double left = std::min(CropShape->LeftEdge(), CropShape->RightEdge()) / pZoom;
    // The smaller and larger edge are picked explicitly, so a rectangle whose sides have crossed
    // still gives an ordered range.
    const double right = std::max(CropShape->LeftEdge(), CropShape->RightEdge()) / pZoom;
    const double top = std::min(CropShape->TopEdge(), CropShape->BottomEdge()) / pZoom;
    const double bottom = std::max(CropShape->TopEdge(), CropShape->BottomEdge()) / pZoom;
    std::shared_ptr<Picture> cut;
    if (pBackPick) {
        // At zoom 1.5 a left edge of 150 becomes picture column 100, while one of -30 becomes -20
        // and is clamped to 0.
        const int32_t x0 = std::clamp(Numbers::roundToInt32(left), 0, pBackPick->Width());
        const int32_t x1 = std::clamp(Numbers::roundToInt32(right), 0, pBackPick->Width());
        const int32_t y0 = std::clamp(Numbers::roundToInt32(top), 0, pBackPick->Height());
        const int32_t y1 = std::clamp(Numbers::roundToInt32(bottom), 0, pBackPick->Height());
        // A rectangle wholly outside the picture has both edges clamped to the same border, so the
        // range is empty and cut stays null.
        if (x1 > x0 && y1 > y0) {
            const QRect region(x0, y0, x1 - x0, y1 - y0);
            cut = Picture::fromImage(pBackPick->image().copy(region));
            // The transparency of the part kept is kept too.
            if (cut && pBackPick->hasMask()) {
                // The same region is cut from the mask, so that it lines up with the cut picture
                // from its corner at 0, 0.
                const std::shared_ptr<Picture> maskPart = Picture::fromImage(pBackPick->Mask()->image().copy(region));
                const std::shared_ptr<Picture> mask = cut->Mask();
                if (maskPart && mask)
                    mask->Graphics().DrawPicture(maskPart, 0, 0);
            }
        }
    }
    if (cut) {
        SetBackDrop(cut);
    } else {
        // No picture, or a rectangle that covers none of it.
        Seams::dialogs().beep();
    }
    // The tool closes whether or not the cut succeeded; another try has to open it again.
    ShowCropTool(false);
}
