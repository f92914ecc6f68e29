// The hot-spot shape of an image map: everything a hot spot has apart from its geometry, and the virtual
// operations through which the canvas creates, edits, hit-tests, zooms, draws and selects every kind.
#pragma once

#include "core/TransportableItem.h"
#include "shapes/DrawBox.h"

#include <QColor>
#include <QDomElement>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

namespace Xml {
struct LightElement;
}

class Graphics;
class Picture;
class ShapeRuns;
class ShapeWatcher;
class XmlElementWriter;

// A concrete class: the kinds override what concerns them and a plain sItem serves as a value carrier.
// Every virtual operation answers nothing, false, 0, none or "" unless a kind overrides it, so callers
// call them on any shape without asking its kind. Shapes are held by std::shared_ptr<sItem>.
//
// Geometry lives in the kinds, in canvas pixels at the zoom pZoom (2.0: every stored coordinate is twice
// the picture coordinate). Whole-pixel results of Double arithmetic go through Numbers::roundToInt32
// (half away from zero) or Numbers::toInt32 (clamping), never through a plain cast.
class sItem : public TransportableItem {
public:
    // Draws the random id; every other field starts at the value below.
    sItem();
    ~sItem() override;
    sItem(const sItem&) = default;
    sItem& operator=(const sItem&) = default;

    // The largest id; ids are drawn uniformly from 0 to this, inclusive.
    static constexpr int32_t kMaxId = 24'000'000;
    static int32_t newId();

    // Fields in their declared order; the canvas, the inspector and the project reader use them directly.
    float Transparency = 0.0f; // 0.0 opaque to 1.0 invisible
    bool Selected = false;
    int32_t mLastY = 0;
    int32_t mLastX = 0;
    int32_t DraggingHandle = 0;
    QString outMyURL;
    bool outOpenInNewWindow = false;
    std::shared_ptr<Picture> pMouseDown;
    std::shared_ptr<Picture> pMouseOver;
    std::shared_ptr<Picture> pMouseNormal;
    QString outTitle;
    QString outAlt;
    bool fill = false;
    QColor foreColor = QColor(0, 0, 0);
    int32_t thickness = 0;
    QString Name;
    bool outUseImages = false;
    QColor outHighlightColorNormal = QColor(0, 0, 0);
    QColor outHighlightColorOver = QColor(0, 0, 0);
    QColor outHighlightColorDown = QColor(0, 0, 0);
    int32_t outHighlightTransparentNormal = 0;
    int32_t outHighlightTransparentOver = 0;
    int32_t outHighlightTransparentDown = 0;
    int32_t pHPOS = 0; // the canvas's scroll offsets when the shape was started
    double pVPOS = 0.0;
    QColor BorderColor = QColor(0, 0, 0);
    QColor SelectionColor = QColor(0, 0, 0);
    std::shared_ptr<Picture> PictureCache;
    bool useNormalHighlight = false;
    bool useOverHighlight = false;
    bool useDownHighlight = false;
    int32_t pShowTransitionPic = 0; // 0 plain shape, 1 normal, 2 mouse-down, 3 mouse-over picture
    double pZoom = 1.0;
    int32_t id = 0;
    // A plain shape's drawing kept as runs of its colours instead of a picture; derived state like
    // PictureCache, dropped with it.
    std::shared_ptr<const ShapeRuns> runsCache;

    // The canvas that lists the shape hears of every change to its drawing; a copy of the shape is watched by
    // no one. The watcher is not owned: the canvas sets it when the shape joins its list and clears it when
    // the shape leaves.
    void setWatcher(ShapeWatcher* watcher) { mWatcher.watcher = watcher; }
    ShapeWatcher* watcher() const { return mWatcher.watcher; }
    // Tells the watcher that the drawing changed. Every member of the kinds that changes a drawn field (the
    // geometry, the colours, the state, the pictures and the caches drawn from) calls it; whoever writes such
    // a field directly calls it afterwards, as SetDirty is called after a drawing attribute is written.
    void changed();

    // The transport code: shapes are written, never decoded, so theirs is 0. The project-file type code
    // is ShapeType().
    int32_t transportType() const override { return 0; }

