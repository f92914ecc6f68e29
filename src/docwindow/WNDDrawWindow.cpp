// The document window's controls, their places and edge locks, and the window-level events: open,
// activation, resizing, keys, pointer moves and close.
#include "docwindow/WNDDrawWindow.h"

#include "canvas/CNVZoomButton.h"
#include "canvas/DrawingCanvas.h"
#include "canvas/FloatingWindows.h"
#include "controls/ActionBar.h"
#include "controls/GradientCanvas.h"
#include "controls/listbox/MegaListbox.h"
#include "controls/rulers/GraphicRuler.h"
#include "controls/rulers/RulerCanvas.h"
#include "core/Localization.h"
#include "core/LocalizedStrings.h"
#include "core/RuntimeExceptionPlus1.h"
#include "docwindow/BBSelectTool.h"
#include "docwindow/ListShapes.h"
#include "docwindow/MainToolbar.h"
#include "docwindow/TipDisplay.h"
#include "framework/KeyText.h"
#include "framework/RuntimeException.h"
#include "framework/Services.h"

#include <QDrag>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Lets callers show tips without testing for a display: ShowTip does nothing.
class NoTips final : public TipDisplay {
public:
    void ShowTip(int32_t, int32_t, const QString&) override { }
};

// A control that lies outside the content area: it exists for its handlers but is never seen, clicked
// or reached with Tab.
void keepOutOfReach(QWidget* control)
{
    control->setFocusPolicy(Qt::NoFocus);
    control->setAttribute(Qt::WA_TransparentForMouseEvents);
    // An explicit hide is remembered by Qt; a child that was merely not shown yet would appear
    // together with its parent.
    control->hide();
}

}

std::unique_ptr<TipDisplay> TipDisplay::makeDefault()
{
    return std::make_unique<NoTips>();
}

// The content area: its size drives the edge locks, and pointer moves over its bare background are the
// window's MouseMove.
class WNDDrawWindow::Content : public QWidget {
public:
    explicit Content(WNDDrawWindow* window)
        : QWidget(window)
        , mWindow(window)
    {
        // Without tracking, Qt sends moves only while a button is held, and the rulers could not
        // follow a free pointer.
        setMouseTracking(true);
        setMinimumSize(kMinimumContentSize);
    }
    QSize sizeHint() const override { return kContentSize; }

protected:
    void resizeEvent(QResizeEvent* event) override { mWindow->contentResized(event->oldSize(), event->size()); }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // A move that a child control ignores is passed up to this widget, so childAt filters out
        // those that are really over a control. The coordinates are the content area's, the same
        // system the rulers' positions are in.
        const QPoint at = event->position().toPoint();
        if (childAt(at) == nullptr)
            mWindow->Event_MouseMove(at.x(), at.y());
    }

private:
    WNDDrawWindow* mWindow;
};

WNDDrawWindow::WNDDrawWindow(QWidget* parent)
    : UndoWindow(parent)
{
    // Until the document framework opens the window and names the document.
    setWindowTitle(QStringLiteral("ZUNO Plotweave"));
    mContent = new Content(this);
    mContent->setObjectName(QStringLiteral("content"));
    mContent->resize(kContentSize);
    // Must be the size that the rectangles in CreateControls are written for: contentResized moves
    // the controls by the difference from it.
    mLaidOutSize = kContentSize;
    setCentralWidget(mContent);
    // Comes before connectCanvas, which uses the canvas made here.
    CreateControls();
    connectCanvas();
    connectShapeList();
    AddMenuHandlers();
    setMaximumSize(32000, 32000);
    // Asked for last, so that the hint can take in the content area and the tool bar added by
    // CreateControls.
    resize(sizeHint());
}

// findChildren searches all levels, so the controls inside the content area are reached too. Qt
// deletes them only in a base class destructor, when this class's members are already gone.
WNDDrawWindow::~WNDDrawWindow()
{
    // The controls outlive this part of the window: a name editor still open commits as it loses the focus,
    // and its event must not reach a window that is no longer whole.
    for (QObject* control : findChildren<QObject*>())
        control->disconnect(this);
}

QWidget* WNDDrawWindow::content() const
{
    return mContent;
}

