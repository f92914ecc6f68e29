// Address text: kinds, remote tests, going up folders and resolving against a page's address.
// Every resolved base is a prefix of the page's address, so the work is done on lengths; no loop here
// copies the address, and every loop ends, also for a scheme that holds a "." ("a.b://").
#include "mapio/RelativeURLS.h"

#include <QStringView>

namespace {

bool beginsWith(QStringView text, QLatin1String start)
{
    return text.startsWith(start, Qt::CaseInsensitive);
}

bool isRemote(QStringView url)
{
    if (beginsWith(url, QLatin1String("file://")))
        return false;
    return url.left(10).contains(QLatin1String("://")) || beginsWith(url, QLatin1String("www."));
}

int32_t typeID(QStringView url)
{
    static const QLatin1String kSchemes[] = { QLatin1String("mailto:"), QLatin1String("javascript:"),
        QLatin1String("news:"), QLatin1String("gopher:"), QLatin1String("ftp:"), QLatin1String("file:") };
    int32_t id = 2;
    for (const QLatin1String& scheme : kSchemes) {
        if (beginsWith(url, scheme))
            return id;
        ++id;
    }
    return 1;
}

bool isFullURL(QStringView url)
{
    return typeID(url) != 1 || url.left(10).contains(QLatin1String("://")) || beginsWith(url, QLatin1String("www."));
}

// The length of GoUpDirectory of the first len characters of s.
qsizetype upLength(QStringView s, qsizetype len)
{
    const QStringView url = s.left(len);
    if (url.endsWith(QLatin1String("://")))
        return len;
    if (len < 2)
        return 0;
    return url.left(len - 1).lastIndexOf(QLatin1Char('/')) + 1;
}

bool holdsDotBefore(qsizetype firstDot, qsizetype len)
{
    return firstDot >= 0 && firstDot < len;
}

// The length of GoToRoot of the first len characters of s (a prefix of them, or 0).
qsizetype rootLength(QStringView s, qsizetype len)
{
    const QStringView url = s.left(len);
    if (!isRemote(url))
        return 0;
    const qsizetype firstDot = url.indexOf(QLatin1Char('.'));
    for (qsizetype current = len;;) {
        const qsizetype next = upLength(s, current);
        if (next == current || !holdsDotBefore(firstDot, next))
            return current;
        current = next;
    }
}

// The length of ReplaceWholeBase: one step up, then more while a "." is left.
qsizetype wholeBaseLength(QStringView s, qsizetype len)
{
    const qsizetype firstDot = s.left(len).indexOf(QLatin1Char('.'));
    qsizetype current = upLength(s, len);
    while (holdsDotBefore(firstDot, current)) {
        const qsizetype next = upLength(s, current);
        if (next == current)
            break;
        current = next;
    }
    return current;
}

}

namespace RelativeURLS {

QString ResolveRelativeURL(const QString& relative, const QString& base)
{
    if (isFullURL(relative))
        return relative;

    QString separator;
    qsizetype baseLen = base.size();
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/'))) {
        if (rootLength(base, baseLen) == baseLen)
            separator = QStringLiteral("/");
        else
            baseLen = base.lastIndexOf(QLatin1Char('/')) + 1;
    }

    qsizetype at = 0; // what is left of relative starts here
    QString rest;
    bool restTaken = false;
    for (;;) {
        const QStringView left = QStringView(relative).mid(at);
        if (left.startsWith(QLatin1String("../"))) {
            const qsizetype up = upLength(base, baseLen);
            // The root is longer than the folder above exactly when base is its own root: remote, and one
            // step up leaves no ".".
            const QStringView current = QStringView(base).left(baseLen);
            const bool atRoot
                = isRemote(current) && up < baseLen && !holdsDotBefore(current.indexOf(QLatin1Char('.')), up);
            if (atRoot) {
                rest = left.toString().remove(QLatin1String("../"));
                restTaken = true;
                break;
            }
            baseLen = up;
            at += 3;
        } else if (left.startsWith(QLatin1String(".."))) {
            break;
        } else if (left.startsWith(QLatin1String("./"))) {
            at += 2;
        } else if (left.startsWith(QLatin1Char('.'))) {
            break;
        } else if (left.startsWith(QLatin1String("//"))) {
            baseLen = wholeBaseLength(base, baseLen);
            at += 2;
            break;
        } else if (left.startsWith(QLatin1Char('/'))) {
            baseLen = rootLength(base, baseLen);
            at += 1;
            break;
        } else {
            break;
        }
        if (at >= relative.size() || (relative.at(at) != QLatin1Char('/') && relative.at(at) != QLatin1Char('.')))
            break;
    }
    if (!restTaken)
        rest = relative.mid(at);
    return base.left(baseLen) + separator + rest;
}

QString GetCurrentDirectoryName(const QString& url)
{
    return url.mid(url.lastIndexOf(QLatin1Char('/')) + 1);
}

QString GoUpDirectory(const QString& url)
{
    return url.left(upLength(url, url.size()));
}

QString GoToRoot(const QString& url)
{
    return url.left(rootLength(url, url.size()));
}

bool IsRemoteAddress(const QString& url)
{
    return isRemote(url);
}

int32_t GetURLTypeID(const QString& url)
{
    return typeID(url);
}

}
