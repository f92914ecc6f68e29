// Who hears that a shape's drawing changed: the canvas listing the shape, so that a repaint with nothing
// changed can be a copy of the view composed before.
#pragma once

class sItem;

class ShapeWatcher {
public:
    // The shape's drawing may differ from its last paint: a drawn field or its place changed.
    virtual void shapeChanged(const sItem& shape) = 0;

protected:
    ~ShapeWatcher() = default;
};
