// The ruler engine: set-up of mark sets and label styles, the drawing pass, the mark walk, the marks
// and the labels.
#include "controls/rulers/OrvelRuler.h"

#include "controls/rulers/FSRulerStyle.h"
#include "framework/Graphics.h"
#include "framework/Numbers.h"
#include "framework/Picture.h"
#include "framework/RuntimeException.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Positions far outside any picture are held here, so the pixel arithmetic around them cannot overflow;
// they draw nothing either way.
constexpr int32_t kFarPosition = 1 << 30;

}

OrvelRuler::~OrvelRuler() = default;

Graphics& OrvelRuler::context() const
{
    if (g == nullptr)
        throw NilObjectException(QStringLiteral("The ruler has no drawing context"));
    return *g;
}

QString OrvelRuler::numberText(double value)
{
    if (value == 0.0)
        return QStringLiteral("0"); // also for -0.0, which a negative multiplier gives at index 0
    if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < 1e15)
        return QString::number(value, 'f', 0);
    return QString::number(value, 'g', 7);
}

QString OrvelRuler::Version() const
{
    return QStringLiteral("2.0");
}

// ---- Set-up

void OrvelRuler::AdjustText(int32_t x, int32_t y)
{
    TextX = x;
    Texty = y;
}

void OrvelRuler::ChangeFont(const QString& font, int32_t size, bool bold, bool italic)
{
    Graphics& gc = context();
    gc.setItalic(italic);
    gc.setBold(bold);
    gc.setTextSize(size);
    gc.setTextFont(font);
}

void OrvelRuler::InitRuler(double unitLength)
{
    Major.clear();
    Minor.clear();
    this->unitLength = unitLength;
    if (picDepth == 0)
        picDepth = 32;
}

void OrvelRuler::SetMajor(double multiplier, int32_t width, int32_t skip, bool drawZero, const QColor& color)
{
    LineData set;
    set.multiplier = multiplier;
    set.width = width;
    set.skip = skip;
    set.drawZero = drawZero;
    set.lineColor = color;
    Major.push_back(set);
}

void OrvelRuler::SetMinor(double multiplier, int32_t width, int32_t skip, const QColor& color)
{
    LineData set;
    set.multiplier = multiplier;
    set.width = width;
    set.skip = skip;
    set.lineColor = color;
    Minor.push_back(set);
}

void OrvelRuler::SetText(double textMultiplier, bool repeat, const QString& suffix, const QColor& color)
{
    const Graphics& gc = context();
    if (Major.empty())
        throw NilObjectException(QStringLiteral("Labels need a major mark set to belong to"));
    TextData labels;
    labels.textMultiplier = textMultiplier;
    labels.repeat = repeat;
    labels.suffix = suffix;
    labels.textColor = color;
    labels.textFont = gc.TextFont();
    labels.textSize = gc.TextSize();
    labels.bold = gc.Bold();
    labels.italic = gc.Italic();
    Major.back().textInfo = labels;
}

// ---- The drawing pass

void OrvelRuler::DrawRuler()
{
    if (Major.empty() || scale == 0.0 || g == nullptr)
        return;

    // The finest spacing divides the minor sets. The first set's multiplier stands unless a later,
    // positive one is smaller, so a first multiplier of 0 stays and every minor set is left out.
    double finest = Major.front().multiplier;
    for (size_t i = 1; i < Major.size(); ++i) {
        if (Major[i].multiplier < finest && Major[i].multiplier > 0.0)
            finest = Major[i].multiplier;
    }
    const double unit = scale * unitLength;
    const int32_t origin0 = origin;

    // A step replaced by a subclass may set the ruler up anew; the pass draws the sets it began with.
    const std::vector<LineData> majors = Major;
    const std::vector<LineData> minors = Minor;
    const bool horizontal = isHorizontal();

    struct OriginRestore {
        OrvelRuler& ruler;
        int32_t value;
        ~OriginRestore() { ruler.origin = value; }
    } restore { *this, origin0 };

    for (const LineData& set : majors) {
        // A thick mark is centred on its place: the pen hangs right of (below) the line.
        origin = Numbers::toInt32(double(origin0) - double(set.width / 2));
        Graphics& gc = context();
        gc.setForeColor(set.lineColor);
        const double spacing = unit * set.multiplier;
        if (horizontal) {
            gc.setPenWidth(set.width);
            DrawHMarks(gc.Height(), set.drawZero, set.skip, spacing);
        } else {
            gc.setPenHeight(set.width);
            DrawVMarks(gc.Width(), set.drawZero, set.skip, spacing);
        }
        if (set.textInfo)
            DrawText(*set.textInfo, set.drawZero, set.skip, spacing);
    }

    origin = origin0;
    Graphics& gc = context();
    gc.setPenWidth(1);
    gc.setPenHeight(1);

    const double minorUnit = unit * finest;
    for (const LineData& set : minors) {
        context().setForeColor(set.lineColor);
        const double spacing = minorUnit / set.multiplier;
        if (horizontal)
            DrawHMarks(set.width, false, set.skip, spacing);
        else
            DrawVMarks(set.width, false, set.skip, spacing);
    }
}

