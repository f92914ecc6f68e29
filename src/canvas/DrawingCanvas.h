// The editing surface of one map document: it owns the map's shapes in drawing order, the background
// picture, the map's settings, the guides, the zoom and scroll position, the current tool and the selection,
// and tells its document window about every change through its events (Qt signals, direct connections).
#pragma once

#include "canvas/CanvasViewCache.h"
#include "canvas/PageMap.h"
#include "controls/DblClickCanvas.h"
#include "core/LocalizedStrings.h"
#include "core/TransportableItem.h"
#include "shapes/DrawBox.h"
#include "shapes/PictureCacheBudget.h"
#include "shapes/ShapeWatcher.h"
#include "undo/UndoProvider.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Xml {
struct LightElement;
}

class CanvasGuide;
class Graphics;
struct MenuEntry;
class Picture;
class PolygonPointMove;
class QCursor;
class QFileInfo;
class QMimeData;
class QPainter;
class ShapeMoveAction;
class ShapeRemovedAction;
class UndoableAction;
class XmlElementWriter;
class sItem;
class sRectangle;

// One header, several sources, one per concern:
//   DrawingCanvas.cpp             the content model: fields, lookups, selection, settings, change reporting
//   DrawingCanvas_Paint.cpp       painting, zoom, scrolling, the drawing preferences
//   DrawingCanvas_Guides.cpp      the ruler guides
//   DrawingCanvas_Background.cpp  the background picture, its chooser, drops and the crop tool
//   DrawingCanvas_Mouse.cpp       presses, releases and the pointer feedback of the tools
//   DrawingCanvas_Drag.cpp        drag steps, the shape cursors and snapping to guides
//   DrawingCanvas_Keys.cpp        keys: arrow steps, zoom keys, Return
//   DrawingCanvas_ContextMenu.cpp the contextual menu
//   DrawingCanvas_Clipboard.cpp   copying and pasting a shape
//   DrawingCanvas_Edits.cpp       the recorded list edits (removal, drawing order, renaming, updates)
//   DrawingCanvas_Undo.cpp        the undo provider
//   DrawingCanvas_XML.cpp         the map element written, single shape elements read
//   mapio/DrawingCanvas_ProjectFile.cpp  the project file: its text, the map element read
//   mapio/DrawingCanvas_HTML.cpp         the HTML map import
//   mapio/DrawingCanvas_Export.cpp       the simple and effects map markup of the export
// The platform event handlers of these concerns are named Event_<Event> (Event_MouseDrag, Event_KeyDown) so
// that they do not clash with the signals named after the canvas's own events.
//
// Coordinates: picture pixels (the background at zoom 1), content pixels (picture × pZoom, what shapes,
// guides and the crop rectangle keep) and canvas pixels (content − (HPos, VPos), what mouse events give).
class DrawingCanvas : public DblClickCanvas, public TransportableItem, public UndoProvider, private ShapeWatcher {
    Q_OBJECT
public:
    explicit DrawingCanvas(QWidget* parent = nullptr);
    ~DrawingCanvas() override;

    // The drag data of a guide pulled out of a ruler: "horizontal" from the top ruler, "verticle" (so
    // spelled) from the left one.
    static constexpr char kGuideMimeType[] = "application/x-plotweave-guide";

    // Localized constants, each key beside its English text: the painter's text without a background picture
    // and the name stems of shapes.
    static constexpr LocalizedStrings::Entry kTexts[] = {
        { QT_TRANSLATE_NOOP("Plotweave", "DrawingCanvas.kNoImageMessage"),
            "Drag & drop an image here or click to select one" },
        { QT_TRANSLATE_NOOP("Plotweave", "DrawingCanvas.kShapeCircle"), "Circle" },
        { QT_TRANSLATE_NOOP("Plotweave", "DrawingCanvas.kShapeRectangle"), "Rectangle" },
        { QT_TRANSLATE_NOOP("Plotweave", "DrawingCanvas.kShapeOval"), "Oval" },
        { QT_TRANSLATE_NOOP("Plotweave", "DrawingCanvas.kShapePolygon"), "Polygon" },
    };
    static constexpr LocalizedStrings::Text<kTexts> kNoImageMessage { "DrawingCanvas.kNoImageMessage" };
    static constexpr LocalizedStrings::Text<kTexts> kShapeCircle { "DrawingCanvas.kShapeCircle" };
    static constexpr LocalizedStrings::Text<kTexts> kShapeRectangle { "DrawingCanvas.kShapeRectangle" };
    static constexpr LocalizedStrings::Text<kTexts> kShapeOval { "DrawingCanvas.kShapeOval" };
    static constexpr LocalizedStrings::Text<kTexts> kShapePolygon { "DrawingCanvas.kShapePolygon" };

