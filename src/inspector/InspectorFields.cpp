// Each kind of control of the inspector's table: how it shows a value quietly, empties, and gives its value.
#include "inspector/InspectorFields.h"

#include "controls/DropCanvas.h"
#include "controls/EnhancedCheckbox.h"
#include "controls/EnhancedRadioButton.h"
#include "controls/SelectColorBevel.h"
#include "controls/SuperSlider.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

namespace {

// Replaces a field's text only when it differs from the value other than in letter case, keeping the caret
// where it was (at most the new text's end), so a reload while the user types leaves the caret alone.
void setFieldText(QLineEdit* field, const QString& value)
{
    if (field->text().compare(value, Qt::CaseInsensitive) == 0)
        return;
    // setText drops the selection, so a selection is reduced to its start. A caret at 8 with a new
    // text of 5 characters ends at min(8, 5) = 5.
    const int caret = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
    field->setText(value);
    field->setCursorPosition(std::min(caret, int(value.size())));
}

void setFieldText(QPlainTextEdit* field, const QString& value)
{
    if (field->toPlainText().compare(value, Qt::CaseInsensitive) == 0)
        return;
    // Without a selection selectionStart() is the caret's own position, so one call covers both
    // cases.
    const int caret = field->textCursor().selectionStart();
    // setPlainText emits textChanged, which the inspector listens to on the link field, so a
    // caller has to mark the change as the program's own before it comes here.
    field->setPlainText(value);
    QTextCursor cursor = field->textCursor();
    // characterCount() includes the closing paragraph separator, so the last position is one less:
    // "abc" counts 4 and the caret goes to 3 at most.
    cursor.setPosition(std::min(caret, int(field->document()->characterCount() - 1)));
    // textCursor() gave a copy; the move takes effect only when it is set back.
    field->setTextCursor(cursor);
}

// A pointer to the inspector's member that holds a control of this type. The compiler picks the
// overload of showValue, emptyControl and valueOf by it, so a new kind of control needs all three.
template <class Control> using Member = Control* WNDInspector::*;

// Line and multi-line text fields.
void showValue(WNDInspector& inspector, Member<QLineEdit> field, const QString& value)
{
    setFieldText(inspector.*field, value);
}
void emptyControl(WNDInspector& inspector, Member<QLineEdit> field)
{
    (inspector.*field)->clear();
}
QString valueOf(const WNDInspector& inspector, Member<QLineEdit> field)
{
    return (inspector.*field)->text();
}

void showValue(WNDInspector& inspector, Member<QPlainTextEdit> field, const QString& value)
{
    setFieldText(inspector.*field, value);
}
void emptyControl(WNDInspector& inspector, Member<QPlainTextEdit> field)
{
    (inspector.*field)->clear();
}
QString valueOf(const WNDInspector& inspector, Member<QPlainTextEdit> field)
{
    return (inspector.*field)->toPlainText();
}

// Check boxes.
void showValue(WNDInspector& inspector, Member<EnhancedCheckbox> box, bool value)
{
    (inspector.*box)->SetValueNoAction(value);
}
void emptyControl(WNDInspector& inspector, Member<EnhancedCheckbox> box)
{
    (inspector.*box)->SetValueNoAction(false);
}
bool valueOf(const WNDInspector& inspector, Member<EnhancedCheckbox> box)
{
    return (inspector.*box)->isChecked();
}

// The picture wells.
void showValue(WNDInspector& inspector, const PictureWells& wells, const RollOverPictures& pictures)
{
    (inspector.*wells.normal)->SetPicture(pictures.normal);
    (inspector.*wells.over)->SetPicture(pictures.over);
    (inspector.*wells.down)->SetPicture(pictures.down);
}
void emptyControl(WNDInspector& inspector, const PictureWells& wells)
{
    // Emptying is showing a default set of pictures, so the wells are filled and emptied along one
    // path.
    showValue(inspector, wells, RollOverPictures {});
}
RollOverPictures valueOf(const WNDInspector& inspector, const PictureWells& wells)
{
    // The braces fill by position, so the order here must stay that of RollOverPictures.
    return { (inspector.*wells.normal)->GetPicture(), (inspector.*wells.over)->GetPicture(),
        (inspector.*wells.down)->GetPicture() };
}

// The roll-over mode's radio buttons; empty, neither is on.
void showValue(WNDInspector& inspector, const ModeButtons& buttons, bool pictures)
{
    (inspector.*buttons.highlights)->SetValueNoAction(!pictures);
    (inspector.*buttons.pictures)->SetValueNoAction(pictures);
}
// showValue gives the two buttons opposite values, so only emptying asks for both to be off.
// valueOf then reads false, the same as for highlights.
void emptyControl(WNDInspector& inspector, const ModeButtons& buttons)
{
    (inspector.*buttons.highlights)->SetValueNoAction(false);
    (inspector.*buttons.pictures)->SetValueNoAction(false);
}
bool valueOf(const WNDInspector& inspector, const ModeButtons& buttons)
{
    return (inspector.*buttons.pictures)->isChecked();
}

// Colour swatches.
void showValue(WNDInspector& inspector, Member<SelectColorBevel> swatch, const QColor& value)
{
    (inspector.*swatch)->SetColor(value);
}
void emptyControl(WNDInspector& inspector, Member<SelectColorBevel> swatch)
{
    (inspector.*swatch)->SetColor(QColor(0, 0, 0));
}
QColor valueOf(const WNDInspector& inspector, Member<SelectColorBevel> swatch)
{
    return (inspector.*swatch)->GetColor();
}

// The hidden opacity sliders.
void showValue(WNDInspector& inspector, Member<SuperSlider> slider, int32_t value)
{
    (inspector.*slider)->SetValueNoChange(value);
}
void emptyControl(WNDInspector& inspector, Member<SuperSlider> slider)
{
    (inspector.*slider)->SetValueNoChange(0);
}
int32_t valueOf(const WNDInspector& inspector, Member<SuperSlider> slider)
{
    return (inspector.*slider)->GetValue();
}

// A control gives values of its field's type, never converted (a number shown in a check box, say).
template <class Entry> constexpr bool holdsItsFieldsType()
{
    using Field = decltype(Entry::field);
    // decltype finds the overload and its result type without running anything. A bool field
    // paired with a line edit would compare QString with bool and give false.
    return std::is_same_v<decltype(valueOf(std::declval<const WNDInspector&>(), std::declval<const Entry&>().control)),
        typename Field::Value>;
}
// Joins the check of every table entry with &&, from index 0 to kCount - 1, so one mismatch makes
// the whole false and stops the build at the assertion below.
template <size_t... I> constexpr bool everyControlHoldsItsFieldsType(std::index_sequence<I...>)
{
    return (... && holdsItsFieldsType<std::tuple_element_t<I, std::remove_cv_t<decltype(InspectorFields::kAll)>>>());
}
static_assert(everyControlHoldsItsFieldsType(std::make_index_sequence<InspectorFields::kCount>()),
    "every control of the inspector's table holds a value of its field's type");

}

void InspectorFields::show(WNDInspector& inspector, const sItem& shape)
{
    forEach([&](const auto& entry) { showValue(inspector, entry.control, entry.field.get(shape)); });
}

// Touches the controls only. The shape shown before keeps its values, as no field is set here.
void InspectorFields::empty(WNDInspector& inspector)
{
    forEach([&](const auto& entry) { emptyControl(inspector, entry.control); });
}

// Writes every field, including those the user left alone, so the controls must already show this
// shape. Reading straight after empty() would give it empty texts, no pictures and black colours.
void InspectorFields::read(const WNDInspector& inspector, sItem& shape)
{
    forEach([&](const auto& entry) { entry.field.set(shape, valueOf(inspector, entry.control)); });
}
