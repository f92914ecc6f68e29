// The grid's questions answered from the chosen album and the photo library, through the thumbnail cache.
#include "media/DRWMediaBrowsers.h"

#include "framework/Picture.h"
#include "media/ImageFileBrowser.h"
#include "media/ThumbnailHandler.h"

std::shared_ptr<PlistDictionary> DRWMediaBrowsers::imageOf(int32_t id) const
{
    if (!FileList || !Pictures || id < 0 || id >= FileList->Count())
        return nullptr;
    return Pictures->Value(FileList->Item(id + 1).toText()).toDictionary();
}

QString DRWMediaBrowsers::thumbnailKey(int32_t id)
{
    // One key per image: that of its thumbnail file, found once per window, so that the sizes and previews
    // asked at every layout find what the first preview filed.
    if (!FileList || id < 0 || id >= FileList->Count())
        return QString();
    const QString imageKey = FileList->Item(id + 1).toText();
    const auto found = mThumbnailKeys.constFind(imageKey);
    if (found != mThumbnailKeys.cend())
        return *found;
    QString key;
    if (const std::shared_ptr<PlistDictionary> image = imageOf(id)) {
        const QFileInfo file
            = ThumbnailHandler::UnixPathToFolderitem(image->Value(QStringLiteral("ThumbPath")).toText());
        if (file.isFile())
            key = ThumbnailHandler::KeyFromFile(file);
    }
    mThumbnailKeys.insert(imageKey, key);
    return key;
}

std::shared_ptr<Picture> DRWMediaBrowsers::cachedThumbnail(int32_t id)
{
    const QString key = thumbnailKey(id);
    return !key.isEmpty() && ThumbnailHandler::HasThumbNail(key) ? ThumbnailHandler::GetThumbNail(key) : nullptr;
}

int32_t DRWMediaBrowsers::ImageFileBrowser1_GetFileCount()
{
    return FileList ? FileList->Count() - 1 : -1;
}

std::shared_ptr<Picture> DRWMediaBrowsers::ImageFileBrowser1_GetFilePreview(int32_t id)
{
    if (!FileList)
        return nullptr;
    if (std::shared_ptr<Picture> cached = cachedThumbnail(id))
        return cached;
    const std::shared_ptr<PlistDictionary> image = imageOf(id);
    if (!image)
        return nullptr;
    const QFileInfo file = ThumbnailHandler::UnixPathToFolderitem(image->Value(QStringLiteral("ThumbPath")).toText());
    if (!file.isFile())
        return nullptr;
    const std::shared_ptr<Picture> picture = Picture::OpenAsPicture(file.filePath());
    if (picture) {
        ThumbnailHandler::AddThumbnail(picture, file);
        // This layout used 100 by 100 for the item; the next one uses the picture's own size.
        ImageFileBrowser1->update();
    }
    return picture;
}

QString DRWMediaBrowsers::ImageFileBrowser1_GetFileDetails(int32_t id)
{
    const std::shared_ptr<PlistDictionary> image = imageOf(id);
    return image ? image->Value(QStringLiteral("Caption")).toText() : QString();
}

int32_t DRWMediaBrowsers::ImageFileBrowser1_ImageWidth(int32_t id)
{
    const std::shared_ptr<Picture> picture = cachedThumbnail(id);
    return picture ? std::max<int32_t>(1, picture->Width()) : 100;
}

int32_t DRWMediaBrowsers::ImageFileBrowser1_ImageHeight(int32_t id)
{
    const std::shared_ptr<Picture> picture = cachedThumbnail(id);
    return picture ? std::max<int32_t>(1, picture->Height()) : 100;
}
