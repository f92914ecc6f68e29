// An HTML page as the map import meets it.
#include "mapio/HTMLPage.h"

#include <QFile>
#include <QStringDecoder>

namespace HTMLPage {

QString decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

std::optional<QString> readFile(const QFileInfo& file)
{
    // A device or a pipe would never end or never open.
    if (!file.isFile())
        return std::nullopt;
    QFile page(file.filePath());
    if (!page.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = page.readAll();
    if (page.error() != QFileDevice::NoError)
        return std::nullopt;
    return decode(bytes);
}

bool isHTMLPage(const QString& text)
{
    static const QLatin1String kOpen("<html");
    for (qsizetype at = text.indexOf(kOpen, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(kOpen, at + 1, Qt::CaseInsensitive)) {
        const qsizetype next = at + kOpen.size();
        if (next >= text.size())
            return false;
        const QChar c = text.at(next);
        if (c == QLatin1Char('>') || c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
            || c == QLatin1Char('\r') || c == QLatin1Char('\f'))
            return true;
    }
    return false;
}

}
