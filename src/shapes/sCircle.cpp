// The circle kind.
#include "shapes/sCircle.h"

#include "framework/Numbers.h"
#include "shapes/CoordinateText.h"

bool sCircle::InBounds(int32_t x, int32_t y)
{
    // InHandle is asked only when the point is outside the ellipse, so a hit inside it leaves
    // DraggingHandle as it was.
    return ellipseContains(x, y) || InHandle(x, y) > 0;
}

QString sCircle::ShapeType() const
{
    return QStringLiteral("CIRC");
}

QString sCircle::GetShapeTypeForHTML() const
{
    return QStringLiteral("circle");
}

void sCircle::DrawInto(Graphics& g, int32_t hpos, int32_t vpos, bool)
{
    drawEllipse(g, hpos, vpos, true);
}

qsizetype sCircle::pointsForHTMLRoom() const
{
    // Must match the three numbers writeCoordinates puts out.
    return CoordinateText::room(3);
}

template <typename Char> Char* sCircle::writeCoordinates(Char* out) const
{
    const PictureBox box = pictureBox();
    const int32_t radius = box.width / 2;
    // Summed in 64 bits, so a box near the Int32 limit cannot overflow; left 10 and width 101 give
    // radius 50 and centre 60.
    return CoordinateText::write(out, { int64_t(box.left) + radius, int64_t(box.top) + box.height / 2, radius });
}

char16_t* sCircle::writePointsForHTML(char16_t* out) const
{
    return writeCoordinates(out);
}

char* sCircle::writePointsForHTML(char* out) const
{
    return writeCoordinates(out);
}

void sCircle::SetPointsFromHTML(const QString& coords)
{
    changed();
    const auto [x, y, r, unused] = coordinateFields(coords);
    Q_UNUSED(unused);
    left = Numbers::toInt32(x - r);
    top = Numbers::toInt32(y - r);
    // An odd width does not survive being written and read: 101 goes out as radius 50 and returns
    // as 100.
    width = Numbers::toInt32(r * 2.0);
    height = width;
}

std::shared_ptr<sItem> sCircle::DetachedCopy() const
{
    return detachedCopyOf(*this);
}
