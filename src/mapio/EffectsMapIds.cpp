// Identifiers of an effects map's links.
#include "mapio/EffectsMapIds.h"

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
    QString id = QStringLiteral("zuno_");
    const QString lower = name.toLower();
    for (const char32_t c : lower.toUcs4()) {
        if (keeps(c))
            id.append(QString::fromUcs4(&c, 1));
    }
    return id;
}

QString EffectsMapIds::identifierFor(const QString& name)
{
    const QString base = baseIdentifier(name);
    QString id = base;
    for (int n = 2; mUsed.contains(id); ++n)
        id = base + QLatin1Char('_') + QString::number(n);
    mUsed.insert(id);
    return id;
}

QString EffectsMapIds::selector(const QString& identifier)
{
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
