// The canvas's ruler guides: making one from a ruler drop, the snapping lookups, removing them all and
// hiding or showing them.
#include "canvas/DrawingCanvas.h"

#include "canvas/CanvasGuide.h"
#include "shapes/sItem.h"

#include <algorithm>

void DrawingCanvas::DrawGuide(int32_t x, int32_t y)
{
    if (y == 0)
        addGuide(false, x + HPos);
    else
        addGuide(true, y + VPos);
}

void DrawingCanvas::addGuide(bool horizontal, int32_t position)
{
    HideGuides = false;
    position = std::max(1, position);
    // Made at the present zoom: its position is already in content pixels.
    auto guide = horizontal ? std::make_shared<CanvasGuide>(0, position, pZoom)
                            : std::make_shared<CanvasGuide>(position, 0, pZoom);
    watch(*guide);
    mGuides.push_back(std::move(guide));
    mapChanged();
    DrawIntoBuffer();
}

std::shared_ptr<CanvasGuide> DrawingCanvas::CloseToGuide(int32_t x, int32_t y) const
{
    if (HideGuides)
        return nullptr;
    for (const std::shared_ptr<CanvasGuide>& guide : mGuides) {
        if (guide->Closeby(x, y))
            return guide;
    }
    return nullptr;
}

std::shared_ptr<CanvasGuide> DrawingCanvas::CloseToGuide(const sItem* shape) const
{
    if (HideGuides || !shape)
        return nullptr;
    for (const std::shared_ptr<CanvasGuide>& guide : mGuides) {
        if (guide->Closeby(*shape))
            return guide;
    }
    return nullptr;
}

void DrawingCanvas::ClearAllGuides()
{
    for (const std::shared_ptr<CanvasGuide>& guide : mGuides)
        unwatch(*guide);
    mGuides.clear();
    mapChanged();
    DrawIntoBuffer();
}

void DrawingCanvas::ToogleGuides()
{
    HideGuides = !HideGuides;
    mapChanged();
    DrawIntoBuffer();
}
