// The one encoder for text we put into HTML, attribute values and element text alike, so that a user's
// text can neither end an attribute nor open a tag in an exported page or its preview.
#pragma once

#include "core/MarkupPath.h"

#include <QString>
#include <QStringView>

namespace HtmlText::inline PW_MARKUP_PATH {

// The text with '"' as "&quot;", '<' as "&lt;", '>' as "&gt;" and '&' as "&amp;", except an '&' that
// already begins a character reference, which is kept so that links written as "a.html?x=1&amp;y=2" and
// texts such as "&eacute;" render as they always did and imported references come back unchanged.
// Every other character is kept as it is.
QString encode(QStringView text);

// Appends encode(text) to out without an intermediate string; the export writes many thousands of
// attributes, so this is the form its markup uses.
void appendEncoded(QString& out, QStringView text);

// The most characters encode() can make of one character ('"' becomes "&quot;").
constexpr qsizetype kMaxGrowth = 6;

// Writes encode(text) at out, which has room for kMaxGrowth × text.size() characters, and returns the end
// of what it wrote.
char16_t* writeEncoded(char16_t* out, QStringView text);

// The most bytes the page's bytes of encode() take for one character: the page encoding's reference
// ("&#65535;") is longer than any replacement here.
constexpr qsizetype kMaxPageGrowth = 8;

// Writes encode(text) as the page's bytes (MarkupWriter's put of the encoded text) at out, which has room
// for kMaxPageGrowth × text.size() bytes, and returns the end of what it wrote.
char* writeEncoded(char* out, QStringView text);

// The room writeEncoded() takes at most for that many characters, in characters or bytes.
template <typename Char> constexpr qsizetype encodedRoom(qsizetype units)
{
    return units * (sizeof(Char) == 1 ? kMaxPageGrowth : kMaxGrowth);
}

// The length of the character reference that begins at text[at] (an '&'), or 0 when there is none:
// "&name;" (a letter, then letters and digits), "&#" with decimal digits and ";", or "&#x"/"&#X" with
// hexadecimal digits and ";". The semicolon is required: without it a browser may or may not read a
// reference, so such an '&' is encoded.
qsizetype characterReferenceLength(QStringView text, qsizetype at);

}