    // ---- Shape list and selection (DrawingCanvas.cpp) ----

    // The shapes, index 0 drawn first (at the back), and the guides in creation order.
    const std::vector<std::shared_ptr<sItem>>& shapes() const { return mShapes; }
    const std::vector<std::shared_ptr<CanvasGuide>>& guides() const { return mGuides; }
    // Goes up with every change to what the map draws: the shape list, a listed shape's drawing (the shapes
    // tell the canvas through ShapeWatcher), the guides and the crop rectangle. The view's own state (size,
    // scroll, zoom, background picture) is not counted.
    uint64_t revision() const { return mRevision; }

    // Makes the shape at the index the selection, scrolls it into view, announces it and repaints; an index
    // outside the list clears the selection. While the crop tool is shown the crop rectangle stays current.
    void SelectShape(int32_t index);
    std::shared_ptr<sItem> GetSelectedShape() const { return SelectedShape; }
    // Makes any object the selection as it is: nothing announced, nothing repainted (tests select a guide or
    // the crop rectangle this way).
    void setSelectedShape(const std::shared_ptr<sItem>& object) { SelectedShape = object; }
    // Null outside 0 .. last index.
    std::shared_ptr<sItem> GetShape(int32_t index) const;
    // The listed shape with the same id as the given one (a detached copy finds its original); null for none.
    std::shared_ptr<sItem> GetShape(const sItem* shape) const;
    std::shared_ptr<sItem> GetShapeById(int32_t id) const;
    // -1 for null or a shape not in the list.
    int32_t GetShapeIndex(const sItem* shape) const;
    // Empties the list and raises Cleared; records nothing, keeps the selection, does not repaint.
    void RemoveAllShapes();
    // Moves one shape to another place (counted in the list without it); no event, nothing recorded.
    void SwapShape(int32_t fromIndex, int32_t toIndex);
    // Plain list edits for loaders and tests: no event, nothing recorded, no repaint asked for. A shape put
    // into the list gets a fresh id when a listed shape carries its id. An index outside the list (for
    // insertShape: outside 0 .. size) changes nothing; takeShape then gives null.
    void insertShape(int32_t index, const std::shared_ptr<sItem>& shape);
    std::shared_ptr<sItem> takeShape(int32_t index);
    void replaceShape(int32_t index, const std::shared_ptr<sItem>& shape);

    // Puts a shape on top of the drawing order. Every way a shape joins the list goes through here, so the
    // ids stay unique: a shape whose id a listed shape already has is given a fresh one first. Raises nothing.
    void appendShape(const std::shared_ptr<sItem>& shape);
    // Gives the shape a fresh random id when another listed shape carries its id. Whoever sets the id of a
    // listed shape (a loader setting the stored id) calls it afterwards. Both take constant time on average,
    // so a map of many shapes loads in time proportional to its size.
    void ensureUniqueId(const std::shared_ptr<sItem>& shape);

    // The shape factory: a shape of the kind the tool code names ("RECT", "OVAL", "CIRC", "LINE", "FRHD",
    // "POLY", any case) started at the canvas point, named after its kind and the list's size. Not detached,
    // it clears the previous selection, becomes the selection, is recorded as "Create HotSpot", joins the
    // top of the drawing order and is announced with ShapeAdded. Detached, it is only made. Null for any
    // other code (after the selection was cleared).
    // The object under a canvas point: the last guide hit (hidden or not), else the topmost shape; null.
    std::shared_ptr<sItem> InShape(int32_t x, int32_t y) const;
    std::shared_ptr<sItem> CreateNewShape(const QString& code, int32_t x, int32_t y, bool defaultSize, bool detached);

    // ---- Recorded shape-list edits (DrawingCanvas_Edits.cpp) ----

