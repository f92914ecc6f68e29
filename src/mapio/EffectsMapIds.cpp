// Identifiers of an effects map's links.
#include "mapio/EffectsMapIds.h"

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
    const QString lower = name.toLower();
    QString id;
    id.reserve(5 + lower.size());
    id += u"zuno_";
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
    QString id = base;
    const qsizetype used = mUsed.size();
    mUsed.insert(id);
    if (mUsed.size() == used) {
        // Suffixes below the one kept are taken already, so many shapes of one name stay linear.
        int n = mNextSuffix.value(base, 2);
        do
            id = base + QLatin1Char('_') + QString::number(n++);
        while (mUsed.contains(id));
        mNextSuffix.insert(base, n);
        mUsed.insert(id);
    }
    return id;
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
