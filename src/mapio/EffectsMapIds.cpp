// Identifiers of an effects map's links.
#include "mapio/EffectsMapIds.h"

#include "shapes/MarkupWriter.h"

#include <algorithm>

namespace {

bool keeps(char32_t c)
{
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    return QChar::isLetter(c);
}

}

QString EffectsMapIds::baseIdentifier(const QString& name)
{
    QString id(5 + name.size(), Qt::Uninitialized);
    char16_t* const first = reinterpret_cast<char16_t*>(id.data());
    char16_t* out = MarkupWriter::put(first, u"zuno_");
    // Names are mostly ASCII, whose lower case is one character each; any other name takes the full
    // mapping, which may change its length.
    if (std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
        for (const QChar c : name) {
            const char16_t lower = c >= u'A' && c <= u'Z' ? char16_t(c.unicode() + (u'a' - u'A')) : c.unicode();
            if (keeps(lower))
                *out++ = lower;
        }
        id.truncate(out - first);
        return id;
    }
    id.truncate(out - first);
    const QString lower = name.toLower();
    id.reserve(5 + lower.size());
    const qsizetype size = lower.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = lower[i];
        if (c.isHighSurrogate() && i + 1 < size && lower[i + 1].isLowSurrogate()) {
            if (keeps(QChar::surrogateToUcs4(c, lower[i + 1]))) {
                id += c;
                id += lower[i + 1];
            }
            ++i;
        } else if (!c.isSurrogate() && keeps(c.unicode())) {
            id += c;
        }
    }
    return id;
}

QString EffectsMapIds::identifierFor(const QString& name)
{
    const QString base = baseIdentifier(name);
    int& next = mUsed[base];
    if (next == 0) {
        next = 2;
        return base;
    }
    // Suffixes below the one kept are taken already, so many shapes of one name stay linear.
    for (int n = next;;) {
        QString id(base.size() + 1 + MarkupWriter::kMaxDigits, Qt::Uninitialized);
        char16_t* const first = reinterpret_cast<char16_t*>(id.data());
        char16_t* out = MarkupWriter::put(first, base);
        *out++ = u'_';
        id.truncate(MarkupWriter::writeNumber(out, n++) - first);
        int& candidate = mUsed[id];
        if (candidate == 0) {
            candidate = 2;
            // Looked up again: adding the identifier may have moved the table.
            mUsed[base] = n;
            return id;
        }
    }
}

QString EffectsMapIds::selector(const QString& identifier)
{
    if (std::all_of(identifier.cbegin(), identifier.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return identifier;
    QString text;
    text.reserve(identifier.size());
    for (const char32_t c : identifier.toUcs4()) {
        if (c < 0x80)
            text.append(QChar(static_cast<char16_t>(c)));
        else
            // Six hex digits need no blank after them to end the escape.
            text.append(QStringLiteral("\\%1").arg(static_cast<uint>(c), 6, 16, QLatin1Char('0')));
    }
    return text;
}
