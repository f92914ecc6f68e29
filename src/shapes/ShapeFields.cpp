// The copy of the inspector's field set from one shape to another.
#include "shapes/ShapeFields.h"

void ShapeFields::copy(const sItem& source, sItem& target)
{
    forEach([&](const auto& field) { field.set(target, field.get(source)); });
}
