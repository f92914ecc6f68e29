// Writing a map back into the page it was read from, editing the page's own map in place: an area the user
// did not touch keeps its bytes, a changed one only the values that changed, a removed shape's element goes
// and a new shape's area follows the last one in the page's style; the img elements that use the map follow
// its name (and a new picture). Every byte outside the map and those img attributes stays as it was. Qt Core
// only, on the page's bytes, in the page's own encoding.
#pragma once

#include "canvas/PageMap.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace PageSaveBack {

// The picture the img elements that use the map now show (already HTML-encoded address).
struct NewPicture {
    QString src;
    int width = 0;
    int height = 0;
};

// Where the map a browser uses sits (the first map outside comments, scripts and the like): from "<map"
// through its end tag, or through the end of its last area when it is never closed (through its start tag
// when it has no area). Byte offsets, end exclusive; nothing when the page holds no map.
struct MapPlace {
    qsizetype start = 0;
    qsizetype end = 0;
    QByteArray name; // the start tag's name attribute as written
};
std::optional<MapPlace> findMap(const QByteArray& page);

// The page with its map edited from `origin` to `now`, and the origin that describes the written page.
// Areas are found again by their place and text, so the page may have changed since it was read: an area no
// longer found is written anew only when the user changed it, and areas the program did not read are kept.
// The usemap of every img that named the map follows a renamed map, and their src, width and height follow
// picture when one is given (width and height only where the img states them). Nothing when the page holds
// no map.
struct Saved {
    QByteArray page;
    MapOrigin origin;
};
std::optional<Saved> saveMap(
    const QByteArray& page, const MapOrigin& origin, const MapNow& now, const std::optional<NewPicture>& picture);

// The origin of a page whose map was written whole from `now` (the simple map writer's page): its areas
// that make shapes are the shapes in drawing order. Shapes without such an area have no origin.
MapOrigin originOf(const QByteArray& page, const MapNow& now);

}