    // Takes the first listed shape with the shape's id out of the list (null: the selected shape), recorded
    // as "Remove HotSpot" with a detached copy of it and its index (undo puts it back there), raises
    // ShapeRemoved with its old index and repaints.
    // Removing the selected shape clears the selection without SelectionChanged. Nothing for a shape not
    // in the list.
    void RemoveShape(std::shared_ptr<sItem> shape);
    // The shape at the index; nothing outside 0 .. last index.
    void RemoveShape(int32_t index);
    // Empties the list (Cleared, not undoable), then removes the background picture as an undoable edit.
    void Clear();
    // The drawing-order moves (null: the selected shape; with none selected, a beep). A move tells the
    // window with ShapeRemoved at the old index, then ShapeAdded for the shape, which then stands at its
    // new index (GetShapeIndex): the window puts the row there. When the moved shape is the selected one,
    // SelectionChanged follows with its new index. Nothing is recorded and ids are left alone; a shape
    // already at that end, or not in the list, changes nothing and raises nothing.
    void BringShapeToFront(std::shared_ptr<sItem> shape);
    void BringShapeToBack(std::shared_ptr<sItem> shape);
    void BringShapeForward(std::shared_ptr<sItem> shape);
    void BringShapeBackward(std::shared_ptr<sItem> shape);
    // Gives the target (null: the selected shape) the source's fields of the inspector's set (ShapeFields:
    // pictures, texts but the title, flags, highlight colours and opacities); id, geometry, title and drawing
    // attributes stay.
    // Recorded as "Update Properties" with detached copies of both as they were. Announcing raises
    // ShapeUpdated; otherwise ShapeRenamed only when the name changed other than in letter case.
    void UpdateShape(const std::shared_ptr<sItem>& source, std::shared_ptr<sItem> target, bool announce);
    // Renames the shape, recorded with an empty name, and raises ShapeRenamed.
    void RenameShape(const std::shared_ptr<sItem>& shape, const QString& name);

    // ---- Tool and map settings (DrawingCanvas.cpp) ----

    void SelectTool(const QString& code) { CurrentTool = code; }
    QString GetCurrentTool() const { return CurrentTool; }
    void SetName(const QString& name) { gMapName = name; }
    QString GetName() const { return gMapName; }
    void SetDefaultLink(const QString& link) { gDefaultLink = link; }
    QString GetDefaultLink() const { return gDefaultLink; }
    void SetDefaultDirectory(const QString& path) { MySiteDirectory = path; }
    QString GetWebSiteDirectory() const { return MySiteDirectory; }
    // pTransparency = percent / 100; the shapes get it at the next UpdatePreferences.
    void SetTransparency(int32_t percent);
    float transparency() const { return pTransparency; }
    // What a new or loaded shape is given (SetProperties): the preferences set the colours and the pen.
    bool fill() const { return Fill; }
    void setFill(bool value) { Fill = value; }
    QColor shapeColor() const { return foreColor; }
    void setShapeColor(const QColor& color) { foreColor = color; }
    int32_t lineThickness() const { return thickness; }
    QColor borderColor() const { return BorderColor; }
    QColor selectionColor() const { return SelectionColor; }
    QString imageAlt() const { return gImageAlt; }
    void setImageAlt(const QString& text) { gImageAlt = text; }
    // 0 simple map, 1 effects map.
    int32_t imageMapType() const { return ImageMapType; }
    void setImageMapType(int32_t type) { ImageMapType = type; }
    // While set, FireModifiedEvent reports nothing: the loaders set it, and tests building a map.
    bool undoSuppressed() const { return noUndo; }
    void setUndoSuppressed(bool value) { noUndo = value; }
    // A map read from a page: whether the document is that page, the name of its picture there, and where
    // each shape's area came from, which the window renews after each save into the page.
    bool htmlMapOpened() const { return HTMLMapOpened; }
    void setHtmlMapOpened(bool value) { HTMLMapOpened = value; }
    QString htmlPictureName() const { return MyHTMLPicName; }
    void setHtmlPictureName(const QString& name) { MyHTMLPicName = name; }
    const PageSaveBack::MapOrigin& htmlMapOrigin() const { return HTMLMapOrigin; }
    void setHtmlMapOrigin(const PageSaveBack::MapOrigin& origin) { HTMLMapOrigin = origin; }

    // ---- Painting, zoom and scrolling (DrawingCanvas_Paint.cpp) ----

