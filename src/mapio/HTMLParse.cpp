// The scanner of an HTML page's first image map.
#include "mapio/HTMLParse.h"

#include "framework/Logging.h"
#include "mapio/MarkupScan.h"

#include <QStringView>

namespace {

// Turns a zero-based index into a position counted from 1, which leaves 0 free for "not found": -1
// gives 0 and 0 gives 1.
int32_t toPosition(qsizetype index)
{
    return index < 0 ? 0 : static_cast<int32_t>(index + 1);
}

}

QString HTMLParse::WithSpacesForLineEnds(const QString& html)
{
    QString text = html;
    // data() detaches the copy from the caller's string, so writing here leaves html unchanged
    // while it is being read.
    QChar* out = text.data();
    const QChar* in = html.constData();
    const qsizetype n = html.size();
    qsizetype kept = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i].unicode();
        // CR LF becomes one space: "a\r\nb\tc" gives "a b c". The text gets shorter by one for
        // each such pair, so positions in it are not positions in the page.
        if (c == u'\r' && i + 1 < n && in[i + 1] == u'\n')
            ++i;
        out[kept++] = (c == u'\r' || c == u'\n' || c == u'\t') ? QChar(u' ') : in[i];
    }
    text.truncate(kept);
    return text;
}

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// The next occurrence of one character after a position that only moves forward. Remembering the last
// answer keeps a tag with many spaces and a far "=" linear instead of searching to the "=" from every space.
class NextAfter {
public:
    NextAfter(const QString& text, QChar c)
        : m_text(text)
        , m_char(c)
    {
    }
    qsizetype after(qsizetype i)
    {
        // Searches again only once the remembered hit lies at or before i. A result of -1 stays,
        // since positions only move forward and nothing can turn up later.
        if (m_found == kUnknown || (m_found >= 0 && m_found <= i))
            m_found = m_text.indexOf(m_char, i + 1);
        return m_found;
    }

private:
    static constexpr qsizetype kUnknown = -2;
    // A reference, so the text must outlive this object and stay unchanged while it is in use.
    const QString& m_text;
    QChar m_char;
    qsizetype m_found = kUnknown;
};

// Maps the kinds the page may write to "rect", "circle" or "poly"; "" for a kind no shape is made of.
QString areaKind(const QString& shape)
{
    const QString kind = shape.toLower();
    // "default" counts as a rectangle; without coordinates, addArea then takes it as the default
    // link.
    if (kind == QLatin1String("rect") || kind == QLatin1String("rectangle") || kind == QLatin1String("default"))
        return QStringLiteral("rect");
    if (kind == QLatin1String("circle") || kind == QLatin1String("circ"))
        return QStringLiteral("circle");
    if (kind == QLatin1String("poly") || kind == QLatin1String("polygon"))
        return QStringLiteral("poly");
    return QString();
}

}

int32_t HTMLParse::FindEither(int32_t start, const QString& text, const QString& a, const QString& b)
{
    const qsizetype from = start < 1 ? 0 : start - 1;
    if (from > text.size())
        return 0;
    // With " " and ">" in "<b>x y" from position 2, the space is at index 4, ">" is sought in
    // "<b>x" and found at index 2, and the result is 3.
    const qsizetype ia = text.indexOf(a, from);
    // b is searched for only before a's position, so the pair costs one pass.
    const qsizetype ib = ia < 0 ? text.indexOf(b, from) : QStringView(text).left(ia + b.size() - 1).indexOf(b, from);
    if (ib >= 0)
        return toPosition(ib);
    return toPosition(ia);
}

int32_t HTMLParse::FindCharInSet(int32_t start, const QString& text, const QString& set)
{
    for (qsizetype i = start < 1 ? 0 : start - 1; i < text.size(); ++i) {
        if (set.contains(text.at(i)))
            return toPosition(i);
    }
    return 0;
}

HTMLParse::Attributes HTMLParse::ParseTag(const QString& tag)
{
    Attributes dict;
    QString text = tag;
    // Closes up a space on either side of "=", so that alt = "x" reads as alt="x" and the loop
    // below sees name and value joined.
    text.replace(QLatin1String(" ="), QLatin1String("="));
    text.replace(QLatin1String("= "), QLatin1String("="));

    const qsizetype n = text.size();
    // The closing ">" never belongs to a value.
    const qsizetype valueEnd = text.endsWith(QLatin1Char('>')) ? n - 1 : n;
    // Names are stored case-folded, as DictVal looks them up. Empty names, which two spaces in a
    // row produce, are dropped.
    const auto store = [&dict](const QString& name, const QString& value) {
        if (!name.isEmpty())
            dict.insert(name.toCaseFolded(), value);
    };

    // Scanning starts where the element name ends.
    const int32_t nameEnd = FindEither(2, text, QStringLiteral(" "), QStringLiteral(">"));
    if (nameEnd == 0)
        return dict;
    // Both helpers rely on i never going back in the loop below.
    NextAfter nextEquals(text, QLatin1Char('='));
    NextAfter nextSpace(text, QLatin1Char(' '));

    // nameEnd counts from 1, so this is the index of the space or ">" itself: in "<area
    // shape=rect>" nameEnd is 6 and i starts at 5, on the space.
    qsizetype i = nameEnd - 1;
    while (i < n) {
        if (text.at(i) != QLatin1Char(' ')) {
            ++i;
            continue;
        }
        const qsizetype e = nextEquals.after(i);
        const qsizetype s = nextSpace.after(i);
        // A space before the next "=" means a name without a value. In '<area nohref href="x">' i
        // is 5, s is 12 and e is 17, so "nohref" is stored with "" and the scan goes on at 12.
        if (s >= 0 && e >= 0 && s < e) {
            store(text.mid(i + 1, s - i - 1), QString());
            i = s;
            continue;
        }
        if (e < 0)
            break;
        const QString name = text.mid(i + 1, e - i - 1).trimmed();
        const qsizetype v = e + 1;
        if (v >= valueEnd) {
            store(name, QString());
            break;
        }
        const QChar first = text.at(v);
        if (first == QLatin1Char('"') || first == QLatin1Char('\'')) {
            const qsizetype close = text.indexOf(first, v + 1);
            // A quote left open takes everything up to the closing ">" as the value.
            if (close < 0 || close >= valueEnd) {
                store(name, text.mid(v + 1, valueEnd - v - 1));
                break;
            }
            store(name, text.mid(v + 1, close - v - 1));
            // Continuing behind the closing quote keeps the space and "=" in a value like "a b=c"
            // from being read as another attribute.
            i = close + 1;
        } else if (isBlank(first)) {
            i = v + 1;
        } else {
            const qsizetype space = text.indexOf(QLatin1Char(' '), v);
            if (space < 0 || space >= valueEnd) {
                store(name, text.mid(v, valueEnd - v));
                break;
            }
            store(name, text.mid(v, space - v));
            // Stays on the space, because the next attribute is recognised by the space before it.
            i = space;
        }
    }
    return dict;
}