void OrvelRuler::walkMarks(int32_t extent, bool drawZero, int32_t skip, double spacing,
    const std::function<void(int32_t index, int32_t position)>& visit) const
{
    // Only a positive, finite spacing ever reaches the end of the ruler.
    if (!(spacing > 0.0) || !std::isfinite(spacing))
        return;
    constexpr double lowest = std::numeric_limits<int32_t>::min();
    constexpr double highest = std::numeric_limits<int32_t>::max();
    const double first = std::trunc(-double(origin) / spacing);
    // Past the first index at or beyond the extent; one more for the rounding of the positions.
    const double last = std::ceil((double(extent) - double(origin)) / spacing) + 1.0;
    // Indices are 32-bit; a set that would need one outside that range is left out.
    if (!(first >= lowest && first <= highest && last <= highest))
        return;

    const int64_t period = std::llabs(int64_t(skip));
    for (int64_t k = int64_t(first); k <= int64_t(last); ++k) {
        const int64_t magnitude = std::llabs(k);
        const int64_t leftOut = period == 0 ? magnitude : magnitude % period;
        const double exact = double(origin) + double(k) * spacing;
        const int32_t position = Numbers::roundToInt32(std::clamp(exact, -double(kFarPosition), double(kFarPosition)));
        if (leftOut != 0 || (k == 0 && drawZero))
            visit(int32_t(k), position);
        if (position >= extent)
            break;
    }
}

// ---- Marks

void OrvelRuler::DrawHMarks(int32_t length, bool drawZero, int32_t skip, double spacing)
{
    Graphics& gc = context();
    const QColor color = gc.ForeColor();
    const int32_t top = side == 1 ? gc.Height() - length : 0;
    const int32_t bottom = top + length - 1;
    walkMarks(gc.Width(), drawZero, skip, spacing, [&](int32_t, int32_t x) {
        if (Draw3d) {
            gc.setForeColor(Color3d);
            gc.DrawLine(x + 1, top + 1, x + 1, bottom);
            gc.setForeColor(color);
        }
        gc.DrawLine(x, top, x, bottom);
    });
}

void OrvelRuler::DrawVMarks(int32_t length, bool drawZero, int32_t skip, double spacing)
{
    Graphics& gc = context();
    const QColor color = gc.ForeColor();
    const int32_t left = side == 4 ? gc.Width() - length : 0;
    const int32_t right = left + length - 1;
    walkMarks(gc.Height(), drawZero, skip, spacing, [&](int32_t, int32_t y) {
        if (Draw3d) {
            gc.setForeColor(Color3d);
            gc.DrawLine(left + 1, y - 1, right, y - 1);
            gc.setForeColor(color);
        }
        gc.DrawLine(left, y, right, y);
    });
}

// ---- Labels

void OrvelRuler::DrawText(const TextData& labels, bool drawZero, int32_t skip, double spacing)
{
    Graphics& gc = context();
    gc.setBold(labels.bold);
    gc.setItalic(labels.italic);
    gc.setTextFont(labels.textFont);
    gc.setTextSize(labels.textSize);
    gc.setForeColor(labels.textColor);

    const bool horizontal = isHorizontal();
    const int32_t extent = horizontal ? gc.Width() : gc.Height();
    walkMarks(extent, drawZero, skip, spacing, [&](int32_t k, int32_t p) {
        // With repeat the values count up again every `skip` marks, keeping the sign of the index.
        const int64_t step = (labels.repeat && skip != 0) ? int64_t(k) % int64_t(skip) : int64_t(k);
        const QString text = numberText(double(step) * labels.textMultiplier) + labels.suffix;
        if (!Style)
            throw NilObjectException(QStringLiteral("The ruler has no style to draw its labels"));
        if (Style->DrawText(context(), text, k, p, Numbers::toInt32(spacing), side))
            return;
        if (horizontal)
            DrawHText(text, k, p);
        else
            DrawVText(text, k, p);
    });
}

