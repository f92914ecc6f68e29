// The files around a page the map is saved back into.
#include "mapio/PageFiles.h"

#include "mapio/PageSaveBack.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QUrl>

namespace PageFiles {

namespace {

    // Long page names still leave room for "_N" and the extension in a file name.
    constexpr qsizetype kMaxBaseName = 100;
    constexpr int kMaxNumber = 9999;

    bool isSpace(char c)
    {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
    }

    bool isLetter(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }

    // An attribute value as it lies in the page: [start, end) of its bytes, without quotes.
    struct Value {
        qsizetype start = -1;
        qsizetype end = -1;
    };

    struct Tag {
        qsizetype end = -1; // the position of its ">"; -1 when the page ends first
        QList<QPair<QByteArray, Value>> attributes; // names in lower case, in page order
    };

    // The tag whose name ends at `from`, read as a browser does: a quoted ">" does not end it.
    Tag readTag(const QByteArray& page, qsizetype from)
    {
        Tag tag;
        qsizetype i = from;
        const qsizetype size = page.size();
        while (i < size) {
            const char c = page.at(i);
            if (c == '>') {
                tag.end = i;
                return tag;
            }
            if (isSpace(c) || c == '/') {
                ++i;
                continue;
            }
            const qsizetype nameStart = i;
            while (i < size && !isSpace(page.at(i)) && page.at(i) != '=' && page.at(i) != '>' && page.at(i) != '/')
                ++i;
            const QByteArray name = page.mid(nameStart, i - nameStart).toLower();
            while (i < size && isSpace(page.at(i)))
                ++i;
            Value value;
            if (i < size && page.at(i) == '=') {
                ++i;
                while (i < size && isSpace(page.at(i)))
                    ++i;
                if (i < size && (page.at(i) == '"' || page.at(i) == '\'')) {
                    const qsizetype close = page.indexOf(page.at(i), i + 1);
                    if (close < 0)
                        return tag;
                    value = { i + 1, close };
                    i = close + 1;
                } else {
                    value.start = i;
                    while (i < size && !isSpace(page.at(i)) && page.at(i) != '>')
                        ++i;
                    value.end = i;
                }
            }
            tag.attributes.append({ name, value });
        }
        return tag;
    }

    // The first attribute of that name, as a browser takes it.
    std::optional<Value> attribute(const Tag& tag, const char* name)
    {
        for (const auto& [attributeName, value] : tag.attributes)
            if (attributeName == name)
                return value;
        return std::nullopt;
    }

    QByteArray valueOf(const QByteArray& page, const Value& value)
    {
        return value.start < 0 ? QByteArray() : page.mid(value.start, value.end - value.start);
    }

    // Whether the tag at `at` ("<" and a name) is named `name`: the name must be followed by its end.
    bool isTag(const QByteArray& lower, qsizetype at, QByteArrayView name)
    {
        const qsizetype end = at + 1 + name.size();
        if (end > lower.size() || QByteArrayView(lower).sliced(at + 1, name.size()) != name)
            return false;
        return end == lower.size() || isSpace(lower.at(end)) || lower.at(end) == '/' || lower.at(end) == '>';
    }

