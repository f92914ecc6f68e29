// The scanner of an HTML page's first image map: it finds tags by searching for their opening text, cuts
// each tag out and reads its attributes with rules of its own. Not a general HTML parser; linear in the size
// of the page, and it needs nothing but Qt Core, so hostile pages can be fed to it alone.
#pragma once

#include "mapio/HTMLArea.h"

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>

class HTMLParse {
public:
    // Attribute name, case-folded, to the value as written (character references are not decoded).
    using Attributes = QHash<QString, QString>;

    // The areas of the first map that become shapes, in page order.
    QList<HTMLArea> Areas;
    // The map start tag's "name", "No Name" when it has none.
    QString MapName;
    // The "src" of the first img whose usemap names the map; "" when none does.
    QString ImagePath;
    // All attributes of that img (its stated width and height among them); empty when none uses the map.
    Attributes ImageTag;
    int32_t NumShapes = 0;
    // The "href" of the last rect or default area without coordinates, the place of that area among the
    // map's area tags (-1 for none) and its tag as read.
    QString DefaultURL;
    qsizetype DefaultTag = -1;
    QString DefaultTagText;

    // Positions are 1-based; 0 means "not found". Exact (case-sensitive) searches.
    // The position of whichever of a and b occurs first at or after start.
    static int32_t FindEither(int32_t start, const QString& text, const QString& a, const QString& b);
    // The first position at or after start holding any character of set.
    static int32_t FindCharInSet(int32_t start, const QString& text, const QString& set);

    // The attributes of one tag, from its "<" through its ">". Spaces around "=" are dropped, a name
    // without "=" gets the empty value, a later attribute replaces an earlier one of the same name.
    static Attributes ParseTag(const QString& tag);

    // Reads the first map of the page into the fields; false only when the page holds no map. The map, its
    // areas and the img are looked for as a browser finds them: not in comments, CDATA, script, style,
    // textarea or title, and a '>' in a quoted value does not end a tag; areas in comments inside the map
    // are read like the others.
    bool ParseHTML(const QString& html);

    // Line ends and tabs as one space each (a CR LF pair counts as one line end), so attributes written on
    // separate lines or separated by a tab stay apart: the text the scan reads.
    static QString WithSpacesForLineEnds(const QString& html);

    // The value stored under key (any case), or def.
    static QString DictVal(const Attributes& dict, const QString& key, const QString& def);

    int32_t NumberOfShapes() const { return NumShapes; }

private:
    void addArea(const QString& element, qsizetype index);
};
