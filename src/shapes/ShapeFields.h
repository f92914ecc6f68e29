// The fields of a hot spot that the user edits in the inspector, each named once: its name, link, alternate
// text, new-window flag, roll-over pictures, roll-over mode and the three states' highlights (on or off, colour,
// opacity). The canvas copies the set from one shape to another with copy() (an "Update Properties" step and its
// undo); the inspector pairs each field with its controls in a table of its own (inspector/InspectorFields.h),
// which must list these fields in this order. Every other field of the shape (its title, geometry, drawing
// attributes, id) is none of them and is never copied by copy().
#pragma once

#include "shapes/sItem.h"

#include <QColor>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>

class Picture;

// The three roll-over pictures, which a shape takes together (sItem::SetPictures); any may be null.
struct RollOverPictures {
    std::shared_ptr<Picture> normal;
    std::shared_ptr<Picture> over;
    std::shared_ptr<Picture> down;

    bool operator==(const RollOverPictures&) const = default;
};

// A field kept in one member of the shape and written directly.
template <class T> struct ShapeMemberField {
    using Value = T;
    std::string_view name;
    T sItem::*member;

    T get(const sItem& shape) const { return shape.*member; }
    void set(sItem& shape, const T& value) const { shape.*member = value; }
};

// The three roll-over pictures as one field: the shape stores them with SetPictures, which drops its cache.
struct ShapePicturesField {
    using Value = RollOverPictures;
    std::string_view name;

    RollOverPictures get(const sItem& shape) const
    {
        return { shape.pMouseNormal, shape.pMouseOver, shape.pMouseDown };
    }
    void set(sItem& shape, const RollOverPictures& value) const
    {
        shape.SetPictures(value.normal, value.over, value.down);
    }
};

namespace ShapeFields {

inline constexpr ShapeMemberField<QString> kName { "Name", &sItem::Name };
inline constexpr ShapeMemberField<QString> kLink { "Link", &sItem::outMyURL };
inline constexpr ShapeMemberField<QString> kAltText { "AltText", &sItem::outAlt };
inline constexpr ShapeMemberField<bool> kOpenInNewWindow { "OpenInNewWindow", &sItem::outOpenInNewWindow };
inline constexpr ShapePicturesField kPictures { "Pictures" };
inline constexpr ShapeMemberField<bool> kUseImages { "UseImages", &sItem::outUseImages };
inline constexpr ShapeMemberField<bool> kUseDownHighlight { "UseDownHighlight", &sItem::useDownHighlight };
inline constexpr ShapeMemberField<bool> kUseOverHighlight { "UseOverHighlight", &sItem::useOverHighlight };
inline constexpr ShapeMemberField<bool> kUseNormalHighlight { "UseNormalHighlight", &sItem::useNormalHighlight };
inline constexpr ShapeMemberField<QColor> kHighlightColorNormal { "HighlightColorNormal",
    &sItem::outHighlightColorNormal };
inline constexpr ShapeMemberField<QColor> kHighlightColorOver { "HighlightColorOver", &sItem::outHighlightColorOver };
inline constexpr ShapeMemberField<QColor> kHighlightColorDown { "HighlightColorDown", &sItem::outHighlightColorDown };
inline constexpr ShapeMemberField<int32_t> kHighlightOpacityNormal { "HighlightOpacityNormal",
    &sItem::outHighlightTransparentNormal };
inline constexpr ShapeMemberField<int32_t> kHighlightOpacityOver { "HighlightOpacityOver",
    &sItem::outHighlightTransparentOver };
inline constexpr ShapeMemberField<int32_t> kHighlightOpacityDown { "HighlightOpacityDown",
    &sItem::outHighlightTransparentDown };

// The table: every field above, once, in the order the inspector shows them.
inline constexpr std::tuple kAll { kName, kLink, kAltText, kOpenInNewWindow, kPictures, kUseImages, kUseDownHighlight,
    kUseOverHighlight, kUseNormalHighlight, kHighlightColorNormal, kHighlightColorOver, kHighlightColorDown,
    kHighlightOpacityNormal, kHighlightOpacityOver, kHighlightOpacityDown };

inline constexpr size_t kCount = std::tuple_size_v<decltype(kAll)>;

namespace Detail {
    constexpr bool namesDistinct()
    {
        const std::array<std::string_view, kCount> names
            = std::apply([](const auto&... field) { return std::array { field.name... }; }, kAll);
        for (size_t i = 0; i < names.size(); ++i)
            for (size_t j = i + 1; j < names.size(); ++j)
                if (names[i] == names[j])
                    return false;
        return true;
    }
}
// The name tells a field: the inspector's table is checked against this one by name.
static_assert(Detail::namesDistinct(), "every field of the table has a name of its own");

// Calls visit(field) for each field of the table, in its order.
template <class Visit> void forEach(Visit&& visit)
{
    std::apply([&](const auto&... field) { (visit(field), ...); }, kAll);
}

// Gives the target every field of the set as the source has it; nothing else of the target changes.
void copy(const sItem& source, sItem& target);

}