    // The canvas paints itself whole in its paint event; these ask for that paint.
    void DrawIntoBuffer();
    void Redraw() { DrawIntoBuffer(); }
    // Drops the shape's cached picture so that the next paint draws it afresh; nothing for null.
    void RefreshShape(const std::shared_ptr<sItem>& shape);
    // Sets the scroll position as the window's scroll bars give it, unchecked, and repaints.
    void ScrollMe(int32_t x, int32_t y);
    // Set the scroll position within 0 .. (content size − canvas size), then raise SetBarsToPos.
    void SetHPos(int32_t value);
    void SetVpos(int32_t value);
    // The content pixel at the canvas's top-left corner.
    int32_t hPos() const { return HPos; }
    int32_t vPos() const { return VPos; }
    // The background's size at the current zoom (cut, not rounded); the canvas's own size without one.
    int32_t GetTotalWidth() const;
    int32_t GetTotalHeight() const;
    // Raises AdjustBars with the picture's size in picture pixels, or 1 by 1 without a picture.
    void SetBars();
    // Scrolls a shape that lies wholly outside the view to the view's top-left corner, as far as the range
    // allows, axis by axis.
    void ScrollToShape(int32_t index);
    // Sets the zoom (1.0 = 100%) and rescales every shape and guide; the scroll position is kept. A factor
    // that is not a positive number is ignored.
    void Zoom(double factor);
    double zoom() const { return pZoom; }
    // The factor alone: shapes and guides keep their values, which then count at this zoom.
    void setZoom(double factor) { pZoom = factor; }
    // Reads the drawing preferences and hands them to every shape; runs by itself whenever one of them
    // changes (core/SettingsNotifier.h).
    void UpdatePreferences();
    // What the shapes' cached pictures may hold together (tests and benchmarks set the limit).
    PictureCacheBudget& pictureCacheBudget() { return mCacheBudget; }
    // A repaint with nothing changed copies the view composed last time; off, every paint draws it all (tests
    // compare the two). On by default.
    void setViewCaching(bool on);
    const CanvasViewCache& viewCache() const { return mViewCache; }

    // ---- Guides (DrawingCanvas_Guides.cpp) ----

    // A guide at a canvas position: y = 0 asks for a vertical guide at x, any other y a horizontal one at y.
    // Shows all guides.
    void DrawGuide(int32_t x, int32_t y);
    // The first guide (in creation order) within 3 content pixels of the content point; null when none or
    // while the guides are hidden.
    std::shared_ptr<CanvasGuide> CloseToGuide(int32_t x, int32_t y) const;
    // The first vertical guide near the shape's left or right edge; null when none, for null, or while hidden.
    std::shared_ptr<CanvasGuide> CloseToGuide(const sItem* shape) const;
    void ClearAllGuides();
    void ToogleGuides();
    bool guidesHidden() const { return HideGuides; }

    // ---- Background picture, drops and the crop tool (DrawingCanvas_Background.cpp) ----

    // Replaces the background picture (null removes it), recorded as "Change Back Image".
    void SetBackDrop(const std::shared_ptr<Picture>& picture);
    std::shared_ptr<Picture> GetBackPicture() const { return pBackPick; }
    // Puts the picture in place as it is: nothing recorded, no bars set, no repaint asked for.
    void setBackPicture(const std::shared_ptr<Picture>& picture) { pBackPick = picture; }
    // The crop rectangle while the crop tool is shown; null otherwise.
    std::shared_ptr<sRectangle> cropShape() const { return CropShape; }
    // Asks the user for a picture file and makes it the background.
    void SelectBackPicture();
    // True shows the crop rectangle over the background, false removes it without cropping.
    void ShowCropTool(bool value);
    // Crops the background to the crop rectangle, recorded as "Change Back Image", and hides the crop tool.
    void DoAskCrop();
    // A drop at a canvas position: a guide from a ruler, or a picture file and/or a picture.
    void Event_DropObject(const QMimeData& data, const QPoint& position);

    // ---- The drag under way (DrawingCanvas_Mouse.cpp, DrawingCanvas_Drag.cpp) ----

    // The canvas point of the press or of the last drag step (while drawing, after snapping to a guide).
    QPoint lastDragPosition() const { return QPoint(lastDragX, lastDragY); }
    // The move or polygon point drag MouseDown prepared for recording; null when none is pending.
    std::shared_ptr<ShapeMoveAction> lastMoveAction() const { return LastMoveAction; }
    std::shared_ptr<PolygonPointMove> lastPolygonPointMove() const { return LastPolygonPointMove; }

    // ---- Keyboard (DrawingCanvas_Keys.cpp) ----

    // The canvas's own key handler, given the key text (framework/KeyText.h): Return applies the crop,
    // Backspace or Delete removes the selected shape. Never consumes the key (false), so the window sees it
    // next.
    bool Event_KeyDown(const QString& key);
    // While the crop rectangle is shown: crops the background to it and leaves nothing selected.
    void ReturnKey();
    // The window hands every key here. An arrow moves the selected object one content pixel (a listed shape
    // records the step as "Move"); "=" or "+" with Ctrl zooms in one step, "-" with Ctrl out. True when used.
    bool MoveShapeFromKey(const QString& key);
    // To the next View > Zoom level above or below the factor (25% ... 800%; none beyond them), then
    // ZoomChanged: the zoom keys, View > Zoom In and Zoom Out and Ctrl with the wheel.
    void ZoomIn();
    void ZoomOut();

