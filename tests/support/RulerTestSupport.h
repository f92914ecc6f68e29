// What the ruler tests share: an engine drawing into a picture of its own that records where it puts
// its labels, a graphic ruler that records its labels, and readers of pixel runs.
#pragma once

#include "controls/rulers/GraphicRuler.h"
#include "controls/rulers/OrvelRuler.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QRect>
#include <QSize>

// A ruler engine over a white picture. With `solidLabel` set, every label is a box of that size in
// kLabelColor, so where the engine puts a label shows exactly in the pixels.
class PictureRuler : public OrvelRuler {
public:
    static constexpr QRgb kLabelColor = 0xFF00C000;

    struct Placed {
        QString text;
        int32_t index;
        int32_t position;
    };

    PictureRuler(int width, int height, int rulerSide)
        : pic(Picture::NewPicture(width, height))
    {
        g = &pic->Graphics();
        side = rulerSide;
        scale = 1.0;
    }

    using OrvelRuler::walkMarks;

    void DrawHText(const QString& text, int32_t index, int32_t position) override
    {
        placed.append({ text, index, position });
        OrvelRuler::DrawHText(text, index, position);
    }
    void DrawVText(const QString& text, int32_t index, int32_t position) override
    {
        placed.append({ text, index, position });
        OrvelRuler::DrawVText(text, index, position);
    }
    std::shared_ptr<Picture> StringToPic(const QString& text) override
    {
        if (solidLabel.isEmpty())
            return OrvelRuler::StringToPic(text);
        auto box = Picture::NewPicture(solidLabel.width(), solidLabel.height());
        box->Graphics().setForeColor(QColor::fromRgb(kLabelColor));
        box->Graphics().FillRect(0, 0, solidLabel.width(), solidLabel.height());
        return box;
    }

    // The (index, position) pairs the mark walk visits.
    QList<QPair<int, int>> walk(int extent, bool drawZero, int skip, double spacing) const
    {
        QList<QPair<int, int>> visited;
        walkMarks(extent, drawZero, skip, spacing, [&](int32_t k, int32_t p) { visited.append({ k, p }); });
        return visited;
    }

    QStringList texts() const
    {
        QStringList list;
        for (const Placed& p : placed)
            list << p.text;
        return list;
    }

    QImage image() const { return pic->image(); }

    std::shared_ptr<Picture> pic;
    QList<Placed> placed;
    QSize solidLabel;
};

// A graphic ruler that records the labels of its last drawing pass on a horizontal ruler.
class RecordingRuler : public GraphicRuler {
public:
    using GraphicRuler::GraphicRuler;
    QStringList texts;
    QList<int> positions;
    void DrawRuler() override
    {
        texts.clear();
        positions.clear();
        GraphicRuler::DrawRuler();
    }
    void DrawHText(const QString& text, int32_t index, int32_t position) override
    {
        texts << text;
        positions << position;
        GraphicRuler::DrawHText(text, index, position);
    }
};

namespace RulerTest {

inline bool same(QRgb a, QRgb b)
{
    return (a & 0xFFFFFF) == (b & 0xFFFFFF);
}

// The columns of the row whose pixel has the colour.
inline QList<int> columnsOf(const QImage& image, int row, QRgb color)
{
    QList<int> found;
    for (int x = 0; x < image.width(); ++x) {
        if (same(image.pixel(x, row), color))
            found << x;
    }
    return found;
}

// The rows of the column whose pixel has the colour.
inline QList<int> rowsOf(const QImage& image, int column, QRgb color)
{
    QList<int> found;
    for (int y = 0; y < image.height(); ++y) {
        if (same(image.pixel(column, y), color))
            found << y;
    }
    return found;
}

// The smallest rectangle holding every pixel of the colour; empty when there is none.
inline QRect boxOf(const QImage& image, QRgb color)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (same(image.pixel(x, y), color))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The smallest rectangle holding every pixel that is not white.
inline QRect inkOf(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!same(image.pixel(x, y), 0xFFFFFF))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

inline QList<int> range(int from, int to, int step = 1)
{
    QList<int> values;
    for (int v = from; v <= to; v += step)
        values << v;
    return values;
}

}