// Builds the controls at fixed rectangles and records how each follows a resize. Qt stacks
// siblings in the order they are made, so where rectangles overlap the later control lies on top;
// reordering the blocks can change what is visible.
void WNDDrawWindow::CreateControls()
{
    QWidget* c = mContent;
    // Names and places a control and enters it in mLocks. Call it once per control: a second entry
    // would make applyEdgeLocks move or stretch that control twice for each resize.
    const auto place = [this](QWidget* control, const char* name, const QRect& at, Qt::Edges locks) {
        control->setObjectName(QLatin1String(name));
        control->setGeometry(at);
        mLocks.push_back({ control, locks });
    };
    // A control with no locked edge keeps its rectangle at every window size.
    const Qt::Edges none;
    const Qt::Edges L = Qt::LeftEdge, T = Qt::TopEdge, R = Qt::RightEdge, B = Qt::BottomEdge;

    BBFill = new QPushButton(c);
    BBFill->setFocusPolicy(Qt::NoFocus);
    BBFill->setFlat(true);
    place(BBFill, "BBFill", QRect(202, 22, 18, 17), none);

    GradientCanvas1 = new GradientCanvas(c);
    GradientCanvas1->TextSize = 10;
    place(GradientCanvas1, "GradientCanvas1", QRect(203, -1, 633, 24), L | T | R);

    VScroll = new QScrollBar(Qt::Vertical, c);
    VScroll->setRange(0, 0);
    VScroll->setSingleStep(1);
    VScroll->setPageStep(20);
    VScroll->setTracking(true);
    place(VScroll, "VScroll", QRect(819, 23, 17, 535), T | R | B);

    HScroll = new QScrollBar(Qt::Horizontal, c);
    HScroll->setRange(0, 0);
    HScroll->setSingleStep(16);
    HScroll->setPageStep(20);
    HScroll->setTracking(true);
    place(HScroll, "HScroll", QRect(203, 557, 557, 16), L | R | B);

    LSTShapes = new ListShapes(c);
    LSTShapes->setColumnCount(1);
    LSTShapes->setHasHeading(true);
    LSTShapes->setHeading(0,
        LocalizedStrings::lookup(
            QT_TRANSLATE_NOOP("Plotweave", "WNDDrawWindow.LSTShapes"), QStringLiteral("Hotspots")));
    LSTShapes->setDefaultRowHeight(32);
    LSTShapes->setTextFont(QStringLiteral("smallSystem"));
    LSTShapes->setSelectionType(0);
    LSTShapes->UseGradient = true;
    LSTShapes->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    LSTShapes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LSTShapes->setAttribute(Qt::WA_MacShowFocusRect, false);
    place(LSTShapes, "LSTShapes", QRect(0, -1, 203, 552), L | T | B);

    ActionBar1 = new ActionBar(c);
    ActionBar1->IncludeResizer = true;
    ActionBar1->Minimum = kListMinimumWidth;
    ActionBar1->Maximum = kListMaximumWidth;
    place(ActionBar1, "ActionBar1", QRect(0, 550, 203, 23), L | B);

    const QStringList toolCaptions { QStringLiteral("S"), QStringLiteral("R"), QStringLiteral("O"),
        QStringLiteral("P") };
    const QStringList toolTips { QStringLiteral("Selection"), QStringLiteral("Rectangle"), QStringLiteral("Oval"),
        QStringLiteral("Polygon") };
    // The captions, tips, tags and lefts are read with the same index, so a new tool needs an
    // entry in each of them and a higher loop bound. The empty tag belongs to the selection tool.
    const QStringList toolTags { QString(), QStringLiteral("RECT"), QStringLiteral("OVAL"), QStringLiteral("POLY") };
    const int toolLefts[] = { 265, 307, 342, 377 };
    for (int i = 0; i < 4; ++i) {
        auto* tool = new BBSelectTool(i, c);
        tool->setText(toolCaptions[i]);
        tool->setToolTip(toolTips[i]);
        tool->ToolTag = toolTags[i];
        tool->setCheckable(true);
        tool->setChecked(i == 0);
        // Ends at y -46 + 20 = -26, above the content area, and stays there because it has no
        // locks.
        place(tool, "BBTool", QRect(toolLefts[i], -46, 30, 20), none);
        keepOutOfReach(tool);
        connect(tool, &BBSelectTool::Action, this, &WNDDrawWindow::BBTool_Action);
        BBTool.push_back(tool);
    }

    txtStatus = new QLabel(c);
    place(txtStatus, "txtStatus", QRect(219, 585, 561, 20), L | B);
    keepOutOfReach(txtStatus);

    DrawingCanvas1 = new DrawingCanvas(c);
    DrawingCanvas1->setFocusPolicy(Qt::StrongFocus);
    DrawingCanvas1->setAttribute(Qt::WA_MacShowFocusRect, false);
    // The canvas meets its neighbours exactly: 219 + 600 = 819 is where VScroll starts and 39 +
    // 518 = 557 where HScroll starts. The rulers take the 16-pixel strips to the left (203 to 219)
    // and above (23 to 39). Changing one of these rectangles means changing the others.
    place(DrawingCanvas1, "DrawingCanvas1", QRect(219, 39, 600, 518), L | T | R | B);
    // connectCanvas has not run yet, so no signal raised here reaches the window's handlers while
    // controls such as BBZoom are still missing. The zoom button's caption is therefore set to
    // 100% by hand below.
    DrawingCanvas1->Zoom(1.0);

    PushButton1 = new QPushButton(QStringLiteral("CROP"), c);
    place(PushButton1, "PushButton1", QRect(-92, 116, 80, 20), none);
    keepOutOfReach(PushButton1);
    connect(PushButton1, &QPushButton::clicked, this, &WNDDrawWindow::PushButton1_Action);

    leftRuler = new RulerCanvas(c);
    // Top and bottom locks stretch the height; with neither side locked, x and width stay as they
    // are.
    place(leftRuler, "leftRuler", QRect(203, 38, 16, 519), T | B);
    topRuler = new RulerCanvas(c);
    place(topRuler, "topRuler", QRect(219, 23, 600, 16), L | R);
    leftRuler->installEventFilter(this);
    topRuler->installEventFilter(this);

    BBZoom1 = new QPushButton(QStringLiteral("100%"), c);
    place(BBZoom1, "BBZoom1", QRect(681, 607, 60, 16), R | B);
    keepOutOfReach(BBZoom1);
    BBZoom1_Open();

    BBZoom = new CNVZoomButton(c);
    BBZoom->setCaption(QStringLiteral("100%"));
    // Fills the gap between the horizontal bar and the vertical one, 759 + 60 = 819, and moves
    // with the bottom right corner.
    place(BBZoom, "BBZoom", QRect(759, 557, 60, 16), R | B);
    connect(BBZoom, &CNVZoomButton::MouseDown, this, &WNDDrawWindow::BBZoom_MouseDown);

    // The window's own tool bar above the content area, where View > Show Toolbar finds it.
    MainToolbar1 = new MainToolbar(this);
    addToolBar(Qt::TopToolBarArea, MainToolbar1);
    // Opened comes once, just before the bar is first shown, so it has to be connected while the
    // window is being built.
    connect(MainToolbar1, &MainToolbar::Opened, this, &WNDDrawWindow::MainToolbar1_Open);
    connect(MainToolbar1, &MainToolbar::Action, this, &WNDDrawWindow::MainToolbar1_Action);

    connect(GradientCanvas1, &GradientCanvas::Opened, this, &WNDDrawWindow::GradientCanvas1_Open);
    connect(GradientCanvas1, &GradientCanvas::ButtonAction, this, &WNDDrawWindow::GradientCanvas1_ButtonAction);
    connect(VScroll, &QScrollBar::valueChanged, this, &WNDDrawWindow::VScroll_ValueChanged);
    connect(HScroll, &QScrollBar::valueChanged, this, &WNDDrawWindow::HScroll_ValueChanged);
}