    // ---- Context menu (DrawingCanvas_ContextMenu.cpp) ----

    // Appends the menu for what lies under the canvas point; true shows it. A separator's text is "-".
    bool ConstructContextualMenu(QList<MenuEntry>& base, int32_t x, int32_t y);
    // Carries out the chosen item (null: none chosen), recognised by its text. Always false.
    bool ContextualMenuAction(const MenuEntry* item);

    // ---- Shape clipboard (DrawingCanvas_Clipboard.cpp) ----

    // The selected listed shape on the clipboard's plain text as "*ZPLW" followed by its shape element as a
    // document; nothing selected (or a guide, or the crop rectangle) leaves the clipboard as it was.
    void CopyShape();
    // A shape from clipboard text that begins with the marker (any case), added 20 picture pixels right of
    // and below where it was copied, with a new id. Other text is passed over; text that carries the marker
    // but is not a shape leaves the map as it was.
    void PasteShape();

    // ---- Undo provider (DrawingCanvas.cpp, DrawingCanvas_Undo.cpp) ----

    void Undo(const std::shared_ptr<UndoableAction>& action) override;
    // Raises Modified with the action unless noUndo is set, then names the action.
    void FireModifiedEvent(const std::shared_ptr<UndoableAction>& action, const QString& name) override;
    void EndCurrentAction() override { }
    QString ClassName() const override { return QStringLiteral("DrawingCanvas"); }

    // ---- Project file (DrawingCanvas_XML.cpp; the file's text: mapio/DrawingCanvas_ProjectFile.cpp) ----

    int32_t transportType() const override { return 0; }
    // The map element "shapes" of the project file.
    QDomElement AsXMLElement() const override;
    // The same element given to a writer, which may build nodes or write text.
    void WriteXMLElement(XmlElementWriter& writer) const;
    // A shape made from the text of one shape element through CreateNewShape at (10, 10), then given the
    // element's properties; a polygon read in is closed. Pasting: the stored id is not taken and the shape
    // lands 20 picture pixels right of and below its stored place. Detached: the shape is only made (not
    // listed, selected, recorded or announced). Null for a document element other than "shape" or a first
    // child element other than "Type". Throws XmlException for text that is not XML, and
    // UnsupportedFormatException for a shape element without child elements or a kind the canvas does not make.
    std::shared_ptr<sItem> NewShapeFromXML(const QString& text, bool pasting, bool detached);
    // The same on the canvas, then ShapeUpdated and SelectionChanged for the new shape and a repaint;
    // nothing more when no shape resulted. Throws as the three-argument form.
    void NewShapeFromXML(const QString& text, bool pasting);
    // Reads a map element into this canvas at zoom 1, recording nothing: its shapes on top of the drawing
    // order (the last one selected), the background picture with its mask, and the settings. On any failure
    // it stops and gives false, what was read staying: the failure's text goes into failure when one is
    // given (the caller reports it), else it is shown after "There was an error opening the document ".
    bool LoadXMLData(const QDomNode& map, QString* failure = nullptr);
    // The project file's text: the document element "root" with its version attribute, holding the map.
    QString ProjectFileText(const QString& version) const;
    // Loads the map of a project file's text (the first element inside the document element) through
    // LoadXMLData. Throws XmlException for text that is not XML and UnsupportedFormatException when the
    // document element holds no element; other failures are LoadXMLData's.
    bool LoadProjectFileText(const QString& text, QString* failure = nullptr);

    // ---- HTML map import (mapio/DrawingCanvas_HTML.cpp) ----

    // Takes over the first map of a page: its shapes on top of the drawing order, its name, its default link
    // and its picture (resolved against the page file; without a file no picture is looked for), recording
    // nothing for undo. False with nothing changed for a text that is no HTML page; false for a page without
    // a map (the zoom is 1 by then), after the no-map message, or with its text in failure when one is given.
    bool LoadHTML(const QString& text, const QFileInfo& file, QString* failure = nullptr);
    // The map as a page save writes it: its name, default link and each shape's area values, in drawing order.
    PageSaveBack::MapNow PageMapNow() const;
    // The values a shape's area carries in a page.
    static PageSaveBack::AreaValues PageAreaValues(const sItem& shape);

    // ---- Map markup of the export (mapio/DrawingCanvas_Export.cpp) ----

