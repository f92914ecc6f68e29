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
    map.mapName = parsed.MapName;
    map.defaultLink = parsed.DefaultURL;
    if (!page.filePath().isEmpty()) {
        const QFileInfo file = RelativeURLS::ResolveRelativeURL(parsed.ImagePath, page);
        // A folder (an empty address names the page's own) is no picture; any other item is read under the
        // rule of pictures the user names, so a pipe or a device is refused with a word instead of passed over.
        if (FileCommands::FileIsOK(file) && !file.isDir()) {
            map.pictureFileFound = true;
            map.picture = PictureFiles::read(file.filePath(), &map.pictureRefusal);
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
