// Writing a map back into the page it was read from, on the page's bytes.
#include "mapio/PageSaveBack.h"

#include "core/HtmlText.h"
#include "mapio/HTMLPage.h"
#include "mapio/HTMLParse.h"
#include "mapio/MarkupScan.h"

#include <QSet>
#include <algorithm>

namespace PageSaveBack {

namespace {

    using MarkupScan::Attribute;

    struct Edit {
        qsizetype start;
        qsizetype end;
        QByteArray bytes;
    };

    // The page in a form the scan can read byte by byte: its own bytes when its encoding is ASCII-based,
    // else its text as UTF-8 (turned back at the end).
    class Work {
    public:
        explicit Work(const QByteArray& page)
            : encoding(HTMLPage::encodingOf(page))
            , bytes(encoding.asciiBased ? page : HTMLPage::decode(page, encoding).toUtf8())
        {
            if (!encoding.asciiBased && (page.startsWith("\xff\xfe") || page.startsWith("\xfe\xff")))
                bom = page.left(2);
        }

        // New text as the work's bytes, with references for what the page's encoding cannot hold.
        QByteArray piece(const QString& text) const
        {
            const QByteArray own = HTMLPage::encode(text, encoding);
            return encoding.asciiBased ? own : HTMLPage::decode(own, encoding).toUtf8();
        }
        QString text(qsizetype start, qsizetype end) const
        {
            const QByteArray part = bytes.mid(start, end - start);
            return encoding.asciiBased ? HTMLPage::decode(part, encoding) : QString::fromUtf8(part);
        }
        QByteArray page(const QByteArray& result) const
        {
            return encoding.asciiBased ? result : bom + HTMLPage::encode(QString::fromUtf8(result), encoding);
        }

        const HTMLPage::Encoding encoding;
        const QByteArray bytes;
        // Dropped by the decoder, written again in front.
        QByteArray bom;
    };

    QByteArrayView view(const QByteArray& bytes)
    {
        return QByteArrayView(bytes);
    }

    // One area tag of the map: from its '<' to after its '>', and whether a comment holds it.
    struct AreaTag {
        qsizetype start = 0;
        qsizetype end = 0;
        bool inComment = false;
    };

    struct MapScan {
        qsizetype start = 0;
        qsizetype tagEnd = 0; // the start tag's '>'
        qsizetype close = -1; // the end tag's '<', -1 when the map is never closed
        qsizetype end = 0;
        QList<AreaTag> areas;
    };

    // The map and its area tags as the import reads them.
    std::optional<MapScan> scanMap(const QByteArray& bytes)
    {
        const QByteArrayView page = view(bytes);
        MapScan map;
        map.start = MarkupScan::findTag(page, 0, page.size(), "map");
        if (map.start < 0)
            return std::nullopt;
        map.tagEnd = MarkupScan::tagEnd(page, map.start);
        if (map.tagEnd < 0)
            return std::nullopt;
        map.close = MarkupScan::findTag(page, map.tagEnd + 1, page.size(), "map", true);
        const qsizetype bodyEnd = map.close < 0 ? page.size() : map.close;

        // The comments of the body, to tell which areas they hold.
        QList<std::pair<qsizetype, qsizetype>> comments;
        for (qsizetype i = map.tagEnd + 1; i < bodyEnd; ++i) {
            if (page[i] != '<')
                continue;
            if (MarkupScan::startsWithAt(page, i, "<!--")) {
                const qsizetype end = MarkupScan::skipNoTags(page, i);
                comments.append({ i, end });
                i = end - 1;
            } else if (const qsizetype skipped = MarkupScan::skipNoTags(page, i); skipped >= 0) {
                i = skipped - 1;
            } else if (i + 1 < bodyEnd && std::isalpha(static_cast<unsigned char>(page[i + 1]))) {
                const qsizetype close = MarkupScan::tagEnd(page, i);
                if (close < 0)
                    break;
                i = close;
            }
        }
        for (qsizetype pos = map.tagEnd + 1;;) {
            const qsizetype at = MarkupScan::findTag(page, pos, bodyEnd, "area", false, true);
            if (at < 0)
                break;
            const qsizetype close = MarkupScan::tagEnd(page, at);
            if (close < 0)
                break;
            const bool inComment = std::any_of(comments.cbegin(), comments.cend(),
                [at](const std::pair<qsizetype, qsizetype>& c) { return at > c.first && at < c.second; });
            map.areas.append({ at, close + 1, inComment });
            pos = close;
        }
        if (map.close >= 0) {
            const qsizetype closeEnd = MarkupScan::tagEnd(page, map.close);
            map.end = closeEnd < 0 ? page.size() : closeEnd + 1;
        } else {
            map.end = map.areas.isEmpty() ? map.tagEnd + 1 : map.areas.last().end;
        }
        return map;
    }

