// The base behaviour every shape kind starts from: the random id, the state pictures, comparison by id and
// the cache rules; every other operation answers nothing.
#include "shapes/sItem.h"

#include "framework/Seams.h"
#include "shapes/ShapeWatcher.h"

// Gives a shape its identity, its change notices and its cache handling, and leaves geometry to
// the kinds through do-nothing defaults. Drawing changes go through changed(), which reaches the
// watcher; SetDirty also drops both caches so that the next draw builds them again. The coordinate
// text and the exported state pictures are assembled here from virtual hooks, so a kind alters
// them by overriding the hooks.
sItem::sItem()
    : id(newId())
{
}

sItem::~sItem() = default;

int32_t sItem::newId()
{
    // The upper bound of bounded() is exclusive, hence the + 1 to make kMaxId reachable. Nothing
    // checks for an id already in use.
    return static_cast<int32_t>(Seams::random().bounded(uint32_t(kMaxId) + 1));
}

void sItem::showTagAtPointer(const QString& text)
{
    const QPoint at = Seams::input().pointerGlobalPos();
    Seams::helpTags().showTag(at.x(), at.y(), text);
}

// SetSelected and SetProperties call this before writing their fields, SetPictures and
// ShowTransitionPic after, so a watcher cannot count on reading the new values during the call.
void sItem::changed()
{
    if (mWatcher.watcher)
        mWatcher.watcher->shapeChanged(*this);
}

void sItem::SetSelected(bool value)
{
    changed();
    // The fill colour depends on Selected, while the box kinds rebuild a cache only when its size
    // differs; a kept cache would go on showing the old colour.
    PictureCache.reset();
    runsCache.reset();
    Selected = value;
}

void sItem::MoveObject(int32_t, int32_t) { }

void sItem::MouseUp(int32_t, int32_t) { }

bool sItem::InBounds(int32_t, int32_t)
{
    return false;
}

void sItem::DrawInto(Graphics&, int32_t, int32_t, bool) { }

void sItem::MouseDown(int32_t, int32_t, int32_t, int32_t) { }

void sItem::MouseDrag(int32_t, int32_t) { }

// Both caches survive this call, so a caller that wants the new attributes drawn follows it with
// SetDirty.
void sItem::SetProperties(bool fillShape, const QColor& fore, int32_t penThickness, float transparency,
    const QColor& borderColor, const QColor& selectionColor)
{
    changed();
    fill = fillShape;
    foreColor = fore;
    thickness = penThickness;
    Transparency = transparency;
    BorderColor = borderColor;
    SelectionColor = selectionColor;
}

bool sItem::isClosed() const
{
    return false;
}

void sItem::setClosed(bool) { }

bool sItem::HasStarted() const
{
    return false;
}

int32_t sItem::InHandle(int32_t, int32_t)
{
    return 0;
}

QString sItem::GetPointsForHTML() const
{
    const qsizetype room = pointsForHTMLRoom();
    if (room == 0)
        return QString();
    // The buffer starts uninitialised at the upper bound and is cut to what was written: with room
    // for 40 and 11 characters written, the last 29 are dropped unread. A writer that exceeds its
    // stated room would overrun the buffer.
    QString text(room, Qt::Uninitialized);
    char16_t* const first = reinterpret_cast<char16_t*>(text.data());
    const qsizetype length = writePointsForHTML(first) - first;
    if (length == 0)
        return QString();
    text.truncate(length);
    return text;
}

qsizetype sItem::pointsForHTMLRoom() const
{
    return 0;
}

// Returning out unmoved means a length of zero, which GetPointsForHTML turns into an empty text.
char16_t* sItem::writePointsForHTML(char16_t* out) const
{
    return out;
}

char* sItem::writePointsForHTML(char* out) const
{
    return out;
}

void sItem::SetPictures(
    const std::shared_ptr<Picture>& normal, const std::shared_ptr<Picture>& over, const std::shared_ptr<Picture>& down)
{
    pMouseNormal = normal;
    pMouseOver = over;
    pMouseDown = down;
    SetDirty();
}

std::shared_ptr<Picture> sItem::GetPictureDown() const
{
    return nullptr;
}

bool sItem::InDrawArea(int32_t, int32_t, int32_t, int32_t) const
{
    return false;
}

std::optional<DrawBox> sItem::drawBox() const
{
    return std::nullopt;
}

void sItem::SetDefaultSize() { }

QString sItem::ShapeType() const
{
    return QString();
}

void sItem::SetPoints(const QString&) { }

QString sItem::GetPointsForXML() const
{
    return QString();
}

void sItem::MoveBy(int32_t, int32_t) { }

int32_t sItem::LeftEdge() const
{
    return 0;
}

int32_t sItem::TopEdge() const
{
    return 0;
}

int32_t sItem::BottomEdge() const
{
    return 0;
}

int32_t sItem::RightEdge() const
{
    return 0;
}

// With outUseImages the state's own picture stands for it even when there is none: no fall-back to a
// highlight, so an exported page shows exactly the pictures the user chose.
std::shared_ptr<Picture> sItem::outPictureMouseDown() const
{
    if (outUseImages)
        return pMouseDown;
    // The flag only permits a highlight; a kind that does not override the getter still yields
    // null.
    return useDownHighlight ? GetMouseDownHighlight() : nullptr;
}

std::shared_ptr<Picture> sItem::outPictureMouseNormal() const
{
    if (outUseImages)
        return pMouseNormal;
    return useNormalHighlight ? GetMouseNormalHighlight() : nullptr;
}

std::shared_ptr<Picture> sItem::outPictureMouseOver() const
{
    if (outUseImages)
        return pMouseOver;
    return useOverHighlight ? GetMouseOverHighlight() : nullptr;
}

void sItem::MouseMove(int32_t, int32_t) { }

std::shared_ptr<Picture> sItem::GetMouseDownHighlight() const
{
    return nullptr;
}

std::shared_ptr<Picture> sItem::GetMouseNormalHighlight() const
{
    return nullptr;
}

std::shared_ptr<Picture> sItem::GetMouseOverHighlight() const
{
    return nullptr;
}

QString sItem::GetShapeTypeForHTML() const
{
    return QString();
}

void sItem::ShowTransitionPic(int32_t value)
{
    pShowTransitionPic = value;
    SetDirty();
}

int32_t sItem::GetTransitionPicOption() const
{
    return pShowTransitionPic;
}

void sItem::SetDirty()
{
    changed();
    // Releases only this shape's hold; a picture shared with another owner lives on.
    PictureCache.reset();
    runsCache.reset();
}

void sItem::SetPointsFromHTML(const QString&) { }

void sItem::SetZoom(double) { }

void sItem::SetLeft(int32_t) { }

void sItem::SetWidth(int32_t) { }

void sItem::SetHeight(int32_t) { }

void sItem::SetTop(int32_t) { }

int32_t sItem::GetUniqueId() const
{
    return id;
}

void sItem::SetUniqueId(int32_t value)
{
    id = value;
}

// Only ids count, so a detached copy equals its original even after either is moved: 7 against 7
// gives 0, 7 against 9 gives -1.
int32_t sItem::Operator_Compare(const sItem* other) const
{
    if (!other)
        return -1;
    return other->id == id ? 0 : -1;
}

void sItem::SetPolyPoint(int32_t, int32_t, int32_t) { }

// Leaves x and y untouched, so callers set them beforehand.
void sItem::GetPointXY(int32_t, int32_t&, int32_t&) const { }

// Copies as a plain sItem; a kind without its own override would lose its geometry here.
std::shared_ptr<sItem> sItem::DetachedCopy() const
{
    return detachedCopyOf(*this);
}
