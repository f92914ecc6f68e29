// An HTML page as the map import meets it.
#include "mapio/HTMLPage.h"

#include "mapio/MarkupScan.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace HTMLPage {

namespace {

    // A declared name as a browser reads it, or "" when the converters know no such encoding.
    QByteArray knownName(QByteArray label, bool fromMeta)
    {
        // Trimming and lowering come first because the tables below hold lower-case names: "
        // Latin1 " matches "latin1" and is answered as windows-1252.
        label = label.trimmed().toLower();
        static const char* const kWindows1252[] = { "iso-8859-1", "iso8859-1", "iso_8859-1", "iso_8859-1:1987",
            "latin1", "l1", "cp819", "ibm819", "iso-ir-100", "csisolatin1", "us-ascii", "ascii", "ansi_x3.4-1968",
            "windows-1252", "cp1252", "x-cp1252", "x-user-defined" };
        // The tables are consulted before the converters, which may know ISO-8859-1 under its own
        // name and would then turn bytes 0x80 to 0x9F into control characters instead of curly
        // quotes and dashes.
        for (const char* name : kWindows1252) {
            if (label == name)
                return QByteArrayLiteral("windows-1252");
        }
        static const char* const kGbk[] = { "gb2312", "gb_2312", "gb_2312-80", "chinese", "csgb2312", "x-gbk", "gbk" };
        for (const char* name : kGbk) {
            if (label == name)
                return QByteArrayLiteral("GBK");
        }
        // A page that names UTF-16 in its own text is not UTF-16, or the text could not have been read.
        if (fromMeta && label.startsWith("utf-16"))
            return QByteArrayLiteral("UTF-8");
        if (label.isEmpty())
            return QByteArray();
        // The decoder is built just to ask whether the converters know the label; an unknown one
        // comes back empty, so the callers look further.
        QStringDecoder decoder(label.constData());
        return decoder.isValid() ? label : QByteArray();
    }

    // The encoding named by "charset=" in a content attribute's value, as browsers extract it.
    QByteArray charsetInContent(QByteArrayView content)
    {
        // An occurrence not followed by "=" is passed over and the search goes on one byte later:
        // "charset; charset=gbk" yields "gbk" from the second one.
        for (qsizetype at = MarkupScan::indexOfAscii(content, 0, "charset"); at >= 0;
             at = MarkupScan::indexOfAscii(content, at + 1, "charset")) {
            qsizetype i = at + 7;
            while (i < content.size() && MarkupScan::isSpace(MarkupScan::unit(content[i])))
                ++i;
            if (i >= content.size() || content[i] != '=')
                continue;
            ++i;
            while (i < content.size() && MarkupScan::isSpace(MarkupScan::unit(content[i])))
                ++i;
            if (i < content.size() && (content[i] == '"' || content[i] == '\'')) {
                const char quote = content[i];
                const qsizetype close = content.indexOf(quote, i + 1);
                // A quote that is never closed gives no name at all rather than the rest of the
                // value.
                return close < 0 ? QByteArray() : content.sliced(i + 1, close - i - 1).toByteArray();
            }
            qsizetype end = i;
            // Without quotes the name ends at white space or a semicolon, so "text/html;
            // charset=utf-8; x" gives "utf-8".
            while (end < content.size() && !MarkupScan::isSpace(MarkupScan::unit(content[end])) && content[end] != ';')
                ++end;
            return content.sliced(i, end - i).toByteArray();
        }
        return QByteArray();
    }

    // The encoding the head's meta elements declare, "" when none does: tags are read up to the body.
    QByteArray declaredInHead(QByteArrayView page)
    {
        // Works on the raw bytes, since the encoding that would turn them into text is what is
        // being looked for.
        for (qsizetype i = 0; i < page.size(); ++i) {
            if (page[i] != '<')
                continue;
            if (MarkupScan::isTagAt(page, i, "body") || MarkupScan::isTagAt(page, i, "head", true))
                return QByteArray();
            if (const qsizetype skipped = MarkupScan::skipNoTags(page, i); skipped >= 0) {
                // One less than the position after the skipped stretch, because the loop's own
                // increment follows.
                i = skipped - 1;
                continue;
            }
            const qsizetype end = MarkupScan::tagEnd(page, i);
            if (end < 0)
                return QByteArray();
            if (MarkupScan::isTagAt(page, i, "meta")) {
                const QList<MarkupScan::Attribute> attributes = MarkupScan::attributesOf(page, i, end);
                QByteArray name;
                // A charset attribute wins over http-equiv in the same element, even when its name
                // is unknown; content is then not looked at.
                if (const MarkupScan::Attribute* charset = MarkupScan::findAttribute(page, attributes, "charset"))
                    name = knownName(MarkupScan::valueOf(page, charset), true);
                else if (MarkupScan::valueOf(page, MarkupScan::findAttribute(page, attributes, "http-equiv"))
                             .trimmed()
                             .toLower()
                    == "content-type")
                    name = knownName(charsetInContent(MarkupScan::valueOf(
                                         page, MarkupScan::findAttribute(page, attributes, "content"))),
                        true);
                // An unknown name does not end the search, so a later meta can still declare the
                // encoding.
                if (!name.isEmpty())
                    return name;
            }
            // Goes on behind the tag, so a "<" within its attributes is not examined as the start
            // of another tag.
            i = end;
        }
        return QByteArray();
    }

