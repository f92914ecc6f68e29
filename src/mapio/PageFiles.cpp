// The files around a page the map is saved back into.
#include "mapio/PageFiles.h"

#include "mapio/MarkupScan.h"
#include "mapio/PageSaveBack.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QUrl>
#include <algorithm>

namespace PageFiles {

namespace {

    // Long page names still leave room for "_N" and the extension in a file name.
    constexpr qsizetype kMaxBaseName = 100;
    // The last number claimPictureName tries: after "_9999" it gives up instead of probing the
    // folder without end.
    constexpr int kMaxNumber = 9999;

    bool isSpace(char c)
    {
        return MarkupScan::isSpace(MarkupScan::unit(c));
    }

    bool isLetter(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }

    // The first attribute of that name, as a browser takes it; nullptr for none.
    const MarkupScan::Attribute* firstAttribute(
        QByteArrayView page, const QList<MarkupScan::Attribute>& attributes, const char* name)
    {
        // The lengths must agree as well, or "src" would also match "srcset".
        const qsizetype length = static_cast<qsizetype>(qstrlen(name));
        const auto it = std::find_if(attributes.cbegin(), attributes.cend(), [&](const MarkupScan::Attribute& a) {
            return a.nameEnd - a.nameStart == length && MarkupScan::startsWithAt(page, a.nameStart, name);
        });
        // The pointer is into the caller's list, so it holds only while that list lives and stays
        // unchanged.
        return it == attributes.cend() ? nullptr : &*it;
    }

