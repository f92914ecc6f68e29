// The HTML map import without the canvas.
#include "mapio/HTMLMapImport.h"

#include "core/FileCommands.h"
#include "core/Localization.h"
#include "core/MDGlobals.h"
#include "framework/Picture.h"
#include "framework/Seams.h"
#include "mapio/HTMLParse.h"
#include "mapio/RelativeURLS.h"
#include "shapes/sCircle.h"
#include "shapes/sPolygon.h"
#include "shapes/sRectangle.h"

namespace HTMLMapImport {

namespace {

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

    std::shared_ptr<Picture> openPicture(const QFileInfo& file)
    {
        if (FileCommands::ExtractExtension(file).compare(QLatin1String("png"), Qt::CaseInsensitive) == 0)
            return Picture::OpenAsPictureWithMask(file.filePath());
        return Picture::OpenAsPicture(file.filePath());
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
        // Only a regular file: a folder is no picture, and a device or a pipe would never end.
        if (FileCommands::FileIsOK(file) && file.isFile()) {
            map.pictureFileFound = true;
            map.picture = openPicture(file);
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

}
