// An HTML page as the map import meets it: its bytes turned into text in the page's own encoding, the test
// that the text is a page at all, and the page's encoding for writing text back into it. Qt Core only, like
// the scanner, so the whole way from bytes to areas can be fuzzed on its own.
#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QStringView>
#include <optional>

namespace HTMLPage {

// The encoding a browser reads the page in, by a name the system's converters know.
struct Encoding {
    QByteArray name = "UTF-8";
    // The page's bytes can be searched for markup directly: every ASCII character is its own byte and no
    // byte of a longer character is ASCII punctuation. False for UTF-16 and the ISO-2022 kind.
    bool asciiBased = true;
};

// The page's encoding as a browser takes it: a byte order mark; else a meta element's charset or
// http-equiv content in the head (never text elsewhere); else an XML declaration's encoding; else UTF-8
// when the bytes are UTF-8 and windows-1252 when they are not. Declared names are read as browsers read
// them (ISO-8859-1 and ASCII as windows-1252, GB2312 as GBK, UTF-16 in a meta as UTF-8); one the
// converters do not know is passed over.
Encoding encodingOf(const QByteArray& bytes);

// The bytes as text in their own encoding (encodingOf); a byte order mark is dropped.
QString decode(const QByteArray& bytes);
QString decode(const QByteArray& bytes, const Encoding& encoding);

// The text as bytes of that encoding; a character the encoding cannot hold becomes "&#N;".
QByteArray encode(QStringView text, const Encoding& encoding);

// The whole file decoded; nothing when it is not a regular file or cannot be read.
std::optional<QString> readFile(const QFileInfo& file);

// True when the text holds "<html" in any case followed by ">" or white space.
bool isHTMLPage(const QString& text);

}
