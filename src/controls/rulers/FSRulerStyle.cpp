// The base ruler style: background gradient, marks and labels, selection band and border.
#include "controls/rulers/FSRulerStyle.h"

#include "controls/rulers/GraphicRuler.h"
#include "framework/Graphics.h"
#include "framework/Numbers.h"
#include "framework/Picture.h"
#include "framework/RuntimeException.h"

#include <QGuiApplication>
#include <QPalette>

FSRulerStyle::~FSRulerStyle() = default;

void FSRulerStyle::BuildRuler(GraphicRuler&) { }

bool FSRulerStyle::DrawText(Graphics&, const QString&, int32_t, int32_t, int32_t, int32_t)
{
    return false;
}

void FSRulerStyle::DrawRuler(GraphicRuler& ruler)
{
    if (ruler.g == nullptr)
        throw NilObjectException(QStringLiteral("The ruler has no drawing context"));
    Graphics& g = *ruler.g;

    if (ruler.Draw3d) {
        ruler.backcolor = QColor(200, 200, 200);
        ruler.Color3d = QGuiApplication::palette().color(QPalette::Light);
    } else {
        ruler.backcolor = QColor(255, 255, 255);
    }

    // Grey 220 at the labelled edge to 250 one step beyond the far edge. A ruler of no depth has no
    // gradient to draw (the formula would divide by zero).
    const int32_t width = g.Width();
    const int32_t height = g.Height();
    const bool horizontal = ruler.isHorizontal();
    const int32_t depth = horizontal ? height : width;
    if (depth > 0) {
        g.setPenWidth(1);
        g.setPenHeight(1);
        for (int32_t i = 0; i <= depth; ++i) {
            const double a = double(depth - i) / depth;
            const double b = double(i) / depth;
            const int grey = Numbers::toInt32(250.0 * b + 220.0 * a);
            g.setForeColor(QColor(grey, grey, grey));
            if (horizontal)
                g.DrawLine(-1, i, width, i);
            else
                g.DrawLine(i, 0, i, height);
        }
    }

    ruler.DrawRuler();

    if (ruler.selWidth > 0)
        DrawSelection(ruler, g);

    g.setForeColor(QColor(131, 131, 131));
    g.setPenHeight(1);
    g.setPenWidth(1);
    if (ruler.side == 1) {
        g.DrawLine(0, height - 1, width, height - 1);
        g.DrawLine(0, 0, 0, height);
    } else if (ruler.side == 4) {
        g.DrawLine(0, 0, width, 0);
        g.DrawLine(width - 1, 0, width - 1, height);
    }
}

void FSRulerStyle::DrawSelection(GraphicRuler& ruler, Graphics& g)
{
    const bool horizontal = ruler.isHorizontal();
    const int32_t bandWidth = horizontal ? ruler.selWidth : g.Width();
    const int32_t bandHeight = horizontal ? g.Height() : ruler.selWidth;
    const std::shared_ptr<Picture> band = Picture::NewPicture(bandWidth, bandHeight, ruler.picDepth);
    if (!band)
        return; // a band of no area, or too large to hold
    Graphics& bg = band->Graphics();
    bg.setForeColor(selColor);
    bg.FillRect(0, 0, bandWidth, bandHeight);
    ruler.backcolor = selColor;

    const int32_t d = Numbers::toInt32(double(ruler.selStart) - double(ruler.offset));

    // The band is drawn as a ruler of its own, with the zero point moved so that its marks fall where
    // the ruler's do.
    struct Restore {
        GraphicRuler& ruler;
        Graphics* g;
        int32_t origin;
        ~Restore()
        {
            ruler.g = g;
            ruler.origin = origin;
        }
    } restore { ruler, &g, ruler.origin };
    ruler.g = &bg;
    ruler.origin = Numbers::toInt32(double(ruler.origin) - double(d));
    ruler.DrawRuler();
    ruler.g = restore.g;
    ruler.origin = restore.origin;

    if (horizontal)
        g.DrawPicture(band, d, 0);
    else
        g.DrawPicture(band, 0, d);
}
