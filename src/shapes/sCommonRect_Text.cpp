// The rectangle family's coordinate texts: the box in picture pixels for the area markup and the
// project file, and reading the project file's point text back at the current zoom.
#include "shapes/sCommonRect.h"

#include "framework/Numbers.h"
#include "shapes/CoordinateText.h"

sCommonRect::PictureBox sCommonRect::pictureBox() const
{
    // At zoom 1.0 the stored values are the picture pixels, and the last scaling gave them so.
    if (pZoom == 1.0)
        return { left, top, width, height };
    const auto picturePixels = [this](size_t field, int32_t value) {
        if (mZoomed.known && mZoomed.stored[field] == value)
            return mZoomed.picture[field];
        return Numbers::roundToInt32(double(value) / pZoom);
    };
    return { picturePixels(0, left), picturePixels(1, top), picturePixels(2, width), picturePixels(3, height) };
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
    changed();
    const std::array<double, 4> fields = coordinateFields(text);
    std::array<int32_t, 4> stored {};
    for (size_t i = 0; i < fields.size(); ++i)
        stored[i] = Numbers::toInt32(fields[i] * pZoom);
    left = stored[0];
    top = stored[1];
    width = stored[2];
    height = stored[3];
    // A fraction has no picture pixel of its own: it stands for the pixel its stored value gives back.
    std::array<int32_t, 4> picture {};
    for (size_t i = 0; i < fields.size(); ++i) {
        const int32_t whole = Numbers::toInt32(fields[i]);
        picture[i] = double(whole) == fields[i] ? whole : Numbers::roundToInt32(double(stored[i]) / pZoom);
    }
    rememberZoomed(picture);
}
