// Numbers read from the text of stored values.
#include "core/NumberText.h"

#include "framework/Numbers.h"

#include <charconv>

namespace NumberText {

namespace {

    constexpr qsizetype kMaxPlainDigits = 19;

    bool isAsciiDigit(QChar c)
    {
        return c >= u'0' && c <= u'9';
    }

    // The plain form's value, or false when the text is not in the plain form.
    bool readPlain(QStringView text, double& value)
    {
        qsizetype i = 0;
        const qsizetype n = text.size();
        char buffer[kMaxPlainDigits + 3];
        qsizetype length = 0;
        // One sign; from_chars takes a minus sign but no plus sign.
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            if (text[i] == u'-')
                buffer[length++] = '-';
            ++i;
        }
        qsizetype digits = 0;
        bool point = false;
        bool digitBefore = false;
        for (; i < n; ++i) {
            const QChar c = text[i];
            if (isAsciiDigit(c)) {
                if (++digits > kMaxPlainDigits)
                    return false;
                digitBefore = true;
            } else if (c == u'.' && !point && digitBefore) {
                point = true;
                digitBefore = false;
            } else {
                return false;
            }
            buffer[length++] = static_cast<char>(c.unicode());
        }
        if (!digitBefore)
            return false;
        const std::from_chars_result result = std::from_chars(buffer, buffer + length, value);
        return result.ec == std::errc() && result.ptr == buffer + length;
    }

}

double leadingNumber(QStringView text)
{
    double value = 0.0;
    if (readPlain(text, value))
        return value;
    return Numbers::leadingNumber(text);
}

}
