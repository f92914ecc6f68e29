// Every entry of the inspector's table of shape fields (inspector/InspectorFields.h) round-trips through the
// real inspector bound to a map window: a value set on a shape shows in the field's control when the shape is
// selected, with every other control showing its own field; and a user's change of the control reaches the
// shape as recorded, undoable steps. The rows are the table's entries, so a field added to the table is tested
// here without a line more; a new kind of control needs its reading and its user's edit below.
#include "controls/DropCanvas.h"
#include "controls/EnhancedCheckbox.h"
#include "controls/EnhancedRadioButton.h"
#include "controls/SelectColorBevel.h"
#include "controls/SuperSlider.h"
#include "controls/tabs/Tabs.h"
#include "inspector/InspectorFields.h"
#include "support/InspectorFixture.h"
#include "support/ShapeFieldValues.h"
#include "support/TestMain.h"
#include "undo/UndoStack.h"

#include <QDropEvent>
#include <QMimeData>
#include <QStackedWidget>
#include <optional>
#include <string>

using namespace TestSupport;

namespace {

template <class Control> using Member = Control* WNDInspector::*;

// ---- what a control shows, read from the control itself

QString shown(const WNDInspector& inspector, Member<QLineEdit> field)
{
    return (inspector.*field)->text();
}
QString shown(const WNDInspector& inspector, Member<QPlainTextEdit> field)
{
    return (inspector.*field)->toPlainText();
}
bool shown(const WNDInspector& inspector, Member<EnhancedCheckbox> box)
{
    return (inspector.*box)->isChecked();
}
RollOverPictures shown(const WNDInspector& inspector, const PictureWells& wells)
{
    return { (inspector.*wells.normal)->GetPicture(), (inspector.*wells.over)->GetPicture(),
        (inspector.*wells.down)->GetPicture() };
}
// True or false only while one of the two buttons is on.
std::optional<bool> shown(const WNDInspector& inspector, const ModeButtons& buttons)
{
    const bool pictures = (inspector.*buttons.pictures)->isChecked();
    if (pictures == (inspector.*buttons.highlights)->isChecked())
        return std::nullopt;
    return pictures;
}
QColor shown(const WNDInspector& inspector, Member<SelectColorBevel> swatch)
{
    return (inspector.*swatch)->GetColor();
}
int32_t shown(const WNDInspector& inspector, Member<SuperSlider> slider)
{
    return (inspector.*slider)->GetValue();
}

template <class T> bool showsValue(const T& shownValue, const T& value)
{
    return shownValue == value;
}
template <class T> bool showsValue(const std::optional<T>& shownValue, const T& value)
{
    return shownValue == value;
}
template <class T> QString describeShown(const T& shownValue)
{
    return describe(shownValue);
}
template <class T> QString describeShown(const std::optional<T>& shownValue)
{
    return shownValue ? describe(*shownValue) : QStringLiteral("neither button on");
}

// ---- where the control is: the user brings its page to the front first

QWidget* firstWidget(const WNDInspector& inspector, const PictureWells& wells)
{
    return inspector.*wells.normal;
}
QWidget* firstWidget(const WNDInspector& inspector, const ModeButtons& buttons)
{
    return inspector.*buttons.pictures;
}
template <class Control> QWidget* firstWidget(const WNDInspector& inspector, Member<Control> control)
{
    return inspector.*control;
}

// Clicks the tab of the page that holds the widget; nothing for a control on no page (the hidden sliders).
void bringPageToFront(WNDInspector& inspector, QWidget* widget)
{
    for (QWidget* page = widget; page; page = page->parentWidget()) {
        const int index = inspector.PagePanel1->indexOf(page);
        if (index < 0)
            continue;
        // The tabs are TabWidth (80) pixels wide, from the strip's left edge.
        QTest::mouseClick(inspector.Tabs1, Qt::LeftButton, {}, QPoint(80 * index + 40, 12));
        QCOMPARE(inspector.PagePanel1->currentIndex(), index);
        return;
    }
}

// ---- the user's change of each kind of control, with real events

void click(QAbstractButton* button)
{
    QVERIFY2(button->isEnabled() && button->isVisible(), qPrintable(button->objectName()));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Typed at the end of the text.
void editAsUser(WNDInspector& inspector, Member<QLineEdit> field)
{
    InspectorFixture::type(inspector.*field, QStringLiteral(" typed"));
}
void editAsUser(WNDInspector& inspector, Member<QPlainTextEdit> field)
{
    InspectorFixture::type(inspector.*field, QStringLiteral("-typed"));
}
void editAsUser(WNDInspector& inspector, Member<EnhancedCheckbox> box)
{
    click(inspector.*box);
}
// A picture dropped on each well.
void editAsUser(WNDInspector& inspector, const PictureWells& wells)
{
    InspectorFixture::dropPicture(inspector.*wells.normal, Qt::cyan);
    InspectorFixture::dropPicture(inspector.*wells.over, Qt::magenta);
    InspectorFixture::dropPicture(inspector.*wells.down, Qt::yellow);
}
// The button that is off is clicked.
void editAsUser(WNDInspector& inspector, const ModeButtons& buttons)
{
    click((inspector.*buttons.pictures)->isChecked() ? inspector.*buttons.highlights : inspector.*buttons.pictures);
}
void editAsUser(WNDInspector& inspector, Member<SelectColorBevel> swatch)
{
    SelectColorBevel* bevel = inspector.*swatch;
    QVERIFY2(bevel->isEnabled(), qPrintable(bevel->objectName()));
    dialogs().colorAnswers.enqueue(otherValue(bevel->GetColor(), "picked"));
    QTest::mouseClick(bevel, Qt::LeftButton, {}, QPoint(bevel->width() - 10, bevel->height() / 2));
}
// The opacity sliders lie beyond the window's visible width, where no pointer reaches them: their value changes
// through the setter that reports, as a drag's does.
void editAsUser(WNDInspector& inspector, Member<SuperSlider> slider)
{
    (inspector.*slider)->SetValue((inspector.*slider)->GetValue() + 11);
}

// Calls act(entry) with the table's entry at the position.
template <class Act> void withEntry(int position, Act&& act)
{
    int at = 0;
    InspectorFields::forEach([&](const auto& entry) {
        if (at++ == position)
            act(entry);
    });
}

}

class tst_InspectorFields : public TestSupport::InspectorMapTest {
    Q_OBJECT
private:
    // A map window with shapes A and B, an effects map (its tab asks nothing), and the inspector bound to it
    // showing B.
    void openMap()
    {
        window = fixture.newMap({ "A", "B" });
        window->canvas()->setImageMapType(1);
        window->canvas()->SelectShape(1);
        inspector = InspectorFixture::showInspector(window);
    }

