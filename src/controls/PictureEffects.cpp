// Fitting a picture into a box, for the picture well.
#include "controls/PictureEffects.h"

#include "framework/Graphics.h"
#include "framework/Numbers.h"

#include <algorithm>

namespace PictureEffects {

std::shared_ptr<Picture> ScaleDimensions(const std::shared_ptr<Picture>& source, int32_t maxWidth, int32_t maxHeight,
    int32_t& x, int32_t& y, int32_t& width, int32_t& height)
{
    // Cleared first, so the early return leaves zeros and no old values of the caller.
    x = y = width = height = 0;
    if (!source || maxWidth <= 0 || maxHeight <= 0)
        return nullptr;
    double sw = source->Width();
    double sh = source->Height();
    const double rw = sw / maxWidth;
    const double rh = sh / maxHeight;
    if (rw > 1.0 || rh > 1.0) {
        // The larger ratio decides, so both sides fit. A 400 x 200 source in a 100 x 100 box has
        // the ratios 4 and 2; dividing by 4 gives 100 x 50, with x = 0 and y = 25.
        const double r = rh < rw ? rw : rh;
        sw /= r;
        sh /= r;
    }
    x = Numbers::toInt32(maxWidth - sw) / 2;
    y = Numbers::toInt32(maxHeight - sh) / 2;
    width = Numbers::toInt32(sw);
    height = Numbers::toInt32(sh);
    // A very flat or narrow source can shrink below one pixel; it keeps one.
    const int32_t destWidth = std::max(1, Numbers::toInt32(std::max(sw, 1.0)));
    const int32_t destHeight = std::max(1, Numbers::toInt32(std::max(sh, 1.0)));
    // A 1000 x 2 source in that box comes out 0.2 high: height reports 0, while the picture itself
    // is 1 pixel high.
    std::shared_ptr<Picture> scaled = Picture::NewPicture(std::max(width, 1), std::max(height, 1));
    if (!scaled)
        return nullptr;
    scaled->Graphics().DrawPicture(source, 0, 0, destWidth, destHeight, 0, 0, source->Width(), source->Height());
    return scaled;
}

}
