// The oval kind.
#include "shapes/sOval.h"

#include "shapes/CoordinateText.h"

// InHandle is asked only for a point outside the ellipse, so a handle there can still be grabbed.
bool sOval::InBounds(int32_t x, int32_t y)
{
    return ellipseContains(x, y) || InHandle(x, y) > 0;
}

QString sOval::ShapeType() const
{
    return QStringLiteral("OVAL");
}

void sOval::DrawInto(Graphics& g, int32_t hpos, int32_t vpos, bool)
{
    drawEllipse(g, hpos, vpos, Transparency > 0.0f);
}

// Has to match the count of numbers in writeCoordinates, since the text is written straight into
// this room.
qsizetype sOval::pointsForHTMLRoom() const
{
    return CoordinateText::room(4);
}

// One body for both character widths, so the two outputs carry the same numbers.
template <typename Char> Char* sOval::writeCoordinates(Char* out) const
{
    const PictureBox box = pictureBox();
    return CoordinateText::write(out, { box.left, box.top, box.width, box.height });
}

char16_t* sOval::writePointsForHTML(char16_t* out) const
{
    return writeCoordinates(out);
}

char* sOval::writePointsForHTML(char* out) const
{
    return writeCoordinates(out);
}

std::shared_ptr<sItem> sOval::DetachedCopy() const
{
    return detachedCopyOf(*this);
}
