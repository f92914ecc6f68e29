// Base64 in lines of 76 characters.
#include "framework/Base64Lines.h"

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
    // Qt's lenient decoder already skips characters outside the alphabet, line ends included.
    QByteArray latin1;
    latin1.resize(text.size());
    char* out = latin1.data();
    for (const QChar c : text)
        *out++ = c.unicode() < 128 ? static_cast<char>(c.unicode()) : ' ';
    return QByteArray::fromBase64(latin1);
}

}