    // How the page writes its areas, taken from one of them (or the page's kind when it has none).
    struct Style {
        QByteArray lineEnd = "\n";
        QByteArray before; // what goes before each new area: a line end and the indentation, or spaces
        bool upper = false;
        char quote = '"'; // 0: unquoted where that is safe
        QByteArray close = ">";
        bool xhtml = false;
    };

    bool isXhtml(const QByteArray& bytes)
    {
        const QByteArrayView page = view(bytes);
        if (page.startsWith("<?xml"))
            return true;
        const qsizetype doctype = MarkupScan::indexOfAscii(page, 0, "<!doctype");
        if (doctype >= 0) {
            const qsizetype end = page.indexOf('>', doctype);
            if (end > 0 && MarkupScan::indexOfAscii(page.first(end), doctype, "xhtml") >= 0)
                return true;
        }
        const qsizetype html = MarkupScan::findTag(page, 0, page.size(), "html");
        const qsizetype htmlEnd = html < 0 ? -1 : MarkupScan::tagEnd(page, html);
        return htmlEnd > 0
            && MarkupScan::findAttribute(page, MarkupScan::attributesOf(page, html, htmlEnd), "xmlns") != nullptr;
    }

    // The quote the tag's first attribute with a value is written in (0 for none), else `otherwise`; an
    // XHTML page's values are always quoted.
    char quoteOf(const QList<Attribute>& attributes, char otherwise, bool xhtml)
    {
        const auto valued = std::find_if(
            attributes.cbegin(), attributes.cend(), [](const Attribute& a) { return a.valueStart >= 0; });
        const char quote = valued == attributes.cend() ? otherwise : static_cast<char>(valued->quote);
        return xhtml && quote == 0 ? '"' : quote;
    }

    qsizetype lineStartOf(const QByteArray& bytes, qsizetype at)
    {
        qsizetype i = at;
        while (i > 0 && bytes[i - 1] != '\n' && bytes[i - 1] != '\r')
            --i;
        return i;
    }

    bool onlySpaces(const QByteArray& bytes, qsizetype from, qsizetype to)
    {
        for (qsizetype i = from; i < to; ++i) {
            if (bytes[i] != ' ' && bytes[i] != '\t')
                return false;
        }
        return true;
    }

    Style styleOf(const QByteArray& bytes, const MapScan& map, const AreaTag* reference)
    {
        Style style;
        style.xhtml = isXhtml(bytes);
        style.close = style.xhtml ? " />" : ">";
        if (bytes.contains("\r\n"))
            style.lineEnd = "\r\n";
        else if (!bytes.contains('\n') && bytes.contains('\r'))
            style.lineEnd = "\r";
        if (!reference) {
            const qsizetype line = lineStartOf(bytes, map.start);
            const QByteArray indent = onlySpaces(bytes, line, map.start) ? bytes.mid(line, map.start - line) : "";
            style.before = style.lineEnd + indent + '\t';
            return style;
        }
        const qsizetype line = lineStartOf(bytes, reference->start);
        if (line > 0 && onlySpaces(bytes, line, reference->start)) {
            style.before = style.lineEnd + bytes.mid(line, reference->start - line);
        } else {
            qsizetype i = reference->start;
            while (i > 0 && (bytes[i - 1] == ' ' || bytes[i - 1] == '\t'))
                --i;
            style.before = bytes.mid(i, reference->start - i);
        }
        style.upper = bytes.mid(reference->start + 1, 4) == "AREA";
        style.quote = quoteOf(
            MarkupScan::attributesOf(view(bytes), reference->start, reference->end - 1), style.quote, style.xhtml);
        if (bytes[reference->end - 2] == '/') {
            qsizetype from = reference->end - 2;
            while (from > reference->start && (bytes[from - 1] == ' ' || bytes[from - 1] == '\t'))
                --from;
            style.close = bytes.mid(from, reference->end - from);
        }
        return style;
    }

