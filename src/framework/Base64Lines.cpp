// Base64 in lines of 76 characters.
#include "framework/Base64Lines.h"

#include <array>
#include <cstdint>

namespace Base64Lines {

namespace {
    constexpr qsizetype kLineLength = 76;
}

QString encode(const QByteArray& bytes)
{
    const QByteArray plain = bytes.toBase64();
    const qsizetype n = plain.size();
    QString text;
    text.reserve(n + n / kLineLength);
    for (qsizetype start = 0; start < n; start += kLineLength) {
        if (start > 0)
            text += u'\n';
        text += QLatin1StringView(plain.constData() + start, std::min(kLineLength, n - start));
    }
    return text;
}

QByteArray decode(QStringView text)
{
    // Decoded here rather than by QByteArray::fromBase64, which needs a Latin-1 copy and decodes at a third of
    // this speed; the result is the same as its lenient mode: every character outside the alphabet is skipped.
    static constexpr std::array<int8_t, 128> kValues = [] {
        std::array<int8_t, 128> values {};
        values.fill(-1);
        constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int8_t i = 0; i < 64; ++i)
            values[static_cast<unsigned char>(alphabet[i])] = i;
        return values;
    }();
    QByteArray bytes(text.size() / 4 * 3 + 3, Qt::Uninitialized);
    char* out = bytes.data();
    uint32_t bits = 0;
    int count = 0;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code >= 128 || kValues[code] < 0)
            continue;
        bits = (bits << 6) | static_cast<uint32_t>(kValues[code]);
        count += 6;
        if (count >= 8) {
            count -= 8;
            *out++ = static_cast<char>(bits >> count);
        }
    }
    bytes.truncate(out - bytes.data());
    return bytes;
}

}
