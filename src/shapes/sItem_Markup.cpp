// The area element of a simple image map, the same for every kind: the kinds supply its shape name and
// coordinates.
#include "shapes/sItem.h"

#include "core/HtmlText.h"

namespace {

void appendAttribute(QString& html, QStringView name, QStringView value)
{
    html += u' ';
    html += name;
    html += u"=\"";
    html += value;
    html += u'"';
}

}

// The user's texts go through the one HTML encoder so that a quote or bracket in them cannot end the
// attribute; everything else is written exactly as it always was.
QString sItem::GetShapeHTML() const
{
    QString html = QStringLiteral("<area");
    appendAttribute(html, u"shape", GetShapeTypeForHTML());
    if (outMyURL.isEmpty())
        appendAttribute(html, u"nohref", u"nohref");
    else
        appendAttribute(html, u"href", HtmlText::encode(outMyURL));
    appendAttribute(html, u"coords", GetPointsForHTML());
    appendAttribute(html, u"alt", HtmlText::encode(outAlt));
    if (!outTitle.isEmpty())
        appendAttribute(html, u"title", HtmlText::encode(outTitle));
    if (outOpenInNewWindow)
        appendAttribute(html, u"target", u"_blank");
    html += u'>';
    return html;
}
