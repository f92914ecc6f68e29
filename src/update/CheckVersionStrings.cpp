// Filling the placeholders of the software update's texts.
#include "update/CheckVersionStrings.h"

namespace CheckVersionStrings {

QString replaceFirst(const QString& text, const QString& placeholder, const QString& value)
{
    QString result = text;
    const qsizetype at = result.indexOf(placeholder);
    if (at >= 0)
        result.replace(at, placeholder.size(), value);
    return result;
}

}
