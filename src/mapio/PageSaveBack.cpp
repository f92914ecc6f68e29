// Writing a map back into the page it was read from, on the page's bytes.
#include "mapio/PageSaveBack.h"

#include "mapio/PageTemplate.h"

#include <QList>
#include <QStringDecoder>
#include <algorithm>
#include <cctype>

namespace PageSaveBack {

namespace {

    bool isSpace(char c)
    {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
    }

    // One attribute of a tag: its name in lower case and where its value lies (-1 when it has none).
    struct Attribute {
        QByteArray name;
        qsizetype valueStart = -1;
        qsizetype valueEnd = -1;
        bool quoted = false;
    };

    // The attributes of the tag from `start` ("<") to `end` (its ">", as the import takes the first one);
    // a later attribute of the same name stands for both, as the import reads them.
    QList<Attribute> attributesOf(const QByteArray& page, qsizetype start, qsizetype end)
    {
        QList<Attribute> attributes;
        qsizetype i = start + 1;
        while (i < end && !isSpace(page.at(i)) && page.at(i) != '/')
            ++i;
        while (i < end) {
            const char c = page.at(i);
            if (isSpace(c) || c == '/') {
                ++i;
                continue;
            }
            const qsizetype nameStart = i;
            while (i < end && !isSpace(page.at(i)) && page.at(i) != '=' && page.at(i) != '/')
                ++i;
            Attribute attribute;
            attribute.name = page.mid(nameStart, i - nameStart).toLower();
            while (i < end && isSpace(page.at(i)))
                ++i;
            if (i < end && page.at(i) == '=') {
                ++i;
                while (i < end && isSpace(page.at(i)))
                    ++i;
                if (i < end && (page.at(i) == '"' || page.at(i) == '\'')) {
                    const char quote = page.at(i);
                    attribute.quoted = true;
                    attribute.valueStart = i + 1;
                    const qsizetype close = page.indexOf(quote, i + 1);
                    attribute.valueEnd = close < 0 || close > end ? end : close;
                    i = attribute.valueEnd + 1;
                } else {
                    attribute.valueStart = i;
                    while (i < end && !isSpace(page.at(i)))
                        ++i;
                    attribute.valueEnd = i;
                }
            }
            attributes.erase(std::remove_if(attributes.begin(), attributes.end(),
                                 [&](const Attribute& earlier) { return earlier.name == attribute.name; }),
                attributes.end());
            attributes.append(attribute);
        }
        return attributes;
    }

    const Attribute* find(const QList<Attribute>& attributes, const char* name)
    {
        for (const Attribute& attribute : attributes)
            if (attribute.name == name)
                return &attribute;
        return nullptr;
    }

    QByteArray valueOf(const QByteArray& page, const Attribute* attribute)
    {
        if (!attribute || attribute->valueStart < 0)
            return QByteArray();
        return page.mid(attribute->valueStart, attribute->valueEnd - attribute->valueStart);
    }

    struct Edit {
        qsizetype start;
        qsizetype end;
        QByteArray bytes;
    };

    // The attribute's value replaced, quoted when it was not.
    void replaceValue(QList<Edit>& edits, const Attribute& attribute, const QByteArray& value)
    {
        if (attribute.quoted)
            edits.append({ attribute.valueStart, attribute.valueEnd, value });
        else
            edits.append({ attribute.valueStart, attribute.valueEnd, '"' + value + '"' });
    }

