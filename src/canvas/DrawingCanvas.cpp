// The canvas's content model: the shape list in drawing order, lookups by id, the selection, the map's
// settings, the control's opening, and the reporting of recorded edits.
#include "canvas/DrawingCanvas.h"

#include "canvas/CanvasGuide.h"
#include "canvas/CanvasStrings.h"
#include "core/SettingsNotifier.h"
#include "framework/ControlOpen.h"
#include "framework/Numbers.h"
#include "framework/Services.h"
#include "shapes/sCircle.h"
#include "shapes/sFreehand.h"
#include "shapes/sItem.h"
#include "shapes/sLine.h"
#include "shapes/sOval.h"
#include "shapes/sPolygon.h"
#include "shapes/sRectangle.h"
#include "undo/PolygonPointMove.h"
#include "undo/ShapeCreatedAction.h"
#include "undo/ShapeMoveAction.h"
#include "undo/UndoableAction.h"

#include <algorithm>
#include <utility>

DrawingCanvas::DrawingCanvas(QWidget* parent)
    : DblClickCanvas(parent)
{
    // Every paint covers the whole control, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click gives it the keyboard, so that Return, Backspace and the arrow keys reach it.
    setFocusPolicy(Qt::StrongFocus);
    // The pointer feedback needs the moves made without a button held.
    setMouseTracking(true);
    // A drawing preference changed anywhere reaches every open canvas. The canvas is the receiver, so a closed
    // one is no longer called.
    const SettingsNotifier* settings = &Service<SettingsNotifier>::get();
    connect(settings, &SettingsNotifier::Shape_ColorChanged, this, &DrawingCanvas::UpdatePreferences);
    connect(settings, &SettingsNotifier::Selected_Shape_ColorChanged, this, &DrawingCanvas::UpdatePreferences);
    connect(settings, &SettingsNotifier::Shape_TransparencyChanged, this, &DrawingCanvas::UpdatePreferences);
}

DrawingCanvas::~DrawingCanvas()
{
    // Shapes may outlive the canvas (in undo records, the clipboard, a test): none may point back to it.
    for (const std::shared_ptr<sItem>& shape : mShapes)
        unwatch(*shape);
    for (const std::shared_ptr<CanvasGuide>& guide : mGuides)
        unwatch(*guide);
    if (CropShape)
        unwatch(*CropShape);
}

void DrawingCanvas::shapeChanged(const sItem& shape)
{
    mapChanged();
    // Guides and the crop rectangle are not listed; a listed shape is found by its id in constant time. The
    // shape a loader is filling is the last one, and its stored id is not entered yet: looked up by that id,
    // every field read would walk the whole list and a large project would load in quadratic time.
    if (&shape == CropShape.get() || dynamic_cast<const CanvasGuide*>(&shape))
        return;
    const int32_t index
        = !mShapes.empty() && mShapes.back().get() == &shape ? int32_t(mShapes.size()) - 1 : GetShapeIndex(&shape);
    if (index >= 0 && size_t(index) < mViewBoxes.size() && mShapes[size_t(index)].get() == &shape)
        mViewBoxes[size_t(index)].state = ViewBox::kStale;
    else
        mViewBoxes.clear();
}

void DrawingCanvas::watch(sItem& shape)
{
    shape.setWatcher(this);
    mapChanged();
}

void DrawingCanvas::unwatch(sItem& shape)
{
    if (shape.watcher() == this)
        shape.setWatcher(nullptr);
    mapChanged();
}

bool DrawingCanvas::event(QEvent* event)
{
    const bool result = DblClickCanvas::event(event);
    if (event->type() == QEvent::Hide || event->type() == QEvent::Resize)
        mViewCache.drop();
    if (ControlOpen::opensNow(event, mOpened))
        Open();
    return result;
}

void DrawingCanvas::Open()
{
    setAcceptDrops(true);
    SetName(QStringLiteral("zuno_image_map"));
    BorderColor = QColor(0x0C, 0x0C, 0x00);
    SelectionColor = QColor(0, 0, 255);
}

std::shared_ptr<sItem> DrawingCanvas::GetShape(int32_t index) const
{
    if (index < 0 || size_t(index) >= mShapes.size())
        return nullptr;
    return mShapes[size_t(index)];
}

