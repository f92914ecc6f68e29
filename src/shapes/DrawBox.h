// The box a shape's drawing lies in, as InDrawArea tests it: a shape meets an area that overlaps the box, not
// one that only touches it.
#pragma once

#include <cstdint>

struct DrawBox {
    int64_t left = 0, top = 0, right = 0, bottom = 0;
    bool meets(int64_t x1, int64_t y1, int64_t x2, int64_t y2) const
    {
        return x1 < right && left < x2 && y1 < bottom && top < y2;
    }
};