void WNDDrawWindow::connectCanvas()
{
    DrawingCanvas* c = DrawingCanvas1;
    connect(c, &DrawingCanvas::AdjustBars, this, &WNDDrawWindow::DrawingCanvas1_AdjustBars);
    connect(c, &DrawingCanvas::ShapeAdded, this, &WNDDrawWindow::DrawingCanvas1_ShapeAdded);
    connect(c, &DrawingCanvas::Cleared, this, &WNDDrawWindow::DrawingCanvas1_Cleared);
    connect(c, &DrawingCanvas::SelectionChanged, this, &WNDDrawWindow::DrawingCanvas1_SelectionChanged);
    connect(c, &DrawingCanvas::ShapeUpdated, this, &WNDDrawWindow::DrawingCanvas1_ShapeUpdated);
    connect(c, &DrawingCanvas::ShapeRemoved, this, &WNDDrawWindow::DrawingCanvas1_ShapeRemoved);
    connect(c, &DrawingCanvas::ShapeComplete, this, &WNDDrawWindow::DrawingCanvas1_ShapeComplete);
    connect(c, &DrawingCanvas::SetBarsToPos, this, &WNDDrawWindow::DrawingCanvas1_SetBarsToPos);
    connect(c, &DrawingCanvas::ShapeAdjusted, this, &WNDDrawWindow::DrawingCanvas1_ShapeAdjusted);
    connect(c, &DrawingCanvas::Modified, this, &WNDDrawWindow::DrawingCanvas1_Modified);
    connect(c, &DrawingCanvas::ZoomChanged, this, &WNDDrawWindow::DrawingCanvas1_ZoomChanged);
    connect(c, &DrawingCanvas::ShapeRenamed, this, &WNDDrawWindow::DrawingCanvas1_ShapeRenamed);
    // The wheel is the framework's event of the canvas control, not one the canvas declares.
    c->installEventFilter(this);
}

