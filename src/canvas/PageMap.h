// A map read from a page as the canvas keeps it for the save back into the page (mapio/PageSaveBack): where
// each area came from, and the map as it is now.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

namespace PageSaveBack {

// What the program writes of one area: the values the user can edit. `shape` is the kind the writer names
// ("rect", "circle", "poly"), `coords` as the writer writes them.
struct AreaValues {
    QString shape;
    QString coords;
    QString href;
    QString alt;
    QString title;
    bool newWindow = false;
    bool operator==(const AreaValues&) const = default;
};

// Where an area of the page came from: the place of its tag among the map's area tags, the tag as the import
// read it (line ends and tabs as spaces) and the values its shape had then.
struct AreaOrigin {
    qsizetype tag = -1;
    QString element;
    AreaValues values;
};

// The map as it was read from (or last written into) the page.
struct MapOrigin {
    QString name;
    QString defaultLink;
    // The area without coordinates that gave the default link; its values hold that link as href.
    std::optional<AreaOrigin> defaultArea;
    // By shape id.
    QHash<int32_t, AreaOrigin> areas;
};

// The map as the canvas has it now: its shapes in drawing order.
struct MapArea {
    int32_t id = 0;
    AreaValues values;
};
struct MapNow {
    QString name;
    QString defaultLink;
    QList<MapArea> areas;
};

}