    // The simple map: the map element with one area per shape, then the img element that uses it, whose
    // src is the placeholder "<image>". Lines end in the page's line end; the img line has none.
    QString outGetHTML() const;
    // The effects map: returns the style sheet and appends the body lines and the pictures it shows (the
    // background first, null included, then each shape's shown state pictures) to the lists; the k-th
    // "<image>" of the style sheet stands for the k-th picture appended. Names an unnamed map
    // "zuno_css_image_map".
    QString outGetCSS(QList<std::shared_ptr<Picture>>& pictures, QStringList& lines);

Q_SIGNALS:
    // The canvas's events, in their declared order.
    void AdjustBars(int32_t width, int32_t height);
    void ShapeAdded(const std::shared_ptr<sItem>& shape);
    void Cleared();
    void SelectionChanged(const std::shared_ptr<sItem>& shape, int32_t index);
    void ShapeUpdated(const std::shared_ptr<sItem>& shape, int32_t index);
    void ShapeRemoved(int32_t index);
    void ShapeComplete();
    void SetBarsToPos();
    void ShapeAdjusted(const std::shared_ptr<sItem>& shape, bool resizing, int32_t x, int32_t y);
    void MouseDrag(int32_t x, int32_t y);
    void Modified(const std::shared_ptr<UndoableAction>& action);
    void ZoomChanged();
    void ShapeRenamed(const std::shared_ptr<sItem>& shape, int32_t index);

protected:
    // The framework's open: drops are accepted from here on, and the map gets its name and colours.
    virtual void Open();

    // ---- Mouse (DrawingCanvas_Mouse.cpp) ----

    // A press continues the polygon being built, acts on the crop rectangle, creates a shape with the
    // current tool or selects what lies under the pointer, and prepares the undo action of the drag that
    // may follow. False only for a contextual press on a map with a background picture, so that no drag
    // and no release follow it.
    bool MouseDown(int32_t x, int32_t y) override;
    // Records the pending move, resize or point drag when something changed, and reports the selection.
    void MouseUp(int32_t x, int32_t y) override;
    // Closes the topmost polygon while it is unfinished.
    void DoubleClick(int32_t x, int32_t y) override;
    // Notes whether the press is contextual (secondary button, or the Control key held) for MouseDown.
    void mousePressEvent(QMouseEvent* event) override;

    // ---- Dragging and pointer feedback (DrawingCanvas_Drag.cpp) ----

    // One drag step: moves or resizes the selected item with auto-scroll and snapping to the guides, or
    // sizes the shape a drawing tool has just made.
    void Event_MouseDrag(int32_t x, int32_t y);
    // The pointer moved without a button held: the cursor for what lies under it, and the open polygon's
    // last edge follows the pointer with the polygon tool.
    void Event_MouseMove(int32_t x, int32_t y);
    void Event_MouseEnter();
    void Event_MouseExit();
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The canvas's state, written by its concerns; the window, the other floors and the tests read it through
    // the accessors above and set only the few that have a setter there.
    QString CurrentTool; // "" the selection tool, "RECT", "CIRC" or "POLY"
    bool Fill = false;
    QColor foreColor = QColor(0, 0, 0);
    int32_t thickness = 0;
    // A shape of the list, the guide being dragged or the crop rectangle; null for none.
    std::shared_ptr<sItem> SelectedShape;
    int32_t lastDragX = 0;
    int32_t lastDragY = 0;
    int32_t cDragHandle = 0;
    std::shared_ptr<Picture> pBackPick; // at its own size; a PNG's alpha is its mask
    QString gMapName; // "zuno_image_map" once the control opens
    QString gImageAlt;
    float pTransparency = 0.0f; // 0 to 1
    int32_t HPos = 0; // the content pixel at the canvas's top-left corner
    int32_t VPos = 0;
    QString gDefaultLink;
    QColor BorderColor = QColor(0, 0, 0); // hex 0C0C00 once the control opens
    QColor SelectionColor = QColor(0, 0, 0); // blue once the control opens, then the preference
    std::shared_ptr<sItem> LastSelection;
    std::shared_ptr<sRectangle> CropShape; // the crop rectangle while the crop tool is shown
    double pZoom = 1.0;
    bool HideGuides = false;
    bool HTMLMapOpened = false;
    QString MyHTMLPicName;
    // For a map read from a page: where each shape's area came from (by shape id), so that saving edits the
    // page's map in place; set by LoadHTML and by the window after each save into the page.
    PageSaveBack::MapOrigin HTMLMapOrigin;
    int32_t ImageMapType = 0; // 0 simple map, 1 effects map
    std::shared_ptr<ShapeMoveAction> LastMoveAction;
    std::shared_ptr<PolygonPointMove> LastPolygonPointMove;
    bool noUndo = false; // set by the loaders: FireModifiedEvent reports nothing
    QString MySiteDirectory;