    // The charset a meta element declares ahead of the map, in lower case; "" when none does.
    QByteArray declaredCharset(const QByteArray& lower, qsizetype before)
    {
        static const QByteArray kCharset("charset");
        for (qsizetype at = lower.indexOf(kCharset); at >= 0 && at < before; at = lower.indexOf(kCharset, at + 1)) {
            qsizetype i = at + kCharset.size();
            while (i < lower.size() && isSpace(lower.at(i)))
                ++i;
            if (i >= lower.size() || lower.at(i) != '=')
                continue;
            ++i;
            while (i < lower.size() && (isSpace(lower.at(i)) || lower.at(i) == '"' || lower.at(i) == '\''))
                ++i;
            const qsizetype start = i;
            while (i < lower.size()
                && (std::isalnum(static_cast<unsigned char>(lower.at(i))) || lower.at(i) == '-' || lower.at(i) == '_'
                    || lower.at(i) == '.' || lower.at(i) == ':'))
                ++i;
            if (i > start)
                return lower.mid(start, i - start);
        }
        return QByteArray();
    }

}

Encoding encodingOf(const QByteArray& page)
{
    const QByteArray lower = page.toLower();
    const qsizetype map = lower.indexOf("<map");
    const QByteArray charset = declaredCharset(lower, map < 0 ? lower.size() : map);
    if (!charset.isEmpty()) {
        if (charset == "utf-8" || charset == "utf8")
            return Encoding::Utf8;
        // Browsers read all of these as windows-1252, which agrees with ISO-8859-1 outside 0x80-0x9F; the
        // encoder writes those as references.
        static const QList<QByteArray> kLatin1 { "iso-8859-1", "iso8859-1", "iso_8859-1", "latin1", "l1",
            "windows-1252", "cp1252", "x-cp1252", "us-ascii", "ascii" };
        return kLatin1.contains(charset) ? Encoding::Latin1 : Encoding::Ascii;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString decoded = utf8.decode(page);
    if (utf8.hasError())
        return Encoding::Latin1;
    const bool beyondAscii
        = std::any_of(page.cbegin(), page.cend(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return beyondAscii ? Encoding::Utf8 : Encoding::Ascii;
}

QByteArray encode(QStringView text, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return text.toUtf8();
    case Encoding::Latin1:
        return PageTemplate::encode(text);
    case Encoding::Ascii:
        break;
    }
    QByteArray bytes;
    bytes.reserve(text.size());
    for (char32_t c : text.toUcs4()) {
        if (c < 0x80)
            bytes.append(static_cast<char>(c));
        else
            bytes.append("&#" + QByteArray::number(c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) ? 0xFFFD : c) + ';');
    }
    return bytes;
}

std::optional<MapPlace> findMap(const QByteArray& page)
{
    // The same searches as the import's, on bytes: their texts are ASCII, which UTF-8 and the single-byte
    // encodings write alike.
    const QByteArray lower = page.toLower();
    const qsizetype start = lower.indexOf("<map");
    if (start < 0)
        return std::nullopt;
    const qsizetype tagEnd = lower.indexOf('>', start);
    if (tagEnd < 0)
        return std::nullopt;
    MapPlace place;
    place.start = start;
    place.name = valueOf(page, find(attributesOf(page, start, tagEnd), "name"));
    const qsizetype close = lower.indexOf("</map>", tagEnd + 1);
    if (close >= 0) {
        place.end = close + 6;
        return place;
    }
    place.end = tagEnd + 1;
    for (qsizetype at = lower.indexOf("<area", tagEnd + 1); at >= 0; at = lower.indexOf("<area", at + 1)) {
        const qsizetype areaEnd = lower.indexOf('>', at);
        if (areaEnd < 0)
            break;
        place.end = areaEnd + 1;
        at = areaEnd;
    }
    return place;
}

QString mapElementOf(const QString& markup)
{
    static const QLatin1String kClose("</map>");
    const qsizetype close = markup.indexOf(kClose);
    return close < 0 ? markup : markup.left(close + kClose.size());
}

std::optional<QByteArray> replaceMap(
    const QByteArray& page, const QString& mapElement, const std::optional<NewPicture>& picture)
{
    const std::optional<MapPlace> place = findMap(page);
    if (!place)
        return std::nullopt;
    const Encoding encoding = encodingOf(page);
    QString element = mapElement;
    if (page.contains("\r\n"))
        element.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QByteArray elementBytes = encode(element, encoding);

    QList<Edit> edits;
    edits.append({ place->start, place->end, elementBytes });

    const qsizetype elementTagEnd = elementBytes.indexOf('>');
    const QByteArray newName = valueOf(elementBytes, find(attributesOf(elementBytes, 0, elementTagEnd), "name"));
    const QByteArray oldUse = ('#' + place->name).toLower();
    const QByteArray newUse = '#' + newName;
    const QByteArray lower = page.toLower();
    for (qsizetype at = lower.indexOf("<img"); at >= 0; at = lower.indexOf("<img", at + 1)) {
        const qsizetype tagEnd = lower.indexOf('>', at);
        if (tagEnd < 0)
            break;
        if (at >= place->start && at < place->end)
            continue;
        const QList<Attribute> attributes = attributesOf(page, at, tagEnd);
        const Attribute* usemap = find(attributes, "usemap");
        if (!usemap || valueOf(page, usemap).toLower() != oldUse)
            continue;
        // Only a renamed map moves the reference; one written in other capitals stays as the page has it.
        if (newName != place->name)
            replaceValue(edits, *usemap, newUse);
        if (picture) {
            if (const Attribute* src = find(attributes, "src"); src && src->valueStart >= 0)
                replaceValue(edits, *src, encode(picture->src, encoding));
            if (const Attribute* width = find(attributes, "width"); width && width->valueStart >= 0)
                replaceValue(edits, *width, QByteArray::number(picture->width));
            if (const Attribute* height = find(attributes, "height"); height && height->valueStart >= 0)
                replaceValue(edits, *height, QByteArray::number(picture->height));
        }
        at = tagEnd;
    }

    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.start < b.start; });
    QByteArray result;
    result.reserve(page.size() + elementBytes.size());
    qsizetype from = 0;
    for (const Edit& edit : std::as_const(edits)) {
        if (edit.start < from)
            continue;
        result.append(page.constData() + from, edit.start - from);
        result.append(edit.bytes);
        from = edit.end;
    }
    result.append(page.constData() + from, page.size() - from);
    return result;
}

}
