// Writing a map back into the page it was read from: the page's first map element is replaced by the
// map's markup and the img elements that use it follow its name (and a new picture), while every other
// byte of the page stays as it was. Qt Core only, on the page's bytes, so a page in any ASCII-based
// encoding keeps its encoding.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

namespace PageSaveBack {

// How characters of the new markup become the page's bytes.
enum class Encoding {
    Utf8, // declared, or undeclared and the page holds UTF-8 beyond ASCII
    Latin1, // declared ISO-8859-1 or windows-1252, or bytes that are not UTF-8 (read as Latin-1)
    Ascii, // anything else: every character beyond ASCII as a numeric character reference
};

// The page's encoding as a browser would take it: its declared charset first, then its bytes.
Encoding encodingOf(const QByteArray& page);

// The text as the page's bytes; a character the encoding cannot hold becomes "&#N;".
QByteArray encode(QStringView text, Encoding encoding);

// The picture the img elements that use the map now show (already HTML-encoded address).
struct NewPicture {
    QString src;
    int width = 0;
    int height = 0;
};

// Where the first map sits, as the import reads it: from "<map" through "</map>", or through the end of
// its last area when it is never closed (through its start tag when it has no area). Byte offsets, end
// exclusive; nothing when the page holds no map.
struct MapPlace {
    qsizetype start = 0;
    qsizetype end = 0;
    QByteArray name; // the start tag's name attribute as written
};
std::optional<MapPlace> findMap(const QByteArray& page);

// The map's element from the canvas's markup (the map element followed by its img): the text through
// "</map>".
QString mapElementOf(const QString& markup);

// The page with its first map replaced by mapElement (line ends as the page writes them); the usemap of
// every img that named the map follows the new element's name, and their src, width and height follow
// picture when one is given (width and height only where the img states them). Nothing when the page
// holds no map.
std::optional<QByteArray> replaceMap(
    const QByteArray& page, const QString& mapElement, const std::optional<NewPicture>& picture);

}
