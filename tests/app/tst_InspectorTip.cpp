// The inspector beside the program's tip window: the tip that follows the Effects question takes the focus.
#include "controls/DropCanvas.h"
#include "controls/EnhancedCheckbox.h"
#include "controls/EnhancedRadioButton.h"
#include "controls/tabs/Tabs.h"
#include "docwindow/TipDisplay.h"
#include "feedback/WNDNotesWarning.h"
#include "support/InspectorFixture.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QStackedWidget>

using namespace TestSupport;

namespace {

// The program's tip window, in place of the recording one.
class TipWindowDisplay final : public TipDisplay {
public:
    void ShowTip(int32_t number, int32_t icon, const QString& text) override
    {
        WNDNotesWarning* tip = WNDNotesWarning::instance();
        tip->setFadeMilliseconds(0);
        tip->ShowTip(number, icon, text);
    }
};

}

class tst_InspectorTip : public TestSupport::InspectorTest {
    Q_OBJECT
private Q_SLOTS:
    // The tip that follows the Effects question takes the focus: a window in front of the document that
    // leaves the document in front, so the inspector keeps showing its shape.
    void aTipInFrontKeepsTheInspectorsContents()
    {
        Service<TipDisplay>::install(std::make_unique<TipWindowDisplay>());
        WNDDrawWindow* window = fixture.newMap();
        window->canvas()->SelectShape(0);
        WNDInspector* inspector = InspectorFixture::showInspector(window);
        const std::shared_ptr<sItem> shown = inspector->shownShape();
        QVERIFY(shown);

        dialogs().messageAnswers.enqueue(MessageAnswer::Action);
        InspectorFixture::clickTab(inspector, 1);
        QPointer<WNDNotesWarning> tip = WNDNotesWarning::instance();
        QVERIFY(tip->isVisible());
        tip->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), tip.data());

        QCOMPARE(inspector->PagePanel1->currentIndex(), 1);
        QCOMPARE(inspector->shownShape(), shown);
        QCOMPARE(inspector->OwnerWindow(), window);
        QVERIFY(inspector->PagePanel1->isEnabled());
        for (QWidget* control : std::initializer_list<QWidget*> {
                 inspector->RBHIghlightRegion, inspector->chkNormal, inspector->RBUseImages, inspector->PicNormal })
            QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
        QVERIFY(inspector->RBHIghlightRegion->isChecked() || inspector->RBUseImages->isChecked());
        tip->setFadeMilliseconds(0);
        tip->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

PW_TEST_MAIN(tst_InspectorTip)
#include "tst_InspectorTip.moc"
