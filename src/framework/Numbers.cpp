// Number conversions shared by every reader of stored text.
#include "framework/Numbers.h"

#include <charconv>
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
    const qsizetype fractionEnd = i;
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
    // The plain decimals our writers give (coordinates, sizes, opacities, stored doubles) are read by
    // std::from_chars, which rounds correctly as Qt's general parser does, at a fraction of its cost; with at
    // most 19 digits and no exponent they can neither overflow nor underflow.
    if (i == fractionEnd && i - digitsStart <= 20) {
        char buffer[24];
        qsizetype length = 0;
        if (negative)
            buffer[length++] = '-';
        qsizetype digits = 0;
        for (qsizetype k = digitsStart; k < i; ++k) {
            digits += t[k] != u'.';
            buffer[length++] = char(t[k].unicode());
        }
        double v = 0;
        const std::from_chars_result read = std::from_chars(buffer, buffer + length, v);
        if (digits <= 19 && read.ec == std::errc() && read.ptr == buffer + length)
            return v;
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