    // A listed shape, guide or the crop rectangle changed its drawing.
    void shapeChanged(const sItem& shape) override;
    // The shape joins or leaves what the canvas draws: it is watched, or no longer.
    void watch(sItem& shape);
    void unwatch(sItem& shape);
    void mapChanged() { ++mRevision; }

    // Changed only through the canvas's functions, which keep the revision.
    std::vector<std::shared_ptr<sItem>> mShapes;
    std::vector<std::shared_ptr<CanvasGuide>> mGuides;
    uint64_t mRevision = 0;

    // The whole canvas onto the painter: white, the background or the message, the visible shapes, the
    // guides, the crop rectangle. Given the device, the view cache's new key is filled with what the paint
    // left, and the answer tells whether a repeat would draw the same pixels.
    // Only the bands that meet area are drawn; a painter clipped to area gives the pixels a whole paint would.
    bool paintContent(
        QPainter& painter, const std::optional<CanvasViewCache::Device>& device, const QRect& area = QRect());
    void paintNoImageMessage(Graphics& g);
    // The composed view onto the paint event's painter.
    void copyView(QPainter& painter) const;
    // The view cache's new key, emptied and filled: the device, the view (size, scroll, zoom, guides shown),
    // the background picture, the crop rectangle's identity and the map's revision, which stands for all
    // the map draws.
    CanvasViewCache::Key& beginViewKey(const CanvasViewCache::Device& device);
    // False while a guide would show its position label: it shows once, so that paint cannot be repeated.
    bool guidesRepeat() const;
    // Whether a paint now would draw what the last paint left, read without painting.
    bool viewRepeatsLast(const CanvasViewCache::Device& device);
    // Whether the view just scrolled by (dx, dy) shows the pixels it kept at their new place, moved whole:
    // the background drawn one to one and nothing drawn at a place of the view rather than of the map.
    bool viewMovesWhole(int64_t dx, int64_t dy) const;
    // The places in the shape list of the shapes that meet the view, in drawing order, into mInView.
    void findShapesInView();
    // A guide at a content position, at least 1: a position of 0 or less would mean "no position".
    void addGuide(bool horizontal, int32_t position);
    // The background picture read from a file as the chooser and drops read it; null when unreadable.
    // Only a regular file within the picture limit is read; otherwise nullptr and why says what is wrong.
    static std::shared_ptr<Picture> readPictureFile(const QString& path, QString& why);
    // The explanation is why, or the guess at a wrong file type when nothing better is known.
    void showCantOpenPicture(const QString& why);
    // Whether a drop of this data would be taken.
    bool acceptsDrop(const QMimeData& data) const;
    // The first dropped file, when it is a local file of the registered picture type; "" otherwise.
    static QString droppedPictureFile(const QMimeData& data);

    // The cases of Undo that restore a place, a removed shape or a polygon point.
    void undoMove(const ShapeMoveAction& move);
    // A move record holding the object's bounds as they are now, for a move that starts here.
    std::shared_ptr<ShapeMoveAction> moveStartingNow(const std::shared_ptr<sItem>& object);
    // The same for one point of a polygon (its x value's place in the flat list of coordinates).
    std::shared_ptr<PolygonPointMove> pointMoveStartingNow(const std::shared_ptr<sItem>& polygon, int32_t handle);
    void undoRemoval(const ShapeRemovedAction& removed);
    void undoPointMove(const PolygonPointMove& point);
    // Moves the shape (null: the selected one) to the index that place gives for its index and the last one.
    void moveInDrawingOrder(
        std::shared_ptr<sItem> shape, const std::function<int32_t(int32_t index, int32_t last)>& place);

    // NewShapeFromXML for an element already parsed; the project loader reads its shapes through these.
    std::shared_ptr<sItem> newShapeFromElement(const Xml::LightElement& element, bool pasting, bool detached);
    void addShapeFromElement(const Xml::LightElement& element, bool pasting);
    // One child of the map element; throws for a background picture or mask that does not decode.
    // The frame of a map's reading around readChildren: loading state, and a failure shown, not thrown.
    bool loadMap(const std::function<void()>& readChildren, QString* failure);
    void readMapChild(const Xml::LightElement& child);