// Applies a change of size to every placed control, each direction on its own. Locks on both
// opposite edges stretch the control, a lock on the right or bottom alone moves it, and otherwise
// it stays. Growing by 100 by 50 makes the canvas 700 by 568, moves VScroll from x 819 to 919 with
// its height going from 535 to 585, and leaves the shape list's width at 203.
void WNDDrawWindow::applyEdgeLocks(int dw, int dh)
{
    for (const Locked& locked : mLocks) {
        QRect r = locked.control->geometry();
        const Qt::Edges e = locked.edges;
        if (e.testFlag(Qt::LeftEdge) && e.testFlag(Qt::RightEdge))
            r.setWidth(r.width() + dw);
        else if (e.testFlag(Qt::RightEdge))
            r.moveLeft(r.left() + dw);
        if (e.testFlag(Qt::TopEdge) && e.testFlag(Qt::BottomEdge))
            r.setHeight(r.height() + dh);
        else if (e.testFlag(Qt::BottomEdge))
            r.moveTop(r.top() + dh);
        locked.control->setGeometry(r);
    }
}

// The event's old size is not used: Qt's first resize event can carry an invalid one of -1 by -1,
// which would shift the controls by a whole window.
void WNDDrawWindow::contentResized(const QSize&, const QSize& newSize)
{
    // The controls remember where they were put (the action bar's grip may have moved some), so each
    // change is applied as a difference from the size they were laid out for.
    const int dw = newSize.width() - mLaidOutSize.width();
    const int dh = newSize.height() - mLaidOutSize.height();
    mLaidOutSize = newSize;
    // The first event often reports the very size the controls were laid out for, and then there
    // is nothing to move.
    if (dw == 0 && dh == 0)
        return;
    // Has to come before Event_Resizing, which reads the new sizes of the rulers.
    applyEdgeLocks(dw, dh);
    // Every size step is a live-resize step here: the platform does not say when a drag ends.
    Event_Resizing();
}

// ---- Window events ----

void WNDDrawWindow::Open()
{
    // A RuntimeException in one step skips the steps after it and goes to Cascade with the name of
    // the place.
    try {
        CreateRulers();
        LSTShapes->setColumnType(0, 3);
        // The empty tag is that of BBTool[0], the button CreateControls checks, so the canvas and
        // the buttons start with the same tool.
        DrawingCanvas1->SelectTool(QString());
        DrawingCanvas1->UpdatePreferences();
    } catch (RuntimeException& error) {
        RuntimeExceptionPlus1::Cascade(error, QStringLiteral("WNDMain.Open"));
    }
}

void WNDDrawWindow::Activate()
{
    FloatingWindows& floating = Service<FloatingWindows>::get();
    if (floating.MediaBrowserVisible())
        floating.setMediaBrowserTarget(this);
    if (floating.InspectorOpen()) {
        // The owner is set before the shape is loaded, so the inspector already belongs to this
        // window when it receives one of its shapes.
        floating.SetOwner(this);
        floating.LoadShape(DrawingCanvas1->GetSelectedShape());
    }
}

// Takes this document away from the floating windows, so they do not go on working on a window
// that is no longer in front. The inspector's owner is not cleared here; Activate sets it.
void WNDDrawWindow::Deactivate()
{
    FloatingWindows& floating = Service<FloatingWindows>::get();
    if (floating.MediaBrowserVisible())
        floating.setMediaBrowserTarget(nullptr);
    if (floating.InspectorOpen())
        floating.LoadShape(nullptr);
}

void WNDDrawWindow::CommitPendingEdits()
{
    // A shape's name being typed in the list is the user's too.
    LSTShapes->CommitActiveCell();
    FloatingWindows& floating = Service<FloatingWindows>::get();
    if (floating.InspectorOpen())
        floating.FlushPendingEdit();
}

