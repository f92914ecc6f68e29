// Fitting a picture into a box, for the picture well.
#pragma once

#include "framework/Picture.h"

#include <cstdint>
#include <memory>

namespace PictureEffects {

// A new picture: the source scaled down to fit maxWidth x maxHeight with its proportions kept (never
// enlarged). x and y receive the offsets that centre it in the box, width and height its size. A box
// without room (a side of 0 or less) or a missing source gives nullptr and zeros.
std::shared_ptr<Picture> ScaleDimensions(const std::shared_ptr<Picture>& source, int32_t maxWidth, int32_t maxHeight,
    int32_t& x, int32_t& y, int32_t& width, int32_t& height);

}
