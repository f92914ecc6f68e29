// Export pages filled from texts already made.
#include "support/ReferencePages.h"

#include "core/MarkupWriter.h"
#include "mapio/PageTemplate.h"

#include <algorithm>

namespace TestSupport {

namespace {

    using PageTemplate::PageBytes;

    // Counts UTF-16 units, not encoded bytes, so text outside ASCII can take more bytes than this
    // sum.
    qsizetype totalSize(const QList<QStringView>& pieces)
    {
        qsizetype size = 0;
        for (const QStringView piece : pieces)
            size += piece.size();
        return size;
    }

    // The template around the style sheet and the markup, which appendMarkup adds (markupSize characters
    // before encoding).
    template <typename AppendMarkup>
    QByteArray pageAround(const QList<QStringView>& styleSheet, qsizetype markupSize, AppendMarkup appendMarkup)
    {
        const PageTemplate::Parts& page = PageTemplate::parts();
        PageBytes bytes(page.head.size() + page.middle.size() + page.tail.size() + totalSize(styleSheet) + markupSize);
        bytes.append(page.head);
        for (const QStringView piece : styleSheet)
            bytes.append(piece);
        bytes.append(page.middle);
        // The callback has to run between middle and tail, since the page is built strictly front
        // to back.
        appendMarkup(bytes);
        bytes.append(page.tail);
        return bytes.take();
    }

}

QByteArray encodedPage(const QList<QStringView>& styleSheet, const QList<QStringView>& markup)
{
    // The lambda is called before pageAround returns, so capturing markup by reference is enough.
    return pageAround(styleSheet, totalSize(markup), [&markup](PageBytes& bytes) {
        for (const QStringView piece : markup)
            bytes.append(piece);
    });
}

QByteArray encodedPageOfLines(const QList<QStringView>& styleSheet, const QStringList& markupLines)
{
    qsizetype size = 0;
    // Counts a line end for every line, one more than is written: three lines count three but get
    // two.
    for (const QString& line : markupLines)
        size += line.size() + PageTemplate::kEndOfLine.size();
    return pageAround(styleSheet, size, [&markupLines](PageBytes& bytes) {
        for (qsizetype i = 0; i < markupLines.size(); ++i) {
            // Separates lines without ending the last one; an empty list adds nothing.
            if (i > 0)
                bytes.append(PageTemplate::kEndOfLine);
            bytes.append(markupLines.at(i));
        }
    });
}

QByteArray simplePage(QStringView markup, QStringView picturePath)
{
    const qsizetype at = markup.indexOf(PageTemplate::kImagePlaceholder);
    // Without a placeholder the markup goes in unchanged and picturePath is unused.
    if (at < 0)
        return encodedPage({}, { markup });
    return encodedPage(
        {}, { markup.first(at), picturePath, markup.sliced(at + PageTemplate::kImagePlaceholder.size()) });
}

QByteArray effectsPage(QStringView styleSheet, const QStringList& paths, const QStringList& bodyLines)
{
    // The page is encoded from pieces: the style sheet's text between placeholders and the pictures' paths.
    QList<QStringView> css;
    // Each path brings the text before it and itself, plus one final remainder: two paths give at
    // most five pieces.
    css.reserve(2 * paths.size() + 1);
    qsizetype copiedTo = 0;
    for (const QString& path : paths) {
        // Searching from copiedTo in the sheet alone means a placeholder inside a path is never
        // replaced.
        const qsizetype at = styleSheet.indexOf(PageTemplate::kImagePlaceholder, copiedTo);
        if (at < 0)
            break;
        css.append(styleSheet.sliced(copiedTo, at - copiedTo));
        css.append(path);
        copiedTo = at + PageTemplate::kImagePlaceholder.size();
    }
    // With path "p", "a<image>b<image>c" finds at = 1, moves copiedTo to 8 and leaves "b<image>c"
    // here; with no paths this is the whole sheet.
    css.append(styleSheet.sliced(copiedTo));
    return encodedPageOfLines(css, bodyLines);
}

}
