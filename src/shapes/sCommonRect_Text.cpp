// The rectangle family's coordinate texts: the box in picture pixels for the area markup and the
// project file, and reading the project file's point text back at the current zoom.
#include "shapes/sCommonRect.h"

#include "framework/Numbers.h"
#include "shapes/CoordinateText.h"

sCommonRect::PictureBox sCommonRect::pictureBox() const
{
    // At zoom 1.0 the division and rounding give every value back as it is.
    if (pZoom == 1.0)
        return { left, top, width, height };
    const auto picturePixels = [this](int32_t value) { return Numbers::roundToInt32(double(value) / pZoom); };
    return { picturePixels(left), picturePixels(top), picturePixels(width), picturePixels(height) };
}

QString sCommonRect::GetPointsForXML() const
{
    const PictureBox box = pictureBox();
    return CoordinateText::join({ box.left, box.top, box.width, box.height });
}

std::array<double, 4> sCommonRect::coordinateFields(const QString& text)
{
    std::array<double, 4> numbers { 0.0, 0.0, 0.0, 0.0 };
    const QStringList fields = text.split(u',');
    for (qsizetype i = 0; i < fields.size() && i < qsizetype(numbers.size()); ++i)
        numbers[size_t(i)] = Numbers::leadingNumber(fields[i]);
    return numbers;
}

void sCommonRect::SetPoints(const QString& text)
{
    const auto [l, t, w, h] = coordinateFields(text);
    left = Numbers::toInt32(l * pZoom);
    top = Numbers::toInt32(t * pZoom);
    width = Numbers::toInt32(w * pZoom);
    height = Numbers::toInt32(h * pZoom);
}
