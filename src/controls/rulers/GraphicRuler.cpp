// The ruler kept in an off-screen picture: construction, zero point and scroll, redrawing, the marker.
#include "controls/rulers/GraphicRuler.h"

#include "controls/rulers/FSRulerStyle.h"
#include "core/LocalizedStrings.h"
#include "framework/Graphics.h"
#include "framework/Numbers.h"
#include "framework/Picture.h"
#include "framework/RuntimeException.h"
#include "framework/Seams.h"

#include <algorithm>

GraphicRuler::GraphicRuler(int32_t width, int32_t height, int32_t side)
{
    // Set before newPicture, which reads the depth; the default in start comes only after the
    // picture has been made.
    picDepth = 16;
    rulerPic = newPicture(width, height);
    start(rulerPic ? &rulerPic->Graphics() : nullptr, side);
}

GraphicRuler::GraphicRuler(Graphics& g, int32_t side)
{
    start(&g, side);
}

GraphicRuler::~GraphicRuler() = default;

void GraphicRuler::start(Graphics* context, int32_t side)
{
    this->side = side;
    g = context;
    scale = 1.0;
    if (picDepth == 0)
        picDepth = 16;
    // Comes last because the marker is measured from g and made with picDepth.
    dashPic = MakeDashPic();
}

std::shared_ptr<Picture> GraphicRuler::newPicture(int32_t width, int32_t height) const
{
    // A control squeezed to nothing still gets a picture of one pixel, so the ruler can always be set
    // up and drawn; copying it into the control clips it.
    return Picture::NewPicture(std::max(width, 1), std::max(height, 1), picDepth);
}

void GraphicRuler::BlitRuler(Graphics& g, int32_t x, int32_t y)
{
    if (!rulerPic)
        throw NilObjectException(QStringLiteral("The ruler has no picture"));
    g.DrawPicture(rulerPic, x, y);
}

void GraphicRuler::ChangeSize(int32_t width, int32_t height)
{
    if (rulerPic) {
        // Too large a size keeps the picture it had.
        if (std::shared_ptr<Picture> resized = newPicture(width, height)) {
            // The old picture may be freed here, and g points into it, so g has to move to the new
            // picture before Update draws.
            rulerPic = resized;
            g = &rulerPic->Graphics();
        }
    }
    Update();
}

void GraphicRuler::Reset(const std::shared_ptr<FSRulerStyle>& style, int32_t textlocation, double scale)
{
    if (style)
        Style = style;
    if (scale != 0.0)
        this->scale = scale;
    if (textlocation != 0)
        this->textlocation = textlocation;
    // SetText copies the context's current font into the labels, so the font has to be in place
    // before BuildRuler runs.
    ChangeFont(QStringLiteral("Geneva"), 9, false, false);
    if (!Style)
        throw NilObjectException(QStringLiteral("The ruler has no style"));
    // Needs the new scale already stored: FSPixels at scale 2.0 picks units of 100, which puts its
    // major marks 200 pixels apart.
    Style->BuildRuler(*this);
    // On refusal the picture keeps its old drawing, although the style, scale and mark sets have
    // already changed.
    if (SanityCheck())
        Update();
}

bool GraphicRuler::SanityCheck()
{
    if (Major.empty()) {
        Seams::dialogs().errorBox(LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "GraphicRuler.kNoMajorMarks"),
                                      QStringLiteral("No major marks at scale "))
            + numberText(scale));
        return false;
    }
    if (scale == 0.0) {
        Seams::dialogs().errorBox(LocalizedStrings::lookup(
            QT_TRANSLATE_NOOP("Plotweave", "GraphicRuler.kScaleIsZero"), QStringLiteral("scale is set to 0")));
        return false;
    }
    return true;
}

void GraphicRuler::Update()
{
    // This is the ruler pixel of mark 0. With position 50, scale 2 and offset 30 it is 50 * 2 - 30
    // = 70.
    origin = Numbers::toInt32(position * scale - double(offset));
    if (!Style)
        throw NilObjectException(QStringLiteral("The ruler has no style"));
    Style->DrawRuler(*this);
}

void GraphicRuler::Scroll(int32_t offset)
{
    // The position stays untouched, so raising the offset by 30 moves the zero point 30 pixels
    // towards the start of the ruler.
    this->offset = offset;
    Update();
}

void GraphicRuler::SetOrigin(double x)
{
    Place(offset, x);
    Update();
}

// Inverts the formula in Update: x 70 with offset 30 and scale 2 gives position 50, which Update
// turns back into 70. The scale in force at this call counts; a later change of scale keeps the
// position, not the pixel.
void GraphicRuler::Place(int32_t offset, double x)
{
    this->offset = offset;
    if (x == 0.0)
        position = 0.0;
    else if (scale != 0.0) // a ruler of scale 0 has no place for the point; it keeps the old one
        position = (x + double(offset)) / scale;
}

void GraphicRuler::Set3D(bool on)
{
    Draw3d = on;
    Update();
}

void GraphicRuler::Selection(int32_t start, int32_t width)
{
    selStart = start;
    selWidth = width;
    Update();
}

std::shared_ptr<Picture> GraphicRuler::MakeDashPic()
{
    const int32_t w = g ? g->Width() : 0;
    const int32_t h = g ? g->Height() : 0;
    const bool horizontal = isHorizontal();
    std::shared_ptr<Picture> dash
        = horizontal ? Picture::NewPicture(1, h, picDepth) : Picture::NewPicture(w, 1, picDepth);
    if (!dash)
        return nullptr; // a ruler of no depth has no marker
    Graphics& dg = dash->Graphics();
    dg.setForeColor(QColor(255, 0, 0));
    // Length 9 paints 0, 2, 4 and 6; length 10 paints 0 to 8 in twos and leaves 9 bare.
    const int32_t length = horizontal ? h : w;
    // The last pixel is never red, also when the length is even.
    for (int32_t i = 0; i <= length - 2; i += 2) {
        if (horizontal)
            dg.FillRect(0, i, 1, 1);
        else
            dg.FillRect(i, 0, 1, 1);
    }
    dash->setWhiteIsTransparent(true);
    return dash;
}

void GraphicRuler::UpdateMousePosition(Graphics& g, int32_t x, int32_t y, int32_t base)
{
    if (!rulerPic)
        throw NilObjectException(QStringLiteral("The ruler has no picture"));
    const int32_t w = rulerPic->Width();
    const int32_t h = rulerPic->Height();
    // Converts from g to picture coordinates: a marker at 120 with the picture starting at 20
    // covered column 100.
    const int32_t from = Numbers::toInt32(double(oldMouse) - double(base));
    if (isHorizontal()) {
        // The old strip is restored before the new marker is drawn; the other way round, an
        // unmoved pointer would lose its marker. Only the place along the axis is remembered, so y
        // must be the same from call to call, as x must on a vertical ruler.
        g.DrawPicture(rulerPic, oldMouse, y, 1, h, from, 0, 1, h);
        g.DrawPicture(dashPic, x, y);
        oldMouse = x;
    } else {
        g.DrawPicture(rulerPic, x, oldMouse, w, 1, 0, from, w, 1);
        g.DrawPicture(dashPic, x, y);
        oldMouse = y;
    }
}
