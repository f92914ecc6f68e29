// The rectangle kind: its hit test, coordinates and drawing, the one kind that can show a roll-over picture.
#include "shapes/sRectangle.h"

#include "framework/Graphics.h"
#include "framework/Numbers.h"
#include "framework/Picture.h"
#include "shapes/CoordinateText.h"

#include <cstdlib>

// Both edges count, so a box 20 wide is hit in 21 columns; while an extent is negative only the handles hit.
bool sRectangle::InBounds(int32_t x, int32_t y)
{
    if (InHandle(x, y) > 0)
        return true;
    return left <= x && int64_t(x) <= int64_t(left) + width && top <= y && int64_t(y) <= int64_t(top) + height;
}

QString sRectangle::ShapeType() const
{
    return QStringLiteral("RECT");
}

QString sRectangle::GetShapeTypeForHTML() const
{
    return QStringLiteral("rect");
}

std::shared_ptr<Picture> sRectangle::statePicture() const
{
    switch (pShowTransitionPic) {
    case 1:
        return pMouseNormal;
    case 2:
        return pMouseDown;
    case 3:
        return pMouseOver;
    default:
        return nullptr;
    }
}

void sRectangle::DrawInto(Graphics& g, int32_t hpos, int32_t vpos, bool origin)
{
    const int32_t w = ShapePicture::clampToInt32(std::llabs(width));
    const int32_t h = ShapePicture::clampToInt32(std::llabs(height));
    const std::shared_ptr<Picture> state = statePicture();
    // A state picture is drawn at its own size from the corner, cut at the shape's edges; where it lies its
    // own mask, if it has one, replaces the shape's transparency. The plain rectangle is drawn from runs.
    const auto render = [&](Picture& picture, int64_t ox, int64_t oy) {
        const int32_t x = ShapePicture::clampToInt32(-ox), y = ShapePicture::clampToInt32(-oy);
        Graphics& mask = picture.Mask()->Graphics();
        mask.setForeColor(ShapePicture::transparencyGrey(Transparency));
        mask.FillRect(0, 0, picture.Width(), picture.Height());
        picture.Graphics().DrawPicture(state, x, y);
        if (state->hasMask())
            mask.DrawPicture(state->Mask(), x, y);
    };
    if (width != 0 && height != 0 && !state) {
        drawBoxRuns(g, hpos, vpos, origin, false);
    } else if (width == 0 || height == 0 || !drawBoxPicture(g, hpos, vpos, origin, render)) {
        const int64_t x = int64_t(left) + std::min(width, 0) - hpos, y = int64_t(top) + std::min(height, 0) - vpos;
        g.setForeColor(fillColour());
        g.FillRect(ShapePicture::clampToInt32(x), ShapePicture::clampToInt32(y), w, h);
        g.setForeColor(BorderColor);
        g.setPenWidth(thickness);
        g.setPenHeight(thickness);
        g.DrawRect(ShapePicture::clampToInt32(x), ShapePicture::clampToInt32(y), w, h);
    }
    DrawHandles(g, hpos, vpos);
}

qsizetype sRectangle::pointsForHTMLRoom() const
{
    return CoordinateText::room(4);
}

template <typename Char> Char* sRectangle::writeCoordinates(Char* out) const
{
    const PictureBox box = pictureBox();
    return CoordinateText::write(
        out, { box.left, box.top, int64_t(box.left) + box.width, int64_t(box.top) + box.height });
}

char16_t* sRectangle::writePointsForHTML(char16_t* out) const
{
    return writeCoordinates(out);
}

char* sRectangle::writePointsForHTML(char* out) const
{
    return writeCoordinates(out);
}

void sRectangle::SetPointsFromHTML(const QString& coords)
{
    changed();
    // The extents are taken against the already stored Int32 edges.
    const auto [l, t, r, b] = coordinateFields(coords);
    left = Numbers::toInt32(l);
    top = Numbers::toInt32(t);
    width = Numbers::toInt32(r - left);
    height = Numbers::toInt32(b - top);
}

std::shared_ptr<sItem> sRectangle::DetachedCopy() const
{
    return detachedCopyOf(*this);
}
