// Text helpers: trimming, percent-encoding, integer lists and shortened captions.
#include "core/StringFunctions.h"

#include "framework/Graphics.h"
#include "framework/Numbers.h"

#include <QImage>
#include <algorithm>

namespace StringFunctions {

namespace {

    bool isWhiteSpace(QChar c)
    {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
    }

    bool isAsciiAlphanumeric(char c)
    {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    }

}

QString TrimWhiteSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isWhiteSpace(text.at(first)))
        ++first;
    while (last > first && isWhiteSpace(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

QString EncodeURL(const QString& text)
{
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray bytes = text.toUtf8();
    QString result;
    result.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        if (isAsciiAlphanumeric(c)) {
            result.append(QLatin1Char(c));
        } else {
            const auto b = static_cast<unsigned char>(c);
            result.append(QLatin1Char('%'));
            result.append(QLatin1Char(hex[b >> 4]));
            result.append(QLatin1Char(hex[b & 0xF]));
        }
    }
    return result;
}

QString JoinInt(const QList<int32_t>& list, const QString& separator, int32_t base)
{
    const qsizetype last = list.size() - 1;
    if (last < base || last == 0)
        return QString();
    const qsizetype first = std::max<qsizetype>(base, 0);
    QString result;
    for (qsizetype i = first; i <= last; ++i) {
        if (i > first)
            result.append(separator);
        result.append(QString::number(list.at(i)));
    }
    return result;
}

QList<int32_t> SplitInt(const QString& text, const QString& separator, int32_t base)
{
    QList<int32_t> result(std::max<int32_t>(base, 0), 0);
    if (text.isEmpty())
        return result;
    // Without a separator there is nothing to cut at: the whole text is one field. Views of the text, not
    // copies: point lists of large maps are split by the hundred thousand.
    const QList<QStringView> fields
        = separator.isEmpty() ? QList<QStringView> { QStringView(text) } : QStringView(text).split(separator);
    result.reserve(result.size() + fields.size());
    for (const QStringView field : fields)
        result.append(Numbers::toInt32(Numbers::leadingNumber(field)));
    return result;
}

QString TruncString(const QString& text, int32_t width, bool middle, const QString& fontName, int32_t fontSize)
{
    // A scratch surface to measure on, with the same text settings the caller then draws with.
    QImage scratch(1, 1, QImage::Format_RGB32);
    Graphics metrics(scratch);
    metrics.setTextFont(fontName);
    metrics.setTextSize(fontSize);
    if (metrics.StringWidth(text) <= width)
        return text;

    // Cut whole code points, never half of a surrogate pair.
    const QList<uint> codePoints = text.toUcs4();
    const auto piece = [&codePoints](qsizetype from, qsizetype count) {
        return QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData() + from), count);
    };
    const QString marker = QStringLiteral("...");
    const qsizetype n = codePoints.size();
    for (qsizetype i = 2; i <= n; ++i) {
        QString candidate;
        if (middle) {
            const qsizetype k = (n - i) / 2;
            candidate = piece(0, k) + marker + piece(n - k, k);
        } else {
            candidate = piece(0, n - i) + marker;
        }
        if (metrics.StringWidth(candidate) < width)
            return candidate;
    }
    return QString();
}

}