    std::shared_ptr<sItem> shapeA() const { return window->canvas()->GetShape(0); }

    // Every control of the table shows its field as the shape has it.
    void checkEveryControlShows(const sItem& shape)
    {
        InspectorFields::forEach([&](const auto& entry) {
            if (QTest::currentTestFailed())
                return;
            const auto value = entry.field.get(shape);
            const auto onScreen = shown(*inspector, entry.control);
            QVERIFY2(showsValue(onScreen, value),
                qPrintable(nameOf(entry) + QStringLiteral(": the shape has ") + describe(value)
                    + QStringLiteral(", the inspector shows ") + describeShown(onScreen)));
        });
    }

    template <class Entry> static QString nameOf(const Entry& entry)
    {
        return QString::fromLatin1(entry.field.name.data(), qsizetype(entry.field.name.size()));
    }

    static void addEntryRows()
    {
        QTest::addColumn<int>("position");
        int position = 0;
        InspectorFields::forEach(
            [&](const auto& entry) { QTest::newRow(std::string(entry.field.name).c_str()) << position++; });
    }

private Q_SLOTS:
    void aShapesValueShowsInItsControl_data() { addEntryRows(); }
    void aShapesValueShowsInItsControl()
    {
        QFETCH(int, position);
        openMap();
        const std::shared_ptr<sItem> a = shapeA();
        withEntry(position,
            [&](const auto& entry) { entry.field.set(*a, otherValue(entry.field.get(*a), entry.field.name)); });
        // The user selects A in the map.
        window->canvas()->SelectShape(0);
        QCOMPARE(inspector->shownShape(), a);
        checkEveryControlShows(*a);
        if (QTest::currentTestFailed())
            return;
        // Showing writes nothing back.
        QVERIFY(!inspector->TMRUpdate->isActive());
        QVERIFY(!window->uMgr()->HasUndo());
        QVERIFY(!window->Modified());
    }

    void aControlsChangeReachesTheShape_data() { addEntryRows(); }
    void aControlsChangeReachesTheShape()
    {
        QFETCH(int, position);
        openMap();
        // A holds a value other than the new shape's in every field: every box on, so every control is usable.
        std::shared_ptr<sItem> a = shapeA();
        InspectorFields::forEach(
            [&](const auto& entry) { entry.field.set(*a, otherValue(entry.field.get(*a), entry.field.name)); });
        window->canvas()->SelectShape(0);
        QCOMPARE(inspector->shownShape(), a);
        checkEveryControlShows(*a);
        if (QTest::currentTestFailed())
            return;

        withEntry(position, [&](const auto& entry) {
            const auto original = entry.field.get(*a);
            bringPageToFront(*inspector, firstWidget(*inspector, entry.control));
            // Twice: a flag goes off, then on again.
            for (int edit = 0; edit < 2 && !QTest::currentTestFailed(); ++edit) {
                const auto before = entry.field.get(*a);
                editAsUser(*inspector, entry.control);
                if (QTest::currentTestFailed())
                    return;
                // A text field's edit waits for the typing delay.
                InspectorFixture::pause(inspector);
                QVERIFY(!inspector->TMRUpdate->isActive());
                QVERIFY2(!(entry.field.get(*a) == before),
                    qPrintable(nameOf(entry) + QStringLiteral(" kept ") + describe(before)));
                // The shape took what the inspector shows, in this field and every other.
                checkEveryControlShows(*a);
            }
            if (QTest::currentTestFailed())
                return;
            QVERIFY(window->Modified());
            const QStringList steps = undoMenuTexts(*window->uMgr());
            QVERIFY(steps.size() >= 2);
            for (const QString& step : steps)
                QCOMPARE(step, QStringLiteral("Update Properties"));

            // Taking the steps back gives the shape its value again.
            for (qsizetype i = 0; i < steps.size(); ++i)
                window->uMgr()->Undo();
            a = shapeA();
            const auto undone = entry.field.get(*a);
            QVERIFY2(undone == original,
                qPrintable(nameOf(entry) + QStringLiteral(": undone to ") + describe(undone) + QStringLiteral(", was ")
                    + describe(original)));
        });
    }
};

PW_TEST_MAIN(tst_InspectorFields)
#include "tst_InspectorFields.moc"