    // An attribute value as written in the given quote; unquoted only where that reads back the same.
    QByteArray quoted(const Work& work, const QString& value, char quote)
    {
        QString text = HtmlText::encode(value);
        if (quote == '\'')
            text.replace(QLatin1Char('\''), QLatin1String("&#39;"));
        if (quote == 0) {
            const bool safe = !text.isEmpty() && std::none_of(text.cbegin(), text.cend(), [](QChar c) {
                return MarkupScan::isSpace(c.unicode()) || c == QLatin1Char('\'') || c == QLatin1Char('=')
                    || c == QLatin1Char('`') || c == QLatin1Char('/');
            });
            if (safe)
                return work.piece(text);
            quote = '"';
        }
        return quote + work.piece(text) + quote;
    }

    QByteArray attributeText(const Work& work, const Style& style, const char* name, const QString& value)
    {
        const QByteArray written = style.upper ? QByteArray(name).toUpper() : QByteArray(name);
        return ' ' + written + '=' + quoted(work, value, style.quote);
    }

    // The attributes of a new area, in the order the simple map writes them.
    QByteArray newArea(const Work& work, const Style& style, const AreaValues& values)
    {
        QByteArray element = style.upper ? "<AREA" : "<area";
        element += attributeText(work, style, "shape", values.shape);
        if (values.href.isEmpty())
            element += attributeText(work, style, "nohref", QStringLiteral("nohref"));
        else
            element += attributeText(work, style, "href", values.href);
        if (!values.coords.isEmpty())
            element += attributeText(work, style, "coords", values.coords);
        if (values.shape != QLatin1String("default"))
            element += attributeText(work, style, "alt", values.alt);
        if (!values.title.isEmpty())
            element += attributeText(work, style, "title", values.title);
        if (values.newWindow)
            element += attributeText(work, style, "target", QStringLiteral("_blank"));
        return element + style.close;
    }

    // Edits of one tag: its attributes' values set, added or removed in place.
    class TagEditor {
    public:
        TagEditor(const Work& work, const Style& style, qsizetype start, qsizetype end)
            : m_work(work)
            , m_style(style)
            , m_start(start)
            , m_end(end)
            , m_attributes(MarkupScan::attributesOf(view(work.bytes), start, end - 1))
        {
            // New attributes go after the last one, or after the element's name, before any "/".
            m_insertAt = start + 1;
            while (m_insertAt < end - 1 && !MarkupScan::isSpace(MarkupScan::unit(work.bytes[m_insertAt]))
                && work.bytes[m_insertAt] != '/')
                ++m_insertAt;
            for (const Attribute& attribute : m_attributes)
                m_insertAt = std::max(m_insertAt, attribute.valueStart >= 0 ? attribute.spanEnd : attribute.nameEnd);
            m_upper = work.bytes.mid(start + 1, 4) == "AREA" || work.bytes.mid(start + 1, 3) == "MAP";
            // Added values are quoted as the tag's own are.
            m_quote = quoteOf(m_attributes, style.quote, style.xhtml);
        }

        const Attribute* find(const char* name) const
        {
            return MarkupScan::findAttribute(view(m_work.bytes), m_attributes, name);
        }

        QString value(const char* name) const
        {
            const Attribute* attribute = find(name);
            return attribute ? m_work.text(attribute->valueStart, attribute->valueEnd) : QString();
        }