    // The folders to walk from `to` to reach `from`: ".." per folder up, then the names down.
    QStringList folderSteps(const QString& from, const QString& to)
    {
        // Cleaning the paths and skipping empty parts keeps a trailing or doubled slash from
        // counting as a folder. From "/s/pages" to "/s/out/web" only "s" is common, which gives
        // "..", "..", "pages".
        const QStringList fromParts = QDir::cleanPath(from).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        const QStringList toParts = QDir::cleanPath(to).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        qsizetype common = 0;
        while (common < fromParts.size() && common < toParts.size() && fromParts.at(common) == toParts.at(common))
            ++common;
        QStringList steps;
        for (qsizetype k = common; k < toParts.size(); ++k)
            steps.append(QStringLiteral(".."));
        // These names come from the file system, not from an address, so they are percent-encoded
        // here; that also keeps every step plain ASCII.
        for (qsizetype k = common; k < fromParts.size(); ++k)
            steps.append(QString::fromLatin1(QUrl::toPercentEncoding(fromParts.at(k))));
        return steps;
    }

}

std::optional<QString> claimPictureName(const QDir& folder, const QString& pageName, const QString& extension)
{
    QString base = QFileInfo(pageName).completeBaseName().left(kMaxBaseName);
    // A page named just ".html" has no base name.
    if (base.isEmpty())
        base = QStringLiteral("picture");
    for (int number = 1; number <= kMaxNumber; ++number) {
        const QString name
            = (number == 1 ? base : base + QLatin1Char('_') + QString::number(number)) + QLatin1Char('.') + extension;
        const QString path = folder.filePath(name);
        // Created exclusively: a file, a folder or a link of that name, even one made a moment ago, is
        // never written through.
        QFile claim(path);
        // NewOnly makes the open fail when the name is taken, so the check and the creation are
        // one step. The file is closed empty when `claim` goes out of scope and stays as the
        // claim.
        if (claim.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return name;
        const QFileInfo taken(path);
        // The open failed although nothing has this name, so the folder itself is the likely
        // obstacle and other numbers would not help. A dangling link does not "exist" but does
        // hold the name, hence the second test.
        if (!taken.exists() && !taken.isSymLink())
            return std::nullopt;
    }
    return std::nullopt;
}

QString relativeAddress(const QStringList& folders, const QString& fileName)
{
    // Each part is encoded alone so that only the joining slashes stay bare: "my maps" and
    // "a#b.jpg" give "my%20maps/a%23b.jpg".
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
        // The run stops at the first character a scheme cannot have, so the colon in "a/b:c.png"
        // is not taken for one.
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

    // The path ends at whichever of "?" and "#" comes first; slashes and dots after it are not
    // folders.
    qsizetype pathEnd = trimmed.size();
    for (const char mark : { '?', '#' }) {
        const qsizetype at = trimmed.indexOf(mark);
        if (at >= 0 && at < pathEnd)
            pathEnd = at;
    }
    QList<QByteArray> segments = trimmed.left(pathEnd).split('/');
    // Leading "." and ".." of the address meet the steps: "pages" then ".." is no step at all.
    qsizetype k = 0;
    // The last segment is left out of the loop, so at least the file name remains. From "/s/pages"
    // to "/s" the step is "pages"; "../img/a.png" cancels it and becomes "img/a.png".
    for (; k < segments.size() - 1; ++k) {
        if (segments.at(k) == ".")
            continue;
        if (segments.at(k) != "..")
            break;
        // Only a folder name can be cancelled. After a "..", or with no steps left, another ".."
        // climbs one folder further.
        if (!steps.isEmpty() && steps.constLast() != QLatin1String(".."))
            steps.removeLast();
        else
            steps.append(QStringLiteral(".."));
    }
    QByteArray moved;
    for (const QString& step : std::as_const(steps))
        moved += step.toLatin1() + '/';
    // The rest keeps its bytes as written, already encoded or not; encoding it again would turn
    // "%20" into "%2520".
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
    const QByteArrayView view(page);

    // A base element decides what every relative address means, wherever the page lies.
    for (qsizetype at = MarkupScan::findTag(view, 0, view.size(), "base"); at >= 0;) {
        const qsizetype end = MarkupScan::tagEnd(view, at);
        if (end < 0)
            break;
        // A base without an href, such as one that only sets a target, does not change addresses,
        // so the search goes on.
        if (firstAttribute(view, MarkupScan::attributesOf(view, at, end), "href"))
            return page;
        at = MarkupScan::findTag(view, end + 1, view.size(), "base");
    }

    struct Edit {
        qsizetype start;
        qsizetype end;
        QByteArray bytes;
    };
    // Filled by a forward scan, so the edits are in page order and never overlap; the copying
    // below relies on that.
    QList<Edit> edits;
    for (qsizetype at = MarkupScan::findTag(view, 0, view.size(), "img"); at >= 0;) {
        const qsizetype end = MarkupScan::tagEnd(view, at);
        if (end < 0)
            break;
        if (at < map->start || at >= map->end) {
            const QList<MarkupScan::Attribute> attributes = MarkupScan::attributesOf(view, at, end);
            const MarkupScan::Attribute* usemap = firstAttribute(view, attributes, "usemap");
            const MarkupScan::Attribute* src = firstAttribute(view, attributes, "src");
            // A src without a value has no range to replace and is passed over.
            if (usemap && src && src->valueStart >= 0 && MarkupScan::valueOf(view, usemap).toLower() == use) {
                const QByteArray address = MarkupScan::valueOf(view, src);
                const QByteArray moved = movedAddress(address, from, to);
                if (moved != address)
                    edits.append({ src->valueStart, src->valueEnd, moved });
            }
        }
        at = MarkupScan::findTag(view, end + 1, view.size(), "img");
    }

    QByteArray result;
    result.reserve(page.size() + 64 * edits.size());
    qsizetype done = 0;
    // `done` is the end of the page's bytes already dealt with: the bytes up to each edit are
    // copied, then the new address stands in for the old.
    for (const Edit& edit : std::as_const(edits)) {
        result.append(page.constData() + done, edit.start - done);
        result.append(edit.bytes);
        done = edit.end;
    }
    result.append(page.constData() + done, page.size() - done);
    return result;
}

}
