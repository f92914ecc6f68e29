// The page every export and preview writes: the fixed template with its two markers and the "<image>"
// placeholder, and its encoding into the bytes of the page file.
#pragma once

#include "core/MarkupWriter.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <algorithm>

namespace PageTemplate {

// The line end of every line a page is written with, the template's own included, and of multi-line
// messages: as a string and as a fixed text that writers copy at its known length.
inline constexpr char16_t kLineEnd[] = u"\n";
inline const QString kEndOfLine = QStringView(kLineEnd).toString();

// The markers and the picture placeholder, each replaced at its first occurrence only.
inline const QString kCssMarker = QStringLiteral("<!-- Replace css code -->");
inline const QString kHtmlMarker = QStringLiteral("<!-- Replace HTML tag -->");
inline const QString kImagePlaceholder = QStringLiteral("<image>");

// The sixteen template lines joined by kLineEnd, with no line end after the last.
QString text();

// The template's text before, between and after its two markers.
struct Parts {
    QStringView head;
    QStringView middle;
    QStringView tail;
};
const Parts& parts();

// The page as the bytes of its file. The template declares ISO-8859-1, so characters of that set are
// written as their one byte and every other character as a numeric character reference ("&#26085;"):
// the page then reads the same in every browser. A lone surrogate becomes U+FFFD.
QByteArray encode(QStringView page);

// The page's bytes, written through a pointer into room made ahead: the text's length at one byte a
// character and room for one piece's references besides, grown when references need more. encode() writes
// through it, and so can a caller that puts a page together from pieces.
class PageBytes {
public:
    explicit PageBytes(qsizetype capacity)
        : mBytes(capacity + MarkupWriter::viewRoom<char>(kPiece))
    {
    }
    // In pieces, so that room for the longest references is made for a piece rather than for the whole
    // text; a surrogate pair is never split.
    void append(QStringView text)
    {
        while (!text.isEmpty()) {
            qsizetype size = std::min(text.size(), kPiece);
            if (size < text.size() && QChar::isHighSurrogate(text[size - 1].unicode()))
                ++size;
            mBytes.wrote(MarkupWriter::put(mBytes.room(MarkupWriter::viewRoom<char>(size)), text.first(size)));
            text = text.sliced(size);
        }
    }
    QByteArray take() { return mBytes.take(); }

private:
    static constexpr qsizetype kPiece = 4096;
    MarkupWriter::Buffer<char> mBytes;
};

}