std::shared_ptr<sItem> DrawingCanvas::GetShape(const sItem* shape) const
{
    return shape ? GetShapeById(shape->GetUniqueId()) : nullptr;
}

std::shared_ptr<sItem> DrawingCanvas::GetShapeById(int32_t id) const
{
    const int32_t index = indexOfId(id);
    return index < 0 ? nullptr : mShapes[size_t(index)];
}

int32_t DrawingCanvas::GetShapeIndex(const sItem* shape) const
{
    return shape ? indexOfId(shape->GetUniqueId()) : -1;
}

int32_t DrawingCanvas::indexOfId(int32_t id) const
{
    const int32_t entered = enteredIndexOfId(id);
    if (entered >= 0)
        return entered;
    for (size_t i = 0; i < mShapes.size(); ++i) {
        if (mShapes[i]->GetUniqueId() == id) {
            mPositions[id] = int32_t(i);
            return int32_t(i);
        }
    }
    return -1;
}

int32_t DrawingCanvas::enteredIndexOfId(int32_t id) const
{
    const auto holds = [this, id](int64_t i) {
        return i >= 0 && size_t(i) < mShapes.size() && mShapes[size_t(i)]->GetUniqueId() == id;
    };
    auto entry = mPositions.find(id);
    if (entry != mPositions.end()) {
        const int64_t hint = entry->second;
        for (int64_t d = 0; d <= mPositionDrift; ++d) {
            if (holds(hint - d))
                return entry->second = int32_t(hint - d);
            if (d > 0 && holds(hint + d))
                return entry->second = int32_t(hint + d);
        }
    }
    if (mPositionsEntered < mShapes.size()) {
        // While a loader makes a stored id unique, two listed shapes carry it: the first keeps the entry, as
        // a search from the front would find it.
        for (size_t i = mPositionsEntered; i < mShapes.size(); ++i) {
            const int32_t shapeId = mShapes[i]->GetUniqueId();
            const auto [place, added] = mPositions.try_emplace(shapeId, int32_t(i));
            const auto earlier = size_t(place->second);
            if (!added && !(earlier < i && mShapes[earlier]->GetUniqueId() == shapeId))
                place->second = int32_t(i);
        }
        mPositionsEntered = mShapes.size();
        entry = mPositions.find(id);
        if (entry != mPositions.end() && holds(entry->second))
            return entry->second;
    }
    return -1;
}

void DrawingCanvas::shapesShifted(size_t at)
{
    // After a removal the last place entered may lie beyond the list; a shape appended there is new.
    mPositionsEntered = std::min(mPositionsEntered, mShapes.size());
    mFirstShifted = std::min(mFirstShifted, at);
    if (++mPositionDrift > kMaxPositionDrift) {
        mPositionsEntered = std::min(mPositionsEntered, mFirstShifted);
        mPositionDrift = 0;
        mFirstShifted = SIZE_MAX;
    }
}

void DrawingCanvas::shapeMoved(const sItem& shape, size_t from, size_t to)
{
    // The shapes between the two places move by one; the moved one is entered at its new place.
    shapesShifted(std::min(from, to));
    if (to < mPositionsEntered)
        mPositions[shape.GetUniqueId()] = int32_t(to);
}

void DrawingCanvas::SelectShape(int32_t index)
{
    if (CropShape) {
        SelectedShape = CropShape;
        Q_EMIT SelectionChanged(nullptr, -1);
        return;
    }
    if (SelectedShape) {
        SelectedShape->SetSelected(false);
        // A guide being dragged stays the current object; the window only hears that no shape is selected.
        if (!dynamic_cast<CanvasGuide*>(SelectedShape.get()))
            SelectedShape.reset();
    }
    if (index >= 0 && size_t(index) < mShapes.size()) {
        const std::shared_ptr<sItem> shape = mShapes[size_t(index)];
        SelectedShape = shape;
        shape->SetDirty();
        shape->SetSelected(true);
        ScrollToShape(index);
        Q_EMIT SelectionChanged(shape, index);
    } else {
        Q_EMIT SelectionChanged(nullptr, -1);
    }
    DrawIntoBuffer();
}

