// An HTML page as the map import meets it: its bytes turned into text, and the test that the text is a page
// at all. Qt Core only, like the scanner, so the whole way from bytes to areas can be fuzzed on its own.
#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <optional>

namespace HTMLPage {

// The bytes as UTF-8; bytes that are not valid UTF-8 are read as Latin-1 (our own exports are ISO-8859-1).
QString decode(const QByteArray& bytes);

// The whole file decoded; nothing when it is not a regular file or cannot be read.
std::optional<QString> readFile(const QFileInfo& file);

// True when the text holds "<html" in any case followed by ">" or white space.
bool isHTMLPage(const QString& text);

}
