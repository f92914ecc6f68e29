// Finding tags in a page the way a browser's tokenizer meets them: comments, CDATA sections and the text of
// script, style, textarea, title and the other raw-text elements hold no tags, and a '>' inside a quoted
// attribute value does not end its tag. The same templates read decoded text (QStringView) and the page's
// bytes (QByteArrayView): every character they look at is ASCII below '@' or follows one, which the
// ASCII-based encodings (UTF-8, the single-byte ones, Shift_JIS, EUC, GBK, Big5) never put inside a
// multi-byte character. Qt Core only; linear in the length of the page.
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QStringView>
#include <algorithm>

namespace MarkupScan {

inline char16_t unit(QChar c)
{
    return c.unicode();
}
inline char16_t unit(char c)
{
    return static_cast<unsigned char>(c);
}

inline bool isSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

inline char16_t lower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
}

// Whether the text at `at` reads `word` (ASCII, lower case) in any case.
template <typename View> bool startsWithAt(View text, qsizetype at, const char* word)
{
    for (qsizetype i = 0; word[i]; ++i) {
        if (at + i >= text.size() || lower(unit(text[at + i])) != static_cast<unsigned char>(word[i]))
            return false;
    }
    return true;
}

template <typename View> qsizetype indexOfAscii(View text, qsizetype from, const char* word)
{
    const char16_t first = static_cast<unsigned char>(word[0]);
    for (qsizetype i = from; i < text.size(); ++i) {
        if (lower(unit(text[i])) == first && startsWithAt(text, i, word))
            return i;
    }
    return -1;
}

// Whether a tag named `name` (lower case) starts at `at` ("<name" followed by a space, '/', '>' or the end).
template <typename View> bool isTagAt(View text, qsizetype at, const char* name, bool end = false)
{
    qsizetype i = at + 1;
    if (end) {
        if (i >= text.size() || unit(text[i]) != u'/')
            return false;
        ++i;
    }
    if (at >= text.size() || unit(text[at]) != u'<' || !startsWithAt(text, i, name))
        return false;
    i += static_cast<qsizetype>(qstrlen(name));
    if (i >= text.size())
        return true;
    const char16_t c = unit(text[i]);
    return isSpace(c) || c == u'/' || c == u'>';
}

// The '>' that ends the tag whose '<' is at `at`, read as the tokenizer reads attributes: a quote opens a
// value only where a value starts (after a name, "=" and white space); elsewhere, even inside an unquoted
// value or a name, it is an ordinary character. -1 when the tag never ends.
template <typename View> qsizetype tagEnd(View text, qsizetype at)
{
    enum class State { TagName, BeforeName, Name, AfterName, BeforeValue, Unquoted };
    const qsizetype n = text.size();
    qsizetype i = at + 1;
    if (i < n && unit(text[i]) == u'/')
        ++i;
    State state = State::TagName;
    for (; i < n; ++i) {
        const char16_t c = unit(text[i]);
        if (c == u'>')
            return i;
        const bool space = isSpace(c);
        switch (state) {
        case State::TagName:
            if (space || c == u'/')
                state = State::BeforeName;
            break;
        case State::BeforeName:
            // A name takes at least one character, even "=".
            if (!space && c != u'/')
                state = State::Name;
            break;
        case State::Name:
        case State::AfterName:
            if (c == u'=')
                state = State::BeforeValue;
            else if (c == u'/')
                state = State::BeforeName;
            else if (space)
                state = State::AfterName;
            else
                state = State::Name;
            break;
        case State::BeforeValue:
            if (c == u'"' || c == u'\'') {
                qsizetype close = i + 1;
                while (close < n && unit(text[close]) != c)
                    ++close;
                if (close >= n)
                    return -1;
                i = close;
                state = State::BeforeName;
            } else if (!space) {
                state = State::Unquoted;
            }
            break;
        case State::Unquoted:
            if (space)
                state = State::BeforeName;
            break;
        }
    }
    return -1;
}

// Where the construct that starts at the '<' at `at` ends when it holds no tags: a comment, a CDATA
// section, a declaration or processing instruction, or a raw-text element through its end tag. -1 when
// none starts there; the end of the text when it is never closed.
template <typename View> qsizetype skipNoTags(View text, qsizetype at)
{
    const qsizetype n = text.size();
    if (startsWithAt(text, at, "<!--")) {
        // "<!-->" and "<!--->" close at once, as in a browser.
        qsizetype i = at + 4;
        if (i < n && unit(text[i]) == u'>')
            return i + 1;
        if (i + 1 < n && unit(text[i]) == u'-' && unit(text[i + 1]) == u'>')
            return i + 2;
        const qsizetype close = indexOfAscii(text, i, "-->");
        return close < 0 ? n : close + 3;
    }
    if (startsWithAt(text, at, "<![cdata[")) {
        const qsizetype close = indexOfAscii(text, at + 9, "]]>");
        return close < 0 ? n : close + 3;
    }
    if (startsWithAt(text, at, "<!") || startsWithAt(text, at, "<?")) {
        const qsizetype close = indexOfAscii(text, at + 2, ">");
        return close < 0 ? n : close + 1;
    }
    static const char* const kRawText[]
        = { "script", "style", "textarea", "title", "xmp", "iframe", "noembed", "noframes" };
    for (const char* name : kRawText) {
        if (!isTagAt(text, at, name))
            continue;
        const qsizetype startEnd = tagEnd(text, at);
        if (startEnd < 0)
            return n;
        for (qsizetype i = indexOfAscii(text, startEnd + 1, "</"); i >= 0; i = indexOfAscii(text, i + 2, "</")) {
            if (isTagAt(text, i, name, true)) {
                const qsizetype close = tagEnd(text, i);
                return close < 0 ? n : close + 1;
            }
        }
        return n;
    }
    return -1;
}

