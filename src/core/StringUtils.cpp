// Removing a set of characters from a text.
#include "core/StringUtils.h"

#include <QSet>

namespace StringUtils {

QString Remove(const QString& text, const QString& characters)
{
    if (text.isEmpty())
        return QString();
    // Whole code points are compared, so a character outside the BMP is kept or removed as one.
    const QList<uint> set = characters.toUcs4();
    const QSet<uint> removed(set.cbegin(), set.cend());
    QString result;
    result.reserve(text.size());
    for (const uint c : text.toUcs4()) {
        if (!removed.contains(c)) {
            const char32_t cp = c;
            result.append(QString::fromUcs4(&cp, 1));
        }
    }
    return result;
}

}
