// The area element of a simple image map, the same for every kind: the kinds supply its shape name and
// coordinates.
#include "shapes/sItem.h"

#include "core/HtmlText.h"
#include "core/MarkupWriter.h"

#include <algorithm>

// The user's texts go through the one HTML encoder so that a quote or bracket in them cannot end the
// attribute; everything else is written exactly as it always was.
QString sItem::GetShapeHTML() const
{
    QString html;
    appendShapeHTML(html);
    return html;
}

namespace {

using MarkupWriter::lengthOf;
using MarkupWriter::put;

// The fixed texts of the element, one place for both their writing and the room they take.
constexpr char16_t kOpen[] = u"<area shape=\"";
constexpr char16_t kNoHref[] = u"\" nohref=\"nohref";
constexpr char16_t kHref[] = u"\" href=\"";
constexpr char16_t kCoords[] = u"\" coords=\"";
constexpr char16_t kAlt[] = u"\" alt=\"";
constexpr char16_t kTitle[] = u"\" title=\"";
constexpr char16_t kNewWindowEnd[] = u"\" target=\"_blank\">";
constexpr char16_t kEnd[] = u"\">";

// The longest element that the fixed texts allow: each optional text is counted at its longest choice.
constexpr qsizetype kFixedRoom = lengthOf(kOpen) + std::max(lengthOf(kNoHref), lengthOf(kHref)) + lengthOf(kCoords)
    + lengthOf(kAlt) + lengthOf(kTitle) + std::max(lengthOf(kNewWindowEnd), lengthOf(kEnd));

}

// Written into room made at the end of html for the longest possible element and then cut to what was
// written.
void sItem::appendShapeHTML(QString& html) const
{
    const qsizetype at = html.size();
    const qsizetype room = shapeHTMLRoom();
    // Grown by at least half each time, so a long text is copied only a few times.
    if (html.capacity() - at < room)
        html.reserve(std::max(at + room, html.capacity() + html.capacity() / 2));
    html.resize(at + room);
    char16_t* const first = reinterpret_cast<char16_t*>(html.data()) + at;
    html.truncate(at + (writeShapeHTML(first) - first));
}

qsizetype sItem::shapeHTMLRoom() const
{
    // Room for the page's bytes, which is also room enough for the characters.
    return kFixedRoom + MarkupWriter::viewRoom<char>(GetShapeTypeForHTML().size()) + pointsForHTMLRoom()
        + HtmlText::encodedRoom<char>(outMyURL.size() + outAlt.size() + outTitle.size());
}

namespace {

template <typename Char> Char* writeElement(const sItem& shape, Char* out)
{
    out = put(out, kOpen);
    out = put(out, shape.GetShapeTypeForHTML());
    if (shape.outMyURL.isEmpty()) {
        out = put(out, kNoHref);
    } else {
        out = put(out, kHref);
        out = HtmlText::writeEncoded(out, shape.outMyURL);
    }
    out = put(out, kCoords);
    out = shape.writePointsForHTML(out);
    out = put(out, kAlt);
    out = HtmlText::writeEncoded(out, shape.outAlt);
    if (!shape.outTitle.isEmpty()) {
        out = put(out, kTitle);
        out = HtmlText::writeEncoded(out, shape.outTitle);
    }
    return shape.outOpenInNewWindow ? put(out, kNewWindowEnd) : put(out, kEnd);
}

}

char16_t* sItem::writeShapeHTML(char16_t* out) const
{
    return writeElement(*this, out);
}

char* sItem::writeShapeHTML(char* out) const
{
    return writeElement(*this, out);
}
