// Builds shapes of every kind from arbitrary bytes (geometry, zoom, link, alternate text, title and the
// new-window flag) and checks that each area element is well formed: it begins with "<area ", ends with
// ">", holds no other bracket, keeps its quotes balanced, reads the same when appended after others, and
// stays within the room it asks for, also as the page's bytes.
#include "core/MarkupWriter.h"
#include "shapes/sCircle.h"
#include "shapes/sFreehand.h"
#include "shapes/sLine.h"
#include "shapes/sOval.h"
#include "shapes/sPolygon.h"
#include "shapes/sRectangle.h"

#include <QLoggingCategory>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

class Bytes {
public:
    Bytes(const uint8_t* data, size_t size)
        : mData(data)
        , mSize(size)
    {
    }
    uint8_t byte() { return mAt < mSize ? mData[mAt++] : 0; }
    int32_t int32()
    {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | byte();
        return int32_t(value);
    }
    // A text of up to 255 UTF-16 units, any value, lone surrogates included.
    QString text()
    {
        const int length = byte();
        QString out;
        for (int i = 0; i < length && mAt < mSize; ++i)
            out += QChar(char16_t((byte() << 8) | byte()));
        return out;
    }

private:
    const uint8_t* mData;
    size_t mSize;
    size_t mAt = 0;
};

std::shared_ptr<sItem> shapeFrom(Bytes& in)
{
    const double zooms[] = { 1.0, 0.25, 0.5, 2.0, 3.0, 4.0, 1.75 };
    const uint8_t kind = in.byte() % 6;
    const double zoom = zooms[in.byte() % 7];
    std::shared_ptr<sItem> shape;
    if (kind < 3) {
        std::shared_ptr<sCommonRect> box;
        if (kind == 0)
            box = std::make_shared<sRectangle>();
        else if (kind == 1)
            box = std::make_shared<sOval>();
        else
            box = std::make_shared<sCircle>();
        box->SetZoom(zoom);
        box->SetLeft(in.int32());
        box->SetTop(in.int32());
        box->SetWidth(in.int32());
        box->SetHeight(in.int32());
        shape = box;
    } else if (kind == 3) {
        auto polygon = std::make_shared<sPolygon>();
        polygon->SetZoom(zoom);
        const int values = in.byte() % 24;
        for (int i = 0; i < values; ++i)
            polygon->Points.push_back(in.int32());
        shape = polygon;
    } else if (kind == 4) {
        shape = std::make_shared<sLine>();
    } else {
        shape = std::make_shared<sFreehand>();
    }
    shape->outMyURL = in.text();
    shape->outAlt = in.text();
    shape->outTitle = in.text();
    shape->outOpenInNewWindow = in.byte() & 1;
    return shape;
}

void requireWellFormed(const QString& element)
{
    require(element.startsWith(QLatin1String("<area ")));
    require(element.endsWith(QLatin1Char('>')));
    require(element.count(QLatin1Char('<')) == 1 && element.count(QLatin1Char('>')) == 1);
    require(element.count(QLatin1Char('"')) % 2 == 0);
}

// Written into exactly the room it asks for (the sanitizer catches a write past it), as characters and as
// the page's bytes; the bytes are the element's text in the page's encoding.
void requireWithinItsRoom(const sItem& shape, const QString& element)
{
    const size_t room = size_t(shape.shapeHTMLRoom());
    std::vector<char16_t> characters(room);
    require(QStringView(characters.data(), shape.writeShapeHTML(characters.data())) == element);
    std::vector<char> bytes(room);
    std::vector<char> expected(size_t(MarkupWriter::viewRoom<char>(element.size())));
    require(QByteArrayView(bytes.data(), shape.writeShapeHTML(bytes.data()))
        == QByteArrayView(expected.data(), MarkupWriter::put(expected.data(), element)));
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("plotweave.*.debug=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Bytes in(data, size);
    QString map = QStringLiteral("<map>");
    QStringList elements;
    for (int i = 0; i < 4 && (i == 0 || in.byte() & 1); ++i) {
        const std::shared_ptr<sItem> shape = shapeFrom(in);
        const QString element = shape->GetShapeHTML();
        requireWellFormed(element);
        requireWithinItsRoom(*shape, element);
        shape->appendShapeHTML(map);
        elements << element;
    }
    require(map == QStringLiteral("<map>") + elements.join(QString()));
    return 0;
}
