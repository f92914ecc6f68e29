// The window of one map document: the drawing canvas with its rulers and scroll bars, the tool strip, the
// shape list with its action bar and the zoom label, laid out by hand with edge locks; it routes tools
// and zoom to the canvas, keeps the companions in step with the canvas's events, reads and writes the
// document's file and answers the export request.
#pragma once

#include "docframe/UndoWindow.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPointer>
#include <QRect>
#include <QVariantList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ActionBar;
class ActionButton;
class BBSelectTool;
class CNVZoomButton;
class cListButton;
class DrawingCanvas;
class GradientButton;
class GradientCanvas;
class ListShapes;
class MainToolbar;
class Picture;
class QAction;
class QDrag;
class QLabel;
class QPushButton;
class QScrollBar;
class RulerCanvas;
class UndoableAction;
struct FileRequest;
class sItem;

// One header, a source per concern:
//   WNDDrawWindow.cpp               controls, layout and edge locks, window events, life cycle
//   WNDDrawWindow_Tools.cpp         the tool strip, SelectTool and the hidden tool buttons
//   WNDDrawWindow_Scrolling.cpp     scroll bars, rulers, guide drags and the crop button
//   WNDDrawWindow_Zoom.cpp          the zoom label and the hidden zoom button
//   WNDDrawWindow_File.cpp          reading and writing the document's file
//   WNDDrawWindow_Export.cpp        the export request
//   WNDDrawWindow_CanvasEvents.cpp  the canvas's events
//   WNDDrawWindow_ShapeList.cpp     the shape list and the action bar under it
//   WNDDrawWindow_Menus.cpp         the menu handlers, the menu enabling and the tool bar
class WNDDrawWindow : public UndoWindow {
    Q_OBJECT
public:
    explicit WNDDrawWindow(QWidget* parent = nullptr);
    ~WNDDrawWindow() override;

    // The content area of a new window and the smallest one allowed.
    static constexpr QSize kContentSize { 834, 572 };
    static constexpr QSize kMinimumContentSize { 770, 300 };

    // Strip positions (the tool index of the Tools menu as well).
    static constexpr int32_t kSelectionTool = 0;
    static constexpr int32_t kRectangleTool = 2;
    static constexpr int32_t kCircleTool = 3;
    static constexpr int32_t kPolygonTool = 4;
    static constexpr int32_t kSimpleMapButton = 7;
    static constexpr int32_t kEffectsMapButton = 8;

    // The parts other floors and tests reach; the controls themselves are the window's own (below).
    DrawingCanvas* canvas() const { return DrawingCanvas1; }
    ListShapes* shapeList() const { return LSTShapes; }
    ActionBar* actionBar() const { return ActionBar1; }
    GradientCanvas* toolStrip() const { return GradientCanvas1; }
    // The four hidden tool buttons: selection, rectangle, oval, polygon.
    const std::vector<BBSelectTool*>& toolButtons() const { return BBTool; }
    QScrollBar* verticalScrollBar() const { return VScroll; }
    QScrollBar* horizontalScrollBar() const { return HScroll; }
    RulerCanvas* leftRulerCanvas() const { return leftRuler; }
    RulerCanvas* topRulerCanvas() const { return topRuler; }
    // The blank square where the two rulers meet.
    QPushButton* rulerCorner() const { return BBFill; }
    // The zoom label under the canvas, and the hidden button whose menu holds the zoom levels.
    CNVZoomButton* zoomButton() const { return BBZoom; }
    QPushButton* zoomMenuButton() const { return BBZoom1; }
    MainToolbar* mainToolbar() const { return MainToolbar1; }

    // The widget the controls sit on; its coordinates are the window's content coordinates.
    QWidget* content() const;

    // The document's modified flag, not the radio-button event of the same name.
    using DocumentWindow::Modified;

    // ---- Operations ----

    // Makes the tool at the strip position current: that strip button alone pressed among the tools, and
    // its tag on the canvas.
    void SelectTool(int32_t index);
    // Gives both rulers new engines for the canvas's zoom, scrolled and placed as the canvas is.
    void CreateRulers();
    void CloseMediaBrowser();
    // File > Export: the checks, the options sheet and then the export.
    void ShowExportWindow();
    // Carries out a View > Zoom level ("800%"): the canvas's zoom, the label and the rulers.
    void ZoomToLevel(const QString& level);
    // File > Preview: the page written to the preview folder and shown in the preview window.
    void Preview();

