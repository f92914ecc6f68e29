// The drawing inputs of the kinds the canvas draws: the rectangle family and the polygon.
#include "shapes/ShapePaintKey.h"

#include "framework/Picture.h"
#include "shapes/ShapeRuns.h"
#include "shapes/sCircle.h"
#include "shapes/sOval.h"
#include "shapes/sPolygon.h"
#include "shapes/sRectangle.h"

#include <bit>
#include <typeinfo>

namespace {

// Lists as 64-bit words what the drawing of a rectangle, circle, oval or polygon depends on, and
// tells whether the list may stand for its pixels. append picks the kind by exact type; appendBox
// and appendPolygon both begin with appendCommon, add their geometry and then check that the cache
// they need is ready. A false result can leave words already added to the key, so the key counts
// only when the result is true.
enum Kind : uint64_t { kRectangle = 1, kOval, kCircle, kPolygon };

// Going through uint32_t keeps a negative value from being sign-extended: -1 becomes
// 0x00000000FFFFFFFF.
uint64_t word(int32_t value)
{
    return uint64_t(uint32_t(value));
}

uint64_t word(const QColor& colour)
{
    return uint64_t(colour.rgba64());
}

// What every kind reads whichever way it draws.
void appendCommon(ShapePaintKey::Key& key, Kind kind, const sItem& shape)
{
    // Transparency goes in by its bits, since a plain conversion to an integer would make 0.25 and
    // 0.5 both 0.
    key.insert(key.end(),
        { kind, uint64_t(reinterpret_cast<uintptr_t>(&shape)), uint64_t(shape.Selected), uint64_t(shape.fill),
            word(shape.thickness), uint64_t(std::bit_cast<uint32_t>(shape.Transparency)), word(shape.foreColor),
            word(shape.BorderColor), word(shape.SelectionColor), word(shape.pShowTransitionPic) });
    ShapePaintKey::appendPicture(key, shape.PictureCache.get());
    key.push_back(shape.runsCache ? shape.runsCache->serial() : 0);
}

bool appendBox(ShapePaintKey::Key& key, Kind kind, const sCommonRect& box, bool throughPicture)
{
    appendCommon(key, kind, box);
    key.insert(key.end(), { word(box.left), word(box.top), word(box.width), word(box.height) });
    // An empty box, or one not drawn through a picture, needs no cache to be ready.
    if (!throughPicture || box.width == 0 || box.height == 0)
        return true;
    // The same tests drawBoxPicture and drawBoxRuns make before they render.
    if (kind == kRectangle && static_cast<const sRectangle&>(box).statePicture()) {
        // A cache 40 wide for a box now 50 wide is stale, so the result is false.
        const Picture* cache = box.PictureCache.get();
        return cache && cache->Width() == box.width && cache->Height() == box.height;
    }
    const ShapeRuns* runs = box.runsCache.get();
    return runs && runs->width() == box.width && runs->height() == box.height;
}

bool appendPolygon(ShapePaintKey::Key& key, const sPolygon& polygon)
{
    appendCommon(key, kPolygon, polygon);
    // The count in front shows where the coordinates end when more words follow in the same key.
    key.push_back(polygon.Points.size());
    for (const int32_t value : polygon.Points)
        key.push_back(word(value));
    if (polygon.NumberOfPoints() < 3)
        return true;
    // Runs made before the points were adjusted do not count.
    return polygon.runsCache && !polygon.PointsAdjusted;
}

}

namespace ShapePaintKey {

void appendPicture(Key& key, const Picture* picture)
{
    if (!picture) {
        key.push_back(0);
        return;
    }
    const Picture* mask = picture->existingMask();
    key.insert(key.end(),
        { picture->serial(), picture->version(), uint64_t(picture->whiteIsTransparent()), mask ? mask->serial() : 0,
            mask ? mask->version() : 0 });
}

bool append(Key& key, const sItem& shape)
{
    // Exact kinds only: a subclass may draw differently.
    const std::type_info& type = typeid(shape);
    if (type == typeid(sRectangle))
        return appendBox(key, kRectangle, static_cast<const sCommonRect&>(shape), true);
    if (type == typeid(sCircle))
        return appendBox(key, kCircle, static_cast<const sCommonRect&>(shape), true);
    // An oval depends on ready runs only when its Transparency is above 0.
    if (type == typeid(sOval))
        return appendBox(key, kOval, static_cast<const sCommonRect&>(shape), shape.Transparency > 0.0f);
    if (type == typeid(sPolygon))
        return appendPolygon(key, static_cast<const sPolygon&>(shape));
    return false;
}

}
