// The inspector's shape controls, each paired once with the shape field (shapes/ShapeFields.h) it shows and
// edits. Loading a shape (WNDInspector::LoadShape), the empty state and the write-back (UpdateOwner) all go
// through this table, so a field is added in two places only: its entry in ShapeFields and its entry here,
// which the compiler checks against ShapeFields (every field, once, in the same order).
#pragma once

#include "inspector/WNDInspector.h"
#include "shapes/ShapeFields.h"

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

// The three picture wells of the roll-over pictures.
struct PictureWells {
    DropCanvas* WNDInspector::*normal;
    DropCanvas* WNDInspector::*over;
    DropCanvas* WNDInspector::*down;
};

// The two radio buttons of the roll-over mode: on, the one for pictures shows true and the one for highlights
// false. Only the pictures button is read back.
struct ModeButtons {
    EnhancedRadioButton* WNDInspector::*pictures;
    EnhancedRadioButton* WNDInspector::*highlights;
};

// A shape field and its control: a pointer to the inspector's member that holds the control, or a group of them.
template <class Field, class Control> struct InspectorField {
    Field field;
    Control control;
};
template <class Field, class Control> InspectorField(Field, Control) -> InspectorField<Field, Control>;

namespace InspectorFields {

// The table, in the order the controls are filled.
inline constexpr std::tuple kAll {
    InspectorField { ShapeFields::kName, &WNDInspector::txtShapeName },
    InspectorField { ShapeFields::kLink, &WNDInspector::txtLink },
    InspectorField { ShapeFields::kAltText, &WNDInspector::txtAlttext },
    InspectorField { ShapeFields::kOpenInNewWindow, &WNDInspector::chkTargetNew },
    InspectorField { ShapeFields::kPictures,
        PictureWells { &WNDInspector::PicNormal, &WNDInspector::PicOver, &WNDInspector::PicDown } },
    InspectorField {
        ShapeFields::kUseImages, ModeButtons { &WNDInspector::RBUseImages, &WNDInspector::RBHIghlightRegion } },
    InspectorField { ShapeFields::kUseDownHighlight, &WNDInspector::chkMouseDown },
    InspectorField { ShapeFields::kUseOverHighlight, &WNDInspector::chkMouseOver },
    InspectorField { ShapeFields::kUseNormalHighlight, &WNDInspector::chkNormal },
    InspectorField { ShapeFields::kHighlightColorNormal, &WNDInspector::CLRHighlightNormal },
    InspectorField { ShapeFields::kHighlightColorOver, &WNDInspector::CLRHighlightOver },
    InspectorField { ShapeFields::kHighlightColorDown, &WNDInspector::CLRHighlightDown },
    InspectorField { ShapeFields::kHighlightOpacityNormal, &WNDInspector::SLDTransNormal },
    InspectorField { ShapeFields::kHighlightOpacityOver, &WNDInspector::SLDTransOver },
    InspectorField { ShapeFields::kHighlightOpacityDown, &WNDInspector::SLDTransDown },
};

inline constexpr size_t kCount = std::tuple_size_v<decltype(kAll)>;

// Calls visit(entry) for each entry of the table, in its order.
template <class Visit> void forEach(Visit&& visit)
{
    std::apply([&](const auto&... entry) { (visit(entry), ...); }, kAll);
}

// Shows the shape's fields in their controls with the controls' quiet setters: no control reports a change.
// A text field keeps its text, and its caret, when the value differs from it in letter case only.
void show(WNDInspector& inspector, const sItem& shape);
// Empties the controls, quietly: no text, no picture, no box or button on, black colours, opacities 0.
void empty(WNDInspector& inspector);
// Puts the values of the controls into the shape's fields.
void read(const WNDInspector& inspector, sItem& shape);

namespace Detail {
    template <size_t... I> constexpr bool sameFieldsAsTheShapes(std::index_sequence<I...>)
    {
        return (...
            && (std::is_same_v<std::remove_cvref_t<decltype(std::get<I>(kAll).field)>,
                    std::remove_cvref_t<decltype(std::get<I>(
                        ShapeFields::kAll))>> && std::get<I>(kAll).field.name == std::get<I>(ShapeFields::kAll).name));
    }
}

static_assert(kCount == ShapeFields::kCount && Detail::sameFieldsAsTheShapes(std::make_index_sequence<kCount>()),
    "the inspector's table lists every field of ShapeFields::kAll, once and in its order");

}