    // The list column's width limits, set by the action bar's grip.
    static constexpr int32_t kListMinimumWidth = 150;
    static constexpr int32_t kListMaximumWidth = 300;

    // ---- Menu handlers (bound by item name when the window is made; true: handled) ----

    void AddMenuHandlers();
    bool _EditPAste_Action();
    bool _editCut_Action();
    bool _editclear_Action();
    bool _ToolsShowInspectorWindow_Action();
    bool _FileExport_Action();
    bool _ToolsToolItem_Action(int32_t index);
    bool _EditChangeBackroundPicture_Action();
    bool _FilePreview_Action();
    bool _ToolsBack_Action();
    bool _ToolsBringForward_Action();
    bool _ToolsFront_Action();
    bool _ToolsSendBackwards_Action();
    bool _ViewZoomOption_Action(int32_t index);
    // One step in or out, as the zoom keys take it.
    bool _ViewZoomIn_Action();
    bool _ViewZoomOut_Action();
    bool _ViewRemoveAllGuides_Action();
    bool _ViewShoHideGuides_Action();
    bool _ShowGeneric_Action();
    bool _ShowMouseDown_Action();
    bool _ShowMouseOver_Action();
    bool _ShowNormal_Action();
    bool _EditCopy_Action();

    // ---- Window events the framework raises directly ----

    // A key the control with the focus passed on; always consumed.
    virtual bool Event_KeyDown(const QString& key);
    // The pointer over the window's bare background, in content coordinates.
    virtual void Event_MouseMove(int32_t x, int32_t y);
    // A size step of the content area, after the controls have followed their edge locks.
    virtual void Event_Resizing();
    virtual void Event_Resized();

    // ---- Control event handlers ----

    void GradientCanvas1_Open();
    void GradientCanvas1_ButtonAction(const std::shared_ptr<GradientButton>& button, int32_t index);
    void BBTool_Action(int32_t index);
    void VScroll_ValueChanged();
    void HScroll_ValueChanged();
    void PushButton1_Action();
    bool topRuler_MouseDown(int32_t x, int32_t y);
    void topRuler_MouseDrag(int32_t x, int32_t y);
    bool leftRuler_MouseDown(int32_t x, int32_t y);
    void leftRuler_MouseDrag(int32_t x, int32_t y);
    bool BBZoom_MouseDown(int32_t x, int32_t y);
    void BBZoom1_Open();
    void BBZoom1_Action(int32_t row);

    void LSTShapes_DoubleClick();
    bool LSTShapes_SortColumn(int column);
    bool LSTShapes_DragReorderRows(int newPosition, int parentRow);
    void LSTShapes_Change();
    bool LSTShapes_KeyDown(const QString& key);
    void LSTShapes_ListButtonAction(const std::shared_ptr<cListButton>& button, int row);
    bool LSTShapes_MouseDown(int x, int y);
    void LSTShapes_CellAction(int row, int column);
    void ActionBar1_ControlsResized(int32_t delta);
    void ActionBar1_ButtonAction(const std::shared_ptr<ActionButton>& button);
    void ActionBar1_Open();
    void MainToolbar1_Action(QAction* item);
    void MainToolbar1_Open();

    void DrawingCanvas1_AdjustBars(int32_t width, int32_t height);
    void DrawingCanvas1_SetBarsToPos();
    void DrawingCanvas1_ShapeAdded(const std::shared_ptr<sItem>& shape);
    void DrawingCanvas1_Cleared();
    void DrawingCanvas1_SelectionChanged(const std::shared_ptr<sItem>& shape, int32_t index);
    void DrawingCanvas1_ShapeUpdated(const std::shared_ptr<sItem>& shape, int32_t index);
    void DrawingCanvas1_ShapeRenamed(const std::shared_ptr<sItem>& shape, int32_t index);
    void DrawingCanvas1_ShapeRemoved(int32_t index);
    void DrawingCanvas1_ShapeComplete();
    void DrawingCanvas1_ShapeAdjusted(const std::shared_ptr<sItem>& shape, bool atMouse, int32_t x, int32_t y);
    void DrawingCanvas1_Modified(const std::shared_ptr<UndoableAction>& action);
    void DrawingCanvas1_ZoomChanged();
    bool DrawingCanvas1_MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY);

    // Runs a guide drag from a ruler until it ends; tests replace it to deliver the drag themselves. The
    // drag carries its data and the source ruler.
    std::function<void(QDrag& drag)> runGuideDrag;

