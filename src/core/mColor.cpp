// Colours as HTML hexadecimal text.
#include "core/mColor.h"

#include <array>

namespace mColor {

namespace {

    // Names must be lower case and hex must be six digits without "#", because HexToColor lowers
    // the text and drops the signs before it compares.
    struct NamedColor {
        const char* name;
        const char* hex;
    };

    // The colour names of HTML 4.01; no other name is known.
    constexpr std::array<NamedColor, 16> kNames { {
        { "black", "000000" },
        { "silver", "C0C0C0" },
        { "gray", "808080" },
        { "white", "FFFFFF" },
        { "maroon", "800000" },
        { "red", "FF0000" },
        { "purple", "800080" },
        { "fuchsia", "FF00FF" },
        { "green", "008000" },
        { "lime", "00FF00" },
        { "olive", "808000" },
        { "yellow", "FFFF00" },
        { "navy", "000080" },
        { "blue", "0000FF" },
        { "teal", "008080" },
        { "aqua", "00FFFF" },
    } };

    // The value 0 to 15 of one digit in either case, or -1, which readPair takes as the end of its
    // number.
    int hexDigit(QChar c)
    {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            return u - u'0';
        if (u >= u'a' && u <= u'f')
            return u - u'a' + 10;
        if (u >= u'A' && u <= u'F')
            return u - u'A' + 10;
        return -1;
    }

    // The pair starting at index from: its leading hex digits (none gives 0).
    int readPair(const QString& text, qsizetype from)
    {
        int value = 0;
        // The size test covers short text: a pair starting past the end never enters the loop and
        // gives 0.
        for (qsizetype i = from; i < from + 2 && i < text.size(); ++i) {
            const int digit = hexDigit(text.at(i));
            if (digit < 0)
                break;
            // Two digits give at most 15 * 16 + 15 = 255, so the result always fits a channel.
            value = value * 16 + digit;
        }
        return value;
    }

}

QString ToHex(const QColor& color)
{
    // The padding to two digits keeps each channel in its place: 10 gives "0A", where a lone "A"
    // would shift the channels after it.
    const auto two = [](int channel) { return QStringLiteral("%1").arg(channel, 2, 16, QLatin1Char('0')).toUpper(); };
    return QLatin1Char('#') + two(color.red()) + two(color.green()) + two(color.blue());
}

QColor HexToColor(const QString& text)
{
    QString digits = text;
    digits.remove(QLatin1Char('#'));
    const QString lower = digits.toLower();
    // The whole text must equal a name. An unknown one is read as hex: "orange" gives 0, 10 and 0,
    // from "or", "an" and "ge".
    for (const NamedColor& named : kNames) {
        if (lower == QLatin1String(named.name)) {
            digits = QLatin1String(named.hex);
            break;
        }
    }
    return QColor(readPair(digits, 0), readPair(digits, 2), readPair(digits, 4));
}

}
