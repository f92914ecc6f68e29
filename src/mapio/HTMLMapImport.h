// The HTML map import without the canvas: the page's first map turned into shapes, its settings and its
// background picture, ready for the canvas to take over; and the message for a page without a map.
#pragma once

#include "mapio/HTMLArea.h"

#include <QFileInfo>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class HTMLParse;
class Picture;
class sItem;

namespace HTMLMapImport {

struct ImportedMap {
    // In page order, named "RECT 1", "CIRC 2"... by their place; polygons closed.
    QList<std::shared_ptr<sItem>> shapes;
    // The areas the shapes were made of, one for each, in the same order.
    QList<HTMLArea> areas;
    // The area without coordinates that gave the default link: its place among the map's area tags (-1 for
    // none) and its tag as read.
    qsizetype defaultTag = -1;
    QString defaultTagText;
    QString mapName;
    // "" when the map has no rect or default area without coordinates.
    QString defaultLink;
    // Whether the picture's address named an existing file; only then is the background replaced, with
    // `picture` (null when the file is not a picture).
    bool pictureFileFound = false;
    std::shared_ptr<Picture> picture;
    // Why the found file was refused (a pipe, a file or a picture too large); "" when it is simply no picture.
    QString pictureRefusal;
    // The last segment of the picture's address as the page wrote it; saving the map names the picture so.
    QString pictureName;
};

// Reads the first map of the page text; `page` is the page's file, against which the picture's address is
// resolved (no item: no picture is looked for). Nothing when the page holds no map.
std::optional<ImportedMap> read(const QString& text, const QFileInfo& page);

// The shapes the areas of a parsed map become, at zoom 1.
QList<std::shared_ptr<sItem>> makeShapes(const HTMLParse& parsed);

// "There was an error opening the document ", an empty line and the no-map text.
QString noMapMessage();
void showNoMapMessage();
// Tells that the page's picture file was refused, and why; the map itself opens.
void showPictureRefused(const QFileInfo& page, const QString& why);

}
