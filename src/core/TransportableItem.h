// The interface of everything that writes itself as one XML element: the Transportable values (rebuilt from
// that element by the decoder), and, for writing only, the shapes and the canvas.
#pragma once

#include <QDomElement>
#include <cstdint>

class TransportableItem {
public:
    virtual ~TransportableItem() = default;

    // The kind's code: 1 string, 2 integer, 3 double, 4 boolean, 5 array, 6 dictionary, 7 colour, 8 file,
    // 9 binary; 0 for writers that are never read back. Test it before casting to a class.
    virtual int32_t transportType() const = 0;

    // A new element holding the whole value, made by TransportManager's node factory and attached to nothing.
    // A null element means there is nothing to write (a folder item without a file).
    virtual QDomElement AsXMLElement() const = 0;

protected:
    TransportableItem() = default;
    TransportableItem(const TransportableItem&) = default;
    TransportableItem& operator=(const TransportableItem&) = default;
};
