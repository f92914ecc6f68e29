// Measuring, pressing and drawing one item of the gradient bar.
#include "controls/GradientButton.h"

#include "controls/ControlFont.h"
#include "controls/GradientButtonModule.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// Measures and draws one bar item and keeps its State: 0 at rest, 1 rollover, 2 pressed. Caption,
// font and size fix the width, so a new font measures the caption again. Image picks the look from
// State, IsAquaButton and Disabled.
const QColor kDisabled(129, 133, 140);
const QColor kSeparator(132, 138, 148);
constexpr int kSliceHeight = 17;

void drawSlices(QPainter& g, const GradientButtonModule::Slices& slices, int x, int y, int width)
{
    g.drawImage(x, y, slices.left);
    // The middle slice repeats at every pixel: for x 0 and width 60, from 12 to 48, where the
    // right slice then goes on top.
    for (int at = x + 12; at <= x + width - 12; ++at)
        g.drawImage(at, y, slices.mid);
    g.drawImage(x + width - 12, y, slices.right);
}

void switchToBold(QPainter& g)
{
    QFont font = g.font();
    font.setBold(true);
    g.setFont(font);
}

}

GradientButton::GradientButton(const QString& caption)
{
    SetCaption(caption);
    TextColorNormal = QColor(77, 77, 77);
}

void GradientButton::SetCaption(const QString& caption)
{
    Caption = caption;
    CaptionWidth = ControlFont::textWidth(ControlFont::make(TextFont, TextSize), caption);
    // The 24 is the 12-pixel text inset on both sides, so a 40-pixel caption gives 64; a separator
    // gets none.
    ButtonWidth = caption == QLatin1String("-") ? CaptionWidth : CaptionWidth + 24;
}

// In state 2 the argument is ignored: either call returns a button that is not Sticky to 0, so a
// second press releases a Toggle button, which MouseUp leaves down.
void GradientButton::setPressed(bool pressed)
{
    if (State == 0) {
        State = pressed ? 2 : 0;
    } else if (State == 2) {
        if (!Sticky)
            State = 0;
    } else if (!pressed && !Sticky) {
        State = 0;
    }
}

void GradientButton::MouseUp()
{
    if (!Toggle && !Sticky)
        State = 0;
}

void GradientButton::SetTextSizeAndFont(int size, const QString& font)
{
    if (size == TextSize && font.compare(TextFont, Qt::CaseInsensitive) == 0)
        return;
    TextSize = size;
    TextFont = font;
    // Measures with the fields just set, so it must come last.
    SetCaption(Caption);
}

void GradientButton::drawPlain(QPainter& g, int x, int textY)
{
    switchToBold(g);
    if (!Disabled) {
        // A white copy one pixel lower, drawn first so the text covers it.
        g.setPen(Qt::white);
        g.drawText(x + 12, textY + 1, Caption);
    }
    g.setPen(Disabled ? kDisabled : TextColorNormal);
    g.drawText(x + 12, textY, Caption);
}

void GradientButton::Image(QPainter& g, int x)
{
    if (Caption.isEmpty())
        return;
    g.setFont(ControlFont::make(TextFont, TextSize, g.font().bold()));
    const int h = g.window().height();
    const QFontMetrics metrics(g.font());
    // drawText takes a baseline: with h 30, font height 16 and ascent 12, it is 7 + 12 = 19.
    const int textY = (h - metrics.height()) / 2 + metrics.ascent();
    const int pictureY = (h - kSliceHeight) / 2 + 1;

    if (Caption == QLatin1String("-")) {
        g.setPen(kSeparator);
        g.drawLine(x, 6, x, h - 6);
        return;
    }
    if (isText) {
        drawPlain(g, x, textY);
        return;
    }
    // Aqua buttons have no rollover look; state 1 draws them as at rest.
    if (State == 0 || (State == 1 && IsAquaButton)) {
        if (!IsAquaButton) {
            drawPlain(g, x, textY);
            return;
        }
        drawSlices(g, GradientButtonModule::aquaNormal(), x, pictureY, ButtonWidth);
        g.setPen(Qt::black);
        g.drawText(x + 12, textY, Caption);
    } else if (State == 1) {
        drawSlices(g, GradientButtonModule::rollover(), x, pictureY, ButtonWidth);
        switchToBold(g);
        g.setPen(Disabled ? kDisabled : Qt::white);
        g.drawText(x + 12, textY, Caption);
    } else if (State == 2) {
        if (IsAquaButton) {
            drawSlices(g, GradientButtonModule::aquaDown(), x, pictureY, ButtonWidth);
            g.setPen(Qt::black);
        } else {
            drawSlices(g, GradientButtonModule::pressed(), x, pictureY, ButtonWidth);
            switchToBold(g);
            g.setPen(Disabled ? kDisabled : Qt::white);
        }
        g.drawText(x + 12, textY, Caption);
    }
}