    // The encoding an XML declaration at the very start names, "" for none.
    QByteArray declaredByXml(QByteArrayView page)
    {
        // The declaration counts at byte 0 alone; a blank line before it means there is none.
        if (!page.startsWith("<?xml"))
            return QByteArray();
        const qsizetype end = page.indexOf("?>");
        if (end < 0)
            return QByteArray();
        const QList<MarkupScan::Attribute> attributes = MarkupScan::attributesOf(page, 0, end);
        return knownName(MarkupScan::valueOf(page, MarkupScan::findAttribute(page, attributes, "encoding")), false);
    }

    bool isAsciiBased(const QByteArray& name)
    {
        const QByteArray lower = name.toLower();
        // These are ruled out by name because the probe below could pass some of them: ISO-2022
        // and HZ write ASCII as itself, yet build longer characters from bytes below 0x80 that can
        // look like markup.
        if (lower.contains("2022") || lower.startsWith("utf-16") || lower.startsWith("utf-32")
            || lower.startsWith("utf-7") || lower == "hz-gb-2312")
            return false;
        static const char16_t kMarkup[] = u"<>/=\"'!- \t\r\nazAZ09";
        QStringEncoder encoder(name.constData());
        const QByteArray bytes = encoder.encode(QStringView(kMarkup));
        return !encoder.hasError() && bytes == QByteArrayView("<>/=\"'!- \t\r\nazAZ09");
    }

    Encoding named(const QByteArray& name)
    {
        return Encoding { name, isAsciiBased(name) };
    }

    // Whether the encoder writes the text and reads it back unchanged.
    bool holds(const QByteArray& name, QStringView text)
    {
        // Encoder and decoder are made anew for each call, so no state carries over from an
        // earlier text. Reading back also catches a character replaced by another without an error
        // being reported.
        QStringEncoder encoder(name.constData());
        const QByteArray bytes = encoder.encode(text);
        if (encoder.hasError())
            return false;
        QStringDecoder decoder(name.constData());
        const QString back = decoder.decode(bytes);
        return !decoder.hasError() && back == text;
    }

}

// The first source that answers wins, so a byte order mark outranks a meta element that says
// otherwise, and the bytes are tested as UTF-8 only when nothing is declared.
Encoding encodingOf(const QByteArray& bytes)
{
    if (bytes.startsWith("\xef\xbb\xbf"))
        return named("UTF-8");
    if (bytes.startsWith("\xfe\xff"))
        return named("UTF-16BE");
    if (bytes.startsWith("\xff\xfe"))
        return named("UTF-16LE");
    if (const QByteArray declared = declaredInHead(bytes); !declared.isEmpty())
        return named(declared);
    if (const QByteArray declared = declaredByXml(bytes); !declared.isEmpty())
        return named(declared);
    // Stateless makes a sequence cut off at the end of the bytes an error; otherwise the decoder
    // would keep it waiting for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The result is unused but must be made a QString: decode returns a lazy proxy, and hasError
    // knows nothing until the conversion has run.
    [[maybe_unused]] const QString text = utf8.decode(bytes);
    return named(utf8.hasError() ? QByteArrayLiteral("windows-1252") : QByteArrayLiteral("UTF-8"));
}

QString decode(const QByteArray& bytes)
{
    return decode(bytes, encodingOf(bytes));
}

QString decode(const QByteArray& bytes, const Encoding& encoding)
{
    QStringDecoder decoder(encoding.name.constData());
    // Latin-1 turns each byte into one character, so text comes back even for a name without a
    // converter.
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

QByteArray encode(QStringView text, const Encoding& encoding)
{
    // Usually the whole text fits and is written at once; the slow walk by character below runs
    // only when something in it does not survive the round trip.
    if (holds(encoding.name, text)) {
        QStringEncoder encoder(encoding.name.constData());
        return encoder.encode(text);
    }
    QString held;
    held.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is tested and replaced as one character: U+1F600 becomes "&#128512;",
        // not two references. A surrogate standing alone becomes "&#65533;".
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        const qsizetype length = pair ? 2 : 1;
        const QStringView character = text.mid(i, length);
        // ASCII is kept without a test, which spares building two converters per character. In
        // windows-1252 "é" is kept, while "Ω" (U+03A9) becomes "&#937;".
        if (c < 0x80 || holds(encoding.name, character))
            held += character;
        else
            held += QStringLiteral("&#") + QString::number(c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) ? 0xFFFD : c)
                + QLatin1Char(';');
        i += length;
    }
    // What is left is ASCII, references included, and characters that passed the round trip one by
    // one.
    QStringEncoder encoder(encoding.name.constData());
    return encoder.encode(held);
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
    // readAll returns what it got before a failure, so the error is asked for afterwards; a page
    // read halfway is not decoded.
    if (page.error() != QFileDevice::NoError)
        return std::nullopt;
    return decode(bytes);
}

bool isHTMLPage(const QString& text)
{
    static const QLatin1String kOpen("<html");
    // A plain text search: "<htmlx" is passed over and a later "<html>" still counts, even one
    // inside a comment.
    for (qsizetype at = text.indexOf(kOpen, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(kOpen, at + 1, Qt::CaseInsensitive)) {
        const qsizetype next = at + kOpen.size();
        // The match touches the end of the text, so no later one can exist.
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
