// Number conversions shared by every reader of stored text.
#include "framework/Numbers.h"

#include <cmath>
#include <limits>

namespace Numbers {

double leadingNumber(const QString& text)
{
    // Take the longest prefix that reads as a decimal number: sign, digits, one point, an exponent.
    const QString t = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t[i] == u'-' || t[i] == u'+'))
        ++i;
    qsizetype digitsStart = i;
    while (i < n && t[i].isDigit() && t[i].unicode() < 128)
        ++i;
    bool anyDigits = i > digitsStart;
    if (i < n && t[i] == u'.') {
        qsizetype j = i + 1;
        while (j < n && t[j].isDigit() && t[j].unicode() < 128)
            ++j;
        if (j > i + 1 || anyDigits) {
            anyDigits = anyDigits || j > i + 1;
            i = j;
        }
    }
    if (!anyDigits)
        return 0.0;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (t[j] == u'-' || t[j] == u'+'))
            ++j;
        qsizetype expStart = j;
        while (j < n && t[j].isDigit() && t[j].unicode() < 128)
            ++j;
        if (j > expStart)
            i = j;
    }
    bool ok = false;
    const double v = t.left(i).toDouble(&ok);
    if (!ok || std::isnan(v))
        return 0.0;
    return v;
}

int32_t toInt32(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

int32_t roundToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    return toInt32(std::round(value));
}

}