        void set(const char* name, const QString& value)
        {
            if (const Attribute* attribute = find(name); attribute && attribute->valueStart >= 0) {
                const char quote = static_cast<char>(attribute->quote);
                m_edits.append({ attribute->valueStart - (quote ? 1 : 0), attribute->valueEnd + (quote ? 1 : 0),
                    quoted(m_work, value, quote ? quote : (m_style.xhtml ? '"' : 0)) });
            } else if (attribute) {
                m_edits.append({ attribute->nameEnd, attribute->nameEnd, '=' + quoted(m_work, value, m_quote) });
            } else {
                Style style = m_style;
                style.upper = m_upper;
                style.quote = m_quote;
                m_edits.append({ m_insertAt, m_insertAt, attributeText(m_work, style, name, value) });
            }
        }

        void remove(const char* name)
        {
            if (const Attribute* attribute = find(name))
                m_edits.append({ attribute->spanStart, attribute->spanEnd, QByteArray() });
        }

        bool changed() const { return !m_edits.isEmpty(); }

        QByteArray text() const
        {
            QList<Edit> edits = m_edits;
            std::stable_sort(
                edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.start < b.start; });
            QByteArray result;
            qsizetype from = m_start;
            for (const Edit& edit : std::as_const(edits)) {
                if (edit.start < from)
                    continue;
                result.append(m_work.bytes.constData() + from, edit.start - from);
                result.append(edit.bytes);
                from = edit.end;
            }
            result.append(m_work.bytes.constData() + from, m_end - from);
            return result;
        }

        QList<Edit> edits() const { return m_edits; }

    private:
        const Work& m_work;
        const Style& m_style;
        qsizetype m_start;
        qsizetype m_end;
        QList<Attribute> m_attributes;
        QList<Edit> m_edits;
        qsizetype m_insertAt = 0;
        bool m_upper = false;
        char m_quote = '"';
    };

    // The area's tag with only the values that differ between `was` and `now` rewritten.
    QByteArray editedArea(
        const Work& work, const Style& style, const AreaTag& tag, const AreaValues& was, const AreaValues& now)
    {
        TagEditor editor(work, style, tag.start, tag.end);
        if (now.coords != was.coords)
            editor.set("coords", now.coords);
        if (now.href != was.href) {
            if (now.href.isEmpty()) {
                editor.remove("href");
            } else {
                editor.set("href", now.href);
                editor.remove("nohref");
            }
        }
        if (now.alt != was.alt)
            editor.set("alt", now.alt);
        if (now.title != was.title) {
            if (now.title.isEmpty())
                editor.remove("title");
            else
                editor.set("title", now.title);
        }
        if (now.newWindow != was.newWindow) {
            if (now.newWindow)
                editor.set("target", QStringLiteral("_blank"));
            else
                editor.remove("target");
        }
        if (now.shape != was.shape)
            editor.set("shape", now.shape);
        return editor.text();
    }

    // The range that removing the area takes: with its own line when it stands alone on it (from the line
    // end before it, so the line end after it closes the line before), else the tag alone.
    std::pair<qsizetype, qsizetype> removalOf(const QByteArray& bytes, const AreaTag& tag)
    {
        const qsizetype line = lineStartOf(bytes, tag.start);
        qsizetype after = tag.end;
        while (after < bytes.size() && (bytes[after] == ' ' || bytes[after] == '\t'))
            ++after;
        const bool lineEndsAfter = after >= bytes.size() || bytes[after] == '\n' || bytes[after] == '\r';
        if (!onlySpaces(bytes, line, tag.start) || !lineEndsAfter)
            return { tag.start, tag.end };
        if (line > 0) {
            qsizetype before = line - 1;
            if (before > 0 && bytes[before] == '\n' && bytes[before - 1] == '\r')
                --before;
            return { before, after };
        }
        qsizetype end = after;
        if (end < bytes.size() && bytes[end] == '\r')
            ++end;
        if (end < bytes.size() && bytes[end] == '\n')
            ++end;
        return { 0, end };
    }

    QString normalized(const QString& element)
    {
        return HTMLParse::WithSpacesForLineEnds(element);
    }

