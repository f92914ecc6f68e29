// One area of an imported map as the page wrote it: the record the page scanner yields and the import
// turns into a shape. Plain text only, so the scanner needs nothing but Qt Core.
#pragma once

#include <QString>

struct HTMLArea {
    // "rect", "circle" or "poly"; the scanner has already mapped the aliases and left out every other kind.
    QString shape;
    // The coordinate list as written ("50,50,50,50" for a circle or polygon that gives none).
    QString coords;
    QString href;
    QString alt;
    QString target;
    // Where the page has it: the place of its tag among the map's area tags, and the tag as the scan read it
    // (line ends as spaces), by which saving finds it again.
    qsizetype tag = -1;
    QString element;

    // A target of "_blank" in any case.
    bool opensInNewWindow() const;
};
Q_DECLARE_TYPEINFO(HTMLArea, Q_RELOCATABLE_TYPE);