void OrvelRuler::DrawHText(const QString& text, int32_t, int32_t position)
{
    Graphics& gc = context();
    const std::shared_ptr<Picture> pic = StringToPic(text);
    const int32_t width = pic->Width();
    int32_t x = 0;
    switch (textlocation % 10) {
    case 1:
        x = position - width;
        break;
    case 2:
        x = Numbers::toInt32(double(position) - double(width) / 2.0 + 1.0);
        break;
    case 3:
        x = position + 2;
        break;
    default:
        break;
    }
    // Labels keep to the edge away from the marks.
    int32_t y = side == 3 ? gc.Height() - pic->Height() - 1 : 0;
    x += TextX;
    y += Texty;
    gc.DrawPicture(pic, x, y);
}

void OrvelRuler::DrawVText(const QString& text, int32_t, int32_t position)
{
    Graphics& gc = context();
    const std::shared_ptr<Picture> pic = StringToPic(text);
    // Codes below 10 turn the label to run along the ruler; from 10 up it stands upright.
    const bool turned = textlocation < 10;
    int32_t x = turned ? 0 : 2;
    int32_t y = 0;
    switch (textlocation % 10) {
    case 1:
        y = position - pic->Height() - 1;
        break;
    case 2:
        y = Numbers::toInt32(double(position) - double(pic->Height()) / 2.0);
        break;
    case 3:
        y = position + 1;
        break;
    default:
        break;
    }
    // A turned label is as wide across the ruler as the picture is high.
    const int32_t across = turned ? pic->Height() : pic->Width();
    if (side == 2)
        x = gc.Width() - across - 1;
    x += TextX;
    y += Texty;
    if (!turned) {
        gc.DrawPicture(pic, x, y);
        return;
    }

    // The turned label fills the box (x, y, picture height, picture width) and reads from bottom to
    // top: the label is rendered upright, as StringToPic renders it, and turned a quarter turn
    // counter-clockwise into the box, so its glyphs look exactly like those of upright labels. Only
    // the font name and size reach a turned label; it is plain black whatever the label style says.
    QImage upright(pic->Width(), pic->Height(), QImage::Format_RGB32);
    upright.fill(Qt::white);
    Graphics plain(upright);
    plain.setTextFont(gc.TextFont());
    plain.setTextSize(gc.TextSize());
    plain.DrawString(text, 1, plain.TextAscent());
    QImage box(upright.height(), upright.width(), QImage::Format_RGB32);
    {
        QPainter painter(&box);
        painter.translate(0, box.height());
        painter.rotate(-90.0);
        painter.drawImage(0, 0, upright);
    }
    const std::shared_ptr<Picture> turnedPic = Picture::fromImage(box);
    turnedPic->setWhiteIsTransparent(true);
    gc.DrawPicture(turnedPic, x, y);
}

std::shared_ptr<Picture> OrvelRuler::StringToPic(const QString& text)
{
    const Graphics& gc = context();
    const int32_t width = Numbers::toInt32(gc.StringWidth(text)) + 2;
    const int32_t height = gc.TextHeight();
    std::shared_ptr<Picture> pic = Picture::NewPicture(width, height, picDepth);
    if (!pic)
        throw OutOfMemoryException(QStringLiteral("No picture for the ruler label \"%1\"").arg(text));
    Graphics& pg = pic->Graphics();
    if (transparent) {
        pic->setWhiteIsTransparent(true);
        pg.setForeColor(Qt::white);
    } else {
        pg.setForeColor(backcolor);
    }
    pg.FillRect(0, 0, width, height);
    pg.setBold(gc.Bold());
    pg.setTextFont(gc.TextFont());
    pg.setTextSize(gc.TextSize());
    pg.setItalic(gc.Italic());
    pg.setForeColor(gc.ForeColor());
    pg.DrawString(text, 1, gc.TextAscent());
    return pic;
}

std::shared_ptr<Picture> OrvelRuler::RotatePic(const std::shared_ptr<Picture>& source)
{
    if (!source)
        throw NilObjectException(QStringLiteral("No picture to turn"));
    const QImage& from = source->image();
    const int w = from.width();
    QImage turned(from.height(), w, QImage::Format_RGB32);
    for (int y = 0; y < from.height(); ++y) {
        for (int x = 0; x < w; ++x)
            turned.setPixel(y, w - 1 - x, from.pixel(x, y));
    }
    std::shared_ptr<Picture> result = Picture::fromImage(turned);
    if (result && transparent)
        result->setWhiteIsTransparent(true);
    return result;
}
