// The quiet setters of the check box, the radio button and the slider: code sets a value without the
// control raising its event, while a plain set and the user's own change raise it once. The inspector's
// two radio buttons can both be set off by code.
#include "controls/EnhanceSlider.h"
#include "controls/EnhancedCheckbox.h"
#include "controls/EnhancedRadioButton.h"
#include "support/TestMain.h"

#include <QSignalSpy>

class tst_QuietSetters : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void checkbox()
    {
        QWidget window;
        auto* box = new EnhancedCheckbox(QStringLiteral("Normal"), &window);
        box->adjustSize();
        window.show();
        QSignalSpy actions(box, &EnhancedCheckbox::Action);

        box->SetValueNoAction(true);
        QVERIFY(box->isChecked());
        QCOMPARE(actions.size(), 0);

        box->setChecked(false);
        QCOMPARE(actions.size(), 1);

        box->SetValueNoAction(true);
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QVERIFY(!box->isChecked());
        QCOMPARE(actions.size(), 2);
    }

    void radioButtonsOfOneGroup()
    {
        QWidget page;
        auto* region = new EnhancedRadioButton(QStringLiteral("Highlight Region"), &page);
        auto* images = new EnhancedRadioButton(QStringLiteral("Show Image"), &page);
        images->move(0, 30);
        region->adjustSize();
        images->adjustSize();
        page.show();
        QSignalSpy regionActions(region, &EnhancedRadioButton::Action);
        QSignalSpy imageActions(images, &EnhancedRadioButton::Action);

        region->SetValueNoAction(true);
        images->SetValueNoAction(true);
        QVERIFY(!region->isChecked());
        QVERIFY(images->isChecked());

        // An inspector without a shape shows both choices off.
        images->SetValueNoAction(false);
        QVERIFY(!region->isChecked());
        QVERIFY(!images->isChecked());
        QCOMPARE(regionActions.size() + imageActions.size(), 0);

        QTest::mouseClick(region, Qt::LeftButton, {}, region->rect().center());
        QVERIFY(region->isChecked());
        QCOMPARE(regionActions.size(), 1);
        QTest::mouseClick(region, Qt::LeftButton, {}, region->rect().center()); // a click never turns it off
        QVERIFY(region->isChecked());
        QCOMPARE(regionActions.size(), 1);

        // A plain set raises Action once, for the button turned on only.
        images->setChecked(true);
        QVERIFY(!region->isChecked());
        QCOMPARE(imageActions.size(), 1);
        QCOMPARE(regionActions.size(), 1);
        images->setChecked(false);
        QVERIFY(!images->isChecked());
        QCOMPARE(imageActions.size(), 1);
    }

    void radioButtonsOfOtherParentsAreNotTouched()
    {
        QWidget window;
        QWidget left(&window);
        QWidget right(&window);
        EnhancedRadioButton a(&left);
        EnhancedRadioButton b(&right);
        a.SetValueNoAction(true);
        b.SetValueNoAction(true);
        QVERIFY(a.isChecked());
        QVERIFY(b.isChecked());
    }

    void slider()
    {
        EnhanceSlider slider;
        slider.setRange(0, 100);
        slider.show();
        QSignalSpy changes(&slider, &EnhanceSlider::ValueChangedEvent);

        slider.SetValueNoChange(40);
        QCOMPARE(slider.value(), 40);
        slider.SetValueNoChange(40); // the present value
        QCOMPARE(changes.size(), 0);

        slider.setValue(50);
        QCOMPARE(changes.size(), 1);

        slider.setFocus();
        QTest::keyClick(&slider, Qt::Key_Right);
        QCOMPARE(slider.value(), 51);
        QCOMPARE(changes.size(), 2);
    }
};

PW_TEST_MAIN(tst_QuietSetters)
#include "tst_QuietSetters.moc"