// The next tag named `name` from `from` up to `to` ("<name" or, with `end`, "</name"), passing over what
// holds no tags; comments are looked into when `inComments` is set. -1 for none.
template <typename View>
qsizetype findTag(View text, qsizetype from, qsizetype to, const char* name, bool end = false, bool inComments = false)
{
    to = std::min(to, text.size());
    for (qsizetype i = from; i < to; ++i) {
        if (unit(text[i]) != u'<')
            continue;
        if (isTagAt(text, i, name, end))
            return i;
        if (inComments && startsWithAt(text, i, "<!--"))
            continue;
        if (const qsizetype skipped = skipNoTags(text, i); skipped >= 0) {
            i = skipped - 1;
            continue;
        }
        // Any other tag is passed whole, so that a '<' in one of its quoted values opens nothing.
        qsizetype nameAt = i + 1;
        if (nameAt < to && unit(text[nameAt]) == u'/')
            ++nameAt;
        if (nameAt < to && lower(unit(text[nameAt])) >= u'a' && lower(unit(text[nameAt])) <= u'z') {
            const qsizetype close = tagEnd(text, i);
            if (close < 0)
                return -1;
            i = close;
        }
    }
    return -1;
}

// One attribute of a tag as the tokenizer reads it: the name as written and where its value lies (-1 when
// it has none), with the quote around it (0 for none).
struct Attribute {
    qsizetype nameStart = 0;
    qsizetype nameEnd = 0;
    qsizetype valueStart = -1;
    qsizetype valueEnd = -1;
    char16_t quote = 0;
    // From the white space before the name through the end of the value (or the name), for removing it.
    qsizetype spanStart = 0;
    qsizetype spanEnd = 0;
};

// The attributes of the tag from its '<' at `at` to its '>' at `end`, in the order written.
template <typename View> QList<Attribute> attributesOf(View text, qsizetype at, qsizetype end)
{
    QList<Attribute> attributes;
    qsizetype i = at + 1;
    while (i < end && unit(text[i]) == u'/')
        ++i;
    while (i < end && !isSpace(unit(text[i])) && unit(text[i]) != u'/')
        ++i;
    while (i < end) {
        const qsizetype spaceStart = i;
        while (i < end && (isSpace(unit(text[i])) || unit(text[i]) == u'/'))
            ++i;
        if (i >= end)
            break;
        Attribute attribute;
        attribute.spanStart = spaceStart;
        attribute.nameStart = i;
        // A name takes at least one character, even "=".
        ++i;
        while (i < end && !isSpace(unit(text[i])) && unit(text[i]) != u'=' && unit(text[i]) != u'/')
            ++i;
        attribute.nameEnd = i;
        qsizetype j = i;
        while (j < end && isSpace(unit(text[j])))
            ++j;
        if (j < end && unit(text[j]) == u'=') {
            ++j;
            while (j < end && isSpace(unit(text[j])))
                ++j;
            if (j < end && (unit(text[j]) == u'"' || unit(text[j]) == u'\'')) {
                attribute.quote = unit(text[j]);
                attribute.valueStart = j + 1;
                qsizetype close = j + 1;
                while (close < end && unit(text[close]) != attribute.quote)
                    ++close;
                attribute.valueEnd = close;
                i = std::min(close + 1, end);
            } else {
                attribute.valueStart = j;
                while (j < end && !isSpace(unit(text[j])))
                    ++j;
                attribute.valueEnd = j;
                i = j;
            }
        }
        attribute.spanEnd = i;
        attributes.append(attribute);
    }
    return attributes;
}

// The value's bytes as written, without its quotes; empty for none or no attribute.
inline QByteArray valueOf(QByteArrayView page, const Attribute* attribute)
{
    if (!attribute || attribute->valueStart < 0)
        return QByteArray();
    return page.sliced(attribute->valueStart, attribute->valueEnd - attribute->valueStart).toByteArray();
}

// The last attribute of that name (ASCII, lower case), as a later one stands for both; nullptr for none.
template <typename View> const Attribute* findAttribute(View text, const QList<Attribute>& attributes, const char* name)
{
    const qsizetype length = static_cast<qsizetype>(qstrlen(name));
    for (auto it = attributes.crbegin(); it != attributes.crend(); ++it) {
        if (it->nameEnd - it->nameStart == length && startsWithAt(text, it->nameStart, name))
            return &*it;
    }
    return nullptr;
}

}