    // The area tags of the page's map matched to the origins: the one at the origin's place when its text is
    // the same, else the first other one with that text.
    class Matcher {
    public:
        explicit Matcher(const QList<QString>& elements)
            : m_elements(elements)
            , m_claimed(elements.size(), false)
        {
            for (qsizetype i = elements.size() - 1; i >= 0; --i)
                m_byText[elements[i]].prepend(i);
        }
        qsizetype match(const AreaOrigin& origin)
        {
            const QString element = normalized(origin.element);
            if (origin.tag >= 0 && origin.tag < m_elements.size() && !m_claimed[origin.tag]
                && m_elements[origin.tag] == element) {
                m_claimed[origin.tag] = true;
                return origin.tag;
            }
            QList<qsizetype>& same = m_byText[element];
            while (!same.isEmpty() && m_claimed[same.first()])
                same.removeFirst();
            if (same.isEmpty())
                return -1;
            m_claimed[same.first()] = true;
            return same.takeFirst();
        }

    private:
        const QList<QString>& m_elements;
        QList<bool> m_claimed;
        QHash<QString, QList<qsizetype>> m_byText;
    };

}

std::optional<MapPlace> findMap(const QByteArray& bytes)
{
    // A page in UTF-16 or the like is searched in its text (as UTF-8).
    const Work work(bytes);
    const QByteArray& page = work.bytes;
    const std::optional<MapScan> map = scanMap(page);
    if (!map)
        return std::nullopt;
    MapPlace place;
    place.start = map->start;
    place.end = map->end;
    place.name = MarkupScan::valueOf(page,
        MarkupScan::findAttribute(view(page), MarkupScan::attributesOf(view(page), map->start, map->tagEnd), "name"));
    return place;
}