    // Whether a listed shape other than this one carries the id.
    bool idTakenByAnother(int32_t id, const sItem& shape);

    // ---- Mouse and dragging, private ----

    // The content point of a canvas point, within the Int32 range.
    QPoint contentPoint(int32_t x, int32_t y) const;
    // Takes out the topmost polygon when closing left it fewer than three points; its creation was never
    // recorded, and neither is its removal.
    void discardDegeneratePolygon();
    // Assigns the cursor only when it differs from the one the canvas has.
    void setCanvasCursor(const QCursor& cursor);
    // Lets the shapes' cursor requests reach this canvas.
    void takeShapeCursorRequests();
    void dragSelection(int32_t x, int32_t y);
    void dragDrawing(int32_t x, int32_t y);
    // Moves a canvas point onto the first guide close to it (one axis at most).
    void snapToGuide(int32_t& x, int32_t& y) const;

    bool mContextualPress = false; // the press being handled is a contextual one
    bool mDragAccepted = false; // MouseDown took the press, so moves with the button held are drag steps

    bool mOpened = false;
    // The action FireModifiedEvent reported last, so that Undo can name the removal RemoveShape records.
    std::weak_ptr<UndoableAction> mLastRecorded;
    // The memory the shapes' cached pictures may hold; the shapes drawn longest ago let go first.
    PictureCacheBudget mCacheBudget;
    // The view as composed last; dropped while hidden and on every resize.
    CanvasViewCache mViewCache;
    bool mViewCaching = true;
    // What findShapesInView found for the paint under way: read by the repeat check and the paint alike, so
    // that a paint goes through the shape list once.
    std::vector<uint32_t> mInView;
    // Where each listed shape meets a view, kept beside the list (same places) so that finding the shapes in
    // view reads a flat array instead of asking every shape: the shape's drawBox, for the kinds that have one.
    // A box is made again when its shape reports a change; a list edit moves the boxes with the shapes.
    struct ViewBox {
        enum State : uint8_t { kStale, kKnown, kAskShape };
        DrawBox box;
        State state = kStale;
    };
    std::vector<ViewBox> mViewBoxes;
    static ViewBox viewBoxOf(const sItem& shape);
    // The boxes follow the list's edits; out of step, they are all made again at the next paint.
    void boxInserted(size_t at)
    {
        if (at <= mViewBoxes.size())
            mViewBoxes.insert(mViewBoxes.begin() + ptrdiff_t(at), ViewBox());
    }
    void boxErased(size_t at)
    {
        if (at < mViewBoxes.size())
            mViewBoxes.erase(mViewBoxes.begin() + ptrdiff_t(at));
    }
    void boxMoved(size_t from, size_t to);
    // A polygon drawn with the mouse is recorded as created only once it is known to stay: when closing
    // keeps it, or before any other edit is recorded. One that closing discards leaves no entry.
    bool mCreatingByMouse = false;
    std::shared_ptr<UndoableAction> mPendingPolygonCreation;
    // Set while Undo runs: the stack then files what is recorded in the place of the action undone, so the
    // polygon being drawn stays pending.
    bool mPerformingUndo = false;
    // The ids of the shapes that joined the list through appendShape or ensureUniqueId. An entry whose shape
    // has since left the list or changed its id is recognised and dropped when it is met.
    std::unordered_map<int32_t, std::weak_ptr<sItem>> mIdIndex;

    // Where each listed shape's id was last seen in the list, so that finding a shape's index does not walk
    // the list. A place is a hint, checked against the list before it is answered: an insertion or removal
    // moves every later shape by one, so a hint is off by at most the count of those since the places were
    // last all right (mPositionDrift), and that many neighbours are tried. Shapes from mPositionsEntered on
    // were appended since and are entered at the next lookup that misses; past kMaxPositionDrift the places
    // from the first changed one are entered afresh. An id set without ensureUniqueId ends in a search of
    // the list, whose answer is entered.
    int32_t indexOfId(int32_t id) const;
    // The same from the entered places alone: -1 where only a search of the list could tell.
    int32_t enteredIndexOfId(int32_t id) const;
    // An insertion or removal at the place.
    void shapesShifted(size_t at);
    // The one shape moved by SwapShape or a drawing-order move, from one place to another.
    void shapeMoved(const sItem& shape, size_t from, size_t to);
    static constexpr int32_t kMaxPositionDrift = 8;
    mutable std::unordered_map<int32_t, int32_t> mPositions;
    mutable size_t mPositionsEntered = 0;
    int32_t mPositionDrift = 0;
    size_t mFirstShifted = SIZE_MAX;
};
