// The recorded edits of the shape list: removing a shape, moving it in the drawing order, giving it new
// properties or a new name, and clearing the map. The undo records keep detached copies of the shapes.
#include "canvas/DrawingCanvas.h"

#include "canvas/CanvasStrings.h"
#include "framework/Seams.h"
#include "shapes/ShapeFields.h"
#include "shapes/sItem.h"
#include "undo/ShapePropertiesUpdated.h"
#include "undo/ShapeRemovedAction.h"
#include "undo/ShapeRenamed.h"

#include <algorithm>

void DrawingCanvas::RemoveShape(std::shared_ptr<sItem> shape)
{
    if (!shape)
        shape = SelectedShape;
    if (!shape)
        return;
    const int32_t found = GetShapeIndex(shape.get());
    if (found < 0)
        return;
    // The listed shape is the one copied: the argument may be an older copy with the same id.
    const std::shared_ptr<sItem> listed = mShapes[size_t(found)];
    if (SelectedShape && SelectedShape->GetUniqueId() == listed->GetUniqueId())
        SelectedShape.reset();
    const auto removal = std::make_shared<ShapeRemovedAction>(this, listed->DetachedCopy());
    FireModifiedEvent(removal, CanvasStrings::kRemoveHotSpot());
    // The window's handler ran in between; take out the entry that was found, wherever it stands now.
    const int32_t now = GetShapeIndex(listed.get());
    const auto entry = now >= 0 && mShapes[size_t(now)] == listed ? mShapes.begin() + now
                                                                  : std::find(mShapes.begin(), mShapes.end(), listed);
    if (entry == mShapes.end())
        return;
    const auto index = int32_t(entry - mShapes.begin());
    removal->place = index;
    mShapes.erase(entry);
    boxErased(size_t(index));
    unwatch(*listed);
    shapesShifted(size_t(index));
    Q_EMIT ShapeRemoved(index);
    DrawIntoBuffer();
}

void DrawingCanvas::RemoveShape(int32_t index)
{
    if (const std::shared_ptr<sItem> shape = GetShape(index))
        RemoveShape(shape);
}

void DrawingCanvas::Clear()
{
    RemoveAllShapes();
    SetBackDrop(nullptr);
}

void DrawingCanvas::BringShapeToFront(std::shared_ptr<sItem> shape)
{
    moveInDrawingOrder(std::move(shape), [](int32_t, int32_t last) { return last; });
}

void DrawingCanvas::BringShapeToBack(std::shared_ptr<sItem> shape)
{
    moveInDrawingOrder(std::move(shape), [](int32_t, int32_t) { return 0; });
}

void DrawingCanvas::BringShapeForward(std::shared_ptr<sItem> shape)
{
    moveInDrawingOrder(std::move(shape), [](int32_t index, int32_t last) { return std::min(index + 1, last); });
}

void DrawingCanvas::BringShapeBackward(std::shared_ptr<sItem> shape)
{
    moveInDrawingOrder(std::move(shape), [](int32_t index, int32_t) { return std::max(index - 1, 0); });
}

void DrawingCanvas::moveInDrawingOrder(
    std::shared_ptr<sItem> shape, const std::function<int32_t(int32_t index, int32_t last)>& place)
{
    if (!shape)
        shape = SelectedShape;
    if (!shape) {
        Seams::dialogs().beep();
        return;
    }
    const int32_t from = GetShapeIndex(shape.get());
    if (from < 0)
        return;
    const int32_t to = place(from, int32_t(mShapes.size()) - 1);
    if (to == from)
        return;
    // A move within the list: the shape keeps its identity, so no copy and no second id come about.
    const std::shared_ptr<sItem> moved = mShapes[size_t(from)];
    mShapes.erase(mShapes.begin() + from);
    mShapes.insert(mShapes.begin() + to, moved);
    boxMoved(size_t(from), size_t(to));
    shapeMoved(*moved, size_t(from), size_t(to));
    mapChanged();
    Q_EMIT ShapeRemoved(from);
    Q_EMIT ShapeAdded(moved);
    if (SelectedShape == moved)
        Q_EMIT SelectionChanged(moved, to);
    DrawIntoBuffer();
}

void DrawingCanvas::UpdateShape(const std::shared_ptr<sItem>& source, std::shared_ptr<sItem> target, bool announce)
{
    // Held here: the window's handlers may let go of the caller's references.
    const std::shared_ptr<sItem> from = source;
    if (!from)
        return;
    if (!target)
        target = SelectedShape;
    if (!target)
        return;
    const QString oldName = target->Name;
    FireModifiedEvent(std::make_shared<ShapePropertiesUpdated>(
                          this, target->GetUniqueId(), from->DetachedCopy(), target->DetachedCopy()),
        CanvasStrings::kUpdateProperties());

    ShapeFields::copy(*from, *target);

    if (announce)
        Q_EMIT ShapeUpdated(target, GetShapeIndex(target.get()));
    else if (target->Name.compare(oldName, Qt::CaseInsensitive) != 0)
        Q_EMIT ShapeRenamed(target, GetShapeIndex(target.get()));
    // New pictures and highlight colours show at once.
    mapChanged();
    DrawIntoBuffer();
}

void DrawingCanvas::RenameShape(const std::shared_ptr<sItem>& shape, const QString& name)
{
    const std::shared_ptr<sItem> renamed = shape;
    if (!renamed)
        return;
    const QString newName = name;
    FireModifiedEvent(
        std::make_shared<::ShapeRenamed>(this, renamed->GetUniqueId(), newName, renamed->Name), QString());
    renamed->Name = newName;
    Q_EMIT ShapeRenamed(renamed, GetShapeIndex(renamed.get()));
}
