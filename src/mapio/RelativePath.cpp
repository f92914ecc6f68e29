// Relative links from a web-site folder.
#include "mapio/RelativePath.h"

#include <QDir>
#include <QStorageInfo>
#include <QStringList>
#include <QUrl>

namespace {

// A name as one step of a link: "%", "#" and "?" would otherwise start an escape, a fragment or a query.
QString linkName(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        // Each character is looked at once, so the "%" of an added escape is not escaped again:
        // "a#b%" becomes "a%23b%25".
        if (c == QLatin1Char('%'))
            out += QLatin1String("%25");
        else if (c == QLatin1Char('#'))
            out += QLatin1String("%23");
        else if (c == QLatin1Char('?'))
            out += QLatin1String("%3F");
        else
            out += c;
    }
    return out;
}

// When either mount cannot be determined the answer is false, and the caller goes on to a relative
// link.
bool onAnotherMount(const QString& fromPath, const QString& toPath)
{
    const QStorageInfo fromMount(fromPath);
    const QStorageInfo toMount(toPath);
    return fromMount.isValid() && toMount.isValid() && fromMount.rootPath() != toMount.rootPath();
}

}

namespace RelativePath {

QString CreateRelativePath(const QFileInfo& from, const QFileInfo& to)
{
    // A path that does not exist is no folder to isDir(), so its parent is used. cleanPath
    // resolves "." and ".." steps, which the name-by-name comparison below relies on.
    const QString fromPath = QDir::cleanPath(from.isDir() ? from.absoluteFilePath() : from.absolutePath());
    const QString toPath = QDir::cleanPath(to.absoluteFilePath());
    const QStringList fromNames = fromPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QStringList toNames = toPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);

    qsizetype common = 0;
    while (common < fromNames.size() && common < toNames.size() && fromNames.at(common) == toNames.at(common))
        ++common;
    // When all of from's names matched, the target lies in or below that folder and is reached by
    // going down, even across a mount, so the mounts are not asked.
    if (common < fromNames.size() && onAnotherMount(fromPath, toPath))
        return QUrl::fromLocalFile(toPath).toString(QUrl::FullyEncoded);

    // From /site/pages to /site/images/a.gif one name is common: one ".." for "pages", then
    // "images" and "a.gif", giving "../images/a.gif".
    QStringList parts;
    for (qsizetype i = common; i < fromNames.size(); ++i)
        parts.append(QStringLiteral(".."));
    for (qsizetype i = common; i < toNames.size(); ++i)
        parts.append(linkName(toNames.at(i)));
    return parts.join(QLatin1Char('/'));
}

}
