// Number conversions shared by every reader of stored text.
#include "framework/Numbers.h"

#include <cmath>
#include <limits>

namespace Numbers {

double leadingNumber(QStringView text)
{
    // Take the longest prefix that reads as a decimal number: sign, digits, one point, an exponent.
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    const bool negative = i < n && t[i] == u'-';
    if (i < n && (t[i] == u'-' || t[i] == u'+'))
        ++i;
    qsizetype digitsStart = i;
    while (i < n && t[i].isDigit() && t[i].unicode() < 128)
        ++i;
    const qsizetype digitsEnd = i;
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
    // Whole numbers, by far the most read (coordinates, sizes, flags), are exact in a double up to 15 digits:
    // summed here, as the general parser would give them, without its cost.
    if (i == digitsEnd && digitsEnd - digitsStart <= 15) {
        double v = 0;
        for (qsizetype k = digitsStart; k < digitsEnd; ++k)
            v = v * 10 + (t[k].unicode() - u'0');
        return negative ? -v : v;
    }
    bool ok = false;
    const double v = t.first(i).toDouble(&ok);
    if (!ok || std::isnan(v))
        return 0.0;
    return v;
}

double leadingNumber(const QString& text)
{
    return leadingNumber(QStringView(text));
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
