// The scroll bars and rulers around the canvas: the bars' ranges from the canvas's extent, the bars as the
// one road by which scrolling reaches the canvas and the rulers, the rulers rebuilt for each zoom, guide
// drags out of the rulers, and the hidden crop button.
#include "docwindow/WNDDrawWindow.h"

#include "canvas/DrawingCanvas.h"
#include "controls/rulers/FSPixels.h"
#include "controls/rulers/GraphicRuler.h"
#include "controls/rulers/RulerCanvas.h"

#include <QDrag>
#include <QMimeData>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kTopSide = 1;
constexpr int32_t kLeftSide = 4;
constexpr int32_t kTextLocation = 3;

int truncated(double value)
{
    return int(std::trunc(value));
}

}

void WNDDrawWindow::DrawingCanvas1_AdjustBars(int32_t width, int32_t height)
{
    const double z = DrawingCanvas1->zoom();
    const double w = DrawingCanvas1->width();
    const double h = DrawingCanvas1->height();
    const int hMax = truncated(std::max(width * z - w, 0.0));
    const int vMax = truncated(std::max(height * z - h, 0.0));
    // Lowering a maximum below the value clamps the value, and the bar reports that as a value change,
    // which scrolls the canvas and the ruler once.
    VScroll->setMaximum(vMax);
    HScroll->setMaximum(hMax);
    HScroll->setPageStep(truncated(std::min(double(HScroll->maximum()), width / z)));
    VScroll->setPageStep(truncated(std::min(double(VScroll->maximum()), height / z)));
    HScroll->setSingleStep(truncated(std::max(HScroll->pageStep() / 100.0, 10.0)));
    VScroll->setSingleStep(truncated(std::max(VScroll->pageStep() / 100.0, 10.0)));
}

void WNDDrawWindow::DrawingCanvas1_SetBarsToPos()
{
    VScroll->setValue(DrawingCanvas1->vPos());
    HScroll->setValue(DrawingCanvas1->hPos());
}

void WNDDrawWindow::VScroll_ValueChanged()
{
    DrawingCanvas1->ScrollMe(HScroll->value(), VScroll->value());
    if (leftRuler->ruler())
        leftRuler->Scroll(VScroll->value());
}

void WNDDrawWindow::HScroll_ValueChanged()
{
    DrawingCanvas1->ScrollMe(HScroll->value(), VScroll->value());
    if (topRuler->ruler())
        topRuler->Scroll(HScroll->value());
}

void WNDDrawWindow::CreateRulers()
{
    topRuler->setRuler(std::make_shared<GraphicRuler>(topRuler->width(), topRuler->height(), kTopSide));
    leftRuler->setRuler(std::make_shared<GraphicRuler>(leftRuler->width(), leftRuler->height(), kLeftSide));
    const auto style = std::make_shared<FSPixels>();
    const double z = DrawingCanvas1->zoom();
    if (topRuler->ruler()->scale != z) {
        topRuler->ruler()->scale = z;
        leftRuler->ruler()->scale = z;
    }
    // Scrolled and given their zero points first, so that each is drawn once, by its style.
    leftRuler->ruler()->Place(VScroll->value(), DrawingCanvas1->y() - leftRuler->y() - 1);
    topRuler->ruler()->Place(HScroll->value(), DrawingCanvas1->x() - topRuler->x());
    topRuler->Reset(style, kTextLocation, 0.0);
    leftRuler->Reset(style, kTextLocation, 0.0);
}

bool WNDDrawWindow::topRuler_MouseDown(int32_t, int32_t)
{
    mGuideDragStarted = false;
    return true;
}

bool WNDDrawWindow::leftRuler_MouseDown(int32_t, int32_t)
{
    mGuideDragStarted = false;
    return true;
}

void WNDDrawWindow::topRuler_MouseDrag(int32_t x, int32_t y)
{
    startGuideDrag(topRuler, true, x, y);
}

void WNDDrawWindow::leftRuler_MouseDrag(int32_t x, int32_t y)
{
    startGuideDrag(leftRuler, false, x, y);
}

void WNDDrawWindow::startGuideDrag(RulerCanvas* ruler, bool horizontal, int32_t x, int32_t y)
{
    // The drag runs until the button comes up, so one press gives one drag.
    if (mGuideDragStarted)
        return;
    mGuideDragStarted = true;
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(DrawingCanvas::kGuideMimeType),
        horizontal ? QByteArrayLiteral("horizontal") : QByteArrayLiteral("verticle"));
    QDrag drag(ruler);
    drag.setMimeData(data);
    // The outline: a bar two pixels thick across the ruler at the pointer.
    const QSize bar = horizontal ? QSize(ruler->width(), 2) : QSize(2, ruler->height());
    QPixmap outline(bar);
    outline.fill(QColor(0, 0, 0, 128));
    drag.setPixmap(outline);
    drag.setHotSpot(horizontal ? QPoint(x, 0) : QPoint(0, y));
    const QPixmap cursor = QCursor(horizontal ? Qt::SplitVCursor : Qt::SplitHCursor).pixmap();
    if (!cursor.isNull())
        drag.setDragCursor(cursor, Qt::CopyAction);
    if (runGuideDrag)
        runGuideDrag(drag);
    else
        drag.exec(Qt::CopyAction);
}

void WNDDrawWindow::PushButton1_Action()
{
    DrawingCanvas1->ShowCropTool(true);
}