std::optional<Saved> saveMap(
    const QByteArray& page, const MapOrigin& origin, const MapNow& now, const std::optional<NewPicture>& picture)
{
    const Work work(page);
    const QByteArray& bytes = work.bytes;
    const std::optional<MapScan> map = scanMap(bytes);
    if (!map)
        return std::nullopt;

    QList<QString> elements;
    for (const AreaTag& tag : map->areas)
        elements.append(normalized(work.text(tag.start, tag.end)));
    Matcher matcher(elements);

    // The origins in page order, so that each finds its own tag before a copy of it further on.
    QList<int32_t> ids = origin.areas.keys();
    std::sort(ids.begin(), ids.end(),
        [&origin](int32_t a, int32_t b) { return origin.areas.value(a).tag < origin.areas.value(b).tag; });
    QHash<int32_t, qsizetype> matched;
    for (int32_t id : std::as_const(ids)) {
        if (const qsizetype at = matcher.match(origin.areas.value(id)); at >= 0)
            matched.insert(id, at);
    }
    const qsizetype defaultAt = origin.defaultArea ? matcher.match(*origin.defaultArea) : -1;

    // New areas are written as the last area a browser reads is, and follow the last one that stays.
    const AreaTag* last = nullptr;
    for (const AreaTag& tag : map->areas) {
        if (!tag.inComment)
            last = &tag;
    }
    const Style style = styleOf(bytes, *map, last);

    QList<Edit> edits;
    // What each area tag of the written map stands for, in page order: a shape id, the default area, or
    // nothing the program read (kept as it is).
    enum : int32_t { kNone = -1, kDefault = -2 };
    QList<int32_t> tagsAfter(map->areas.size(), kNone);
    QList<bool> removed(map->areas.size(), false);

    // Shapes still there fill their areas' places in drawing order; a removed one's area goes.
    QList<qsizetype> places;
    QList<const MapArea*> kept;
    QList<const MapArea*> added;
    QSet<int32_t> present;
    for (const MapArea& area : now.areas) {
        present.insert(area.id);
        if (matched.contains(area.id)) {
            places.append(matched.value(area.id));
            kept.append(&area);
        } else if (!origin.areas.contains(area.id) || origin.areas.value(area.id).values != area.values) {
            added.append(&area);
        }
    }
    std::sort(places.begin(), places.end());
    for (qsizetype k = 0; k < kept.size(); ++k) {
        const MapArea& area = *kept[k];
        const AreaTag& own = map->areas[matched.value(area.id)];
        const AreaTag& slot = map->areas[places[k]];
        const QByteArray text = editedArea(work, style, own, origin.areas.value(area.id).values, area.values);
        tagsAfter[places[k]] = area.id;
        if (&own != &slot || text != bytes.mid(own.start, own.end - own.start))
            edits.append({ slot.start, slot.end, text });
    }
    for (auto it = matched.cbegin(); it != matched.cend(); ++it) {
        if (present.contains(it.key()))
            continue;
        const auto [start, end] = removalOf(bytes, map->areas[it.value()]);
        edits.append({ start, end, QByteArray() });
        removed[it.value()] = true;
    }

    // The default link: its area's href follows it, and the area goes with it or comes new.
    bool newDefault = false;
    if (defaultAt >= 0) {
        tagsAfter[defaultAt] = kDefault;
        if (now.defaultLink != origin.defaultLink) {
            if (now.defaultLink.isEmpty()) {
                const auto [start, end] = removalOf(bytes, map->areas[defaultAt]);
                edits.append({ start, end, QByteArray() });
                removed[defaultAt] = true;
            } else {
                TagEditor editor(work, style, map->areas[defaultAt].start, map->areas[defaultAt].end);
                editor.set("href", now.defaultLink);
                edits.append(editor.edits());
            }
        }
    } else {
        newDefault = !now.defaultLink.isEmpty() && now.defaultLink != origin.defaultLink;
    }

    QByteArray inserted;
    QList<int32_t> insertedTags;
    if (newDefault) {
        AreaValues values;
        values.shape = QStringLiteral("default");
        values.href = now.defaultLink;
        inserted += style.before + newArea(work, style, values);
        insertedTags.append(kDefault);
    }
    for (const MapArea* area : std::as_const(added)) {
        inserted += style.before + newArea(work, style, area->values);
        insertedTags.append(area->id);
    }
    const AreaTag* reference = nullptr;
    for (qsizetype i = 0; i < map->areas.size(); ++i) {
        if (!map->areas[i].inComment && !removed[i])
            reference = &map->areas[i];
    }
    qsizetype insertAfter = -1; // the area tag the new ones follow
    if (!inserted.isEmpty()) {
        if (reference) {
            insertAfter = reference - map->areas.constData();
            edits.append({ reference->end, reference->end, inserted });
        } else if (map->close >= 0) {
            // Before the line of the end tag when it stands alone there, else right before it.
            qsizetype at = map->close;
            const qsizetype line = lineStartOf(bytes, map->close);
            if (line > map->tagEnd + 1 && onlySpaces(bytes, line, map->close)) {
                at = line - 1;
                if (at > map->tagEnd + 1 && bytes[at] == '\n' && bytes[at - 1] == '\r')
                    --at;
            }
            edits.append({ at, at, inserted });
        } else {
            edits.append({ map->tagEnd + 1, map->tagEnd + 1, inserted });
        }
    }

    // The map's name, an id that was the same, and the img elements that use it.
    const QList<Attribute> mapAttributes = MarkupScan::attributesOf(view(bytes), map->start, map->tagEnd);
    const Attribute* nameAttribute = MarkupScan::findAttribute(view(bytes), mapAttributes, "name");
    const QString pageName
        = nameAttribute ? work.text(nameAttribute->valueStart, nameAttribute->valueEnd) : QStringLiteral("No Name");
    const bool renamed = now.name != origin.name && now.name != pageName;
    if (renamed) {
        TagEditor editor(work, style, map->start, map->tagEnd + 1);
        if (editor.value("id") == pageName && editor.find("id"))
            editor.set("id", now.name);
        editor.set("name", now.name);
        edits.append(editor.edits());
    }
    const QString oldUse = QLatin1Char('#') + pageName;
    const QByteArrayView all = view(bytes);
    for (qsizetype at = MarkupScan::findTag(all, 0, all.size(), "img"); at >= 0;
         at = MarkupScan::findTag(all, at + 1, all.size(), "img")) {
        const qsizetype tagEnd = MarkupScan::tagEnd(all, at);
        if (tagEnd < 0)
            break;
        TagEditor img(work, style, at, tagEnd + 1);
        if (img.value("usemap").compare(oldUse, Qt::CaseInsensitive) == 0 && (renamed || picture)) {
            if (renamed)
                img.set("usemap", QLatin1Char('#') + now.name);
            if (picture) {
                // The address is already written for HTML.
                if (const Attribute* src = img.find("src"); src && src->valueStart >= 0) {
                    const QByteArray text = work.piece(picture->src);
                    edits.append({ src->valueStart, src->valueEnd, src->quote ? text : '"' + text + '"' });
                }
                if (img.find("width") && img.find("width")->valueStart >= 0)
                    img.set("width", QString::number(picture->width));
                if (img.find("height") && img.find("height")->valueStart >= 0)
                    img.set("height", QString::number(picture->height));
            }
            edits.append(img.edits());
        }
        at = tagEnd;
    }

    // An insertion goes before a removal that starts at the same place.
    std::stable_sort(edits.begin(), edits.end(),
        [](const Edit& a, const Edit& b) { return a.start < b.start || (a.start == b.start && a.end < b.end); });
    QByteArray result;
    result.reserve(bytes.size() + inserted.size());
    qsizetype from = 0;
    for (const Edit& edit : std::as_const(edits)) {
        if (edit.start < from)
            continue;
        result.append(bytes.constData() + from, edit.start - from);
        result.append(edit.bytes);
        from = edit.end;
    }
    result.append(bytes.constData() + from, bytes.size() - from);

    // The origin of the written page: each area tag's place in it and its text.
    QList<int32_t> order;
    for (qsizetype i = 0; i < map->areas.size(); ++i) {
        if (!removed[i])
            order.append(tagsAfter[i]);
        if (i == insertAfter)
            order.append(insertedTags);
    }
    if (insertAfter < 0)
        order.append(insertedTags);
    Saved saved;
    saved.page = work.page(result);
    saved.origin.name = now.name;
    saved.origin.defaultLink = now.defaultLink;
    const std::optional<MapScan> written = scanMap(result);
    QHash<int32_t, AreaValues> values;
    for (const MapArea& area : now.areas)
        values.insert(area.id, area.values);
    for (qsizetype i = 0; written && i < order.size() && i < written->areas.size(); ++i) {
        AreaOrigin area;
        area.tag = i;
        const QByteArray tag = result.mid(written->areas[i].start, written->areas[i].end - written->areas[i].start);
        area.element
            = normalized(work.encoding.asciiBased ? HTMLPage::decode(tag, work.encoding) : QString::fromUtf8(tag));
        if (order[i] == kDefault) {
            area.values.shape = QStringLiteral("default");
            area.values.href = now.defaultLink;
            saved.origin.defaultArea = area;
        } else if (order[i] != kNone && values.contains(order[i])) {
            area.values = values.value(order[i]);
            saved.origin.areas.insert(order[i], area);
        }
    }
    // A shape whose area is no longer in the page and that the user left alone keeps what it came from.
    for (const MapArea& area : now.areas) {
        if (!saved.origin.areas.contains(area.id) && origin.areas.contains(area.id) && !matched.contains(area.id)
            && origin.areas.value(area.id).values == area.values)
            saved.origin.areas.insert(area.id, origin.areas.value(area.id));
    }
    return saved;
}

MapOrigin originOf(const QByteArray& page, const MapNow& now)
{
    MapOrigin origin;
    origin.name = now.name;
    origin.defaultLink = now.defaultLink;
    HTMLParse parsed;
    if (!parsed.ParseHTML(HTMLPage::decode(page)))
        return origin;
    for (qsizetype i = 0; i < parsed.Areas.size() && i < now.areas.size(); ++i) {
        origin.areas.insert(
            now.areas[i].id, AreaOrigin { parsed.Areas[i].tag, parsed.Areas[i].element, now.areas[i].values });
    }
    if (parsed.DefaultTag >= 0) {
        AreaValues values;
        values.shape = QStringLiteral("default");
        values.href = parsed.DefaultURL;
        origin.defaultArea = AreaOrigin { parsed.DefaultTag, parsed.DefaultTagText, values };
        origin.defaultLink = parsed.DefaultURL;
    }
    return origin;
}

}
