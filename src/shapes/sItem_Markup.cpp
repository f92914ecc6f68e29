// The area element of a simple image map, the same for every kind: the kinds supply its shape name and
// coordinates.
#include "shapes/sItem.h"

#include "core/HtmlText.h"

#include <algorithm>
#include <cstring>

// The user's texts go through the one HTML encoder so that a quote or bracket in them cannot end the
// attribute; everything else is written exactly as it always was.
QString sItem::GetShapeHTML() const
{
    QString html;
    appendShapeHTML(html);
    return html;
}

namespace {

template <qsizetype N> char16_t* put(char16_t* out, const char16_t (&text)[N])
{
    std::memcpy(out, text, (N - 1) * sizeof(char16_t));
    return out + N - 1;
}

char16_t* put(char16_t* out, QStringView text)
{
    // Not memcpy: the view of a null string has no data pointer at all.
    return std::copy_n(text.utf16(), text.size(), out);
}

}

// Written into room made at the end of html for the longest possible element and then cut to what was
// written: a map of many shapes calls this once per shape.
void sItem::appendShapeHTML(QString& html) const
{
    const QString shape = GetShapeTypeForHTML();
    const QString coords = GetPointsForHTML();
    const qsizetype at = html.size();
    const qsizetype room = 64 + shape.size() + coords.size()
        + HtmlText::kMaxGrowth * (outMyURL.size() + outAlt.size() + outTitle.size());
    // Grown by at least half each time, so a long map is copied only a few times.
    if (html.capacity() - at < room)
        html.reserve(std::max(at + room, html.capacity() + html.capacity() / 2));
    html.resize(at + room);
    char16_t* const first = reinterpret_cast<char16_t*>(html.data()) + at;
    char16_t* out = put(first, u"<area shape=\"");
    out = put(out, shape);
    if (outMyURL.isEmpty()) {
        out = put(out, u"\" nohref=\"nohref");
    } else {
        out = put(out, u"\" href=\"");
        out = HtmlText::writeEncoded(out, outMyURL);
    }
    out = put(out, u"\" coords=\"");
    out = put(out, coords);
    out = put(out, u"\" alt=\"");
    out = HtmlText::writeEncoded(out, outAlt);
    if (!outTitle.isEmpty()) {
        out = put(out, u"\" title=\"");
        out = HtmlText::writeEncoded(out, outTitle);
    }
    out = outOpenInNewWindow ? put(out, u"\" target=\"_blank\">") : put(out, u"\">");
    html.truncate(at + (out - first));
}
