// The control that shows a GraphicRuler: the copy of the ruler it shows, the forwarded operations and
// the marker.
#include "controls/rulers/RulerCanvas.h"

#include "controls/rulers/GraphicRuler.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "framework/RuntimeException.h"
#include "framework/Seams.h"

#include <QPainter>
#include <QRegion>

// Paints from a private picture of the control's own size, which holds a copy of the ruler with
// the marker drawn over it. Painting, forwarded operations and marker moves all pass through
// shown(), which remakes or refreshes that copy when the size, the ruler's picture or its version
// has changed. A forwarded operation changes the ruler first and then calls blit(), so the copy is
// taken from the new state.
RulerCanvas::RulerCanvas(QWidget* parent)
    : DoubleBufferCanvas(parent)
{
}

RulerCanvas::~RulerCanvas() = default;

void RulerCanvas::setRuler(std::shared_ptr<GraphicRuler> ruler)
{
    // The old copy may stay: shown() sees that the new ruler's picture is another one and copies
    // again before the next paint.
    mRuler = std::move(ruler);
    update();
}

GraphicRuler& RulerCanvas::needRuler() const
{
    if (!mRuler)
        throw NilObjectException(QStringLiteral("The ruler control has no ruler"));
    return *mRuler;
}

Picture* RulerCanvas::shown()
{
    if (!mRuler || !mRuler->rulerPic)
        return nullptr;
    if (!mShown || mShown->Width() != width() || mShown->Height() != height()) {
        mShown = Picture::NewPicture(width(), height());
        // Forgetting the source makes the comparison below fail, so the blank new picture is
        // filled at once.
        mShownFrom.reset();
        if (!mShown)
            return nullptr;
    }
    // A new ruler, a ruler given a new size, or one redrawn by a call made on the ruler itself, has not
    // been copied here yet.
    if (mShownFrom.lock() != mRuler->rulerPic || mShownVersion != mRuler->rulerPic->version())
        copyRuler();
    return mShown.get();
}

void RulerCanvas::copyRuler()
{
    // Both callers have been through shown(), so the ruler, its picture and mShown exist here.
    mRuler->BlitRuler(mShown->Graphics(), 0, 0);
    mShownFrom = mRuler->rulerPic;
    mShownVersion = mRuler->rulerPic->version();
}

void RulerCanvas::Paint(QPainter& g)
{
    Picture* picture = shown();
    if (!picture)
        return;
    g.drawImage(0, 0, picture->image());
}

void RulerCanvas::blit()
{
    // shown() copies only after a change; the second copy is unconditional, so an old marker is
    // covered even if the ruler's picture stayed the same.
    if (shown()) {
        copyRuler();
        Redraw();
    }
}

void RulerCanvas::MousePosition(int32_t x, int32_t y)
{
    Picture* picture = shown();
    if (!picture)
        return;
    // Off the control's start hides the marker: -1 lies outside every picture.
    if (x <= 0)
        x = -1;
    if (y <= 0)
        y = -1;
    // Read before the update, because the line the marker leaves needs repainting too: a move from
    // 40 to 55 repaints columns 40 and 55.
    const int32_t before = mRuler->oldMouse;
    if (mRuler->isHorizontal()) {
        mRuler->UpdateMousePosition(picture->Graphics(), x, 0, 0);
        repaint(QRegion(before, 0, 1, height()) + QRegion(x, 0, 1, height()));
    } else {
        mRuler->UpdateMousePosition(picture->Graphics(), 0, y, 0);
        repaint(QRegion(0, before, width(), 1) + QRegion(0, y, width(), 1));
    }
}

void RulerCanvas::SetOrigin(int32_t x)
{
    needRuler().SetOrigin(double(x));
    blit();
}

void RulerCanvas::Scroll(int32_t offset)
{
    needRuler().Scroll(offset);
    blit();
}

void RulerCanvas::Reset(const std::shared_ptr<FSRulerStyle>& style, int32_t textlocation, double scale)
{
    needRuler().Reset(style, textlocation, scale);
    blit();
}

void RulerCanvas::Set3D(bool on)
{
    needRuler().Set3D(on);
    blit();
    markerToPointer();
}

void RulerCanvas::Transparent(bool on)
{
    GraphicRuler& ruler = needRuler();
    ruler.transparent = on;
    ruler.Update();
    blit();
    markerToPointer();
}

void RulerCanvas::markerToPointer()
{
    // blit() has just covered the marker. A pointer left of or above the control maps to a
    // negative coordinate, which MousePosition() turns into a hidden marker.
    const QPoint at = mapFromGlobal(Seams::input().pointerGlobalPos());
    MousePosition(at.x(), at.y());
}