bool WNDDrawWindow::HasPendingEdits() const
{
    // Passing this window limits the question to an inspector edit that concerns this document.
    return LSTShapes->HasEditedCell() || Service<FloatingWindows>::get().HasPendingEdit(this);
}

void WNDDrawWindow::Event_Resizing()
{
    DrawingCanvas1->SetBars();
    // A size change can come before Open has called CreateRulers, so a control without a ruler is
    // skipped.
    if (topRuler->ruler())
        topRuler->ruler()->ChangeSize(topRuler->width(), topRuler->height());
    if (leftRuler->ruler())
        leftRuler->ruler()->ChangeSize(leftRuler->width(), leftRuler->height());
    // The controls copy their ruler's picture at their next paint.
    topRuler->Redraw();
    leftRuler->Redraw();
}

void WNDDrawWindow::Event_Resized()
{
    DrawingCanvas1->SetBars();
}

bool WNDDrawWindow::Event_KeyDown(const QString& key)
{
    DrawingCanvas1->MoveShapeFromKey(key);
    return true;
}

void WNDDrawWindow::Event_MouseMove(int32_t x, int32_t y)
{
    // Turns content coordinates into each ruler's own: a pointer at 300, 100 in the first layout
    // is 300 - 219 = 81 on the top ruler and 100 - 38 = 62 on the left one. The other coordinate
    // means nothing to a ruler and is passed as 0.
    topRuler->MousePosition(x - topRuler->x(), 0);
    leftRuler->MousePosition(0, y - leftRuler->y());
}

void WNDDrawWindow::Close() { }

void WNDDrawWindow::CloseMediaBrowser()
{
    FloatingWindows& floating = Service<FloatingWindows>::get();
    if (floating.MediaBrowserVisible())
        floating.closeMediaBrowser();
}

void WNDDrawWindow::keyPressEvent(QKeyEvent* event)
{
    // The canvas passes on every key; what reaches the window is always consumed.
    const QString key = KeyText::fromEvent(*event);
    if (!key.isEmpty())
        Event_KeyDown(key);
    // Accepting stops Qt from offering the key to a parent, even when its text was empty and
    // Event_KeyDown was not called.
    event->accept();
}

// Sees the events of the canvas and the two rulers before they do. True keeps an event from its
// control; whatever is not handled here goes on to the base class's filter.
bool WNDDrawWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DrawingCanvas1 && event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // Ctrl with the wheel zooms, one step a notch (120 angle units); a fine wheel adds up to notches.
            mZoomWheel += wheel->angleDelta().y();
            // The remainder stays for the next event: three turns of 50 units add up to 150, which
            // gives one ZoomIn and leaves 30. Turning back first uses up that remainder.
            for (; mZoomWheel >= 120; mZoomWheel -= 120)
                DrawingCanvas1->ZoomIn();
            for (; mZoomWheel <= -120; mZoomWheel += 120)
                DrawingCanvas1->ZoomOut();
            return true;
        }
        // Plain scrolling drops a part-turned notch, so it cannot count towards a later zoom.
        mZoomWheel = 0;
        const QPoint at = wheel->position().toPoint();
        // One unit is one zoomed pixel: a notch is 120 angle units, the platform's 15 degrees.
        const QPoint delta = wheel->pixelDelta().isNull() ? -wheel->angleDelta() / 8 : -wheel->pixelDelta();
        // The sign is reversed because a turn away from the user is positive in Qt but scrolls
        // towards the top: one notch of 120 becomes -120 / 8 = -15. A device that reports pixels
        // has them used directly.
        DrawingCanvas1_MouseWheel(at.x(), at.y(), delta.x(), delta.y());
        return true;
    }
    auto* ruler = qobject_cast<RulerCanvas*>(watched);
    // The cast gives null for other watched objects, the canvas included, and they fall through to
    // the base class.
    if (ruler && (ruler == topRuler || ruler == leftRuler)) {
        const bool top = ruler == topRuler;
        if (event->type() == QEvent::MouseButtonPress) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            // The handler's answer decides whether the ruler still gets the press itself.
            return top ? topRuler_MouseDown(at.x(), at.y()) : leftRuler_MouseDown(at.x(), at.y());
        }
        if (event->type() == QEvent::MouseMove && static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton) {
            // Qt keeps sending moves to the control where the button went down, so during a drag
            // the position can be negative or beyond the ruler's size.
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            if (top)
                topRuler_MouseDrag(at.x(), at.y());
            else
                leftRuler_MouseDrag(at.x(), at.y());
            return true;
        }
    }
    return UndoWindow::eventFilter(watched, event);
}