    // Discards PictureCache (and runsCache), then sets Selected.
    virtual void SetSelected(bool value);
    // Moves or resizes by the handle in DraggingHandle (dx, dy: the movement to apply).
    virtual void MoveObject(int32_t dx, int32_t dy);
    virtual void MouseUp(int32_t x, int32_t y);
    // Hit test in content coordinates (view point plus scroll offsets). May record DraggingHandle.
    virtual bool InBounds(int32_t x, int32_t y);
    // hpos, vpos: the canvas's scroll offsets, subtracted from every coordinate.
    virtual void DrawInto(Graphics& g, int32_t hpos, int32_t vpos, bool origin);
    // x, y in view coordinates; hpos, vpos the canvas's scroll offsets.
    virtual void MouseDown(int32_t x, int32_t y, int32_t hpos, int32_t vpos);
    virtual void MouseDrag(int32_t x, int32_t y);
    // Stores fill, foreColor, thickness, Transparency, BorderColor and SelectionColor; keeps the cache.
    virtual void SetProperties(bool fill, const QColor& foreColor, int32_t thickness, float transparency,
        const QColor& borderColor, const QColor& selectionColor);
    virtual bool isClosed() const;
    virtual void setClosed(bool value);
    virtual bool HasStarted() const;
    // The handle under the content point, 0 for none.
    virtual int32_t InHandle(int32_t x, int32_t y);
    // The area element of a simple map.
    virtual QString GetShapeHTML() const;
    // Appends the same element to html, which a map of many shapes builds in one string.
    void appendShapeHTML(QString& html) const;
    // The most characters, or bytes of the page, writeShapeHTML() writes.
    qsizetype shapeHTMLRoom() const;
    // Writes the element at out, which has room for shapeHTMLRoom(), and returns its end: as characters,
    // or as the page's bytes (char).
    char16_t* writeShapeHTML(char16_t* out) const;
    char* writeShapeHTML(char* out) const;
    // The kind's coordinate text, as writePointsForHTML() writes it.
    virtual QString GetPointsForHTML() const;
    // The most characters (or bytes: the text is ASCII) writePointsForHTML() writes.
    virtual qsizetype pointsForHTMLRoom() const;
    // Writes the coordinate text at out, which has room for pointsForHTMLRoom(), and returns its end: the
    // area markup writes it straight into the map's text or the page's bytes. None for a kind without
    // coordinates; a kind overrides both forms.
    virtual char16_t* writePointsForHTML(char16_t* out) const;
    virtual char* writePointsForHTML(char* out) const;
    // Stores the three roll-over pictures (any may be null), then SetDirty.
    virtual void SetPictures(const std::shared_ptr<Picture>& normal, const std::shared_ptr<Picture>& over,
        const std::shared_ptr<Picture>& down);
    virtual std::shared_ptr<Picture> GetPictureDown() const;
    // Whether the shape meets the area (left, top, right, bottom), in content coordinates.
    virtual bool InDrawArea(int32_t left, int32_t top, int32_t right, int32_t bottom) const;
    // The box InDrawArea tests, for the kinds whose test is a box; none where InDrawArea decides otherwise.
    // The canvas keeps the boxes of the kinds it knows beside its list, to find the shapes in view without
    // asking every shape.
    virtual std::optional<DrawBox> drawBox() const;
    virtual void SetDefaultSize();
    // The shape element of the project file, the shape clipboard and the undo records, attached to nothing:
    // Type, Name, id, texts, flags ("1"/"0"), the point text, colours ("#RRGGBB"), opacities, then each
    // state picture present (down, normal, over) as JPEG in Base64 lines, followed by its mask when it has one.
    QDomElement AsXMLElement() const override;
    // The same element given to a writer, which may build nodes or write text.
    void WriteXMLElement(XmlElementWriter& writer) const;
    // The type code a shape element names: the text of its first child element, which must be named Type
    // (any case); no text reads as "RECT". Nothing when the element is not a shape element.
    static std::optional<QString> TypeCodeOfXMLElement(const QDomElement& element);
    static std::optional<QString> TypeCodeOfXMLElement(const Xml::LightElement& element);
    // Reads a shape element into this shape, which the canvas has made for the type code and brought to its
    // zoom. Children are taken by name in any case and in document order, so a repeated one sets its field
    // again; a child without text is passed over and its field keeps its value. The point text goes through
    // SetPoints. A copy keeps its own id and is moved 20 picture pixels right and down. A mask is drawn into
    // the mask of its state's picture read from the same element. Gives the names of the children that could
    // not be read (a picture that does not decode, a mask without its picture); their fields are unchanged.
    QStringList ReadXMLElement(const QDomElement& element, bool asCopy);
    QStringList ReadXMLElement(const Xml::LightElement& element, bool asCopy);
    // The project-file type code: "RECT", "OVAL", "CIRC", "POLY", or "" for kinds never read back.
    virtual QString ShapeType() const;
    virtual void SetPoints(const QString& text);
    virtual QString GetPointsForXML() const;
    virtual void MoveBy(int32_t dx, int32_t dy);
    virtual int32_t LeftEdge() const;
    virtual int32_t TopEdge() const;
    virtual int32_t BottomEdge() const;
    virtual int32_t RightEdge() const;
    // The picture that stands for each state on an exported effects page, or null.
    virtual std::shared_ptr<Picture> outPictureMouseDown() const;
    virtual std::shared_ptr<Picture> outPictureMouseNormal() const;
    virtual std::shared_ptr<Picture> outPictureMouseOver() const;
    virtual void MouseMove(int32_t x, int32_t y);
    // Generated highlight pictures of the three states; a new picture on every call, or null.
    virtual std::shared_ptr<Picture> GetMouseDownHighlight() const;
    virtual std::shared_ptr<Picture> GetMouseNormalHighlight() const;
    virtual std::shared_ptr<Picture> GetMouseOverHighlight() const;
    // The shape attribute of the area element.
    virtual QString GetShapeTypeForHTML() const;
    // Stores the value unchecked, then SetDirty.
    virtual void ShowTransitionPic(int32_t value);
    virtual int32_t GetTransitionPicOption() const;
    // Discards PictureCache (and runsCache); whoever changes drawing attributes or state pictures calls it.
    virtual void SetDirty();
    virtual void SetPointsFromHTML(const QString& coords);
    // Rescales the geometry to the zoom and stores it in pZoom (kinds that keep geometry).
    virtual void SetZoom(double zoom);
    virtual void SetLeft(int32_t value);
    virtual void SetWidth(int32_t value);
    virtual void SetHeight(int32_t value);
    virtual void SetTop(int32_t value);
    virtual int32_t GetUniqueId() const;
    virtual void SetUniqueId(int32_t value);
    // 0 when other is a shape with the same id, -1 otherwise (also for null); never 1, shapes have no order.
    virtual int32_t Operator_Compare(const sItem* other) const;
    // A polygon point by its handle index (the index of its x); see sPolygon.
    virtual void SetPolyPoint(int32_t handle, int32_t x, int32_t y);
    virtual void GetPointXY(int32_t handle, int32_t& x, int32_t& y) const;
    // A copy in memory with the same id, for the undo records: kind, geometry and every property exact, the
    // pictures shared, not selected and without a cached picture. Each kind copies itself as its own kind.
    virtual std::shared_ptr<sItem> DetachedCopy() const;

protected:
    template <class Kind> static std::shared_ptr<Kind> detachedCopyOf(const Kind& shape)
    {
        auto copy = std::make_shared<Kind>(shape);
        copy->Selected = false;
        copy->DraggingHandle = 0;
        copy->PictureCache.reset();
        copy->runsCache.reset();
        return copy;
    }
    // The help tag at the pointer's current global position, as every drag read-out shows it.
    static void showTagAtPointer(const QString& text);

private:
    // Not copied: a copy is listed nowhere, and an assigned shape keeps its own watcher.
    struct WatcherLink {
        ShapeWatcher* watcher = nullptr;
        WatcherLink() = default;
        WatcherLink(const WatcherLink&) { }
        WatcherLink& operator=(const WatcherLink&) { return *this; }
    };
    WatcherLink mWatcher;
};
