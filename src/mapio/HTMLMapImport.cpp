// The HTML map import without the canvas.
#include "mapio/HTMLMapImport.h"

#include "core/FileCommands.h"
#include "core/Localization.h"
#include "core/LocalizedStrings.h"
#include "core/MDGlobals.h"
#include "core/PictureFiles.h"
#include "framework/Picture.h"
#include "framework/Seams.h"
#include "mapio/HTMLParse.h"
#include "mapio/RelativeURLS.h"
#include "shapes/sCircle.h"
#include "shapes/sPolygon.h"
#include "shapes/sRectangle.h"

#include <QImage>
#include <algorithm>

namespace HTMLMapImport {

namespace {

    // Beyond these a stated size is a hostile page's, not a picture anyone shows.
    constexpr int kMaxShownSide = 16384;
    constexpr qint64 kMaxShownPixels = qint64(64) * 1024 * 1024;

    std::shared_ptr<sItem> newShape(const HTMLArea& area)
    {
        if (area.shape == QLatin1String("circle"))
            return std::make_shared<sCircle>();
        if (area.shape == QLatin1String("poly")) {
            auto polygon = std::make_shared<sPolygon>();
            // The closed flag alone: closing through setClosed would also drop repeated points and select.
            polygon->Closed = true;
            return polygon;
        }
        return std::make_shared<sRectangle>();
    }

    // A width or height attribute as a browser reads it: its leading number in pixels ("400", "400px",
    // "399.6"); nothing for a percentage, which depends on where the page is shown, or for no number.
    std::optional<int> statedPixels(const HTMLParse::Attributes& img, const QString& name)
    {
        const QString value = HTMLParse::DictVal(img, name, QString()).trimmed();
        qsizetype end = 0;
        while (end < value.size() && (value.at(end).isDigit() || value.at(end) == QLatin1Char('.')))
            ++end;
        if (end < value.size() && value.at(end) == QLatin1Char('%'))
            return std::nullopt;
        bool ok = false;
        const double pixels = QStringView(value).left(end).toDouble(&ok);
        if (!ok || pixels < 0.5 || pixels > kMaxShownSide)
            return std::nullopt;
        return qRound(pixels);
    }

    // The size the page shows its picture at: the img's stated width and height, one of them with the
    // picture's proportions when the other is not stated, the picture's own size when neither is.
    QSize shownSize(const HTMLParse::Attributes& img, const QSize& own)
    {
        const std::optional<int> width = statedPixels(img, QStringLiteral("width"));
        const std::optional<int> height = statedPixels(img, QStringLiteral("height"));
        const bool percentage = HTMLParse::DictVal(img, QStringLiteral("width"), QString()).contains(QLatin1Char('%'))
            || HTMLParse::DictVal(img, QStringLiteral("height"), QString()).contains(QLatin1Char('%'));
        if (percentage || (!width && !height) || own.isEmpty())
            return own;
        if (width && height)
            return QSize(*width, *height);
        if (width)
            return QSize(*width, std::max(1, qRound(double(own.height()) * *width / own.width())));
        return QSize(std::max(1, qRound(double(own.width()) * *height / own.height())), *height);
    }

    // The picture as the page shows it, so that the map's coordinates are the page's pixels; the picture
    // itself when the page shows it at its own size or the shown size is beyond what can be held.
    std::shared_ptr<Picture> asShown(const std::shared_ptr<Picture>& picture, const HTMLParse::Attributes& img)
    {
        if (!picture)
            return picture;
        const QSize own(picture->Width(), picture->Height());
        const QSize size = shownSize(img, own);
        if (size == own || size.width() > kMaxShownSide || size.height() > kMaxShownSide
            || qint64(size.width()) * size.height() > kMaxShownPixels)
            return picture;
        // Scaled with its transparency, which the premultiplied form keeps free of fringes.
        const QImage image = picture->hasMask() ? picture->toImage() : picture->image();
        std::shared_ptr<Picture> shown
            = Picture::fromImage(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        if (!shown)
            return picture;
        if (picture->hasMask() && !shown->hasMask())
            shown->Mask();
        return shown;
    }

}

QList<std::shared_ptr<sItem>> makeShapes(const HTMLParse& parsed)
{
    QList<std::shared_ptr<sItem>> shapes;
    shapes.reserve(parsed.Areas.size());
    for (const HTMLArea& area : parsed.Areas) {
        std::shared_ptr<sItem> shape = newShape(area);
        shape->SetPointsFromHTML(area.coords);
        shape->outMyURL = area.href;
        shape->outAlt = area.alt;
        shape->outOpenInNewWindow = area.opensInNewWindow();
        shape->Name = shape->ShapeType() + QLatin1Char(' ') + QString::number(shapes.size() + 1);
        shapes.append(shape);
    }
    return shapes;
}

std::optional<ImportedMap> read(const QString& text, const QFileInfo& page)
{
    HTMLParse parsed;
    if (!parsed.ParseHTML(text))
        return std::nullopt;
    ImportedMap map;
    map.shapes = makeShapes(parsed);
    map.areas = parsed.Areas;
    map.defaultTag = parsed.DefaultTag;
    map.defaultTagText = parsed.DefaultTagText;
    map.mapName = parsed.MapName;
    map.defaultLink = parsed.DefaultURL;
    if (!page.filePath().isEmpty()) {
        const QFileInfo file = RelativeURLS::ResolveRelativeURL(parsed.ImagePath, page);
        // A folder (an empty address names the page's own) is no picture; any other item is read under the
        // rule of pictures the user names, so a pipe or a device is refused with a word instead of passed over.
        if (FileCommands::FileIsOK(file) && !file.isDir()) {
            map.pictureFileFound = true;
            map.picture = asShown(PictureFiles::read(file.filePath(), &map.pictureRefusal), parsed.ImageTag);
        }
    }
    map.pictureName = RelativeURLS::GetCurrentDirectoryName(parsed.ImagePath);
    return map;
}

QString noMapMessage()
{
    return MDGlobals::kErrorOnOpen().replace(QLatin1String("^0"), QString()) + QLatin1String("\n\n")
        + Localization::kFileNoMaps();
}

void showNoMapMessage()
{
    Seams::dialogs().msgBox(noMapMessage());
}

void showPictureRefused(const QFileInfo& page, const QString& why)
{
    MessageRequest request;
    request.message = LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "HTMLMapImport.kPagePictureRefused"),
        QStringLiteral("The picture of the page \u201C^0\u201D could not be opened; the map opens without it."))
                          .replace(QStringLiteral("^0"), page.fileName());
    request.explanation = why;
    Seams::dialogs().showMessage(request);
}

}