void DrawingCanvas::RemoveAllShapes()
{
    for (const std::shared_ptr<sItem>& shape : mShapes)
        unwatch(*shape);
    mShapes.clear();
    mViewBoxes.clear();
    mIdIndex.clear();
    mPositions.clear();
    mPositionsEntered = 0;
    mPositionDrift = 0;
    mFirstShifted = SIZE_MAX;
    Q_EMIT Cleared();
}

void DrawingCanvas::SwapShape(int32_t fromIndex, int32_t toIndex)
{
    const auto last = int32_t(mShapes.size()) - 1;
    if (fromIndex < 0 || fromIndex > last || toIndex < 0 || toIndex > last)
        return;
    std::shared_ptr<sItem> moved = mShapes[size_t(fromIndex)];
    mShapes.erase(mShapes.begin() + fromIndex);
    mShapes.insert(mShapes.begin() + toIndex, moved);
    boxMoved(size_t(fromIndex), size_t(toIndex));
    shapeMoved(*moved, size_t(fromIndex), size_t(toIndex));
    mapChanged();
}

void DrawingCanvas::insertShape(int32_t index, const std::shared_ptr<sItem>& shape)
{
    if (!shape || index < 0 || size_t(index) > mShapes.size())
        return;
    ensureUniqueId(shape);
    mShapes.insert(mShapes.begin() + index, shape);
    boxInserted(size_t(index));
    watch(*shape);
    if (size_t(index) + 1 < mShapes.size())
        shapesShifted(size_t(index));
}

std::shared_ptr<sItem> DrawingCanvas::takeShape(int32_t index)
{
    if (index < 0 || size_t(index) >= mShapes.size())
        return nullptr;
    std::shared_ptr<sItem> shape = std::move(mShapes[size_t(index)]);
    mShapes.erase(mShapes.begin() + index);
    boxErased(size_t(index));
    unwatch(*shape);
    shapesShifted(size_t(index));
    return shape;
}

void DrawingCanvas::replaceShape(int32_t index, const std::shared_ptr<sItem>& shape)
{
    if (!shape || index < 0 || size_t(index) >= mShapes.size() || mShapes[size_t(index)] == shape)
        return;
    // Out first, so that a copy keeps the id of the shape it replaces.
    takeShape(index);
    insertShape(index, shape);
}

void DrawingCanvas::appendShape(const std::shared_ptr<sItem>& shape)
{
    insertShape(int32_t(mShapes.size()), shape);
}

void DrawingCanvas::ensureUniqueId(const std::shared_ptr<sItem>& shape)
{
    if (!shape)
        return;
    while (idTakenByAnother(shape->GetUniqueId(), *shape))
        shape->SetUniqueId(sItem::newId());
    mIdIndex[shape->GetUniqueId()] = shape;
    // A loader sets the stored id of the shape it has just appended; its place is known.
    if (!mShapes.empty() && mShapes.back() == shape && mShapes.size() - 1 < mPositionsEntered)
        mPositions[shape->GetUniqueId()] = int32_t(mShapes.size() - 1);
}

bool DrawingCanvas::idTakenByAnother(int32_t id, const sItem& shape)
{
    const auto entry = mIdIndex.find(id);
    if (entry == mIdIndex.end())
        return false;
    const std::shared_ptr<sItem> holder = entry->second.lock();
    if (holder.get() == &shape)
        return false;
    // Only a listed shape counts: a removed one may live on in an undo action or as the last selection, and
    // its copy must get its id back when undo returns it to the list. The lookup runs only when a shape that
    // once had this id is still alive.
    if (holder && holder->GetUniqueId() == id) {
        const int32_t index = indexOfId(id);
        if (index >= 0 && mShapes[size_t(index)] == holder)
            return true;
    }
    mIdIndex.erase(entry);
    return false;
}

std::shared_ptr<sItem> DrawingCanvas::InShape(int32_t x, int32_t y) const
{
    const QPoint content = contentPoint(x, y);
    const int32_t px = content.x();
    const int32_t py = content.y();
    for (auto guide = mGuides.rbegin(); guide != mGuides.rend(); ++guide) {
        if ((*guide)->InBounds(px, py))
            return *guide;
    }
    for (auto shape = mShapes.rbegin(); shape != mShapes.rend(); ++shape) {
        if ((*shape)->InBounds(px, py))
            return *shape;
    }
    return nullptr;
}

