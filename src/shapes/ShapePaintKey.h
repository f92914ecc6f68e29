// What a shape's drawing on the canvas depends on, written as a list of numbers, so that the canvas can
// tell that a repaint would put exactly the pixels it put last time and copy them instead.
#pragma once

#include <cstdint>
#include <vector>

class Picture;
class sItem;

namespace ShapePaintKey {

using Key = std::vector<uint64_t>;

// The picture's identity and content (its mask's too, and its white transparency); a marker for null.
void appendPicture(Key& key, const Picture* picture);

// Everything DrawInto(g, hpos, vpos, false) reads of the shape, less the scroll offsets: equal lists draw
// equal pixels. False when that cannot be promised: a kind this does not know (a subclass may draw
// anything), or a drawing that would render the shape's picture afresh (its cache absent or stale).
bool append(Key& key, const sItem& shape);

}
