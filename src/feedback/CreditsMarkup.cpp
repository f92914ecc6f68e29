// Applies the credits markup to a text document, one tag at a time from the start of the text.
#include "feedback/CreditsMarkup.h"

#include "framework/Numbers.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The point size of the text at pos; 0 when it has the document's default size.
double sizeAt(QTextDocument& document, int pos)
{
    QTextCursor cursor(&document);
    cursor.setPosition(pos);
    // charFormat describes the character before the cursor, so the cursor steps over the one at
    // pos to read that one's format.
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    return cursor.charFormat().fontPointSize();
}

// Size 0 is the document's default size: the size property is taken off the text rather than set.
void setSizeFrom(QTextDocument& document, int from, double size)
{
    // characterCount includes the closing paragraph separator, so the last usable position is one
    // less: "abc" counts 4 and ends at 3.
    const int end = document.characterCount() - 1;
    if (size > 0) {
        QTextCursor cursor(&document);
        cursor.setPosition(from);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setFontPointSize(size);
        cursor.mergeCharFormat(format);
        return;
    }
    // Merging a format can add or change a property but not take one away, so each fragment gets a
    // copy of its own format without the size. Bold and italic survive that way.
    for (QTextBlock block = document.findBlock(from); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // A fragment may begin before the tag's place: one covering 0 to 10 with from at 4 is
            // changed from 4 to 10 only. Fragments wholly before it are skipped.
            const int start = std::max(fragment.position(), from);
            const int stop = fragment.position() + fragment.length();
            if (start >= stop)
                continue;
            QTextCharFormat format = fragment.charFormat();
            format.clearProperty(QTextFormat::FontPointSize);
            QTextCursor cursor(&document);
            cursor.setPosition(start);
            cursor.setPosition(stop, QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

// Merges, so only the properties set in format change and the others keep their values, up to the
// end of the document.
void setFrom(QTextDocument& document, int from, const QTextCharFormat& format)
{
    QTextCursor cursor(&document);
    cursor.setPosition(from);
    cursor.setPosition(document.characterCount() - 1, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
}

// The number between the tag's first and second double quote; 0 when there is none.
double quotedSize(const QString& tag)
{
    const qsizetype first = tag.indexOf(QLatin1Char('"'));
    if (first < 0)
        return 0;
    const qsizetype second = tag.indexOf(QLatin1Char('"'), first + 1);
    // Without a second quote the rest of the tag is read. A negative number becomes 0, which
    // setSizeFrom takes as the default size.
    const QString quoted = second < 0 ? tag.mid(first + 1) : tag.mid(first + 1, second - first - 1);
    return std::max(0, Numbers::toInt32(Numbers::leadingNumber(quoted)));
}

}

namespace CreditsMarkup {

// Each pass removes one tag and restyles everything after it, so a closing tag simply overrides
// the rest. In "a <b>x</b> y" the first pass makes all from position 2 bold, and the second sets
// normal weight from position 3, leaving only the x bold. Every pass shortens the text, so the
// loop ends.
void apply(QTextDocument& document)
{
    // One size is held, not a stack: /font brings back the size in force before the latest font
    // tag, or the default size if there was none.
    double rememberedSize = 0;
    for (;;) {
        // Read again on each pass, because removing a tag shifts the positions of everything
        // behind it.
        const QString text = document.toPlainText();
        const qsizetype open = text.indexOf(QLatin1Char('<'));
        if (open < 0)
            return;
        const qsizetype close = text.indexOf(QLatin1Char('>'), open);
        if (close < 0)
            return;
        const QString tag = text.mid(open + 1, close - open - 1);
        const QString name = tag.section(QLatin1Char(' '), 0, 0).toLower();

        QTextCursor cursor(&document);
        cursor.setPosition(int(open));
        cursor.setPosition(int(close + 1), QTextCursor::KeepAnchor);
        // Removed before the name is examined, so unknown tags vanish too, and open then marks the
        // text that followed the tag.
        cursor.removeSelectedText();

        const int from = int(open);
        QTextCharFormat format;
        if (name == QLatin1String("b")) {
            format.setFontWeight(QFont::Bold);
            setFrom(document, from, format);
        } else if (name == QLatin1String("/b")) {
            format.setFontWeight(QFont::Normal);
            setFrom(document, from, format);
        } else if (name == QLatin1String("i")) {
            format.setFontItalic(true);
            setFrom(document, from, format);
        } else if (name == QLatin1String("/i")) {
            format.setFontItalic(false);
            setFrom(document, from, format);
        } else if (name == QLatin1String("font")) {
            // Must be read before the new size is applied, or /font would restore the tag's own
            // size.
            rememberedSize = sizeAt(document, from);
            setSizeFrom(document, from, quotedSize(tag));
        } else if (name == QLatin1String("/font")) {
            setSizeFrom(document, from, rememberedSize);
        }
    }
}

}
