// The extended list box's painting: alternating rows, the selection gradient, the cell buttons, the
// drag-over frame and the option arrows, around the host's own paint events.
#include "controls/ControlFont.h"
#include "controls/listbox/MegaListbox.h"
#include "framework/Numbers.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPolygon>

namespace {

// Paints in two passes per cell, background and then text, and leaves the host room to paint in
// both. With UseGradient on, the background pass lays down the alternating colour, the selection
// gradient, the buttons, the host's painting and the drop frame, in that order; with it off, only
// the alternating colour, the option arrows and the host's painting remain. Positions are relative
// to the cell, whose size is read from the painter's window.
const QColor kInactiveStart(168, 168, 168);
const QColor kInactiveEnd(121, 121, 121);
const QColor kInactiveTop(145, 145, 145);
const QColor kPill(154, 171, 197);
const QColor kPillCaption(255, 255, 255);
const QColor kSelectedPill(255, 255, 255);
const QColor kSelectedPillCaption(136, 160, 198);
constexpr int kPillHeight = 16;

int blend(int end, int start, int i, int h)
{
    // Weighs the two ends by i: 0 gives start, h gives end, and halfway between 80 and 2 gives 41.
    // h must not be 0.
    return Numbers::toInt32(end * (double(i) / h) + start * (double(h - i) / h));
}

}

void MegaListbox::paintSelection(QPainter& g, int width)
{
    // The grey colours are used as soon as the window is inactive, the list disabled or the focus
    // elsewhere.
    const bool active = isActiveWindow() && isEnabled() && HasFocus;
    const QColor start = active ? SelectionGradientStart : kInactiveStart;
    const QColor end = active ? SelectionGradientEnd : kInactiveEnd;
    const QColor top = active ? SelectionGradientTop : kInactiveTop;
    const int h = GetRowHeight();
    // A row without height has no gradient to draw (and the blend would divide by zero).
    if (h <= 0)
        return;
    // Runs up to and including h, as only i = h reaches the pure end colour.
    for (int i = 0; i <= h; ++i) {
        g.setPen(QColor(blend(end.red(), start.red(), i, h), blend(end.green(), start.green(), i, h),
            blend(end.blue(), start.blue(), i, h)));
        g.drawLine(-1, i, width, i);
    }
    // Drawn last, since it covers the gradient's first line.
    g.setPen(top);
    g.drawLine(0, 0, width, 0);
}

void MegaListbox::paintButtons(QPainter& g, int row, int width)
{
    const bool selected = Selected(row);
    int offset = 0;
    for (const std::shared_ptr<cListButton>& button : mButs) {
        const QFont font = ControlFont::make(QStringLiteral("smallSystem"), 0, true);
        g.setFont(font);
        QString caption = button->Caption;
        // A button without a caption of its own asks the host row by row, so its text can differ
        // between rows. The answer *nobutton*, in any case, leaves the button out, and it then
        // takes up no space.
        if (caption.isEmpty())
            caption = GetButtonCaption ? GetButtonCaption(row) : QString();
        if (caption.compare(QLatin1String("*nobutton*"), Qt::CaseInsensitive) == 0)
            continue;
        const QFontMetricsF metrics(font);
        const double captionWidth = metrics.horizontalAdvance(caption);
        // The extra 16 pixels leave 8 on either side, the radius of the round ends; a caption 34
        // wide makes a pill of 50.
        const int w = Numbers::toInt32(captionWidth + 16);

        QImage pill(w, kPillHeight, QImage::Format_ARGB32_Premultiplied);
        pill.fill(Qt::transparent);
        {
            // The inner block ends this painter before the finished image is drawn through g.
            QPainter p(&pill);
            p.setPen(Qt::NoPen);
            p.setBrush(selected ? kSelectedPill : kPill);
            p.drawRoundedRect(QRect(0, 0, w, kPillHeight), kPillHeight / 2, kPillHeight / 2);
            p.setFont(font);
            p.setPen(selected ? kSelectedPillCaption : kPillCaption);
            const int x = Numbers::toInt32(w - captionWidth) / 2 + 1;
            // drawText expects the baseline, so the ascent is added to the centred top: height 14
            // and ascent 11 give 1 + 11 = 12.
            const int y = (kPillHeight - Numbers::toInt32(metrics.height())) / 2 + Numbers::toInt32(metrics.ascent());
            p.drawText(x, y, caption);
        }
        // Pills go from right to left with gaps of 5: at width 200, pills of 50 and 40 start at
        // 145 and 100.
        offset += 5 + w;
        g.drawImage(width - offset, (GetRowHeight() - kPillHeight) / 2, pill);
    }
}

bool MegaListbox::cellBackgroundPaintEvent(QPainter& g, int row, int column)
{
    const int width = g.window().width();
    const int height = g.window().height();
    Q_EMIT PreBackGroundPaint(g, row, column);
    if (UseAlternateRows)
        g.fillRect(0, 0, width, height, row % 2 == 0 ? EvenColor : OddColor);

    if (!UseGradient) {
        // The row check keeps the arrows out of the empty space below the last row.
        if (row < ListCount() && !NoAutoDrawOptionsMenu && hasOptions(column))
            DrawPopup(g, 0);
        return CellBackgroundPaint && CellBackgroundPaint(g, row, column);
    }

    if (Selected(row))
        paintSelection(g, width);
    if (column == ButtonColumn && row < ListCount())
        paintButtons(g, row, width);
    // The host paints over the gradient and buttons; answering true also skips the drop frame.
    if (CellBackgroundPaint && CellBackgroundPaint(g, row, column))
        return true;
    if (dragOverRow == row) {
        // The drop frame is a 3-pixel pen hanging inside the row's outline.
        QPen pen(Qt::black, 3);
        pen.setJoinStyle(Qt::MiterJoin);
        g.setPen(pen);
        g.setBrush(Qt::NoBrush);
        g.drawRoundedRect(QRectF(1.5, 1.5, width - 3 - 3, GetRowHeight() - 3), 5, 5);
        // Puts the pen back to one pixel, as the painter's state is not saved here.
        g.setPen(QPen(g.pen().color(), 1));
    }
    return true;
}

bool MegaListbox::cellTextPaintEvent(QPainter& g, int row, int column, int x, int y)
{
    // Set before the host's CellTextPaint, which can therefore still choose another colour.
    if (UseGradient)
        g.setPen(Selected(row) ? Qt::white : Qt::black);
    if (!NoAutoDrawOptionsMenu && hasOptions(column))
        DrawPopup(g, 0);
    return CellTextPaint && CellTextPaint(g, row, column, x, y);
}

void MegaListbox::DrawPopup(QPainter& g, int y)
{
    // Saved and restored so that the text drawn afterwards keeps its own pen and brush.
    g.save();
    // The arrows point away from the row's middle: at y 0 and height 20, m is 10, the upper one
    // spans 5 to 8 and the lower 12 to 15.
    const int m = Numbers::toInt32(y + GetRowHeight() / 2.0);
    const int w = g.window().width();
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::black);
    g.drawPolygon(QPolygon({ QPoint(w - 8, m - 2), QPoint(w - 4, m - 2), QPoint(w - 6, m - 5) }));
    g.drawPolygon(QPolygon({ QPoint(w - 8, m + 2), QPoint(w - 4, m + 2), QPoint(w - 6, m + 5) }));
    g.restore();
}