QString HTMLParse::DictVal(const Attributes& dict, const QString& key, const QString& def)
{
    // The default stands in for a missing attribute only; one written without a value gives "".
    return dict.value(key.toCaseFolded(), def);
}

// Fills the members without clearing them, so each page needs a fresh object; a second call would
// append to the Areas of the first.
bool HTMLParse::ParseHTML(const QString& html)
{
    const QString text = WithSpacesForLineEnds(html);
    const QStringView view(text);

    // The map a browser sees: none in a comment, a script or the like.
    const qsizetype mapStart = MarkupScan::findTag(view, 0, view.size(), "map");
    if (mapStart < 0)
        return false;
    // A map start tag that never closes is no map.
    const qsizetype mapTagEnd = MarkupScan::tagEnd(view, mapStart);
    if (mapTagEnd < 0)
        return false;
    MapName = DictVal(
        ParseTag(text.mid(mapStart, mapTagEnd - mapStart + 1)), QStringLiteral("name"), QStringLiteral("No Name"));

    // A map that is never closed runs to the end of the page.
    qsizetype bodyEnd = MarkupScan::findTag(view, mapTagEnd + 1, view.size(), "map", true);
    if (bodyEnd < 0)
        bodyEnd = text.size();
    // Areas in comments inside the map are read too.
    qsizetype tag = 0;
    // tag counts the areas addArea leaves out as well, because it is the place in the page: after
    // a rect with coordinates and an unknown shape, a circle is Areas[1] with tag 2.
    for (qsizetype pos = mapTagEnd + 1;; ++tag) {
        const qsizetype areaStart = MarkupScan::findTag(view, pos, bodyEnd, "area", false, true);
        if (areaStart < 0)
            break;
        const qsizetype areaEnd = MarkupScan::tagEnd(view, areaStart);
        if (areaEnd < 0)
            break;
        addArea(text.mid(areaStart, areaEnd - areaStart + 1), tag);
        pos = areaEnd;
    }

    const QString usemap = QLatin1Char('#') + MapName;
    // Starts from the top of the page again, as the picture may stand before or after its map. The
    // first img whose usemap matches wins.
    for (qsizetype pos = 0;;) {
        const qsizetype imgStart = MarkupScan::findTag(view, pos, view.size(), "img");
        if (imgStart < 0)
            break;
        const qsizetype imgEnd = MarkupScan::tagEnd(view, imgStart);
        if (imgEnd < 0)
            break;
        const Attributes img = ParseTag(text.mid(imgStart, imgEnd - imgStart + 1));
        if (DictVal(img, QStringLiteral("usemap"), QString()).compare(usemap, Qt::CaseInsensitive) == 0) {
            ImagePath = DictVal(img, QStringLiteral("src"), QString());
            ImageTag = img;
            break;
        }
        pos = imgEnd;
    }
    // The map alone decides; a page where no img uses it still succeeds.
    return true;
}

void HTMLParse::addArea(const QString& element, qsizetype index)
{
    const Attributes tag = ParseTag(element);
    // A missing shape means a rectangle, but an empty one is an unknown kind and the area is
    // skipped.
    const QString shape = DictVal(tag, QStringLiteral("shape"), QStringLiteral("rect"));
    const QString kind = areaKind(shape);
    if (kind.isEmpty()) {
        qCDebug(lcMapIO) << "area of unknown shape skipped:" << shape;
        return;
    }
    HTMLArea area;
    area.shape = kind;
    if (kind == QLatin1String("rect")) {
        area.coords = DictVal(tag, QStringLiteral("coords"), QString());
        // Such an area yields no shape: it returns before the append and sets the default link
        // instead. When several do so, the last one's link, place and tag remain.
        if (area.coords.isEmpty()) {
            DefaultURL = DictVal(tag, QStringLiteral("href"), QString());
            DefaultTag = index;
            DefaultTagText = element;
            return;
        }
    } else {
        area.coords = DictVal(tag, QStringLiteral("coords"), QStringLiteral("50,50,50,50"));
    }
    area.href = DictVal(tag, QStringLiteral("href"), QString());
    area.alt = DictVal(tag, QStringLiteral("alt"), QString());
    area.target = DictVal(tag, QStringLiteral("target"), QString());
    area.tag = index;
    area.element = element;
    Areas.append(area);
    // Kept equal to the size of Areas, so it has to follow the append.
    NumShapes = static_cast<int32_t>(Areas.size());
}