    // The folders to walk from `to` to reach `from`: ".." per folder up, then the names down.
    QStringList folderSteps(const QString& from, const QString& to)
    {
        const QStringList fromParts = QDir::cleanPath(from).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        const QStringList toParts = QDir::cleanPath(to).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        qsizetype common = 0;
        while (common < fromParts.size() && common < toParts.size() && fromParts.at(common) == toParts.at(common))
            ++common;
        QStringList steps;
        for (qsizetype k = common; k < toParts.size(); ++k)
            steps.append(QStringLiteral(".."));
        for (qsizetype k = common; k < fromParts.size(); ++k)
            steps.append(QString::fromLatin1(QUrl::toPercentEncoding(fromParts.at(k))));
        return steps;
    }

}

std::optional<QString> claimPictureName(const QDir& folder, const QString& pageName, const QString& extension)
{
    QString base = QFileInfo(pageName).completeBaseName().left(kMaxBaseName);
    if (base.isEmpty())
        base = QStringLiteral("picture");
    for (int number = 1; number <= kMaxNumber; ++number) {
        const QString name
            = (number == 1 ? base : base + QLatin1Char('_') + QString::number(number)) + QLatin1Char('.') + extension;
        const QString path = folder.filePath(name);
        // Created exclusively: a file, a folder or a link of that name, even one made a moment ago, is
        // never written through.
        QFile claim(path);
        if (claim.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return name;
        const QFileInfo taken(path);
        if (!taken.exists() && !taken.isSymLink())
            return std::nullopt;
    }
    return std::nullopt;
}

QString relativeAddress(const QStringList& folders, const QString& fileName)
{
    QStringList parts;
    for (const QString& folder : folders)
        parts.append(QString::fromLatin1(QUrl::toPercentEncoding(folder)));
    parts.append(QString::fromLatin1(QUrl::toPercentEncoding(fileName)));
    return parts.join(QLatin1Char('/'));
}

QByteArray movedAddress(const QByteArray& address, const QString& from, const QString& to)
{
    // Browsers strip white space around an address; it stays where it was.
    qsizetype first = 0;
    qsizetype last = address.size();
    while (first < last && isSpace(address.at(first)))
        ++first;
    while (last > first && isSpace(address.at(last - 1)))
        --last;
    const QByteArray trimmed = address.mid(first, last - first);
    if (trimmed.isEmpty() || trimmed.startsWith('/') || trimmed.startsWith('\\') || trimmed.startsWith('?')
        || trimmed.startsWith('#'))
        return address;
    // Any scheme ("http:", "data:", "file:"...) names the same thing from anywhere.
    if (isLetter(trimmed.at(0))) {
        qsizetype i = 1;
        while (i < trimmed.size()
            && (isLetter(trimmed.at(i)) || (trimmed.at(i) >= '0' && trimmed.at(i) <= '9') || trimmed.at(i) == '+'
                || trimmed.at(i) == '-' || trimmed.at(i) == '.'))
            ++i;
        if (i < trimmed.size() && trimmed.at(i) == ':')
            return address;
    }
    QStringList steps = folderSteps(from, to);
    if (steps.isEmpty())
        return address;

    qsizetype pathEnd = trimmed.size();
    for (const char mark : { '?', '#' }) {
        const qsizetype at = trimmed.indexOf(mark);
        if (at >= 0 && at < pathEnd)
            pathEnd = at;
    }
    QList<QByteArray> segments = trimmed.left(pathEnd).split('/');
    // Leading "." and ".." of the address meet the steps: "pages" then ".." is no step at all.
    qsizetype k = 0;
    for (; k < segments.size() - 1; ++k) {
        if (segments.at(k) == ".")
            continue;
        if (segments.at(k) != "..")
            break;
        if (!steps.isEmpty() && steps.constLast() != QLatin1String(".."))
            steps.removeLast();
        else
            steps.append(QStringLiteral(".."));
    }
    QByteArray moved;
    for (const QString& step : std::as_const(steps))
        moved += step.toLatin1() + '/';
    for (qsizetype rest = k; rest < segments.size(); ++rest)
        moved += segments.at(rest) + (rest + 1 < segments.size() ? "/" : "");
    return address.left(first) + moved + trimmed.mid(pathEnd) + address.mid(last);
}

QByteArray movePictureAddresses(const QByteArray& page, const QString& from, const QString& to)
{
    const std::optional<PageSaveBack::MapPlace> map = PageSaveBack::findMap(page);
    if (!map)
        return page;
    const QByteArray use = ('#' + map->name).toLower();
    const QByteArray lower = page.toLower();

    struct Edit {
        Value place;
        QByteArray bytes;
    };
    QList<Edit> edits;
    for (qsizetype at = lower.indexOf('<'); at >= 0 && at < lower.size(); at = lower.indexOf('<', at + 1)) {
        // What a browser does not read as tags: comments, and the text of scripts, styles and text areas.
        if (QByteArrayView(lower).sliced(at).startsWith("<!--")) {
            const qsizetype close = lower.indexOf("-->", at + 4);
            if (close < 0)
                break;
            at = close + 2;
            continue;
        }
        bool rawText = false;
        for (const char* name : { "script", "style", "textarea" }) {
            if (!isTag(lower, at, name))
                continue;
            const qsizetype close = lower.indexOf(QByteArray("</") + name, at + 1);
            at = close < 0 ? lower.size() : close;
            rawText = true;
            break;
        }
        if (rawText)
            continue;
        // A base element decides what every relative address means, wherever the page lies.
        if (isTag(lower, at, "base")) {
            const Tag base = readTag(page, at + 5);
            if (attribute(base, "href"))
                return page;
            continue;
        }
        if (!isTag(lower, at, "img") || (at >= map->start && at < map->end))
            continue;
        const Tag img = readTag(page, at + 4);
        if (img.end < 0)
            break;
        const std::optional<Value> usemap = attribute(img, "usemap");
        const std::optional<Value> src = attribute(img, "src");
        if (usemap && src && src->start >= 0 && valueOf(page, *usemap).toLower() == use) {
            const QByteArray address = valueOf(page, *src);
            const QByteArray moved = movedAddress(address, from, to);
            if (moved != address)
                edits.append({ *src, moved });
        }
        at = img.end;
    }

    QByteArray result;
    result.reserve(page.size() + 64 * edits.size());
    qsizetype done = 0;
    for (const Edit& edit : std::as_const(edits)) {
        result.append(page.constData() + done, edit.place.start - done);
        result.append(edit.bytes);
        done = edit.place.end;
    }
    result.append(page.constData() + done, page.size() - done);
    return result;
}

}