std::shared_ptr<sItem> DrawingCanvas::CreateNewShape(
    const QString& code, int32_t x, int32_t y, bool defaultSize, bool detached)
{
    bool repaint = false;
    if (!detached && SelectedShape) {
        SelectedShape->SetSelected(false);
        SelectedShape->SetDirty();
        SelectedShape.reset();
        repaint = true;
    }

    std::shared_ptr<sItem> shape;
    QString kind;
    const auto is = [&code](const char* name) { return code.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("RECT")) {
        shape = std::make_shared<sRectangle>();
        kind = kShapeRectangle();
    } else if (is("OVAL")) {
        shape = std::make_shared<sOval>();
        kind = kShapeOval();
    } else if (is("CIRC")) {
        shape = std::make_shared<sCircle>();
        kind = kShapeCircle();
    } else if (is("LINE")) {
        shape = std::make_shared<sLine>();
    } else if (is("FRHD")) {
        shape = std::make_shared<sFreehand>();
    } else if (is("POLY")) {
        shape = std::make_shared<sPolygon>();
        kind = kShapePolygon();
    }

    if (shape) {
        shape->SetZoom(pZoom);
        if (!detached)
            SelectedShape = shape;
        shape->MouseDown(x, y, HPos, VPos);
        shape->SetProperties(Fill, foreColor, thickness, pTransparency, BorderColor, SelectionColor);
        // A polygon keeps its mark off so that further presses extend it while it is unfinished.
        if (!dynamic_cast<sPolygon*>(shape.get()))
            shape->Selected = true;
        if (defaultSize)
            shape->SetDefaultSize();
        // Kinds without a word ("LINE", "FRHD") are named with the blank and the number alone.
        shape->Name = kind + QLatin1Char(' ') + QString::number(mShapes.size() + 1);
        if (!detached) {
            auto created = std::make_shared<ShapeCreatedAction>(this, shape);
            if (mCreatingByMouse && dynamic_cast<sPolygon*>(shape.get())) {
                created->menuText = CanvasStrings::kCreateHotSpot();
                if (!noUndo)
                    mPendingPolygonCreation = created;
            } else {
                FireModifiedEvent(created, CanvasStrings::kCreateHotSpot());
            }
            appendShape(shape);
            Q_EMIT ShapeAdded(shape);
        }
    }
    if (repaint)
        Redraw();
    return shape;
}

std::shared_ptr<ShapeMoveAction> DrawingCanvas::moveStartingNow(const std::shared_ptr<sItem>& object)
{
    const int32_t left = object->LeftEdge();
    const int32_t top = object->TopEdge();
    // Sizes formed in Double and saturated: an imported shape may span the whole Int32 range.
    auto move = std::make_shared<ShapeMoveAction>(this, object, left, top,
        Numbers::toInt32(double(object->RightEdge()) - left), Numbers::toInt32(double(object->BottomEdge()) - top));
    move->zoom = pZoom;
    move->points = object->GetPointsForXML();
    return move;
}

std::shared_ptr<PolygonPointMove> DrawingCanvas::pointMoveStartingNow(
    const std::shared_ptr<sItem>& polygon, int32_t handle)
{
    int32_t x = 0;
    int32_t y = 0;
    polygon->GetPointXY(handle, x, y);
    auto move = std::make_shared<PolygonPointMove>(this, polygon, handle, x, y);
    move->zoom = pZoom;
    move->points = polygon->GetPointsForXML();
    return move;
}

void DrawingCanvas::SetTransparency(int32_t percent)
{
    pTransparency = float(double(percent) / 100.0);
}

void DrawingCanvas::FireModifiedEvent(const std::shared_ptr<UndoableAction>& action, const QString& name)
{
    if (noUndo || !action)
        return;
    // The polygon being drawn counts as made before whatever edit comes next.
    if (!mPerformingUndo && mPendingPolygonCreation) {
        const std::shared_ptr<UndoableAction> pending = std::exchange(mPendingPolygonCreation, nullptr);
        FireModifiedEvent(pending, pending->menuText);
    }
    // The window records the action while the signal runs, and while undoing the stack gives it the name of
    // the action it replaces; the name set afterwards is the one that stands.
    const std::shared_ptr<UndoableAction> recorded = action;
    mLastRecorded = recorded;
    Q_EMIT Modified(recorded);
    recorded->menuText = name;
}