protected:
    // The class chain's events.
    void Open() override;
    void Activate() override;
    void Deactivate() override;
    void CommitPendingEdits() override;
    bool HasPendingEdits() const override;
    void Close() override;
    QString DocumentTypeString() override;
    void SetupSaveDialog(FileRequest& dialog) override;
    // True when the file was loaded; errorText is never written.
    bool RestoreFile(const QFileInfo& file, QString& errorText) override;
    // True when the file was written; a failure has been shown.
    bool SaveFile(const QFileInfo& file) override;
    void FileLoaded(const QFileInfo& file) override;
    // The window's layer of the menu enabling, after the document, Window menu and undo layers.
    void EnableMenuItems() override;
    // The export sheet's options: map kind, picture type, quality, reveal.
    void Export(const QVariantList& options) override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Content;
    friend class Content;

    // The named controls, in the order they are made; each carries its name as its object name.
    QPushButton* BBFill = nullptr;
    GradientCanvas* GradientCanvas1 = nullptr;
    QScrollBar* VScroll = nullptr;
    QScrollBar* HScroll = nullptr;
    ListShapes* LSTShapes = nullptr;
    ActionBar* ActionBar1 = nullptr;
    std::vector<BBSelectTool*> BBTool;
    QLabel* txtStatus = nullptr;
    DrawingCanvas* DrawingCanvas1 = nullptr;
    QPushButton* PushButton1 = nullptr;
    RulerCanvas* leftRuler = nullptr;
    RulerCanvas* topRuler = nullptr;
    QPushButton* BBZoom1 = nullptr;
    CNVZoomButton* BBZoom = nullptr;
    MainToolbar* MainToolbar1 = nullptr;

    // The control and the window edges it keeps its distance to.
    struct Locked {
        QWidget* control;
        Qt::Edges edges;
    };

    void CreateControls();
    void connectCanvas();
    void connectShapeList();
    // Binds the inspector to this window and shows the selected shape (nothing selected: nil) in it.
    void showInspector();
    // Sets the selected shape's display option (0 to 3) and repaints; nothing without a selection.
    void showTransition(int32_t option);
    // Moves and sizes every locked control for a change of the content area by (dw, dh).
    void applyEdgeLocks(int dw, int dh);
    void contentResized(const QSize& oldSize, const QSize& newSize);
    void startGuideDrag(RulerCanvas* ruler, bool horizontal, int32_t x, int32_t y);
    // Shows the tip unless the user asked not to see it again.
    static void showTip(int32_t number, const QString& text);
    // Where the choosers of Save As and of the export start: the document's folder, for the export the
    // folder of its last page first; failing those the other of the two, else the user's documents.
    QString workFolder(bool forExport) const;
    QString mExportFolder; // the folder of the last page exported from this window, "" before one
    // The project file's text as it is saved.
    QByteArray projectFileBytes() const;
    bool saveProjectFile(const QFileInfo& file);
    bool readProjectFile(const QByteArray& bytes, QString& failure);
    // A document opened from a page: the page as it was read or last written, so that a save changes only
    // its map, and the background it showed then (a new one is written beside the page).
    struct PageOrigin {
        QString path;
        QByteArray bytes;
        qint64 size = -1;
        QDateTime modified;
        std::shared_ptr<Picture> picture;
    };
    void rememberPage(const QFileInfo& file, const QByteArray& bytes);
    bool savePageBack(const QFileInfo& file);
    bool savePageAs(const QFileInfo& file);
    std::optional<PageOrigin> mPageOrigin;
    // Around reading a file: the canvas's reports add rows without selecting each, and the selection and
    // the inspector they would have left are set once at the end.
    void beginOpening();
    void endOpening();

    Content* mContent = nullptr;
    std::vector<Locked> mLocks;
    QSize mLaidOutSize; // the content size the controls are placed for
    bool mGuideDragStarted = false; // a drag left the ruler since the last press
    int mZoomWheel = 0; // Ctrl-wheel turn not yet taken as a zoom step, in angle units
    bool mOpening = false;
    bool mOpeningInspects = false; // a shape was reported updated or selected while opening
    std::shared_ptr<sItem> mOpeningShape; // the last one (null for no selection)
};
